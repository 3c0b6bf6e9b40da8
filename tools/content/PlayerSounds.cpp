// The player character's sounds, mono WAV at 44.1 kHz: death, the powers and the two loops its
// animation states play (steps while running, the rumble while digging). The loops wrap their tails
// round to their start, so they repeat without a click.
#include "Content.h"
#include "Output.h"
#include "Synth.h"

namespace content {

namespace {

// A soft, falling "bwoop" with a wobble, then a small thud.
void Die(Output& out) {
    Track t(0.9f);
    Voice v{Wave::Triangle, {0.005f, 0.1f, 0.7f, 0.2f}, 0.5f};
    v.vibrato = 0.05f;
    v.vibratoRate = 9.0f;
    t.Tone(0.0f, 0.5f, 620.0f, 140.0f, v);
    t.Tone(0.55f, 0.05f, 1.0f, 1.0f, {Wave::Noise, {0.001f, 0.04f, 0.3f, 0.1f}, 0.35f});
    t.Tone(0.55f, 0.08f, 110.0f, 55.0f, {Wave::Sine, {0.002f, 0.05f, 0.5f, 0.1f}, 0.5f});
    t.LowPass(4000.0f);
    t.Normalize(0.75f);
    t.SaveWav(out.Sound("Die.wav"));
}

// Gathering fire: a crackle that swells under a rising hum.
void FireCharge(Output& out) {
    Track t(0.7f);
    Voice hum{Wave::Saw, {0.3f, 0.1f, 0.8f, 0.15f}, 0.18f};
    hum.vibrato = 0.01f;
    hum.vibratoRate = 14.0f;
    t.Tone(0.0f, 0.5f, 140.0f, 420.0f, hum);
    Voice crackle{Wave::Noise, {0.002f, 0.02f, 0.1f, 0.02f}, 0.5f};
    for (int i = 0; i < 14; ++i) t.Tone(0.03f + i * 0.045f, 0.01f, 1.0f, 1.0f, crackle);
    t.LowPass(3000.0f);
    t.Normalize(0.7f);
    t.SaveWav(out.Sound("FireCharge.wav"));
}

// The dash: a burst of flame, a whoosh falling away.
void FireDash(Output& out) {
    Track t(0.5f);
    t.Tone(0.0f, 0.25f, 1.0f, 1.0f, {Wave::Noise, {0.005f, 0.1f, 0.6f, 0.2f}, 0.6f});
    t.Tone(0.0f, 0.25f, 320.0f, 90.0f, {Wave::Sine, {0.005f, 0.1f, 0.6f, 0.15f}, 0.5f});
    t.LowPass(2200.0f);
    t.Normalize(0.8f);
    t.SaveWav(out.Sound("FireDash.wav"));
}

// Into the bubble: a rising, wobbling blub.
void EnteringBubble(Output& out) {
    Track t(0.4f);
    Voice v{Wave::Sine, {0.005f, 0.05f, 0.8f, 0.1f}, 0.5f};
    v.vibrato = 0.08f;
    v.vibratoRate = 28.0f;
    t.Tone(0.0f, 0.22f, 300.0f, 900.0f, v);
    t.Tone(0.12f, 0.08f, 700.0f, 1300.0f, {Wave::Sine, {0.003f, 0.03f, 0.6f, 0.05f}, 0.25f});
    t.Normalize(0.7f);
    t.SaveWav(out.Sound("EnteringBubble.wav"));
}

// Out of the bubble: a pop and a falling drop.
void ExitingBubble(Output& out) {
    Track t(0.3f);
    t.Tone(0.0f, 0.01f, 1.0f, 1.0f, {Wave::Noise, {0.0005f, 0.01f, 0.2f, 0.02f}, 0.7f});
    t.Tone(0.01f, 0.1f, 1200.0f, 400.0f, {Wave::Sine, {0.002f, 0.04f, 0.5f, 0.08f}, 0.5f});
    t.LowPass(6000.0f);
    t.Normalize(0.7f);
    t.SaveWav(out.Sound("ExitingBubble.wav"));
}

// Running: two soft footfalls per 0.6 s loop, one stride of the run sheet.
void Steps(Output& out) {
    Track t(0.6f, true);
    for (float at : {0.0f, 0.3f}) {
        t.Tone(at, 0.02f, 1.0f, 1.0f, {Wave::Noise, {0.001f, 0.03f, 0.2f, 0.05f}, 0.5f});
        t.Tone(at, 0.03f, 150.0f, 70.0f, {Wave::Sine, {0.002f, 0.03f, 0.4f, 0.05f}, 0.5f});
    }
    t.LowPass(1800.0f);
    t.Normalize(0.5f);
    t.SaveWav(out.Sound("StepOnConcrete.wav"));
}

// Digging: a low crunching rumble that swells twice per 2 s loop.
void InEarth(Output& out) {
    Track t(2.0f, true);
    Voice rumble{Wave::Noise, {0.3f, 0.2f, 0.7f, 0.3f}, 0.5f};
    t.Tone(0.0f, 0.7f, 1.0f, 1.0f, rumble);
    t.Tone(1.0f, 0.7f, 1.0f, 1.0f, rumble);
    Voice crunch{Wave::Noise, {0.001f, 0.015f, 0.1f, 0.02f}, 0.35f};
    for (int i = 0; i < 12; ++i) t.Tone(i * 0.167f + 0.03f * (i % 3), 0.01f, 1.0f, 1.0f, crunch);
    t.Tone(0.0f, 1.6f, 55.0f, 55.0f, {Wave::Sine, {0.2f, 0.1f, 0.8f, 0.4f}, 0.3f});
    t.LowPass(700.0f);
    t.Normalize(0.6f);
    t.SaveWav(out.Sound("InEarth.wav"));
}

} // namespace

void MakePlayerSounds(Output& out) {
    Die(out);
    FireCharge(out);
    FireDash(out);
    EnteringBubble(out);
    ExitingBubble(out);
    Steps(out);
    InEarth(out);
}

} // namespace content
