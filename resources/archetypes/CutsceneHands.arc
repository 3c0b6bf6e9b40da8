{
 "mTag": 4,
 "mName": "CutsceneHands",
 "mIsAlive": true,
 "mIsActive": true,
 "mLayer": 5,
 "mArchetype": "",
 "mId": 0,
 "pFirstChild": {
  "mTag": 4,
  "mName": "CutsceneHandRight",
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
      "x": 4.6,
      "y": 0.3
     },
     "mSize": {
      "x": 1.0,
      "y": 1.0
     },
     "mRotation": 0.0
    }
   },
   "Sprite": {
    "name": "Sprite",
    "value": {
     "mIsVisible": true,
     "mOrder": -30,
     "mColor": {
      "r": 1.0,
      "g": 1.0,
      "b": 1.0,
      "a": 0.0
     },
     "pTexture": {
      "mPathName": "resources/textures/p_boss_hand.png",
      "mIsLoaded": true
     },
     "mFlipX": false,
     "mFlipY": false,
     "pSpecular": {
      "mPathName": "resources/textures/p_boss_hand_s.png",
      "mIsLoaded": true
     },
     "pNormal": {
      "mPathName": "resources/textures/p_boss_hand_n.png",
      "mIsLoaded": true
     },
     "mShininess": 16.0,
     "mShader": 3
    }
   },
   "FadeOut": {
    "name": "FadeOut",
    "value": {
     "mTime": 1.0
    }
   }
  }
 },
 "pSibling": 0,
 "mComponents": {
  "Transform": {
   "name": "Transform",
   "value": {
    "mPosition": {
     "x": 2.4,
     "y": 0.6
    },
    "mSize": {
     "x": 1.0,
     "y": 1.0
    },
    "mRotation": 0.0
   }
  },
  "Sprite": {
   "name": "Sprite",
   "value": {
    "mIsVisible": true,
    "mOrder": -30,
    "mColor": {
     "r": 1.0,
     "g": 1.0,
     "b": 1.0,
     "a": 0.0
    },
    "pTexture": {
     "mPathName": "resources/textures/p_boss_hand.png",
     "mIsLoaded": true
    },
    "mFlipX": true,
    "mFlipY": false,
    "pSpecular": {
     "mPathName": "resources/textures/p_boss_hand_s.png",
     "mIsLoaded": true
    },
    "pNormal": {
     "mPathName": "resources/textures/p_boss_hand_n.png",
     "mIsLoaded": true
    },
    "mShininess": 16.0,
    "mShader": 3
   }
  },
  "FadeOut": {
   "name": "FadeOut",
   "value": {
    "mTime": 1.0
   }
  }
 }
}
