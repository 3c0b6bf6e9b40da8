// The water orb the boss throws up at phase 3: it falls to the ground and gives the bubble.
{
 "mTag": 4,
 "mName": "WaterPower",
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
   "value": {"mPosition": {"x": 0.0, "y": 0.0}, "mSize": {"x": 0.8, "y": 0.8}, "mRotation": 0.0}
  },
  "Sprite": {
   "name": "Sprite",
   "value": {
    "mIsVisible": true,
    "mOrder": 14,
    "mColor": {"r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0},
    "pTexture": {"mPathName": "resources/textures/p_boss_water_orb.png", "mIsLoaded": true},
    "mFlipX": false,
    "mFlipY": false,
    "mShininess": 16.0,
    "mShader": 1
   }
  },
  "RigidBody": {
   "name": "RigidBody",
   "value": {
    "gravity": true,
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
      "mGroup": 8,
      "mPosition": {"x": 0.0, "y": 0.0},
      "mSize": {"x": 0.8, "y": 0.8},
      "mRotation": 0.0,
      "mGhost": false
     }
    ]
   }
  },
  "PowerUp": {"name": "PowerUp", "value": {"mPower": 2, "mTimeToTake": 1.0}}
 }
}
