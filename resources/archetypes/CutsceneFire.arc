{
 "mTag": 4,
 "mName": "CutsceneFire",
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
     "x": 1.2,
     "y": 1.2
    },
    "mRotation": 0.0
   }
  },
  "Sprite": {
   "name": "Sprite",
   "value": {
    "mIsVisible": true,
    "mOrder": 20,
    "mColor": {
     "r": 1.0,
     "g": 1.0,
     "b": 1.0,
     "a": 1.0
    },
    "pTexture": {
     "mPathName": "resources/textures/fx_orb_fire.png",
     "mIsLoaded": true
    },
    "mFlipX": false,
    "mFlipY": false,
    "mShader": 1
   }
  },
  "RigidBody": {
   "name": "RigidBody",
   "value": {
    "gravity": false,
    "drag": false,
    "kinematic": false,
    "density": 1.0
   }
  },
  "Collider": {
   "name": "Collider",
   "value": {
    "mColliders": [
     {
      "mShape": 1,
      "mGroup": 5,
      "mPosition": {
       "x": 0.0,
       "y": 0.0
      },
      "mSize": {
       "x": 0.5,
       "y": 0.5
      },
      "mRotation": 0.0,
      "mGhost": true
     }
    ]
   }
  },
  "TimedDestructor": {
   "name": "TimedDestructor",
   "value": {
    "SMTimedDestructor": {
     "mRegisteredStates": [
      {
       "name": "TimedDestructionIddle",
       "value": {
        "mAnimation": {
         "mPathName": "resources/textures/fx_orb_fire.png",
         "mIsLoaded": true
        },
        "mAnimationTimes": [
         0.1
        ],
        "mIsLooping": false,
        "mIsTransitory": false
       }
      },
      {
       "name": "TimedDestructionAnim",
       "value": {
        "mAnimation": {
         "mPathName": "resources/textures/fx_orb_fire.png",
         "mIsLoaded": true
        },
        "mAnimationTimes": [
         0.1
        ],
        "mIsLooping": false,
        "mIsTransitory": false
       }
      }
     ],
     "pInitialState": "TimedDestructionIddle"
    },
    "mAnimTime": 0.3,
    "mDestroyOnCollision": false,
    "mDestryOnTime": true,
    "mLifeTime": 1.0
   }
  }
 }
}
