// A rock slab the boss drops: it falls at the boss's velocity, stops on the ground and breaks after 10 s.
{
 "mTag": 4,
 "mName": "BossPlatform",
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
   "value": {"mPosition": {"x": 0.0, "y": 0.0}, "mSize": {"x": 1.0, "y": 1.0}, "mRotation": 0.0}
  },
  "Animator": {
   "name": "Animator",
   "value": {"mColumns": 1, "mFrames": [{"mTime": 0.1, "mFrame": 0}], "mVelocity": 1.0, "mIsLooping": true}
  },
  "Sprite": {
   "name": "Sprite",
   "value": {
    "mIsVisible": true,
    "mOrder": 8,
    "mColor": {"r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0},
    "pTexture": {"mPathName": "resources/textures/p_boss_platform.png", "mIsLoaded": true},
    "mFlipX": false,
    "mFlipY": false,
    "mShininess": 16.0,
    "mShader": 1
   }
  },
  "RigidBody": {
   "name": "RigidBody",
   "value": {
    "gravity": false,
    "drag": false,
    "static_friction": 0.2,
    "dynamic_friction": 0.1,
    "restitution": 0.0,
    "density": 1.0,
    "kinematic": false
   }
  },
  "OverrideStats": {
   "name": "OverrideStats",
   "value": {
    "mOverrideGravity": false,
    "mOverrideDrag": false,
    "mOverrideMass": true,
    "mGravity": {"x": 0.0, "y": 0.0},
    "mInvDrag": 1.0,
    "mInvMass": 0.0
   }
  },
  "Collider": {
   "name": "Collider",
   "value": {
    "mColliders": [
     {
      "mShape": 0,
      "mGroup": 4,
      "mPosition": {"x": 0.0, "y": 0.0},
      "mSize": {"x": 1.0, "y": 1.0},
      "mRotation": 0.0,
      "mGhost": false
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
        "mAnimation": {"mPathName": "resources/textures/p_boss_platform.png", "mIsLoaded": true},
        "mAnimationTimes": [0.1],
        "mIsLooping": true,
        "mIsTransitory": false
       }
      },
      {
       "name": "TimedDestructionAnim",
       "value": {
        "mAnimation": {"mPathName": "resources/textures/p_boss_platform.png", "mIsLoaded": true},
        "mAnimationTimes": [0.1],
        "mIsLooping": true,
        "mIsTransitory": false
       }
      }
     ],
     "pInitialState": "TimedDestructionIddle"
    },
    "mAnimTime": 0.3,
    "mDestroyOnCollision": false,
    "mDestryOnTime": true,
    "mLifeTime": 10.0
   }
  }
 }
}
