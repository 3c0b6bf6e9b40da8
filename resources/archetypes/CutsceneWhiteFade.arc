{
 "mTag": 4,
 "mName": "CutsceneWhiteFade",
 "mIsAlive": true,
 "mIsActive": true,
 "mLayer": 5,
 "mArchetype": "",
 "mId": 0,
 "pFirstChild": 0,
 "pSibling": 0,
 "mComponents": {
  "Transform": {
   "name": "Transform",
   "value": {
    "mPosition": {
     "x": 0.0,
     "y": 1.4
    },
    "mSize": {
     "x": 17.0,
     "y": 10.0
    },
    "mRotation": 0.0
   }
  },
  "Sprite": {
   "name": "Sprite",
   "value": {
    "mIsVisible": true,
    "mOrder": 300,
    "mColor": {
     "r": 1.0,
     "g": 1.0,
     "b": 1.0,
     "a": 1.0
    },
    "pTexture": {
     "mPathName": "resources/textures/e_default.png",
     "mIsLoaded": true
    },
    "mFlipX": false,
    "mFlipY": false,
    "mShader": 1
   }
  },
  "FadeIn": {
   "name": "FadeIn",
   "value": {
    "mTime": 3.0
   }
  }
 }
}
