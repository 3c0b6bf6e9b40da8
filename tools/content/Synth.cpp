/*
 * Renders notes sample by sample into a mono float buffer, then filters, scales and writes it
 * through libsndfile. Melody turns beats and note numbers into Tone calls; Tone multiplies an
 * oscillator by an envelope and mixes the result in through Add. Samples sum without limit while
 * mixing, so LowPass and Normalize belong after the last note, and Save clips whatever still
 * exceeds full scale.
 */
#include "Synth.h"

#include "ContentError.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr float kTwoPi = 6.2831853f;

float Oscillate(Wave wave, float phase, float duty, uint32_t& noise) {
    float p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Triangle: return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square: return p < duty ? 0.8f : -0.8f;
    case Wave::Saw: return 2 * p - 1;
    case Wave::Noise:
        // The generator state advances on each call and carries over between notes. Its top 24
        // bits fit a float exactly and map to -1 up to just below 1.
        noise = noise * 1664525u + 1013904223u;
        return static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
    }
    return 0.0f;
}

} // namespace

float Envelope::Level(float t, float held) const {
    auto sustained = [this](float u) {
        // With a zero attack this test fails for u >= 0, so the division is never reached; a zero
        // decay is skipped likewise.
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0f - (1.0f - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < held) return sustained(t);
    if (release <= 0) return 0.0f;
    float u = (t - held) / release;
    // Fades from the level reached at release, even mid-attack. The square makes it drop fast
    // first: halfway through, a quarter remains.
    return u < 1.0f ? sustained(held) * (1.0f - u) * (1.0f - u) : 0.0f;
}

// Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880.
float MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

Track::Track(float seconds, bool looping, int rate)
    : mSamples(static_cast<size_t>(seconds * rate), 0.0f), mLooping(looping), mRate(rate) {}

void Track::Add(long index, float value) {
    long n = static_cast<long>(mSamples.size());
    // C++ remainders keep the dividend's sign, hence the second step: with n = 100, -3 becomes 97
    // and 105 becomes 5.
    if (mLooping) index = ((index % n) + n) % n;
    if (index >= 0 && index < n) mSamples[index] += value;
}

void Track::Tone(float start, float held, float f0, float f1, const Voice& voice) {
    const Envelope& env = voice.envelope;
    long first = std::lround(start * mRate);
    long count = std::lround((held + env.release) * mRate);
    float phase = 0, upper = 0;
    for (long i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / mRate;
        float glide = held > 0 ? std::min(t / held, 1.0f) : 1.0f;
        float f = f0 * std::pow(f1 / f0, glide) * (1.0f + voice.vibrato * std::sin(kTwoPi * voice.vibratoRate * t));
        // Summing phase in cycles keeps the wave continuous while the frequency changes.
        phase += f / mRate;
        upper += 2 * f / mRate;
        float v = Oscillate(voice.wave, phase, voice.duty, mNoise);
        if (voice.octave > 0) v += voice.octave * Oscillate(voice.wave, upper, voice.duty, mNoise);
        Add(first + i, v * env.Level(t, held) * voice.gain);
    }
}

void Track::Melody(const std::vector<Note>& notes, float bpm, const Voice& voice, int transpose) {
    float beat = 60.0f / bpm;
    for (const Note& n : notes) {
        float f = MidiToHz(static_cast<float>(n.midi + transpose));
        Tone(n.beat * beat, n.beats * beat, f, f, voice);
    }
}

void Track::LowPass(float cutoff) {
    float k = 1.0f - std::exp(-kTwoPi * cutoff / mRate);
    // A looping track starts the filter from its own end, so the seam stays continuous.
    float y = mLooping && !mSamples.empty() ? mSamples.back() : 0.0f;
    for (int pass = mLooping ? 2 : 1; pass > 0; --pass)
        for (float& s : mSamples) {
            // The first of two passes only settles y; samples change in the last, so both read
            // unfiltered input.
            y += (s - y) * k;
            if (pass == 1) s = y;
        }
}

void Track::Normalize(float peak) {
    float loudest = 0;
    for (float s : mSamples) loudest = std::max(loudest, std::fabs(s));
    // A silent track stays as it is, avoiding division by zero.
    if (loudest > 0)
        for (float& s : mSamples) s *= peak / loudest;
}

void Track::SaveWav(const std::string& path) const { Save(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16); }

void Track::SaveMp3(const std::string& path) const { Save(path, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III); }

void Track::Save(const std::string& path, int format) const {
    SF_INFO info{};
    info.samplerate = mRate;
    info.channels = 1;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) throw ContentError(path, sf_strerror(nullptr));
    std::vector<float> clipped(mSamples.size());
    std::transform(mSamples.begin(), mSamples.end(), clipped.begin(),
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
    sf_count_t written = sf_write_float(file, clipped.data(), static_cast<sf_count_t>(clipped.size()));
    // The error text is fetched before closing, while the handle is still valid.
    std::string problem = written == static_cast<sf_count_t>(clipped.size()) ? "" : sf_strerror(file);
    if (sf_close(file) != 0 && problem.empty()) problem = "closing the file failed";
    if (!problem.empty()) throw ContentError(path, problem);
}

} // namespace content
