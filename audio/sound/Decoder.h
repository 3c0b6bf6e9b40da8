#pragma once
// Decodes a whole sound file image in memory (WAV, MP3 and whatever else libsndfile reads) to 16-bit
// PCM. Mono is widened to stereo here so that every sound plays straight to the two output channels
// at its own level: nothing in the game is positioned in space.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/sound/SoundTypes.h"

namespace snd {

struct DecodedSound {
    std::vector<int16_t> mSamples;  // interleaved stereo
    int mSampleRate = 0;            // Hz
    std::size_t mFrames = 0;        // sample pairs
};

// On failure returns ErrDecode or ErrFormat and puts the reason into error.
Result decodeFromMemory(const void* data, std::size_t size, DecodedSound* out, std::string* error);

}  // namespace snd
