{
	"mTag" : 4,
	"mName" : "HelpMenu",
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
				"mName" : "HelpTitle",
				"mIsAlive" : true,
				"mIsActive" : true,
				"mLayer" : 9,
				"mArchetype" : "",
				"mId" : 0,
				"pFirstChild" : 0,
				"pSibling" :
				{
					"mTag" : 4,
					"mName" : "HelpBackground",
					"mIsAlive" : true,
					"mIsActive" : true,
					"mLayer" : 9,
					"mArchetype" : "",
					"mId" : 0,
					"pFirstChild" : 0,
					"pSibling" :
					{
						"mTag" : 4,
						"mName" : "TabKeyboard",
						"mIsAlive" : true,
						"mIsActive" : true,
						"mLayer" : 9,
						"mArchetype" : "",
						"mId" : 0,
						"pFirstChild" :
						{
							"mTag" : 4,
							"mName" : "TabKeyboardLabel",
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
										"mText" : "Keyboard",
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
										"mPosition" : { "x" : -0.525, "y" : -0.09375 },
										"mSize" : { "x" : 3.0, "y" : 3.0 },
										"mRotation" : 0.0
									}
								}
							}
						},
						"pSibling" :
						{
							"mTag" : 4,
							"mName" : "TabController",
							"mIsAlive" : true,
							"mIsActive" : true,
							"mLayer" : 9,
							"mArchetype" : "",
							"mId" : 0,
							"pFirstChild" :
							{
								"mTag" : 4,
								"mName" : "TabControllerLabel",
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
											"mText" : "Controller",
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
											"mPosition" : { "x" : -0.65625, "y" : -0.09375 },
											"mSize" : { "x" : 3.0, "y" : 3.0 },
											"mRotation" : 0.0
										}
									}
								}
							},
							"pSibling" :
							{
								"mTag" : 4,
								"mName" : "HelpHint",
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
											"mText" : "LB RB or a tab: page    Escape or Start: back",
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
											"mPosition" : { "x" : -7.0, "y" : -3.975 },
											"mSize" : { "x" : 2.4, "y" : 2.4 },
											"mRotation" : 0.0
										}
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
												"mSize" : { "x" : 1.0, "y" : 1.0 },
												"mRotation" : 0.0,
												"mGhost" : false
											}
										]
									}
								},
								"MenuTab" : { "name" : "MenuTab", "value" : { "mTab" : 1 } },
								"Sprite" :
								{
									"name" : "Sprite",
									"value" :
									{
										"mIsVisible" : true,
										"mOrder" : 1,
										"mColor" : { "r" : 1.0, "g" : 1.0, "b" : 1.0, "a" : 1.0 },
										"pTexture" : { "mPathName" : "resources/textures/ui_tab.png", "mIsLoaded" : true },
										"mFlipX" : false,
										"mFlipY" : false,
										"mShininess" : 16.0,
										"mShader" : 1
									}
								},
								"Transform" :
								{
									"name" : "Transform",
									"value" : { "mPosition" : { "x" : 1.2, "y" : 2.65 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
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
											"mSize" : { "x" : 1.0, "y" : 1.0 },
											"mRotation" : 0.0,
											"mGhost" : false
										}
									]
								}
							},
							"MenuTab" : { "name" : "MenuTab", "value" : { "mTab" : 0 } },
							"Sprite" :
							{
								"name" : "Sprite",
								"value" :
								{
									"mIsVisible" : true,
									"mOrder" : 1,
									"mColor" : { "r" : 1.0, "g" : 1.0, "b" : 1.0, "a" : 1.0 },
									"pTexture" : { "mPathName" : "resources/textures/ui_tab.png", "mIsLoaded" : true },
									"mFlipX" : false,
									"mFlipY" : false,
									"mShininess" : 16.0,
									"mShader" : 1
								}
							},
							"Transform" :
							{
								"name" : "Transform",
								"value" : { "mPosition" : { "x" : -1.2, "y" : 2.65 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
							}
						}
					},
					"mComponents" :
					{
						"MenuBackGround" :
						{
							"name" : "MenuBackGround",
							"value" :
							{
								"mTabs" :
								[
									{
										"mImage" : { "mPathName" : "resources/textures/ui_help_keys.png", "mIsLoaded" : true },
										"mArch" : { "mPathName" : "resources/archetypes/HelpTab0.arc", "mIsLoaded" : true }
									},
									{
										"mImage" : { "mPathName" : "resources/textures/ui_help_pad.png", "mIsLoaded" : true },
										"mArch" : { "mPathName" : "resources/archetypes/HelpTab1.arc", "mIsLoaded" : true }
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
								"mOrder" : 0,
								"mColor" : { "r" : 1.0, "g" : 1.0, "b" : 1.0, "a" : 1.0 },
								"pTexture" : { "mPathName" : "resources/textures/ui_help_keys.png", "mIsLoaded" : true },
								"mFlipX" : false,
								"mFlipY" : false,
								"mShininess" : 16.0,
								"mShader" : 1
							}
						},
						"Transform" :
						{
							"name" : "Transform",
							"value" : { "mPosition" : { "x" : 0.0, "y" : -0.35 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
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
							"mText" : "Controls",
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
						"value" : { "mPosition" : { "x" : -1.05, "y" : 3.2625 }, "mSize" : { "x" : 6.0, "y" : 6.0 }, "mRotation" : 0.0 }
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
			"value" : { "mPosition" : { "x" : 5000.0, "y" : 3000.0 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
		}
	}
}
