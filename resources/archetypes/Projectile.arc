// The screamer's shot: a ring of sound flying straight; it paralyses a player who is not dashing.
{
	"mTag": 4,
	"mName": "ScreamerShot",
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
					"mPathName": "resources/textures/fx_scream_shot.png",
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
				"kinematic": false
			}
		},
		"Collider": {
			"name": "Collider",
			"value": {
				"mColliders": [
					{
						"mShape": 0,
						"mGroup": 8,
						"mPosition": {
							"x": 0,
							"y": 0
						},
						"mSize": {
							"x": 0.8,
							"y": 0.8
						},
						"mRotation": 0,
						"mGhost": false
					}
				]
			}
		},
		"Projectile": {
			"name": "Projectile",
			"value": {
				"mDealDamage": false
			}
		}
	}
}
