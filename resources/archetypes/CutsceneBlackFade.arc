{
 "mTag": 4,
 "mName": "CutsceneBlackFade",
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
    "mOrder": 400,
    "mColor": {
     "r": 0.0,
     "g": 0.0,
     "b": 0.0,
     "a": 0.0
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
  "FadeOut": {
   "name": "FadeOut",
   "value": {
    "mTime": 3.0
   }
  }
 }
}
