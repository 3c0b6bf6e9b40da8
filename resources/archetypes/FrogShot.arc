// The frog's spit: a bouncing ball of slime that kills on touch and bursts on its fifth bounce.
{
	"mTag": 4,
	"mName": "FrogShot",
	"mIsAlive": true,
	"mIsActive": true,
	"mLayer": 5,
	"mArchetype": "",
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
					"x": 1,
					"y": 1
				},
				"mRotation": 0
			}
		},
		"Sprite": {
			"name": "Sprite",
			"value": {
				"mIsVisible": true,
				"mOrder": 9,
				"mColor": {
					"r": 1,
					"g": 1,
					"b": 1,
					"a": 1
				},
				"pTexture": {
					"mPathName": "resources/textures/fx_frog_shot.png",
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
				"gravity": true,
				"drag": false,
				"kinematic": false,
				"restitution": 0.7,
				"density": 0.5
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
		"FrogProjectile": {
			"name": "FrogProjectile",
			"value": {
				"mParticles": {
					"mPathName": "resources/archetypes/FrogSplash.arc",
					"mIsLoaded": true
				}
			}
		}
	}
}
