/*
 * Holds the tree of mixing groups and reduces the path from a group to the master to one factor. A
 * change to a volume, a mute or a parent can alter channels several levels below, so each of these
 * setters has the System apply all gains again.
 */
#include "audio/sound/ChannelGroup.h"

#include "audio/sound/System.h"

namespace snd {

Result ChannelGroup::setVolume(float volume) {
    mVolume = volume;
    pSystem->applyAllGains();
    return Result::Ok;
}

Result ChannelGroup::getVolume(float* volume) const {
    if (!volume) return Result::ErrInvalidParam;
    *volume = mVolume;
    return Result::Ok;
}

Result ChannelGroup::setMute(bool mute) {
    mMute = mute;
    pSystem->applyAllGains();
    return Result::Ok;
}

Result ChannelGroup::getMute(bool* mute) const {
    if (!mute) return Result::ErrInvalidParam;
    *mute = mMute;
    return Result::Ok;
}

Result ChannelGroup::addGroup(ChannelGroup* group) {
    // A group without a parent is the master, which may not be moved.
    if (!group || group->pSystem != pSystem || !group->pParent) return Result::ErrInvalidParam;
    // A cycle would also leave the upward walk in effectiveVolume without an end.
    for (const ChannelGroup* up = this; up; up = up->pParent)
        if (up == group) return Result::ErrInvalidParam;  // would make a cycle
    group->pParent = this;
    pSystem->applyAllGains();
    return Result::Ok;
}

Result ChannelGroup::getParentGroup(ChannelGroup** parent) const {
    if (!parent) return Result::ErrInvalidParam;
    *parent = pParent;
    return Result::Ok;
}

Result ChannelGroup::getName(std::string* name) const {
    if (!name) return Result::ErrInvalidParam;
    *name = mName;
    return Result::Ok;
}

// The object may be gone when this returns, so no member is touched afterwards.
Result ChannelGroup::release() { return pSystem->releaseGroup(this); }

float ChannelGroup::effectiveVolume() const {
    float volume = 1.0f;
    for (const ChannelGroup* group = this; group; group = group->pParent) {
        // Written as a negated comparison so that a NaN volume gives silence, as zero and negative
        // ones do. Otherwise 0.5 under 0.8 gives 0.4.
        if (group->mMute || !(group->mVolume > 0.0f)) return 0.0f;
        volume *= group->mVolume;
    }
    return volume;
}

}  // namespace snd
