// The spirit's ball: a glowing wisp flying straight; it kills on touch and fades after its first impact.
{
	"mTag": 4,
	"mName": "SpiritBall",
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
							"mPathName": "resources/textures/fx_spirit_ball.png",
							"mIsLoaded": true
						},
						"mMaxActiveCount": 40,
						"mEmitRate": 3,
						"mActive": true,
						"mName": "Ball",
						"mbUsePhysics": true,
						"mbAnimateProperties": true,
						"mbAnimatePhxProperties": true,
						"mbLockedRotation": false,
						"mLifeTimeRange": [
							0.4,
							0.8
						],
						"mColorRange": [
							[
								{
									"r": 0.6,
									"g": 0.5,
									"b": 1.0,
									"a": 1
								},
								{
									"r": 0.4,
									"g": 0.9,
									"b": 1.0,
									"a": 1
								}
							],
							[
								{
									"r": 0.3,
									"g": 0.2,
									"b": 0.8,
									"a": 0
								},
								{
									"r": 0.2,
									"g": 0.6,
									"b": 0.9,
									"a": 0
								}
							]
						],
						"mVelRange": [
							[
								{
									"x": -0.3,
									"y": -0.3
								},
								{
									"x": 0.3,
									"y": 0.3
								}
							],
							[
								{
									"x": -0.2,
									"y": -0.2
								},
								{
									"x": 0.2,
									"y": 0.2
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
									"x": 0.9,
									"y": 0.9
								},
								{
									"x": 1.1,
									"y": 1.1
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
							"x": 0.15,
							"y": 0.15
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
		"Light": {
			"name": "Light",
			"value": {
				"mColor": {
					"r": 0.6,
					"g": 0.6,
					"b": 1.0,
					"a": 1
				},
				"mDirection": {
					"x": 0,
					"y": 0,
					"z": -1
				},
				"mDistance": 1.5,
				"mRadious": 1.0,
				"mWidth": 2.0,
				"mIntensity": 1.5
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
							"x": 0.4,
							"y": 0.4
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
				"gravity": false,
				"drag": false,
				"kinematic": false
			}
		},
		"SpiritBall": {
			"name": "SpiritBall",
			"value": {
				"mDir": {
					"x": 1,
					"y": 0
				},
				"Velocity": 5
			}
		},
		"DeathZone": {
			"name": "DeathZone",
			"value": {
				"mIsBounceable": false
			}
		}
	}
}
