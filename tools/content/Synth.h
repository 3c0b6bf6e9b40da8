#pragma once
// Sound synthesis: oscillators shaped by envelopes, mixed into a mono track that is written as WAV
// or MP3. A looping track wraps every tail past its end round to its start, so it repeats seamlessly.
#include <cstdint>
#include <string>
#include <vector>

namespace content {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Attack, decay and release in seconds; sustain is the level (0..1) held after the decay.
struct Envelope {
    float attack = 0.01f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;

    // Level at time t after the start of a note held for `held` seconds.
    float Level(float t, float held) const;
};

struct Voice {
    Wave wave = Wave::Sine;
    Envelope envelope;
    float gain = 0.3f;
    // Pulse width of the square wave, 0..1.
    float duty = 0.5f;
    // Pitch wobble: depth as a frequency ratio (0.005 is half a percent) at `vibratoRate` Hz.
    float vibrato = 0.0f;
    float vibratoRate = 5.0f;
    // Adds a quieter copy an octave up, for a brighter, bell-like tone.
    float octave = 0.0f;
};

// One note of a melody, in beats from the start, and its MIDI number (60 is middle C).
struct Note {
    float beat;
    float beats;
    int midi;
};

float MidiToHz(float midi);

class Track {
public:
    Track(float seconds, bool looping = false, int rate = 44100);

    float Seconds() const { return static_cast<float>(mSamples.size()) / mRate; }

    // A note from `start` held for `held` seconds (plus the envelope's release), its pitch gliding
    // exponentially from f0 to f1 Hz over the held time.
    void Tone(float start, float held, float f0, float f1, const Voice& voice);
    // Plays the notes at `bpm` beats a minute, shifted by `transpose` semitones.
    void Melody(const std::vector<Note>& notes, float bpm, const Voice& voice, int transpose = 0);
    // One-pole low-pass filter over the whole track (cutoff in Hz), for softer, rounder sounds.
    void LowPass(float cutoff);
    // Scales the track so that its loudest sample reaches `peak` (0..1).
    void Normalize(float peak);

    // Write 16-bit PCM WAV or MP3; throw ContentError naming the file when the write fails.
    void SaveWav(const std::string& path) const;
    void SaveMp3(const std::string& path) const;

private:
    void Add(long index, float value);
    void Save(const std::string& path, int format) const;

    std::vector<float> mSamples;
    bool mLooping;
    int mRate;
    uint32_t mNoise = 0x12345678u;
};

} // namespace content
