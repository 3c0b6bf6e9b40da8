// The earth power thrown out by the elder: it falls (group 8 rests on the ground) and is taken on touch.
{
 "mTag": 4,
 "mName": "EarthPower",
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
     "x": 0,
     "y": 0
    },
    "mSize": {
     "x": 0.6,
     "y": 0.6
    },
    "mRotation": 0.0
   }
  },
  "Sprite": {
   "name": "Sprite",
   "value": {
    "mIsVisible": true,
    "mOrder": 10,
    "mColor": {
     "r": 1,
     "g": 1,
     "b": 1,
     "a": 1
    },
    "pTexture": {
     "mPathName": "resources/textures/p_power_earth.png",
     "mIsLoaded": true
    },
    "mFlipX": false,
    "mFlipY": false,
    "mShader": 2
   }
  },
  "RigidBody": {
   "name": "RigidBody",
   "value": {
    "gravity": true,
    "drag": false,
    "kinematic": false,
    "restitution": 0.1,
    "density": 1.0
   }
  },
  "Collider": {
   "name": "Collider",
   "value": {
    "mColliders": [
     {
      "mShape": 1,
      "mGroup": 8,
      "mPosition": {
       "x": 0,
       "y": 0
      },
      "mSize": {
       "x": 0.7,
       "y": 0.7
      },
      "mRotation": 0,
      "mGhost": false
     }
    ]
   }
  },
  "PowerUp": {
   "name": "PowerUp",
   "value": {
    "mPower": 0,
    "mTimeToTake": 0.5
   }
  }
 }
}
