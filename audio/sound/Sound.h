#pragma once
// A decoded sound held in an OpenAL buffer. Created and owned by its System; release() frees it
// (stopping every channel that plays it) and invalidates the pointer.
#include <AL/al.h>

#include "audio/sound/SoundTypes.h"

namespace snd {

class System;

class Sound {
public:
    Result release();
    // The mode given to createSound: the loop mode a new channel of this sound starts with.
    Result getMode(unsigned* mode) const;
    // Length in milliseconds, rounded down.
    Result getLength(unsigned* lengthMs) const;

    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

private:
    friend class System;
    Sound(System* system, ALuint buffer, unsigned mode, unsigned long long frames, int sampleRate)
        : pSystem(system), mBuffer(buffer), mMode(mode), mFrames(frames), mSampleRate(sampleRate) {}
    ~Sound() = default;

    System* pSystem;
    ALuint mBuffer;  // 0 once the system has been closed
    unsigned mMode;
    unsigned long long mFrames;
    int mSampleRate;
};

}  // namespace snd
