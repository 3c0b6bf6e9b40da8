{
	"mTag" : 4,
	"mName" : "HelpKeys",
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
				"mText" : "A D: walk    W: jump    Space: dig    Left Shift: water bubble\nMouse: hold to aim, let go to dash    F: talk    E: inventory    Escape: pause",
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
			"value" : { "mPosition" : { "x" : -4.6, "y" : -2.05 }, "mSize" : { "x" : 2.6, "y" : 2.6 }, "mRotation" : 0.0 }
		}
	}
}
