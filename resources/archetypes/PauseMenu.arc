{
	"mTag" : 4,
	"mName" : "PauseMenu",
	"mIsAlive" : true,
	"mIsActive" : true,
	"mLayer" : 9,
	"mArchetype" : "",
	"mId" : 0,
	"pFirstChild" :
	{
		"mTag" : 4,
		"mName" : "Cursor",
		"mIsAlive" : true,
		"mIsActive" : true,
		"mLayer" : 9,
		"mArchetype" : "",
		"mId" : 0,
		"pFirstChild" : 0,
		"pSibling" :
		{
			"mTag" : 4,
			"mName" : "Dim",
			"mIsAlive" : true,
			"mIsActive" : true,
			"mLayer" : 9,
			"mArchetype" : "",
			"mId" : 0,
			"pFirstChild" : 0,
			"pSibling" :
			{
				"mTag" : 4,
				"mName" : "PausePanel",
				"mIsAlive" : true,
				"mIsActive" : true,
				"mLayer" : 9,
				"mArchetype" : "",
				"mId" : 0,
				"pFirstChild" : 0,
				"pSibling" :
				{
					"mTag" : 4,
					"mName" : "PauseTitle",
					"mIsAlive" : true,
					"mIsActive" : true,
					"mLayer" : 9,
					"mArchetype" : "",
					"mId" : 0,
					"pFirstChild" : 0,
					"pSibling" :
					{
						"mTag" : 4,
						"mName" : "Resume",
						"mIsAlive" : true,
						"mIsActive" : true,
						"mLayer" : 9,
						"mArchetype" : "",
						"mId" : 0,
						"pFirstChild" :
						{
							"mTag" : 4,
							"mName" : "ResumeLabel",
							"mIsAlive" : true,
							"mIsActive" : true,
							"mLayer" : 9,
							"mArchetype" : "",
							"mId" : 0,
							"pFirstChild" : 0,
							"pSibling" : 0,
							"mComponents" :
							{
								"TextBox" :
								{
									"name" : "TextBox",
									"value" :
									{
										"mColor" : { "r" : 0.93, "g" : 0.91, "b" : 0.86, "a" : 1.0 },
										"mText" : "Resume",
										"pFont" : { "mPathName" : "resources/fonts/Roboto-Medium.ttf", "mIsLoaded" : true },
										"mSize" : 11.0,
										"mIsVisible" : true,
										"mIsAnimated" : false,
										"mFadeIn" : false,
										"mTimePerLetter" : 0.5,
										"mOffset" : { "x" : 0.0, "y" : 0.0 },
										"mIsVibrating" : false
									}
								},
								"Transform" :
								{
									"name" : "Transform",
									"value" :
									{
										"mPosition" : { "x" : -0.44625, "y" : -0.10625 },
										"mSize" : { "x" : 3.4, "y" : 3.4 },
										"mRotation" : 0.0
									}
								}
							}
						},
						"pSibling" :
						{
							"mTag" : 4,
							"mName" : "Restart",
							"mIsAlive" : true,
							"mIsActive" : true,
							"mLayer" : 9,
							"mArchetype" : "",
							"mId" : 0,
							"pFirstChild" :
							{
								"mTag" : 4,
								"mName" : "RestartLabel",
								"mIsAlive" : true,
								"mIsActive" : true,
								"mLayer" : 9,
								"mArchetype" : "",
								"mId" : 0,
								"pFirstChild" : 0,
								"pSibling" : 0,
								"mComponents" :
								{
									"TextBox" :
									{
										"name" : "TextBox",
										"value" :
										{
											"mColor" : { "r" : 0.93, "g" : 0.91, "b" : 0.86, "a" : 1.0 },
											"mText" : "Restart",
											"pFont" : { "mPathName" : "resources/fonts/Roboto-Medium.ttf", "mIsLoaded" : true },
											"mSize" : 11.0,
											"mIsVisible" : true,
											"mIsAnimated" : false,
											"mFadeIn" : false,
											"mTimePerLetter" : 0.5,
											"mOffset" : { "x" : 0.0, "y" : 0.0 },
											"mIsVibrating" : false
										}
									},
									"Transform" :
									{
										"name" : "Transform",
										"value" :
										{
											"mPosition" : { "x" : -0.520625, "y" : -0.10625 },
											"mSize" : { "x" : 3.4, "y" : 3.4 },
											"mRotation" : 0.0
										}
									}
								}
							},
							"pSibling" :
							{
								"mTag" : 4,
								"mName" : "Menu",
								"mIsAlive" : true,
								"mIsActive" : true,
								"mLayer" : 9,
								"mArchetype" : "",
								"mId" : 0,
								"pFirstChild" :
								{
									"mTag" : 4,
									"mName" : "MenuLabel",
									"mIsAlive" : true,
									"mIsActive" : true,
									"mLayer" : 9,
									"mArchetype" : "",
									"mId" : 0,
									"pFirstChild" : 0,
									"pSibling" : 0,
									"mComponents" :
									{
										"TextBox" :
										{
											"name" : "TextBox",
											"value" :
											{
												"mColor" : { "r" : 0.93, "g" : 0.91, "b" : 0.86, "a" : 1.0 },
												"mText" : "Main menu",
												"pFont" : { "mPathName" : "resources/fonts/Roboto-Medium.ttf", "mIsLoaded" : true },
												"mSize" : 11.0,
												"mIsVisible" : true,
												"mIsAnimated" : false,
												"mFadeIn" : false,
												"mTimePerLetter" : 0.5,
												"mOffset" : { "x" : 0.0, "y" : 0.0 },
												"mIsVibrating" : false
											}
										},
										"Transform" :
										{
											"name" : "Transform",
											"value" :
											{
												"mPosition" : { "x" : -0.669375, "y" : -0.10625 },
												"mSize" : { "x" : 3.4, "y" : 3.4 },
												"mRotation" : 0.0
											}
										}
									}
								},
								"pSibling" :
								{
									"mTag" : 4,
									"mName" : "Exit",
									"mIsAlive" : true,
									"mIsActive" : true,
									"mLayer" : 9,
									"mArchetype" : "",
									"mId" : 0,
									"pFirstChild" :
									{
										"mTag" : 4,
										"mName" : "ExitLabel",
										"mIsAlive" : true,
										"mIsActive" : true,
										"mLayer" : 9,
										"mArchetype" : "",
										"mId" : 0,
										"pFirstChild" : 0,
										"pSibling" : 0,
										"mComponents" :
										{
											"TextBox" :
											{
												"name" : "TextBox",
												"value" :
												{
													"mColor" : { "r" : 0.93, "g" : 0.91, "b" : 0.86, "a" : 1.0 },
													"mText" : "Exit",
													"pFont" : { "mPathName" : "resources/fonts/Roboto-Medium.ttf", "mIsLoaded" : true },
													"mSize" : 11.0,
													"mIsVisible" : true,
													"mIsAnimated" : false,
													"mFadeIn" : false,
													"mTimePerLetter" : 0.5,
													"mOffset" : { "x" : 0.0, "y" : 0.0 },
													"mIsVibrating" : false
												}
											},
											"Transform" :
											{
												"name" : "Transform",
												"value" :
												{
													"mPosition" : { "x" : -0.2975, "y" : -0.10625 },
													"mSize" : { "x" : 3.4, "y" : 3.4 },
													"mRotation" : 0.0
												}
											}
										}
									},
									"pSibling" :
									{
										"mTag" : 4,
										"mName" : "ButtonDirector",
										"mIsAlive" : true,
										"mIsActive" : true,
										"mLayer" : 9,
										"mArchetype" : "",
										"mId" : 0,
										"pFirstChild" : 0,
										"pSibling" :
										{
											"mTag" : 4,
											"mName" : "Arrow",
											"mIsAlive" : true,
											"mIsActive" : true,
											"mLayer" : 9,
											"mArchetype" : "",
											"mId" : 0,
											"pFirstChild" : 0,
											"pSibling" : 0,
											"mComponents" :
											{
												"Sprite" :
												{
													"name" : "Sprite",
													"value" :
													{
														"mIsVisible" : true,
														"mOrder" : 4,
														"mColor" : { "r" : 1.0, "g" : 1.0, "b" : 1.0, "a" : 1.0 },
														"pTexture" : { "mPathName" : "resources/textures/ui_arrow.png", "mIsLoaded" : true },
														"mFlipX" : false,
														"mFlipY" : false,
														"mShininess" : 16.0,
														"mShader" : 1
													}
												},
												"Transform" :
												{
													"name" : "Transform",
													"value" :
													{
														"mPosition" : { "x" : 5000.0, "y" : 5000.0 },
														"mSize" : { "x" : 1.0, "y" : 1.0 },
														"mRotation" : 0.0
													}
												},
												"UIArrow" :
												{
													"name" : "UIArrow",
													"value" :
													{
														"mObjects" :
														[
															{ "First" : "Resume", "Second" : { "x" : -1.5, "y" : 0.0 } },
															{ "First" : "Restart", "Second" : { "x" : -1.5, "y" : 0.0 } },
															{ "First" : "Menu", "Second" : { "x" : -1.5, "y" : 0.0 } },
															{ "First" : "Exit", "Second" : { "x" : -1.5, "y" : 0.0 } }
														]
													}
												}
											}
										},
										"mComponents" :
										{
											"ButtonDirector" :
											{
												"name" : "ButtonDirector",
												"value" :
												{
													"mButtonAction" :
													[
														{ "First" : "Resume", "Second" : "" },
														{ "First" : "Restart", "Second" : "" },
														{ "First" : "Menu", "Second" : "intro" },
														{ "First" : "Exit", "Second" : "" }
													],
													"mInterval" : 0.3,
													"mControlsPath" : { "mPath" : 0 },
													"mArrowPath" : "Arrow"
												}
											},
											"Transform" :
											{
												"name" : "Transform",
												"value" : { "mPosition" : { "x" : 0.0, "y" : 0.0 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
											}
										}
									},
									"mComponents" :
									{
										"Button" :
										{
											"name" : "Button",
											"value" :
											{
												"mReactedObjectName" : "Cursor",
												"pIdleTexture" : { "mPathName" : "resources/textures/ui_button.png", "mIsLoaded" : true },
												"pHoveredTexture" : { "mPathName" : "resources/textures/ui_button_hover.png", "mIsLoaded" : true },
												"pClickedTexture" : { "mPathName" : "resources/textures/ui_button_press.png", "mIsLoaded" : true },
												"mActionType" : 0
											}
										},
										"Collider" :
										{
											"name" : "Collider",
											"value" :
											{
												"mColliders" :
												[
													{
														"mShape" : 0,
														"mGroup" : 5,
														"mPosition" : { "x" : 0.0, "y" : 0.0 },
														"mSize" : { "x" : 1.0, "y" : 1.0 },
														"mRotation" : 0.0,
														"mGhost" : false
													}
												]
											}
										},
										"Sprite" :
										{
											"name" : "Sprite",
											"value" :
											{
												"mIsVisible" : true,
												"mOrder" : 1,
												"mColor" : { "r" : 1.0, "g" : 1.0, "b" : 1.0, "a" : 1.0 },
												"pTexture" : { "mPathName" : "resources/textures/ui_button.png", "mIsLoaded" : true },
												"mFlipX" : false,
												"mFlipY" : false,
												"mShininess" : 16.0,
												"mShader" : 1
											}
										},
										"Transform" :
										{
											"name" : "Transform",
											"value" : { "mPosition" : { "x" : 0.0, "y" : -1.2 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
										}
									}
								},
								"mComponents" :
								{
									"Button" :
									{
										"name" : "Button",
										"value" :
										{
											"mReactedObjectName" : "Cursor",
											"pIdleTexture" : { "mPathName" : "resources/textures/ui_button.png", "mIsLoaded" : true },
											"pHoveredTexture" : { "mPathName" : "resources/textures/ui_button_hover.png", "mIsLoaded" : true },
											"pClickedTexture" : { "mPathName" : "resources/textures/ui_button_press.png", "mIsLoaded" : true },
											"mActionType" : 0
										}
									},
									"Collider" :
									{
										"name" : "Collider",
										"value" :
										{
											"mColliders" :
											[
												{
													"mShape" : 0,
													"mGroup" : 5,
													"mPosition" : { "x" : 0.0, "y" : 0.0 },
													"mSize" : { "x" : 1.0, "y" : 1.0 },
													"mRotation" : 0.0,
													"mGhost" : false
												}
											]
										}
									},
									"Sprite" :
									{
										"name" : "Sprite",
										"value" :
										{
											"mIsVisible" : true,
											"mOrder" : 1,
											"mColor" : { "r" : 1.0, "g" : 1.0, "b" : 1.0, "a" : 1.0 },
											"pTexture" : { "mPathName" : "resources/textures/ui_button.png", "mIsLoaded" : true },
											"mFlipX" : false,
											"mFlipY" : false,
											"mShininess" : 16.0,
											"mShader" : 1
										}
									},
									"Transform" :
									{
										"name" : "Transform",
										"value" : { "mPosition" : { "x" : 0.0, "y" : -0.55 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
									}
								}
							},
							"mComponents" :
							{
								"Button" :
								{
									"name" : "Button",
									"value" :
									{
										"mReactedObjectName" : "Cursor",
										"pIdleTexture" : { "mPathName" : "resources/textures/ui_button.png", "mIsLoaded" : true },
										"pHoveredTexture" : { "mPathName" : "resources/textures/ui_button_hover.png", "mIsLoaded" : true },
										"pClickedTexture" : { "mPathName" : "resources/textures/ui_button_press.png", "mIsLoaded" : true },
										"mActionType" : 0
									}
								},
								"Collider" :
								{
									"name" : "Collider",
									"value" :
									{
										"mColliders" :
										[
											{
												"mShape" : 0,
												"mGroup" : 5,
												"mPosition" : { "x" : 0.0, "y" : 0.0 },
												"mSize" : { "x" : 1.0, "y" : 1.0 },
												"mRotation" : 0.0,
												"mGhost" : false
											}
										]
									}
								},
								"Sprite" :
								{
									"name" : "Sprite",
									"value" :
									{
										"mIsVisible" : true,
										"mOrder" : 1,
										"mColor" : { "r" : 1.0, "g" : 1.0, "b" : 1.0, "a" : 1.0 },
										"pTexture" : { "mPathName" : "resources/textures/ui_button.png", "mIsLoaded" : true },
										"mFlipX" : false,
										"mFlipY" : false,
										"mShininess" : 16.0,
										"mShader" : 1
									}
								},
								"Transform" :
								{
									"name" : "Transform",
									"value" : { "mPosition" : { "x" : 0.0, "y" : 0.1 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
								}
							}
						},
						"mComponents" :
						{
							"Button" :
							{
								"name" : "Button",
								"value" :
								{
									"mReactedObjectName" : "Cursor",
									"pIdleTexture" : { "mPathName" : "resources/textures/ui_button.png", "mIsLoaded" : true },
									"pHoveredTexture" : { "mPathName" : "resources/textures/ui_button_hover.png", "mIsLoaded" : true },
									"pClickedTexture" : { "mPathName" : "resources/textures/ui_button_press.png", "mIsLoaded" : true },
									"mActionType" : 0
								}
							},
							"Collider" :
							{
								"name" : "Collider",
								"value" :
								{
									"mColliders" :
									[
										{
											"mShape" : 0,
											"mGroup" : 5,
											"mPosition" : { "x" : 0.0, "y" : 0.0 },
											"mSize" : { "x" : 1.0, "y" : 1.0 },
											"mRotation" : 0.0,
											"mGhost" : false
										}
									]
								}
							},
							"ParticleSystem" :
							{
								"name" : "ParticleSystem",
								"value" :
								{
									"mParticleEmit" :
									[
										{
											"pTexture" : { "mPathName" : "resources/textures/fx_spark.png", "mIsLoaded" : true },
											"mMaxActiveCount" : 12,
											"mEmitRate" : 0,
											"mActive" : true,
											"mName" : "Sparkle",
											"mbUsePhysics" : true,
											"mbAnimateProperties" : true,
											"mbAnimatePhxProperties" : true,
											"mbLockedRotation" : false,
											"mLifeTimeRange" : [ 0.4, 0.9 ],
											"mColorRange" :
											[
												[ { "r" : 1.0, "g" : 0.9, "b" : 0.4, "a" : 1.0 }, { "r" : 1.0, "g" : 1.0, "b" : 0.8, "a" : 1.0 } ],
												[ { "r" : 1.0, "g" : 0.7, "b" : 0.2, "a" : 0.0 }, { "r" : 1.0, "g" : 0.9, "b" : 0.5, "a" : 0.0 } ]
											],
											"mVelRange" :
											[
												[ { "x" : -0.1, "y" : 0.2 }, { "x" : 0.1, "y" : 0.5 } ],
												[ { "x" : -0.05, "y" : 0.1 }, { "x" : 0.05, "y" : 0.2 } ]
											],
											"mDragRange" : [ [ 1.0, 1.0 ], [ 1.0, 1.0 ] ],
											"mAngDragRange" : [ [ 0.0, 0.0 ], [ 0.0, 0.0 ] ],
											"mScaleRange" :
											[
												[ { "x" : 0.1, "y" : 0.1 }, { "x" : 0.18, "y" : 0.18 } ],
												[ { "x" : 0.02, "y" : 0.02 }, { "x" : 0.04, "y" : 0.04 } ]
											],
											"mRotRange" : [ [ 0.0, 90.0 ], [ 90.0, 270.0 ] ],
											"mEmitShapeType" : 1,
											"mbEmitShapeFill" : true,
											"mEmitShapeOffset" : { "x" : 0.0, "y" : 0.0 },
											"mEmitShapeSize" : { "x" : 2.2, "y" : 0.4 },
											"mIsLooping" : true,
											"mEmitShapeLineStart" : { "x" : 0.0, "y" : 0.0 },
											"mEmitShapeLineEnd" : { "x" : 0.0, "y" : 0.0 },
											"mUseAdditive" : true
										}
									],
									"EmitterNumber" : 1,
									"mOrder" : 3
								}
							},
							"Sprite" :
							{
								"name" : "Sprite",
								"value" :
								{
									"mIsVisible" : true,
									"mOrder" : 1,
									"mColor" : { "r" : 1.0, "g" : 1.0, "b" : 1.0, "a" : 1.0 },
									"pTexture" : { "mPathName" : "resources/textures/ui_button.png", "mIsLoaded" : true },
									"mFlipX" : false,
									"mFlipY" : false,
									"mShininess" : 16.0,
									"mShader" : 1
								}
							},
							"Transform" :
							{
								"name" : "Transform",
								"value" : { "mPosition" : { "x" : 0.0, "y" : 0.75 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
							}
						}
					},
					"mComponents" :
					{
						"TextBox" :
						{
							"name" : "TextBox",
							"value" :
							{
								"mColor" : { "r" : 0.93, "g" : 0.74, "b" : 0.25, "a" : 1.0 },
								"mText" : "Paused",
								"pFont" : { "mPathName" : "resources/fonts/Enchanted Land.ttf", "mIsLoaded" : true },
								"mSize" : 11.0,
								"mIsVisible" : true,
								"mIsAnimated" : false,
								"mFadeIn" : false,
								"mTimePerLetter" : 0.5,
								"mOffset" : { "x" : 0.0, "y" : 0.0 },
								"mIsVibrating" : false
							}
						},
						"Transform" :
						{
							"name" : "Transform",
							"value" :
							{
								"mPosition" : { "x" : -0.7875, "y" : 1.3625 },
								"mSize" : { "x" : 6.0, "y" : 6.0 },
								"mRotation" : 0.0
							}
						}
					}
				},
				"mComponents" :
				{
					"Sprite" :
					{
						"name" : "Sprite",
						"value" :
						{
							"mIsVisible" : true,
							"mOrder" : -10,
							"mColor" : { "r" : 1.0, "g" : 1.0, "b" : 1.0, "a" : 1.0 },
							"pTexture" : { "mPathName" : "resources/textures/ui_panel_wide.png", "mIsLoaded" : true },
							"mFlipX" : false,
							"mFlipY" : false,
							"mShininess" : 16.0,
							"mShader" : 1
						}
					},
					"Transform" :
					{
						"name" : "Transform",
						"value" : { "mPosition" : { "x" : 0.0, "y" : 0.0 }, "mSize" : { "x" : 0.5, "y" : 1.0 }, "mRotation" : 0.0 }
					}
				}
			},
			"mComponents" :
			{
				"Sprite" :
				{
					"name" : "Sprite",
					"value" :
					{
						"mIsVisible" : true,
						"mOrder" : -20,
						"mColor" : { "r" : 0.0, "g" : 0.0, "b" : 0.02, "a" : 0.55 },
						"pTexture" : { "mPathName" : "resources/textures/e_default.png", "mIsLoaded" : true },
						"mFlipX" : false,
						"mFlipY" : false,
						"mShininess" : 16.0,
						"mShader" : 1
					}
				},
				"Transform" :
				{
					"name" : "Transform",
					"value" : { "mPosition" : { "x" : 0.0, "y" : 0.0 }, "mSize" : { "x" : 15.2, "y" : 8.6 }, "mRotation" : 0.0 }
				}
			}
		},
		"mComponents" :
		{
			"Collider" :
			{
				"name" : "Collider",
				"value" :
				{
					"mColliders" :
					[
						{
							"mShape" : 0,
							"mGroup" : 5,
							"mPosition" : { "x" : 0.0, "y" : 0.0 },
							"mSize" : { "x" : 0.05, "y" : 0.05 },
							"mRotation" : 0.0,
							"mGhost" : false
						}
					]
				}
			},
			"Cursor" : { "name" : "Cursor", "value" : {} },
			"RigidBody" :
			{
				"name" : "RigidBody",
				"value" :
				{
					"gravity" : false,
					"drag" : false,
					"static_friction" : 0.5,
					"dynamic_friction" : 0.3,
					"restitution" : 0.2,
					"density" : 1.0,
					"kinematic" : false
				}
			},
			"Transform" :
			{
				"name" : "Transform",
				"value" : { "mPosition" : { "x" : 0.0, "y" : 0.0 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
			}
		}
	},
	"pSibling" : 0,
	"mComponents" :
	{
		"Camera" : { "name" : "Camera", "value" : { "mOrder" : 0 } },
		"Transform" :
		{
			"name" : "Transform",
			"value" : { "mPosition" : { "x" : 3000.0, "y" : 3000.0 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
		}
	}
}
