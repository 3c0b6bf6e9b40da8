// Tutorial hint (dash, controller): layer 9, sliding in from the left of the overlay view.
{
 "mTag": 4,
 "mName": "TutoDashPad",
 "mIsAlive": true,
 "mIsActive": true,
 "mLayer": 9,
 "mArchetype": "",
 "mId": 0,
 "pFirstChild": {
  "mTag": 4,
  "mName": "Icon",
  "mIsAlive": true,
  "mIsActive": true,
  "mLayer": 9,
  "mArchetype": "",
  "mId": 0,
  "pFirstChild": 0,
  "pSibling": {
   "mTag": 4,
   "mName": "Text",
   "mIsAlive": true,
   "mIsActive": true,
   "mLayer": 9,
   "mArchetype": "",
   "mId": 0,
   "pFirstChild": 0,
   "pSibling": 0,
   "mComponents": {
    "Transform": {
     "name": "Transform",
     "value": {
      "mPosition": {
       "x": -1.2,
       "y": -0.1
      },
      "mSize": {
       "x": 3.0,
       "y": 3.0
      },
      "mRotation": 0.0
     }
    },
    "TextBox": {
     "name": "TextBox",
     "value": {
      "mColor": {
       "r": 1,
       "g": 1,
       "b": 1,
       "a": 1
      },
      "mText": "hold, aim, release: dash",
      "pFont": {
       "mPathName": "resources/fonts/Roboto-Medium.ttf",
       "mIsLoaded": true
      },
      "mSize": 11.0,
      "mIsVisible": true,
      "mIsAnimated": false,
      "mFadeIn": false,
      "mTimePerLetter": 0.5,
      "mOffset": {
       "x": 0,
       "y": 0
      },
      "mIsVibrating": false
     }
    }
   }
  },
  "mComponents": {
   "Transform": {
    "name": "Transform",
    "value": {
     "mPosition": {
      "x": -1.85,
      "y": 0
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
     "mOrder": 301,
     "mColor": {
      "r": 1,
      "g": 1,
      "b": 1,
      "a": 1
     },
     "pTexture": {
      "mPathName": "resources/textures/ui_hint_pad_rt.png",
      "mIsLoaded": true
     },
     "mFlipX": false,
     "mFlipY": false,
     "mShader": 1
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
     "x": 0,
     "y": 0
    },
    "mSize": {
     "x": 0.8,
     "y": 0.8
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
     "r": 1,
     "g": 1,
     "b": 1,
     "a": 1
    },
    "pTexture": {
     "mPathName": "resources/textures/ui_hint_panel.png",
     "mIsLoaded": true
    },
    "mFlipX": false,
    "mFlipY": false,
    "mShader": 1
   }
  },
  "Notification": {
   "name": "Notification",
   "value": {
    "mIdleTime": 3.0,
    "mTime": 1.0,
    "mVelocity": 0.11
   }
  }
 }
}
