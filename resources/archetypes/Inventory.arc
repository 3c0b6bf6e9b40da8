{
	"mTag" : 4,
	"mName" : "Inventory",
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
				"mName" : "InventoryTitle",
				"mIsAlive" : true,
				"mIsActive" : true,
				"mLayer" : 9,
				"mArchetype" : "",
				"mId" : 0,
				"pFirstChild" : 0,
				"pSibling" :
				{
					"mTag" : 4,
					"mName" : "InventoryPage",
					"mIsAlive" : true,
					"mIsActive" : true,
					"mLayer" : 9,
					"mArchetype" : "",
					"mId" : 0,
					"pFirstChild" : 0,
					"pSibling" :
					{
						"mTag" : 4,
						"mName" : "TabForest",
						"mIsAlive" : true,
						"mIsActive" : true,
						"mLayer" : 9,
						"mArchetype" : "",
						"mId" : 0,
						"pFirstChild" :
						{
							"mTag" : 4,
							"mName" : "TabForestLabel",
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
										"mText" : "Forest",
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
										"mPosition" : { "x" : -0.39375, "y" : -0.09375 },
										"mSize" : { "x" : 3.0, "y" : 3.0 },
										"mRotation" : 0.0
									}
								}
							}
						},
						"pSibling" :
						{
							"mTag" : 4,
							"mName" : "TabCave",
							"mIsAlive" : true,
							"mIsActive" : true,
							"mLayer" : 9,
							"mArchetype" : "",
							"mId" : 0,
							"pFirstChild" :
							{
								"mTag" : 4,
								"mName" : "TabCaveLabel",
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
											"mText" : "Cave",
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
											"mPosition" : { "x" : -0.2625, "y" : -0.09375 },
											"mSize" : { "x" : 3.0, "y" : 3.0 },
											"mRotation" : 0.0
										}
									}
								}
							},
							"pSibling" :
							{
								"mTag" : 4,
								"mName" : "TabMeadow",
								"mIsAlive" : true,
								"mIsActive" : true,
								"mLayer" : 9,
								"mArchetype" : "",
								"mId" : 0,
								"pFirstChild" :
								{
									"mTag" : 4,
									"mName" : "TabMeadowLabel",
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
												"mText" : "Meadow",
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
												"mPosition" : { "x" : -0.39375, "y" : -0.09375 },
												"mSize" : { "x" : 3.0, "y" : 3.0 },
												"mRotation" : 0.0
											}
										}
									}
								},
								"pSibling" :
								{
									"mTag" : 4,
									"mName" : "Item0",
									"mIsAlive" : true,
									"mIsActive" : true,
									"mLayer" : 9,
									"mArchetype" : "",
									"mId" : 0,
									"pFirstChild" : 0,
									"pSibling" :
									{
										"mTag" : 4,
										"mName" : "Item1",
										"mIsAlive" : true,
										"mIsActive" : true,
										"mLayer" : 9,
										"mArchetype" : "",
										"mId" : 0,
										"pFirstChild" : 0,
										"pSibling" :
										{
											"mTag" : 4,
											"mName" : "Item2",
											"mIsAlive" : true,
											"mIsActive" : true,
											"mLayer" : 9,
											"mArchetype" : "",
											"mId" : 0,
											"pFirstChild" : 0,
											"pSibling" :
											{
												"mTag" : 4,
												"mName" : "ItemLines",
												"mIsAlive" : true,
												"mIsActive" : true,
												"mLayer" : 9,
												"mArchetype" : "",
												"mId" : 0,
												"pFirstChild" : 0,
												"pSibling" :
												{
													"mTag" : 4,
													"mName" : "FoundLabel",
													"mIsAlive" : true,
													"mIsActive" : true,
													"mLayer" : 9,
													"mArchetype" : "",
													"mId" : 0,
													"pFirstChild" : 0,
													"pSibling" :
													{
														"mTag" : 4,
														"mName" : "FoundCount",
														"mIsAlive" : true,
														"mIsActive" : true,
														"mLayer" : 9,
														"mArchetype" : "",
														"mId" : 0,
														"pFirstChild" : 0,
														"pSibling" :
														{
															"mTag" : 4,
															"mName" : "InventoryHint",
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
																		"mText" : "LB RB or a tab: page    E or Back: close",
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
															"CollectibleFinalText" : { "name" : "CollectibleFinalText", "value" : { "dummy" : 0 } },
															"TextBox" :
															{
																"name" : "TextBox",
																"value" :
																{
																	"mColor" : { "r" : 0.93, "g" : 0.91, "b" : 0.86, "a" : 1.0 },
																	"mText" : "",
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
																	"mPosition" : { "x" : 3.3, "y" : -3.1 },
																	"mSize" : { "x" : 3.2, "y" : 3.2 },
																	"mRotation" : 0.0
																}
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
																"mColor" : { "r" : 0.93, "g" : 0.91, "b" : 0.86, "a" : 1.0 },
																"mText" : "Found",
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
																"mPosition" : { "x" : 2.2, "y" : -3.1 },
																"mSize" : { "x" : 3.2, "y" : 3.2 },
																"mRotation" : 0.0
															}
														}
													}
												},
												"mComponents" :
												{
													"CollectibleText" :
													{
														"name" : "CollectibleText",
														"value" :
														{
															"mForest" : [ "Acorn of the old oak\n", "Leaf that never falls\n", "Red cap mushroom\n" ],
															"mCave" : [ "Singing crystal\n", "Violet gem of the deep\n", "Glowing stone\n" ],
															"mMeadow" : [ "Windflower\n", "Feather of the sky bird\n", "Pot of wild honey\n" ]
														}
													},
													"TextBox" :
													{
														"name" : "TextBox",
														"value" :
														{
															"mColor" : { "r" : 0.93, "g" : 0.91, "b" : 0.86, "a" : 1.0 },
															"mText" : "",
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
															"mPosition" : { "x" : -3.6, "y" : -0.75 },
															"mSize" : { "x" : 2.6, "y" : 2.6 },
															"mRotation" : 0.0
														}
													}
												}
											},
											"mComponents" :
											{
												"CollectibleDisplay" :
												{
													"name" : "CollectibleDisplay",
													"value" :
													{
														"mNum" : 2,
														"m_collectibles" :
														[
															{ "mCollectible" : { "mPathName" : "resources/textures/ui_item_0_2.png", "mIsLoaded" : true } },
															{ "mCollectible" : { "mPathName" : "resources/textures/ui_item_1_2.png", "mIsLoaded" : true } },
															{ "mCollectible" : { "mPathName" : "resources/textures/ui_item_2_2.png", "mIsLoaded" : true } }
														]
													}
												},
												"Sprite" :
												{
													"name" : "Sprite",
													"value" :
													{
														"mIsVisible" : false,
														"mOrder" : 2,
														"mColor" : { "r" : 1.0, "g" : 1.0, "b" : 1.0, "a" : 1.0 },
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
													"value" :
													{
														"mPosition" : { "x" : 2.34375, "y" : 0.6 },
														"mSize" : { "x" : 1.0, "y" : 1.0 },
														"mRotation" : 0.0
													}
												}
											}
										},
										"mComponents" :
										{
											"CollectibleDisplay" :
											{
												"name" : "CollectibleDisplay",
												"value" :
												{
													"mNum" : 1,
													"m_collectibles" :
													[
														{ "mCollectible" : { "mPathName" : "resources/textures/ui_item_0_1.png", "mIsLoaded" : true } },
														{ "mCollectible" : { "mPathName" : "resources/textures/ui_item_1_1.png", "mIsLoaded" : true } },
														{ "mCollectible" : { "mPathName" : "resources/textures/ui_item_2_1.png", "mIsLoaded" : true } }
													]
												}
											},
											"Sprite" :
											{
												"name" : "Sprite",
												"value" :
												{
													"mIsVisible" : false,
													"mOrder" : 2,
													"mColor" : { "r" : 1.0, "g" : 1.0, "b" : 1.0, "a" : 1.0 },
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
												"value" : { "mPosition" : { "x" : 0.0, "y" : 0.6 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
											}
										}
									},
									"mComponents" :
									{
										"CollectibleDisplay" :
										{
											"name" : "CollectibleDisplay",
											"value" :
											{
												"mNum" : 0,
												"m_collectibles" :
												[
													{ "mCollectible" : { "mPathName" : "resources/textures/ui_item_0_0.png", "mIsLoaded" : true } },
													{ "mCollectible" : { "mPathName" : "resources/textures/ui_item_1_0.png", "mIsLoaded" : true } },
													{ "mCollectible" : { "mPathName" : "resources/textures/ui_item_2_0.png", "mIsLoaded" : true } }
												]
											}
										},
										"Sprite" :
										{
											"name" : "Sprite",
											"value" :
											{
												"mIsVisible" : false,
												"mOrder" : 2,
												"mColor" : { "r" : 1.0, "g" : 1.0, "b" : 1.0, "a" : 1.0 },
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
											"value" :
											{
												"mPosition" : { "x" : -2.34375, "y" : 0.6 },
												"mSize" : { "x" : 1.0, "y" : 1.0 },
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
									"Tab" : { "name" : "Tab", "value" : { "mLevel" : 2 } },
									"Transform" :
									{
										"name" : "Transform",
										"value" : { "mPosition" : { "x" : 2.0, "y" : 2.75 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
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
								"Tab" : { "name" : "Tab", "value" : { "mLevel" : 1 } },
								"Transform" :
								{
									"name" : "Transform",
									"value" : { "mPosition" : { "x" : 0.0, "y" : 2.75 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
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
							"Tab" : { "name" : "Tab", "value" : { "mLevel" : 0 } },
							"Transform" :
							{
								"name" : "Transform",
								"value" : { "mPosition" : { "x" : -2.0, "y" : 2.75 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
							}
						}
					},
					"mComponents" :
					{
						"InventoryTab" : { "name" : "InventoryTab", "value" : { "Dummy" : 0 } },
						"Sprite" :
						{
							"name" : "Sprite",
							"value" :
							{
								"mIsVisible" : true,
								"mOrder" : 0,
								"mColor" : { "r" : 1.0, "g" : 1.0, "b" : 1.0, "a" : 1.0 },
								"pTexture" : { "mPathName" : "resources/textures/Forest 1.png", "mIsLoaded" : true },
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
					"TextBox" :
					{
						"name" : "TextBox",
						"value" :
						{
							"mColor" : { "r" : 0.93, "g" : 0.74, "b" : 0.25, "a" : 1.0 },
							"mText" : "Inventory",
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
							"mPosition" : { "x" : -1.18125, "y" : 3.2625 },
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
			"value" : { "mPosition" : { "x" : 4000.0, "y" : 3000.0 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
		}
	}
}
