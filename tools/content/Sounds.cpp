// Music (MP3) and sound effects (WAV), mono at 44.1 kHz.
#include "Content.h"
#include "Output.h"
#include "Synth.h"

#include <vector>

namespace content {

namespace {

// The engine's fallback music: a soft pad of two chords, quiet enough to sit under anything.
void MakeDefaultMusic(Output& out) {
    Track t(4.0f, true);
    Voice pad{Wave::Sine, {0.8f, 0.4f, 0.8f, 1.2f}, 0.2f};
    pad.vibrato = 0.003f;
    for (int midi : {48, 55, 60, 64, 71}) t.Tone(0.0f, 1.6f, MidiToHz(midi), MidiToHz(midi), pad);
    for (int midi : {45, 52, 57, 60, 67}) t.Tone(2.0f, 1.6f, MidiToHz(midi), MidiToHz(midi), pad);
    t.Normalize(0.12f);
    t.SaveMp3(out.Sound("e_default.mp3"));
}

// The showcase's loop: 8 bars at 120 beats a minute (16 s), C - G - Am - F - C - G - F - G, with
// bass, arpeggio, lead and a light beat. The last bar leads back into the first.
void MakeShowcaseMusic(Output& out) {
    const float bpm = 120;
    const int bars = 8;
    Track t(bars * 4 * 60.0f / bpm, true);
    struct Chord {
        int root;          // bass note
        int tones[3];      // triad for the arpeggio
    };
    const Chord chords[bars] = {{48, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}},
                                {48, {60, 64, 67}}, {43, {59, 62, 67}}, {41, {57, 60, 65}}, {43, {59, 62, 67}}};

    std::vector<Note> bass, arpeggio, kick, hat;
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
    for (int bar = 0; bar < bars; ++bar) {
        float b = bar * 4.0f;
        const Chord& c = chords[bar];
        bass.insert(bass.end(), {{b, 1.4f, c.root}, {b + 2, 0.9f, c.root}, {b + 3, 0.9f, c.root + 7}});
        for (int i = 0; i < 8; ++i) {
            int k = pattern[i];
            arpeggio.push_back({b + i * 0.5f, 0.4f, k == 3 ? c.tones[0] + 12 : c.tones[k]});
        }
        for (float beat : {0.0f, 2.0f}) kick.push_back({b + beat, 0.12f, 0});
        for (float beat : {0.5f, 1.5f, 2.5f, 3.5f}) hat.push_back({b + beat, 0.02f, 0});
    }
    const std::vector<Note> lead = {
        {0, 0.9f, 76},    {1, 0.9f, 79},    {2, 0.45f, 76},   {2.5f, 0.45f, 74}, {3, 0.9f, 72},
        {4, 1.4f, 74},    {5.5f, 0.45f, 71}, {6, 0.9f, 67},
        {8, 0.9f, 72},    {9, 0.9f, 76},    {10, 1.4f, 81},   {11.5f, 0.45f, 79},
        {12, 0.9f, 77},   {13, 0.45f, 76},  {13.5f, 0.45f, 74}, {14, 1.8f, 72},
        {16, 0.45f, 76},  {16.5f, 0.45f, 79}, {17, 0.9f, 84}, {18, 0.45f, 83},  {18.5f, 0.45f, 81}, {19, 0.9f, 79},
        {20, 0.9f, 71},   {21, 0.9f, 74},   {22, 1.8f, 79},
        {24, 0.9f, 81},   {25, 0.45f, 79},  {25.5f, 0.45f, 77}, {26, 0.9f, 76}, {27, 0.9f, 74},
        {28, 0.9f, 74},   {29, 0.9f, 71},   {30, 1.4f, 67}};

    Voice bassVoice{Wave::Triangle, {0.01f, 0.2f, 0.6f, 0.1f}, 0.35f};
    Voice arpVoice{Wave::Sine, {0.005f, 0.15f, 0.3f, 0.15f}, 0.08f};
    arpVoice.octave = 0.4f;
    Voice leadVoice{Wave::Triangle, {0.01f, 0.15f, 0.6f, 0.15f}, 0.22f};
    leadVoice.octave = 0.3f;
    leadVoice.vibrato = 0.004f;
    t.Melody(bass, bpm, bassVoice);
    t.Melody(arpeggio, bpm, arpVoice);
    t.Melody(lead, bpm, leadVoice);
    Voice kickVoice{Wave::Sine, {0.002f, 0.1f, 0.3f, 0.05f}, 0.45f};
    for (const Note& n : kick) t.Tone(n.beat * 0.5f, n.beats, 150.0f, 45.0f, kickVoice);
    Voice hatVoice{Wave::Noise, {0.001f, 0.02f, 0.2f, 0.03f}, 0.05f};
    for (const Note& n : hat) t.Tone(n.beat * 0.5f, n.beats, 1.0f, 1.0f, hatVoice);
    t.LowPass(7000.0f);
    t.Normalize(0.6f);
    t.SaveMp3(out.Sound("m_title.mp3"));
}

void MakeEffects(Output& out) {
    {
        // A quick upward chirp.
        Track t(0.25f);
        Voice v{Wave::Square, {0.005f, 0.05f, 0.7f, 0.06f}, 0.5f};
        v.duty = 0.3f;
        t.Tone(0.0f, 0.12f, 260.0f, 620.0f, v);
        t.LowPass(5000.0f);
        t.Normalize(0.7f);
        t.SaveWav(out.Sound("sfx_jump.wav"));
    }
    {
        // A falling, wobbling "boing".
        Track t(0.4f);
        Voice v{Wave::Sine, {0.003f, 0.08f, 0.6f, 0.12f}, 0.6f};
        v.vibrato = 0.06f;
        v.vibratoRate = 22.0f;
        t.Tone(0.0f, 0.18f, 320.0f, 110.0f, v);
        t.Normalize(0.7f);
        t.SaveWav(out.Sound("sfx_bounce.wav"));
    }
    {
        // A soft thud: low noise over a short falling tone.
        Track t(0.2f);
        t.Tone(0.0f, 0.04f, 1.0f, 1.0f, {Wave::Noise, {0.001f, 0.03f, 0.3f, 0.08f}, 0.5f});
        t.Tone(0.0f, 0.06f, 90.0f, 50.0f, {Wave::Sine, {0.002f, 0.04f, 0.5f, 0.06f}, 0.6f});
        t.LowPass(500.0f);
        t.Normalize(0.6f);
        t.SaveWav(out.Sound("sfx_land.wav"));
    }
    {
        // A rising bell arpeggio, C E G C.
        Track t(1.2f);
        Voice bell{Wave::Triangle, {0.005f, 0.3f, 0.2f, 0.5f}, 0.3f};
        bell.octave = 0.5f;
        int i = 0;
        for (int midi : {72, 76, 79, 84}) {
            t.Tone(0.08f * i++, 0.3f, MidiToHz(midi), MidiToHz(midi), bell);
        }
        t.Normalize(0.7f);
        t.SaveWav(out.Sound("checkpoint.wav"));
    }
}

} // namespace

void MakeSounds(Output& out) {
    MakeDefaultMusic(out);
    MakeShowcaseMusic(out);
    MakeEffects(out);
}

} // namespace content
