#pragma once
// A handle to one playing voice: small, copied by value, never owning anything. It names a voice slot
// and the generation of that slot when the sound started; once the sound ends, is stopped, is stolen
// for a newer sound or loses its Sound, the slot's generation moves on and every call on the old
// handle returns ErrInvalidHandle and does nothing. A default-constructed handle is null and behaves
// the same, so callers may keep handles past their sound's end and call on them freely. A handle
// must not be used once its System has been released.
#include <cstdint>

#include "audio/sound/SoundTypes.h"

namespace snd {

class ChannelGroup;
class System;

class Channel {
public:
    Channel() = default;

    // True once a sound was started into this handle, even if it has ended since ("has a channel").
    explicit operator bool() const { return pSystem != nullptr; }
    bool operator==(const Channel& other) const {
        return pSystem == other.pSystem && mIndex == other.mIndex && mGeneration == other.mGeneration;
    }
    bool operator!=(const Channel& other) const { return !(*this == other); }

    Result setVolume(float volume);  // linear factor of this channel alone
    Result getVolume(float* volume) const;
    Result setPaused(bool paused);  // a paused channel is silent but still counts as playing
    Result getPaused(bool* paused) const;
    Result isPlaying(bool* playing) const;  // false (and ErrInvalidHandle) once it has ended
    Result stop();
    Result setMode(unsigned mode);  // ModeLoopOff or ModeLoopNormal; other bits are ignored
    Result getMode(unsigned* mode) const;
    Result setChannelGroup(ChannelGroup* group);  // null: the master group
    Result getChannelGroup(ChannelGroup** group) const;

private:
    friend class System;
    Channel(System* system, uint32_t index, uint32_t generation)
        : pSystem(system), mIndex(index), mGeneration(generation) {}

    System* pSystem = nullptr;
    uint32_t mIndex = 0;
    uint32_t mGeneration = 0;
};

}  // namespace snd
