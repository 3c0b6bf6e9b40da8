// The forest's two pieces of scenery by the start, played through the session: the signpost whose
// words type themselves out and then fade away with the board, and the brook whose babble loops and
// grows quieter with the listener's distance. Neither is anything the player can bump into.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GadgetSession.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioManager.h"
#include "audio/sound/Channel.h"
#include "audio/sound/SoundTypes.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Resource.h"
#include "core/Transform.h"
#include "game/level/Fades.h"
#include "graphics/Sprite.h"
#include "graphics/TextBox.h"
#include "physics/Collider.h"

namespace {

std::string BareName(const Resource* resource) {
    if (!resource) return "";
    return resource->mPathName.substr(resource->mPathName.find_last_of('/') + 1);
}

TEST(V1Scenery, TheSignpostFadesAwayWithItsTextOnceTheTextIsTyped) {
    gadgettest::SessionRun run;
    run.DrawEvery(10);
    run.Open("v_1");
    GameObject* sign = run.Find("Signpost");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->GetComponent<Collider>(), nullptr) << "the signpost stands off the player's way";
    DestroyWhenTextFinishes* fade = sign->GetComponent<DestroyWhenTextFinishes>();
    Sprite* board = sign->GetComponent<Sprite>();
    ASSERT_TRUE(fade && board);
    EXPECT_EQ(BareName(board->pTexture), "p_signpost.png");
    GameObject* textObject = sign->pFirstChild;
    ASSERT_TRUE(textObject && textObject->mName == "Text");
    TextBox* text = textObject->GetComponent<TextBox>();
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->mIsAnimated) << "a text that is never typed would never let the signpost go";
    ASSERT_FALSE(text->mText.empty());
    for (char c : text->mText)
        EXPECT_TRUE(c >= 32 && c <= 122) << "the font draws nothing for code " << int(c);

    // While the words are typed the board and the text stay opaque.
    ASSERT_TRUE(run.StepUntil(
        [&] {
            if (!text->IsComplete()) {
                EXPECT_EQ(text->mColor.a, 1.0f);
                EXPECT_EQ(board->mColor.a, 1.0f);
            }
            return text->IsComplete();
        },
        60 * 30));

    // Then both fade together, frame by frame, and the signpost goes when they are clear.
    const float time = fade->Time;
    ASSERT_GT(time, 0.0f);
    // The session frees a destroyed object at the end of its frame: ask the object manager.
    ObjectManager* objects = ObjectManager::GetInstance();
    float last = 1.0f;
    int frames = 0;
    bool alive = true;
    while (alive && frames < 60 * 10) {
        run.Step();
        ++frames;
        alive = objects->IsAlive(sign) && run.Find("Signpost") == sign;
        if (!alive) break;
        EXPECT_LT(text->mColor.a, last) << "frame " << frames << " of the fade";
        EXPECT_EQ(board->mColor.a, text->mColor.a) << "the board fades with its text";
        last = text->mColor.a;
    }
    EXPECT_FALSE(alive);
    EXPECT_FALSE(objects->IsAlive(textObject)) << "the text goes with its signpost";
    // The fade's timer adds one frame per update until it reaches Time.
    float timer = 0.0f;
    int expected = 0;
    while (timer < time) {
        timer += 1.0f / 60.0f;
        ++expected;
    }
    EXPECT_LE(std::abs(frames - expected), 1) << "the fade lasts its Time";
}

TEST(V1Scenery, TheBrookBabblesOnALoopThatFallsOffWithDistance) {
    gadgettest::SessionRun run;
    run.DrawEvery(10);
    run.Open("v_1");
    GameObject* stream = run.Find("Stream");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetComponent<Collider>(), nullptr) << "the brook is scenery the player walks past";
    Sprite* water = stream->GetComponent<Sprite>();
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(BareName(water->pTexture), "p_stream.png");
    AudioEmitter* emitter = stream->GetComponent<AudioEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_TRUE(emitter->mPositional);
    EXPECT_TRUE(emitter->mLoop);
    EXPECT_EQ(BareName(emitter->pSound), "sfx_stream.wav");
    ASSERT_LT(emitter->mMin, emitter->mMax);

    // Past the sound's own length (4 s) it still plays, set to loop.
    run.Steps(60 * 5);
    bool playing = false;
    emitter->pChannel.isPlaying(&playing);
    EXPECT_TRUE(playing);
    unsigned mode = 0;
    EXPECT_EQ(emitter->pChannel.getMode(&mode), snd::Result::Ok);
    EXPECT_TRUE(mode & snd::ModeLoopNormal);

    // Its volume follows the listener: full beside the brook, silent far from it.
    GameObject* listener = AudioManager::GetInstance()->GetListener();
    ASSERT_NE(listener, nullptr);
    Transform* heard = listener->GetComponent<Transform>();
    const Vec2 at = stream->GetComponent<Transform>()->mPosition;
    struct Case {
        float dx;
        float factor;
    };
    for (const Case& c : {Case{0.0f, 1.0f}, Case{emitter->mMax + 5.0f, 0.0f}}) {
        heard->mPosition = {at.x + c.dx, at.y};
        emitter->Update();
        float volume = -1.0f;
        emitter->pChannel.getVolume(&volume);
        EXPECT_FLOAT_EQ(volume, c.factor * emitter->mVolume) << "listener " << c.dx << " units away";
    }
}

}  // namespace
