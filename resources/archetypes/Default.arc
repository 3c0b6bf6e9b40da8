{
	"mTag" : 4,
	"mName" : "Object",
	"mIsAlive" : true,
	"mIsActive" : true,
	"mLayer" : 5,
	"mArchetype" : "Default.arc",
	"mId" : 0,
	"pFirstChild" : 0,
	"pSibling" : 0,
	"mComponents" :
	{
		"Transform" :
		{
			"name" : "Transform",
			"value" : { "mPosition" : { "x" : 0.0, "y" : 0.0 }, "mSize" : { "x" : 1.0, "y" : 1.0 }, "mRotation" : 0.0 }
		}
	}
}
