// A moth's spore: a puff of dust falling from the moth; it kills on touch and fades where it lands.
{
	"mTag": 4,
	"mName": "MothDust",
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
		"ParticleSystem": {
			"name": "ParticleSystem",
			"value": {
				"mParticleEmit": [
					{
						"pTexture": {
							"mPathName": "resources/textures/fx_spore.png",
							"mIsLoaded": true
						},
						"mMaxActiveCount": 30,
						"mEmitRate": 2,
						"mActive": true,
						"mName": "Spores",
						"mbUsePhysics": true,
						"mbAnimateProperties": true,
						"mbAnimatePhxProperties": true,
						"mbLockedRotation": false,
						"mLifeTimeRange": [
							0.5,
							1.0
						],
						"mColorRange": [
							[
								{
									"r": 0.95,
									"g": 0.8,
									"b": 0.4,
									"a": 1
								},
								{
									"r": 0.9,
									"g": 0.6,
									"b": 0.9,
									"a": 1
								}
							],
							[
								{
									"r": 0.8,
									"g": 0.6,
									"b": 0.3,
									"a": 0
								},
								{
									"r": 0.7,
									"g": 0.4,
									"b": 0.7,
									"a": 0
								}
							]
						],
						"mVelRange": [
							[
								{
									"x": -0.4,
									"y": -0.2
								},
								{
									"x": 0.4,
									"y": 0.2
								}
							],
							[
								{
									"x": -0.1,
									"y": -0.3
								},
								{
									"x": 0.1,
									"y": 0.0
								}
							]
						],
						"mDragRange": [
							[
								1.0,
								1.0
							],
							[
								1.0,
								1.0
							]
						],
						"mAngDragRange": [
							[
								0.0,
								0.0
							],
							[
								0.0,
								0.0
							]
						],
						"mScaleRange": [
							[
								{
									"x": 0.5,
									"y": 0.5
								},
								{
									"x": 0.7,
									"y": 0.7
								}
							],
							[
								{
									"x": 0.2,
									"y": 0.2
								},
								{
									"x": 0.3,
									"y": 0.3
								}
							]
						],
						"mRotRange": [
							[
								0.0,
								0.0
							],
							[
								-180.0,
								180.0
							]
						],
						"mEmitShapeType": 2,
						"mbEmitShapeFill": true,
						"mEmitShapeOffset": {
							"x": 0,
							"y": 0
						},
						"mEmitShapeSize": {
							"x": 0.2,
							"y": 0.2
						},
						"mIsLooping": true,
						"mEmitShapeLineStart": {
							"x": 0,
							"y": 0
						},
						"mEmitShapeLineEnd": {
							"x": 0,
							"y": 0
						},
						"mUseAdditive": true
					}
				],
				"EmitterNumber": 1,
				"mOrder": 9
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
							"x": 0.35,
							"y": 0.35
						},
						"mRotation": 0,
						"mGhost": false
					}
				]
			}
		},
		"RigidBody": {
			"name": "RigidBody",
			"value": {
				"gravity": true,
				"drag": false,
				"kinematic": false,
				"density": 0.2
			}
		},
		"ProjectileParticle": {
			"name": "ProjectileParticle",
			"value": {
				"mDealDamage": true,
				"mVelocity": {
					"x": 0,
					"y": -1
				},
				"mTimeAfterCollision": 1.0
			}
		}
	}
}
