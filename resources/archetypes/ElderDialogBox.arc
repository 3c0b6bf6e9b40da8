// The village elder's dialog box: the panel, its first child "Text" (typed out) and the elder's name.
{
 "mTag": 4,
 "mName": "ElderDialogBox",
 "mIsAlive": true,
 "mIsActive": true,
 "mLayer": 5,
 "mArchetype": "",
 "mId": 0,
 "pFirstChild": {
  "mTag": 4,
  "mName": "Text",
  "mIsAlive": true,
  "mIsActive": true,
  "mLayer": 5,
  "mArchetype": "",
  "mId": 0,
  "pFirstChild": 0,
  "pSibling": {
   "mTag": 4,
   "mName": "Name",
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
       "x": -3.6,
       "y": 0.6
      },
      "mSize": {
       "x": 3.6,
       "y": 3.6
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
      "mText": "The elder",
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
  "mComponents": {
   "Transform": {
    "name": "Transform",
    "value": {
     "mPosition": {
      "x": -3.6,
      "y": 0.1
     },
     "mSize": {
      "x": 3.6,
      "y": 3.6
     },
     "mRotation": 0.0
    }
   },
   "TextBox": {
    "name": "TextBox",
    "value": {
     "mColor": {
      "r": 0.95,
      "g": 0.95,
      "b": 1.0,
      "a": 1
     },
     "mText": "",
     "pFont": {
      "mPathName": "resources/fonts/Roboto-Medium.ttf",
      "mIsLoaded": true
     },
     "mSize": 11.0,
     "mIsVisible": true,
     "mIsAnimated": true,
     "mFadeIn": false,
     "mTimePerLetter": 0.03,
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
     "x": 0.75,
     "y": 0.75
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
     "r": 1,
     "g": 1,
     "b": 1,
     "a": 1
    },
    "pTexture": {
     "mPathName": "resources/textures/ui_dialog_box.png",
     "mIsLoaded": true
    },
    "mFlipX": false,
    "mFlipY": false,
    "mShader": 1
   }
  }
 }
}
