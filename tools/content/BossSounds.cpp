// The boss fight's sounds: three screams, the hands' ground punch and the fight's music (a dark loop
// in D minor at 132 beats a minute).
#include "Content.h"
#include "Output.h"
#include "Synth.h"

#include <vector>

namespace content {

namespace {

// A growl: a falling saw with a wide, slow wobble over rumbling noise. Each scream has its own pitch
// and length, so the three are told apart.
void MakeScream(Output& out, const char* name, float seconds, float from, float to, float wobble) {
    Track t(seconds + 0.3f);
    Voice growl{Wave::Saw, {0.05f, 0.2f, 0.8f, 0.25f}, 0.45f};
    growl.vibrato = wobble;
    growl.vibratoRate = 9.0f;
    t.Tone(0.0f, seconds, from, to, growl);
    Voice under{Wave::Square, {0.05f, 0.2f, 0.6f, 0.25f}, 0.2f};
    under.duty = 0.3f;
    t.Tone(0.0f, seconds, from * 0.5f, to * 0.5f, under);
    t.Tone(0.0f, seconds, 1.0f, 1.0f, {Wave::Noise, {0.1f, 0.2f, 0.5f, 0.3f}, 0.25f});
    t.LowPass(2200.0f);
    t.Normalize(0.8f);
    t.SaveWav(out.Sound(name));
}

void MakePunch(Output& out) {
    Track t(0.9f);
    t.Tone(0.0f, 0.08f, 1.0f, 1.0f, {Wave::Noise, {0.001f, 0.1f, 0.4f, 0.4f}, 0.7f});
    t.Tone(0.0f, 0.25f, 110.0f, 35.0f, {Wave::Sine, {0.002f, 0.2f, 0.5f, 0.4f}, 0.9f});
    t.Tone(0.05f, 0.1f, 1.0f, 1.0f, {Wave::Noise, {0.01f, 0.2f, 0.3f, 0.3f}, 0.3f});
    t.LowPass(900.0f);
    t.Normalize(0.85f);
    t.SaveWav(out.Sound("sfx_boss_ground_punch.wav"));
}

// Eight bars: Dm - Bb - Gm - A, twice, with a driving bass, a low pad, a minor lead and drums. The
// last bar's A leads back into the first bar's D.
void MakeMusic(Output& out) {
    const float bpm = 132;
    const int bars = 8;
    Track t(bars * 4 * 60.0f / bpm, true);
    struct Chord {
        int root;
        int tones[3];
    };
    const Chord chords[4] = {{38, {62, 65, 69}}, {34, {58, 62, 65}}, {31, {55, 58, 62}}, {33, {57, 61, 64}}};
    std::vector<Note> bass, pad, kick, snare;
    for (int bar = 0; bar < bars; ++bar) {
        const float b = bar * 4.0f;
        const Chord& c = chords[bar % 4];
        for (int i = 0; i < 8; ++i) bass.push_back({b + i * 0.5f, 0.4f, c.root + (i % 4 == 3 ? 12 : 0)});
        for (int tone : c.tones) pad.push_back({b, 3.8f, tone - 12});
        for (float beat : {0.0f, 1.5f, 2.0f}) kick.push_back({b + beat, 0.1f, 0});
        for (float beat : {1.0f, 3.0f}) snare.push_back({b + beat, 0.05f, 0});
    }
    const std::vector<Note> lead = {
        {0, 1.5f, 74},  {1.5f, 0.5f, 72}, {2, 1, 70},     {3, 1, 69},   {4, 2, 70},    {6, 1, 74},
        {7, 1, 77},     {8, 1.5f, 79},    {9.5f, 0.5f, 77}, {10, 1, 74}, {11, 1, 70},  {12, 3, 73},
        {16, 1.5f, 81}, {17.5f, 0.5f, 79}, {18, 1, 77},   {19, 1, 74},  {20, 2, 77},   {22, 2, 74},
        {24, 1, 79},    {25, 1, 77},      {26, 1, 74},    {27, 1, 70},  {28, 2, 69},   {30, 2, 73}};
    Voice bassVoice{Wave::Saw, {0.005f, 0.1f, 0.5f, 0.08f}, 0.22f};
    Voice padVoice{Wave::Triangle, {0.3f, 0.5f, 0.6f, 0.5f}, 0.08f};
    padVoice.vibrato = 0.004f;
    Voice leadVoice{Wave::Square, {0.01f, 0.15f, 0.5f, 0.15f}, 0.12f};
    leadVoice.duty = 0.35f;
    leadVoice.vibrato = 0.005f;
    t.Melody(bass, bpm, bassVoice);
    t.Melody(pad, bpm, padVoice);
    t.Melody(lead, bpm, leadVoice);
    const float beat = 60.0f / bpm;
    Voice kickVoice{Wave::Sine, {0.002f, 0.1f, 0.3f, 0.05f}, 0.5f};
    for (const Note& n : kick) t.Tone(n.beat * beat, n.beats, 140.0f, 40.0f, kickVoice);
    Voice snareVoice{Wave::Noise, {0.001f, 0.06f, 0.2f, 0.06f}, 0.18f};
    for (const Note& n : snare) t.Tone(n.beat * beat, n.beats, 1.0f, 1.0f, snareVoice);
    t.LowPass(6000.0f);
    t.Normalize(0.6f);
    t.SaveMp3(out.Sound("m_boss.mp3"));
}

} // namespace

void MakeBossSounds(Output& out) {
    MakeScream(out, "boss_scream_1.wav", 0.9f, 180.0f, 90.0f, 0.04f);
    MakeScream(out, "boss_scream_2.wav", 1.2f, 140.0f, 70.0f, 0.07f);
    MakeScream(out, "boss_scream_3.wav", 1.6f, 220.0f, 60.0f, 0.05f);
    MakePunch(out);
    MakeMusic(out);
}

} // namespace content
