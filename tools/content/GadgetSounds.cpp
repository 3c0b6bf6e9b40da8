// The gadgets' sounds and the music of the cutscene and the credits, mono at 44.1 kHz.
#include <vector>

#include "Content.h"
#include "Output.h"
#include "Synth.h"

namespace content {

namespace {

// Wind over the meadow: breathy noise in slow, overlapping gusts. The track loops, so every gust's
// tail wraps round to the start and the loop has no seam.
void MakeWind(Output& out) {
    const float seconds = 8.0f;
    Track t(seconds, true);
    Voice gust{Wave::Noise, {1.2f, 0.8f, 0.6f, 1.6f}, 0.5f};
    const float starts[] = {0.0f, 1.6f, 3.1f, 4.4f, 6.0f, 7.1f};
    const float holds[] = {2.4f, 2.0f, 2.6f, 1.8f, 2.2f, 1.5f};
    for (int i = 0; i < 6; ++i) t.Tone(starts[i], holds[i], 1.0f, 1.0f, gust);
    // A faint whistle rides on the strongest gusts.
    Voice whistle{Wave::Sine, {1.0f, 0.5f, 0.5f, 1.2f}, 0.03f};
    whistle.vibrato = 0.02f;
    whistle.vibratoRate = 0.7f;
    t.Tone(1.6f, 2.0f, 620.0f, 700.0f, whistle);
    t.Tone(6.0f, 2.2f, 680.0f, 600.0f, whistle);
    t.LowPass(500.0f);
    t.LowPass(900.0f);
    t.Normalize(0.45f);
    t.SaveMp3(out.Sound("Wind.mp3"));
}

// A geyser's eruption, two seconds long like a blowing phase: a rumble rising into a hissing spray.
void MakeGeyser(Output& out) {
    Track t(2.4f);
    t.Tone(0.0f, 0.5f, 55.0f, 80.0f, {Wave::Triangle, {0.2f, 0.2f, 0.8f, 0.4f}, 0.6f});
    t.Tone(0.3f, 1.6f, 1.0f, 1.0f, {Wave::Noise, {0.15f, 0.3f, 0.7f, 0.5f}, 0.5f});
    t.Tone(0.35f, 1.4f, 1.0f, 1.0f, {Wave::Noise, {0.05f, 0.2f, 0.5f, 0.4f}, 0.3f});
    t.LowPass(2500.0f);
    t.Normalize(0.7f);
    t.SaveWav(out.Sound("Geyser.wav"));
}

// Wood giving way: a sharp crack, splintering snaps and the logs' hollow thud.
void MakeWoodBroken(Output& out) {
    Track t(0.9f);
    t.Tone(0.0f, 0.03f, 1.0f, 1.0f, {Wave::Noise, {0.001f, 0.02f, 0.4f, 0.04f}, 0.9f});
    const float snaps[] = {0.05f, 0.11f, 0.16f, 0.27f, 0.34f};
    for (float s : snaps) t.Tone(s, 0.012f, 1.0f, 1.0f, {Wave::Noise, {0.001f, 0.01f, 0.3f, 0.02f}, 0.5f});
    t.Tone(0.02f, 0.12f, 140.0f, 70.0f, {Wave::Sine, {0.002f, 0.08f, 0.4f, 0.2f}, 0.7f});
    t.Tone(0.3f, 0.1f, 110.0f, 60.0f, {Wave::Triangle, {0.002f, 0.06f, 0.3f, 0.2f}, 0.5f});
    t.LowPass(3500.0f);
    t.Normalize(0.8f);
    t.SaveWav(out.Sound("sfx_wood_broken.wav"));
}

// The stone circle at dusk: 8 bars at 66 beats a minute in D minor, a low drone, slow pads and a
// bell motif that never quite resolves. The last bar leads back to the first.
void MakeCutsceneMusic(Output& out) {
    const float bpm = 66;
    const int bars = 8;
    Track t(bars * 4 * 60.0f / bpm, true);
    const int chords[bars][3] = {{50, 53, 57}, {50, 53, 57}, {46, 50, 53}, {48, 52, 55},
                                 {50, 53, 57}, {43, 46, 50}, {45, 49, 52}, {45, 49, 52}};
    std::vector<Note> pad, drone;
    for (int bar = 0; bar < bars; ++bar) {
        for (int tone : chords[bar]) pad.push_back({bar * 4.0f, 3.8f, tone});
        drone.push_back({bar * 4.0f, 3.9f, 38});
    }
    const std::vector<Note> bell = {{0, 1, 69},       {1.5f, 0.5f, 72}, {2, 2, 70},  {8, 1, 69},
                                    {9.5f, 0.5f, 65}, {10, 2, 67},      {16, 1, 69}, {17.5f, 0.5f, 72},
                                    {18, 2, 74},      {24, 1, 73},      {25, 1, 70}, {26, 2, 69}};
    Voice padVoice{Wave::Triangle, {1.0f, 0.8f, 0.6f, 1.4f}, 0.10f};
    padVoice.vibrato = 0.004f;
    Voice droneVoice{Wave::Sine, {0.8f, 0.5f, 0.9f, 1.0f}, 0.25f};
    Voice bellVoice{Wave::Sine, {0.005f, 0.5f, 0.25f, 1.2f}, 0.16f};
    bellVoice.octave = 0.5f;
    t.Melody(pad, bpm, padVoice);
    t.Melody(drone, bpm, droneVoice);
    t.Melody(bell, bpm, bellVoice);
    t.LowPass(4000.0f);
    t.Normalize(0.55f);
    t.SaveMp3(out.Sound("m_cutscene.mp3"));
}

// The credits: a warm, unhurried loop in F major at 84 beats a minute, F - Dm - Bb - C twice, with a
// plucked arpeggio and a humming lead.
void MakeCreditsMusic(Output& out) {
    const float bpm = 84;
    const int bars = 8;
    Track t(bars * 4 * 60.0f / bpm, true);
    struct Chord {
        int root;
        int tones[3];
    };
    const Chord chords[4] = {{41, {65, 69, 72}}, {38, {62, 65, 69}}, {46, {62, 65, 70}}, {48, {64, 67, 72}}};
    std::vector<Note> bass, arpeggio;
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = chords[bar % 4];
        const float b = bar * 4.0f;
        bass.insert(bass.end(), {{b, 1.8f, c.root}, {b + 2, 1.8f, c.root + 7}});
        for (int i = 0; i < 8; ++i)
            arpeggio.push_back({b + i * 0.5f, 0.45f, c.tones[(i * 2) % 3] + (i == 7 ? 12 : 0)});
    }
    const std::vector<Note> lead = {{0, 2, 77},        {2, 1, 76},  {3, 1, 74},    {4, 3, 74},
                                    {8, 2, 74},        {10, 2, 77}, {12, 3, 76},   {16, 2, 81},
                                    {18, 1, 79},       {19, 1, 77}, {20, 3, 74},   {24, 1.5f, 72},
                                    {25.5f, 0.5f, 74}, {26, 2, 76}, {28, 3.5f, 77}};
    Voice bassVoice{Wave::Triangle, {0.02f, 0.3f, 0.6f, 0.3f}, 0.3f};
    Voice pluck{Wave::Triangle, {0.003f, 0.2f, 0.15f, 0.25f}, 0.1f};
    pluck.octave = 0.3f;
    Voice hum{Wave::Sine, {0.08f, 0.3f, 0.7f, 0.5f}, 0.18f};
    hum.vibrato = 0.005f;
    t.Melody(bass, bpm, bassVoice);
    t.Melody(arpeggio, bpm, pluck);
    t.Melody(lead, bpm, hum);
    t.LowPass(5000.0f);
    t.Normalize(0.55f);
    t.SaveMp3(out.Sound("m_credits.mp3"));
}

}  // namespace

void MakeGadgetSounds(Output& out) {
    MakeWind(out);
    MakeGeyser(out);
    MakeWoodBroken(out);
    MakeCutsceneMusic(out);
    MakeCreditsMusic(out);
}

}  // namespace content
