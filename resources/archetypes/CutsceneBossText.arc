{
 "mTag": 4,
 "mName": "CutsceneBossText",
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
      "g": 0.6,
      "b": 0.45,
      "a": 1
     },
     "mText": "Who stirs the stones of my circle?\nA thousand winters I have slept beneath this hill,\nand now a little flame brings me fire, earth and water.\nThe Trickster chose my supper well.\nCome closer. I will take all three.",
     "pFont": {
      "mPathName": "resources/fonts/Enchanted Land.ttf",
      "mIsLoaded": true
     },
     "mSize": 11.0,
     "mIsVisible": true,
     "mIsAnimated": true,
     "mFadeIn": true,
     "mTimePerLetter": 0.11,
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
     "x": -6.0,
     "y": 4.6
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
    "Time": 4.0
   }
  }
 }
}
