// A deadly bubble the boss shoots: a ghost circle, no gravity, gone after 2.5 s.
{
 "mTag": 4,
 "mName": "BossBubble",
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
   "value": {"mPosition": {"x": 0.0, "y": 0.0}, "mSize": {"x": 0.7, "y": 0.7}, "mRotation": 0.0}
  },
  "Animator": {
   "name": "Animator",
   "value": {"mColumns": 1, "mFrames": [{"mTime": 0.1, "mFrame": 0}], "mVelocity": 1.0, "mIsLooping": true}
  },
  "Sprite": {
   "name": "Sprite",
   "value": {
    "mIsVisible": true,
    "mOrder": 13,
    "mColor": {"r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0},
    "pTexture": {"mPathName": "resources/textures/p_boss_bubble.png", "mIsLoaded": true},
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
  "Collider": {
   "name": "Collider",
   "value": {
    "mColliders": [
     {
      "mShape": 1,
      "mGroup": 5,
      "mPosition": {"x": 0.0, "y": 0.0},
      "mSize": {"x": 0.8, "y": 0.8},
      "mRotation": 0.0,
      "mGhost": true
     }
    ]
   }
  },
  "DeathZone": {"name": "DeathZone", "value": {"mIsBounceable": false}},
  "TimedDestructor": {
   "name": "TimedDestructor",
   "value": {
    "SMTimedDestructor": {
     "mRegisteredStates": [
      {
       "name": "TimedDestructionIddle",
       "value": {
        "mAnimation": {"mPathName": "resources/textures/p_boss_bubble.png", "mIsLoaded": true},
        "mAnimationTimes": [0.1],
        "mIsLooping": true,
        "mIsTransitory": false
       }
      },
      {
       "name": "TimedDestructionAnim",
       "value": {
        "mAnimation": {"mPathName": "resources/textures/p_boss_bubble.png", "mIsLoaded": true},
        "mAnimationTimes": [0.1],
        "mIsLooping": true,
        "mIsTransitory": false
       }
      }
     ],
     "pInitialState": "TimedDestructionIddle"
    },
    "mAnimTime": 0.1,
    "mDestroyOnCollision": false,
    "mDestryOnTime": true,
    "mLifeTime": 2.5
   }
  }
 }
}
