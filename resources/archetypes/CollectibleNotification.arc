// Shown when a collectible is picked up: layer 9, sliding in from the right of the overlay view.
{
 "mTag": 4,
 "mName": "CollectibleNotification",
 "mIsAlive": true,
 "mIsActive": true,
 "mLayer": 9,
 "mArchetype": "",
 "mId": 0,
 "pFirstChild": {
  "mTag": 4,
  "mName": "Text",
  "mIsAlive": true,
  "mIsActive": true,
  "mLayer": 9,
  "mArchetype": "",
  "mId": 0,
  "pFirstChild": 0,
  "pSibling": {
   "mTag": 4,
   "mName": "Hint",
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
       "x": -2.1,
       "y": -0.3
      },
      "mSize": {
       "x": 2.2,
       "y": 2.2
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
      "mText": "See it in the inventory (E)",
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
      "x": -2.1,
      "y": 0.12
     },
     "mSize": {
      "x": 3.4,
      "y": 3.4
     },
     "mRotation": 0.0
    }
   },
   "TextBox": {
    "name": "TextBox",
    "value": {
     "mColor": {
      "r": 0.97,
      "g": 0.84,
      "b": 0.45,
      "a": 1
     },
     "mText": "Treasure found!",
     "pFont": {
      "mPathName": "resources/fonts/Enchanted Land.ttf",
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
    "mIdleTime": 2.5,
    "mTime": 1.0,
    "mVelocity": -0.11
   }
  }
 }
}
