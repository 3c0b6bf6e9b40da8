// A boss hand, made only when the boss level lacks one of its four.
{
 "mTag": 4,
 "mName": "Hand",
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
   "value": {
    "mColumns": 4,
    "mFrames": [
     {"mTime": 0.2, "mFrame": 0}, {"mTime": 0.2, "mFrame": 1}, {"mTime": 0.2, "mFrame": 2},
     {"mTime": 0.2, "mFrame": 3}
    ],
    "mVelocity": 1.0,
    "mIsLooping": true
   }
  },
  "Sprite": {
   "name": "Sprite",
   "value": {
    "mIsVisible": true,
    "mOrder": 12,
    "mColor": {"r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0},
    "pTexture": {"mPathName": "resources/textures/a_hand_idle.png", "mIsLoaded": true},
    "mFlipX": false,
    "mFlipY": false,
    "mShininess": 16.0,
    "mShader": 1
   }
  },
  "Collider": {
   "name": "Collider",
   "value": {
    "mColliders": [
     {
      "mShape": 0,
      "mGroup": 5,
      "mPosition": {"x": 0.0, "y": 0.0},
      "mSize": {"x": 0.7, "y": 0.6},
      "mRotation": 0.0,
      "mGhost": true
     }
    ]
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
  "HandAnimator": {
   "name": "HandAnimator",
   "value": {
    "SMHandAnimBehaviour": {
     "mRegisteredStates": [
      {
       "name": "HandIdle",
       "value": {
        "mAnimation": {"mPathName": "resources/textures/a_hand_idle.png", "mIsLoaded": true},
        "mAnimationTimes": [0.2, 0.2, 0.2, 0.2],
        "mIsLooping": true,
        "mIsTransitory": false
       }
      },
      {
       "name": "HandClosing",
       "value": {
        "mAnimation": {"mPathName": "resources/textures/a_hand_close.png", "mIsLoaded": true},
        "mAnimationTimes": [0.08, 0.08, 0.08, 0.08],
        "mIsLooping": false,
        "mIsTransitory": false
       }
      },
      {
       "name": "HandFirePunch",
       "value": {
        "mAnimation": {"mPathName": "resources/textures/a_hand_punch.png", "mIsLoaded": true},
        "mAnimationTimes": [0.08, 0.08, 0.08, 0.08],
        "mIsLooping": false,
        "mIsTransitory": false,
        "mOffset": {"x": 0.0, "y": 0.0}
       }
      },
      {
       "name": "HandPushing",
       "value": {
        "mAnimation": {"mPathName": "resources/textures/a_hand_push.png", "mIsLoaded": true},
        "mAnimationTimes": [0.1, 0.1, 0.1, 0.1],
        "mIsLooping": false,
        "mIsTransitory": false
       }
      }
     ],
     "pInitialState": "HandIdle"
    }
   }
  }
 }
}
