// The music of the crystal cave and of the windy meadow: seamless loops, each in its own key and
// tempo (the cave slow and echoing in D minor, the meadow light in G major).
#include <vector>

#include "Content.h"
#include "Output.h"
#include "Synth.h"

namespace content {

namespace {

// MIDI note numbers: the bass plays root, the pad holds all three tones and the arpeggio picks
// among them.
struct Chord {
    int root;
    int tones[3];
};

// Writes one four-beat bar per chord in three layers. Pattern must not be empty, since its size is
// a divisor, and its entries must lie in 0 to 3.
void Loop(Output& out, const char* name, float bpm, const std::vector<Chord>& chords, const Voice& pad,
          const Voice& arp, const std::vector<int>& pattern, float arpStep, float peak) {
    const int bars = static_cast<int>(chords.size());
    // Eight chords at 112 beats a minute give 32 beats, about 17.1 seconds.
    Track t(bars * 4 * 60.0f / bpm, true);
    std::vector<Note> bass, tones, arpeggio;
    for (int bar = 0; bar < bars; ++bar) {
        const float b = bar * 4.0f;
        const Chord& c = chords[bar];
        bass.push_back({b, 3.6f, c.root});
        for (int tone : c.tones) tones.push_back({b, 3.8f, tone});
        // arpStep must be above zero or the loop never ends. A step of 0.5 gives eight notes, and
        // the pattern starts afresh in every bar.
        for (std::size_t i = 0; i * arpStep < 4.0f; ++i) {
            const int k = pattern[i % pattern.size()];
            // Entry 3 is the first tone an octave up: 62 becomes 74.
            arpeggio.push_back({b + i * arpStep, arpStep * 0.8f, k == 3 ? c.tones[0] + 12 : c.tones[k]});
        }
    }
    t.Melody(bass, bpm, {Wave::Triangle, {0.05f, 0.3f, 0.6f, 0.4f}, 0.3f});
    t.Melody(tones, bpm, pad);
    t.Melody(arpeggio, bpm, arp);
    t.LowPass(5000);
    // Scaled after the filter, which changes the peak.
    t.Normalize(peak);
    t.SaveMp3(out.Sound(name));
}

}  // namespace

void MakeCaveAndMeadowMusic(Output& out) {
    Voice cavePad{Wave::Sine, {1.0f, 0.5f, 0.7f, 1.5f}, 0.15f};
    cavePad.vibrato = 0.004f;
    Voice caveBell{Wave::Sine, {0.005f, 0.6f, 0.0f, 0.8f}, 0.18f};
    caveBell.octave = 0.4f;
    // The last chord's 61, C sharp, leads back into the opening D minor.
    Loop(out, "m_cave.mp3", 76,
         {{38, {62, 65, 69}},
          {34, {58, 62, 65}},
          {36, {60, 64, 67}},
          {33, {57, 61, 64}},
          {38, {62, 65, 69}},
          {31, {55, 58, 62}},
          {34, {58, 62, 65}},
          {33, {57, 61, 64}}},
         cavePad, caveBell, {0, 2, 1, 3, 2, 1}, 1.0f, 0.3f);

    Voice meadowPad{Wave::Triangle, {0.3f, 0.4f, 0.6f, 0.8f}, 0.12f};
    Voice pluck{Wave::Square, {0.005f, 0.15f, 0.2f, 0.2f}, 0.1f, 0.3f};
    // The sixth chord lists 62 first, not its root's B, so entry 3 gives 74 there.
    Loop(out, "m_meadow.mp3", 112,
         {{43, {67, 71, 74}},
          {40, {64, 67, 71}},
          {36, {60, 64, 67}},
          {38, {62, 66, 69}},
          {43, {67, 71, 74}},
          {47, {62, 66, 71}},
          {36, {60, 64, 67}},
          {38, {62, 66, 69}}},
         meadowPad, pluck, {0, 1, 2, 3, 2, 1, 2, 1}, 0.5f, 0.3f);
}

}  // namespace content
