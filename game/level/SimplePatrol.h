#pragma once
// Walks its object back and forth between where it stood at Start and that point plus "Move", by
// setting its body's velocity each frame; the sprite is mirrored on the way back. Enemies use it as
// their walking base, and the laser worm pauses it while it attacks.
//
// Arrival at either end is judged per axis by comparisons chosen once from the outward direction
// (position >= end for a positive component, <= for a negative one, always true for zero), and the
// same comparisons serve the way back with the two sides swapped.
//
// Units: "Speed" in world units per second (body velocity); positions as the Transform stores them.
// JSON: "Move" {"x", "y"} (each coordinate read only when present), "Speed".
#include "core/Component.h"
#include "core/Math.h"

class Transform;
class Sprite;
class RigidBody;

class SimplePatrol : public Component {
public:
    static RTTI sRTTI;
    explicit SimplePatrol(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(SimplePatrol, Move, Speed)

    // Joins the update list and looks up (does not add) the Transform, Sprite and RigidBody.
    void Initialize() override;
    // Records both ends and picks the arrival tests.
    void Start() override;
    // Heads for the current end; turns when it is reached.
    void Update() override;
    void Shutdown() override;

    // One of a >= b, a <= b, always true.
    using Comparison = bool (*)(float a, float b);

    Vec2 Move{0, 0};
    float Speed = 0;
    Vec2 mEndPoint{0, 0};
    Vec2 mStartPoint{0, 0};
    Transform* pTransform = nullptr;
    Sprite* pSprite = nullptr;  // may stay null: the patrol then does not mirror
    RigidBody* pRigidBody = nullptr;
    Vec2 mTarget{0, 0};
    Vec2 mDirection{0, 0};
    bool mReturning = false;
    bool mPaused = false;  // written by the laser worm's states; the body keeps its velocity meanwhile
    Comparison mTestX = nullptr;
    Comparison mTestY = nullptr;

private:
    // Takes the components still missing; false (reported once) when the Transform or body is.
    bool LookUpComponents();
};
