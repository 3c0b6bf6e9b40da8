// The forest level's music, m_forest.mp3: a gentle loop in D major at 92 beats a minute, 8 bars
// (about 20.9 s): D - Bm - G - A - D - F#m - G - A, with a plucked arpeggio, a flute-like lead, a
// soft bass and a shaker. The last bar leads back into the first, and every tail wraps round.
// Also the forest's ambience: the brook's babbling loop, sfx_stream.wav.
#include "Content.h"
#include "Output.h"
#include "Synth.h"

#include <vector>

namespace content {

void MakeForestMusic(Output& out) {
    const float bpm = 92;
    const int bars = 8;
    Track t(bars * 4 * 60.0f / bpm, true);
    struct Chord {
        int root;
        int tones[3];
    };
    const Chord chords[bars] = {{50, {62, 66, 69}}, {47, {59, 62, 66}}, {43, {59, 62, 67}}, {45, {61, 64, 69}},
                                {50, {62, 66, 69}}, {42, {61, 66, 69}}, {43, {59, 62, 67}}, {45, {61, 64, 69}}};

    std::vector<Note> bass, pluck, shaker;
    const int pattern[6] = {0, 1, 2, 1, 2, 1};
    for (int bar = 0; bar < bars; ++bar) {
        float b = bar * 4.0f;
        const Chord& c = chords[bar];
        bass.insert(bass.end(), {{b, 1.8f, c.root}, {b + 2, 1.3f, c.root + 7}, {b + 3.5f, 0.4f, c.root + 12}});
        // Sixteenth-ish lilt: six plucks over the bar, the last two an octave up.
        for (int i = 0; i < 6; ++i) pluck.push_back({b + i * 0.6667f, 0.5f, c.tones[pattern[i]] + (i >= 4 ? 12 : 0)});
        for (float beat : {0.5f, 1.5f, 2.5f, 3.0f, 3.5f}) shaker.push_back({b + beat, 0.02f, 0});
    }
    const std::vector<Note> lead = {
        {0, 1.5f, 74},    {1.5f, 0.5f, 76}, {2, 1, 78},       {3, 1, 81},
        {4, 2, 78},       {6, 1, 76},       {7, 1, 74},
        {8, 1.5f, 71},    {9.5f, 0.5f, 74}, {10, 1, 76},      {11, 1, 79},
        {12, 3, 76},      {15, 1, 73},
        {16, 1.5f, 74},   {17.5f, 0.5f, 78}, {18, 1, 81},     {19, 1, 83},
        {20, 2, 81},      {22, 1, 78},      {23, 1, 76},
        {24, 1, 79},      {25, 1, 78},      {26, 1, 76},      {27, 1, 74},
        {28, 2, 76},      {30, 1.5f, 73},   {31.5f, 0.5f, 71}};

    Voice bassVoice{Wave::Sine, {0.02f, 0.3f, 0.6f, 0.2f}, 0.4f};
    bassVoice.octave = 0.15f;
    Voice pluckVoice{Wave::Triangle, {0.003f, 0.25f, 0.0f, 0.2f}, 0.12f};
    pluckVoice.octave = 0.25f;
    Voice flute{Wave::Sine, {0.06f, 0.2f, 0.8f, 0.25f}, 0.2f};
    flute.vibrato = 0.006f;
    flute.vibratoRate = 5.0f;
    flute.octave = 0.12f;
    t.Melody(bass, bpm, bassVoice);
    t.Melody(pluck, bpm, pluckVoice);
    t.Melody(lead, bpm, flute);
    Voice shakerVoice{Wave::Noise, {0.004f, 0.03f, 0.1f, 0.04f}, 0.04f};
    const float beat = 60.0f / bpm;
    for (const Note& n : shaker) t.Tone(n.beat * beat, n.beats, 1.0f, 1.0f, shakerVoice);
    t.LowPass(6000.0f);
    t.Normalize(0.55f);
    t.SaveMp3(out.Sound("m_forest.mp3"));
}

// A brook's babble, 4 s and looping: a soft hiss of running water under a scatter of small bubbling
// chirps. The loop wraps every tail round, so it plays on without a seam.
void MakeForestStream(Output& out) {
    Track t(4.0f, true);
    t.Tone(0.0f, 4.0f, 1.0f, 1.0f, {Wave::Noise, {0.0f, 0.0f, 1.0f, 0.0f}, 0.35f});
    const float chirps[][3] = {{0.13f, 620, 900}, {0.41f, 780, 1150}, {0.77f, 540, 760},  {1.02f, 900, 1300},
                               {1.36f, 660, 980}, {1.71f, 820, 1200}, {1.95f, 580, 820},  {2.28f, 940, 1350},
                               {2.6f, 700, 1000}, {2.87f, 560, 800},  {3.21f, 860, 1250}, {3.58f, 640, 920}};
    for (const auto& c : chirps) {
        Voice drop{Wave::Sine, {0.004f, 0.05f, 0.2f, 0.05f}, 0.18f};
        t.Tone(c[0], 0.05f, c[1], c[2], drop);
        t.Tone(c[0] + 0.09f, 0.03f, c[2] * 0.9f, c[2] * 1.2f, drop);
    }
    t.LowPass(1800.0f);
    t.Normalize(0.5f);
    t.SaveWav(out.Sound("sfx_stream.wav"));
}

}  // namespace content
