/*
 * Maps each result code to a fixed English text. The texts are string literals, so the pointer
 * stays valid and the caller must not free it.
 */
#include "audio/sound/SoundTypes.h"

namespace snd {

const char* errorString(Result result) {
    switch (result) {
        case Result::Ok:
            return "no error";
        case Result::ErrInvalidHandle:
            return "the channel is null or no longer playing";
        case Result::ErrInvalidParam:
            return "invalid argument";
        case Result::ErrNotInitialized:
            return "the sound system is not initialised";
        case Result::ErrInit:
            return "no sound output could be created";
        case Result::ErrDecode:
            return "not a sound file that can be decoded (WAV, MP3, OGG, FLAC)";
        case Result::ErrFormat:
            return "unsupported channel layout (only mono and stereo play)";
        case Result::ErrWrongOutput:
            return "render needs the loopback output";
        case Result::ErrBackend:
            return "OpenAL refused the operation";
    }
    // Reached only by a value outside the enumerators. With no default label above, compilers can
    // warn when a new code lacks a case.
    return "unknown error";
}

}  // namespace snd
