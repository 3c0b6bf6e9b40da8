// The enemies' sounds, mono at 44.1 kHz: the frog's spit, the screamer's cry, the moth's and the
// wasp's wings (seamless loops), the boar's squeak and the bear's roar, run (a loop) and impact.
#include "Content.h"
#include "Output.h"
#include "Synth.h"

namespace content {

void MakeEnemySounds(Output& out) {
    {
        // A wet pop: a short falling chirp over a puff of noise.
        Track t(0.3f);
        t.Tone(0.0f, 0.08f, 900, 300, {Wave::Sine, {0.002f, 0.05f, 0.3f, 0.08f}, 0.5f});
        t.Tone(0.0f, 0.05f, 1, 1, {Wave::Noise, {0.001f, 0.04f, 0.1f, 0.05f}, 0.25f});
        t.LowPass(3000);
        t.Normalize(0.7f);
        t.SaveWav(out.Sound("sfx_frog_spit.wav"));
    }
    {
        // A shrill rising cry with a wobble, two voices a fifth apart.
        Track t(0.9f);
        Voice cry{Wave::Saw, {0.03f, 0.2f, 0.6f, 0.3f}, 0.25f};
        cry.vibrato = 0.03f;
        cry.vibratoRate = 11;
        t.Tone(0.0f, 0.5f, 600, 1300, cry);
        t.Tone(0.02f, 0.5f, 900, 1950, cry);
        t.LowPass(4500);
        t.Normalize(0.6f);
        t.SaveWav(out.Sound("Screamer.wav"));
    }
    {
        // Soft wing beats, 12 a second, looping.
        Track t(1.0f, true);
        for (int i = 0; i < 12; ++i)
            t.Tone(i / 12.0f, 0.03f, 1, 1, {Wave::Noise, {0.005f, 0.03f, 0.0f, 0.03f}, 0.3f});
        t.LowPass(700);
        t.Normalize(0.35f);
        t.SaveWav(out.Sound("Wings.wav"));
    }
    {
        // The wasp's buzz: a square hum with a fast flutter, looping.
        Track t(1.0f, true);
        Voice buzz{Wave::Square, {0.01f, 0.0f, 1.0f, 0.01f}, 0.2f, 0.3f};
        buzz.vibrato = 0.02f;
        buzz.vibratoRate = 23;
        t.Tone(0.0f, 0.99f, 220, 220, buzz);
        t.LowPass(1800);
        t.Normalize(0.3f);
        t.SaveWav(out.Sound("sfx_wasp_fly.wav"));
    }
    {
        // Two quick squeals.
        Track t(0.45f);
        Voice squeal{Wave::Triangle, {0.01f, 0.05f, 0.6f, 0.05f}, 0.4f};
        squeal.vibrato = 0.02f;
        t.Tone(0.0f, 0.12f, 1100, 1500, squeal);
        t.Tone(0.18f, 0.16f, 1200, 900, squeal);
        t.Normalize(0.6f);
        t.SaveWav(out.Sound("sfx_boar_squeak.wav"));
    }
    {
        // A deep growl swelling into a roar.
        Track t(1.6f);
        Voice growl{Wave::Saw, {0.15f, 0.3f, 0.8f, 0.4f}, 0.3f};
        growl.vibrato = 0.04f;
        growl.vibratoRate = 7;
        t.Tone(0.0f, 1.0f, 70, 110, growl);
        t.Tone(0.0f, 1.0f, 140, 200, growl);
        t.Tone(0.1f, 0.9f, 1, 1, {Wave::Noise, {0.2f, 0.3f, 0.4f, 0.3f}, 0.15f});
        t.LowPass(1200);
        t.Normalize(0.75f);
        t.SaveWav(out.Sound("BearRoar.wav"));
    }
    {
        // Heavy paws, four a second, looping.
        Track t(1.0f, true);
        for (int i = 0; i < 4; ++i) {
            t.Tone(i / 4.0f, 0.05f, 90, 50, {Wave::Sine, {0.003f, 0.08f, 0.0f, 0.05f}, 0.6f});
            t.Tone(i / 4.0f, 0.03f, 1, 1, {Wave::Noise, {0.002f, 0.04f, 0.0f, 0.03f}, 0.15f});
        }
        t.LowPass(900);
        t.Normalize(0.5f);
        t.SaveWav(out.Sound("BearRun.wav"));
    }
    {
        // A thud against rock and a short rumble.
        Track t(0.8f);
        t.Tone(0.0f, 0.1f, 120, 40, {Wave::Sine, {0.002f, 0.2f, 0.0f, 0.2f}, 0.8f});
        t.Tone(0.0f, 0.3f, 1, 1, {Wave::Noise, {0.002f, 0.25f, 0.1f, 0.3f}, 0.3f});
        t.LowPass(800);
        t.Normalize(0.8f);
        t.SaveWav(out.Sound("BearImpact.wav"));
    }
}

}  // namespace content
