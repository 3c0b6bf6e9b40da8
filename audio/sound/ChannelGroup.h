#pragma once
// A named mixing group. A channel sounds at its own volume times the volume of its group and of every
// group above it up to the master; a muted group anywhere on that path silences it. Groups are owned
// by their System.
#include <string>

#include "audio/sound/SoundTypes.h"

namespace snd {

class System;

class ChannelGroup {
public:
    // Linear factor; 1 is unchanged. Takes effect at once on every channel below this group.
    Result setVolume(float volume);
    Result getVolume(float* volume) const;
    Result setMute(bool mute);
    Result getMute(bool* mute) const;
    // Moves group (with its channels and subgroups) under this one. A group cannot go under itself or
    // one of its own subgroups, and the master goes under nothing.
    Result addGroup(ChannelGroup* group);
    Result getParentGroup(ChannelGroup** parent) const;
    Result getName(std::string* name) const;
    // Frees the group; its channels and subgroups move to the master. The master cannot be released.
    Result release();

    ChannelGroup(const ChannelGroup&) = delete;
    ChannelGroup& operator=(const ChannelGroup&) = delete;

private:
    friend class System;
    friend class Channel;
    ChannelGroup(System* system, std::string name, ChannelGroup* parent)
        : pSystem(system), mName(std::move(name)), pParent(parent) {}
    ~ChannelGroup() = default;
    // The product of the volumes from here to the master, 0 when any of them is muted.
    float effectiveVolume() const;

    System* pSystem;
    std::string mName;
    ChannelGroup* pParent;  // null only for the master
    float mVolume = 1.0f;
    bool mMute = false;
};

}  // namespace snd
