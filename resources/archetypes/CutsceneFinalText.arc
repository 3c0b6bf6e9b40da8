{
 "mTag": 4,
 "mName": "CutsceneFinalText",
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
  "pSibling": 0,
  "mComponents": {
   "Transform": {
    "name": "Transform",
    "value": {
     "mPosition": {
      "x": 0.0,
      "y": 0.0
     },
     "mSize": {
      "x": 4.5,
      "y": 4.5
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
     "mText": "The earth itself rises against you.",
     "pFont": {
      "mPathName": "resources/fonts/Enchanted Land.ttf",
      "mIsLoaded": true
     },
     "mSize": 11.0,
     "mIsVisible": true,
     "mIsAnimated": true,
     "mFadeIn": true,
     "mTimePerLetter": 0.07,
     "mOffset": {
      "x": 0.0,
      "y": 0.0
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
     "x": -3.2,
     "y": 1.8
    },
    "mSize": {
     "x": 1.0,
     "y": 1.0
    },
    "mRotation": 0.0
   }
  },
  "DestroyWhenTextFinishes": {
   "name": "DestroyWhenTextFinishes",
   "value": {
    "Time": 2.5
   }
  }
 }
}
