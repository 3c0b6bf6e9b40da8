// See-through foliage: the fade down while the player's body is inside and back up, the sensors
// ignored, and a zero fade time changing nothing.
#include "GadgetFixture.h"
#include "game/level/CollisionEffect.h"
#include "graphics/Sprite.h"

using namespace gadgettest;

namespace {

class CollisionEffectTest : public GadgetTest {
protected:
    // Builds the object in code, so the loading order is done by hand: the Sprite whose alpha is
    // faded, then the effect, its data, and Start last, so that it runs with the given values.
    CollisionEffect* MakeFoliage(float maxOpacity, float lerpTime, bool active = true) {
        GameObject* object = MakeObject("Leaves");
        GameObject::AddComponent<Sprite>(object);
        CollisionEffect* effect = GameObject::AddComponent<CollisionEffect>(object);
        Json::Value in;
        in["mActiveTransparence"] = active;
        in["mTransparent"]["mMaxOpacity"] = maxOpacity;
        in["mTransparent"]["mLerpTime"] = lerpTime;
        effect->FromJson(in);
        effect->Start();
        return effect;
    }
    static float Alpha(CollisionEffect* effect) { return effect->pOwner->GetComponent<Sprite>()->mColor.a; }
    // Adds 1/60 in float frame by frame, as a running timer does. The product frames / 60 would
    // round differently and could miss the tight tolerance of the comparisons.
    static float Sum(int frames) {
        float t = 0;
        for (int i = 0; i < frames; ++i) t += 1.0f / 60.0f;
        return t;
    }
};

TEST_F(CollisionEffectTest, FadesToMaxOpacityWhileTheBodyIsInsideAndBack) {
    CollisionEffect* effect = MakeFoliage(0.3f, 0.5f);
    GameObject* player = MakePlayer();
    // Linear from 1 at timer 0 down to 0.3 at timer 0.5. Halfway, at 0.25, it gives 0.5 * 0.7 +
    // 0.3 = 0.65.
    auto alphaAt = [](float timer) { return (0.5f - timer) / 0.5f * (1 - 0.3f) + 0.3f; };

    struct Step {
        const char* what;
        int frames;
        bool inside;
        float timer;  // expected mLerpTimer after the frames
        float alpha;  // expected alpha
    };
    // The steps build on each other: timer and alpha carry over from one to the next, so their
    // order matters. In the last one the timer is about 0.5 - 0.167 = 0.333, which gives an alpha
    // of about 0.533.
    const Step steps[] = {
        {"a sensor inside", 10, false, 0, 1},
        {"body in, 15 frames", 15, true, Sum(15), alphaAt(Sum(15))},
        // The 30th frame overshoots by a float step; the next one clamps without writing.
        {"body in, 15 more", 15, true, Sum(30), alphaAt(Sum(30))},
        {"body still in", 10, true, 0.5f, alphaAt(Sum(30))},
        {"body out, 10 frames", 10, false, 0.5f - Sum(10), alphaAt(0.5f - Sum(10))},
    };
    bool sensorFirst = true;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Sent in the first step too, where the body was never inside: an end without a start must
        // leave the timer at 0.
        if (!s.inside) Touch<CollisionEnded>(effect->pOwner, player, 0);
        for (int i = 0; i < s.frames; ++i) {
            // Only the first step has the sensor inside, alone, to show that it starts no fade.
            if (sensorFirst) Touch<CollisionPersisted>(effect->pOwner, player, 1);
            if (s.inside) Touch<CollisionPersisted>(effect->pOwner, player, 0);
            Frame({effect});
        }
        if (sensorFirst) Touch<CollisionEnded>(effect->pOwner, player, 1);
        sensorFirst = false;
        EXPECT_NEAR(effect->mLerpTimer, s.timer, 1e-6f);
        EXPECT_NEAR(Alpha(effect), s.alpha, 1e-6f);
    }
    // Back in halfway: the fade reverses from where it is.
    const float before = Alpha(effect);
    Touch<CollisionPersisted>(effect->pOwner, player, 0);
    Frame({effect});
    EXPECT_LT(Alpha(effect), before);
    Touch<CollisionEnded>(effect->pOwner, player, 0);
    // Sixty frames are a full second against a fade of half a second, so the timer is sure to
    // reach its clamp at exactly 0.
    Frames(60, {effect});
    EXPECT_EQ(effect->mLerpTimer, 0.0f);
    // The clamping frame writes no alpha, so the last value written may be short of 1 by up to one
    // frame's change: (1/60) / 0.5 * 0.7, about 0.023. Hence the wide tolerance.
    EXPECT_NEAR(Alpha(effect), 1.0f, 0.03f);
}

TEST_F(CollisionEffectTest, AZeroFadeTimeOrAnInactiveEffectChangesNothing) {
    // A fade time of 0 would be the divisor in the alpha formula, so an unguarded fade would write
    // an infinite or undefined alpha.
    CollisionEffect* zero = MakeFoliage(0.3f, 0);
    CollisionEffect* off = MakeFoliage(0.3f, 0.5f, false);
    GameObject* player = MakePlayer();
    for (int i = 0; i < 20; ++i) {
        Touch<CollisionPersisted>(zero->pOwner, player, 0);
        Touch<CollisionPersisted>(off->pOwner, player, 0);
        Frame({zero, off});
    }
    EXPECT_EQ(Alpha(zero), 1.0f);
    EXPECT_EQ(Alpha(off), 1.0f);
    // For the inactive effect even the timer stands still, so switching it on later would start
    // from full opacity.
    EXPECT_EQ(off->mLerpTimer, 0.0f);
}

}  // namespace
