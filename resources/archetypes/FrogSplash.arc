// The burst of a frog's shot: a spray of slime that removes itself.
{
	"mTag": 4,
	"mName": "FrogSplash",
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
							"mPathName": "resources/textures/fx_slime.png",
							"mIsLoaded": true
						},
						"mMaxActiveCount": 12,
						"mEmitRate": 12,
						"mActive": true,
						"mName": "Splash",
						"mbUsePhysics": true,
						"mbAnimateProperties": true,
						"mbAnimatePhxProperties": true,
						"mbLockedRotation": false,
						"mLifeTimeRange": [
							0.3,
							0.6
						],
						"mColorRange": [
							[
								{
									"r": 0.55,
									"g": 0.85,
									"b": 0.3,
									"a": 1
								},
								{
									"r": 0.4,
									"g": 0.75,
									"b": 0.25,
									"a": 1
								}
							],
							[
								{
									"r": 0.3,
									"g": 0.6,
									"b": 0.2,
									"a": 0
								},
								{
									"r": 0.2,
									"g": 0.5,
									"b": 0.15,
									"a": 0
								}
							]
						],
						"mVelRange": [
							[
								{
									"x": -3,
									"y": 1
								},
								{
									"x": 3,
									"y": 4
								}
							],
							[
								{
									"x": -1,
									"y": -2
								},
								{
									"x": 1,
									"y": -1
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
									"x": 0.1,
									"y": 0.1
								},
								{
									"x": 0.2,
									"y": 0.2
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
						"mEmitShapeType": 0,
						"mbEmitShapeFill": true,
						"mEmitShapeOffset": {
							"x": 0,
							"y": 0
						},
						"mEmitShapeSize": {
							"x": 0,
							"y": 0
						},
						"mIsLooping": false,
						"mEmitShapeLineStart": {
							"x": 0,
							"y": 0
						},
						"mEmitShapeLineEnd": {
							"x": 0,
							"y": 0
						},
						"mUseAdditive": false
					}
				],
				"EmitterNumber": 1,
				"mOrder": 9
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
					"a": 0
				},
				"pTexture": {
					"mPathName": "resources/textures/fx_slime.png",
					"mIsLoaded": true
				},
				"mFlipX": false,
				"mFlipY": false,
				"mShader": 1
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
									"mPathName": "resources/textures/fx_slime.png",
									"mIsLoaded": true
								},
								"mAnimationTimes": [
									1.0
								],
								"mIsLooping": true,
								"mIsTransitory": false
							}
						},
						{
							"name": "TimedDestructionAnim",
							"value": {
								"mAnimation": {
									"mPathName": "resources/textures/fx_slime.png",
									"mIsLoaded": true
								},
								"mAnimationTimes": [
									1.0
								],
								"mIsLooping": true,
								"mIsTransitory": false
							}
						}
					],
					"pInitialState": "TimedDestructionIddle"
				},
				"mAnimTime": 0,
				"mDestroyOnCollision": false,
				"mDestryOnTime": true,
				"mLifeTime": 0.8
			}
		}
	}
}
