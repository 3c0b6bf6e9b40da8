/*
 * Turns a handle into its voice through System::voiceOf and works on that voice, giving up with
 * ErrInvalidHandle when there is none. Setters record the new state in the voice and pass it on to
 * OpenAL, directly on the source or through applyGain. Getters answer from the voice's fields
 * without asking OpenAL.
 */
#include "audio/sound/Channel.h"

#include "audio/sound/System.h"

namespace snd {

Result Channel::setVolume(float volume) {
    System::Voice* voice = pSystem ? pSystem->voiceOf(*this) : nullptr;
    if (!voice) return Result::ErrInvalidHandle;
    // The channel's own factor is stored apart from the group's, so the gain can be worked out
    // again when either changes.
    voice->mVolume = volume;
    pSystem->applyGain(*voice);
    return Result::Ok;
}

Result Channel::getVolume(float* volume) const {
    if (!volume) return Result::ErrInvalidParam;
    System::Voice* voice = pSystem ? pSystem->voiceOf(*this) : nullptr;
    if (!voice) return Result::ErrInvalidHandle;
    *volume = voice->mVolume;
    return Result::Ok;
}

Result Channel::setPaused(bool paused) {
    System::Voice* voice = pSystem ? pSystem->voiceOf(*this) : nullptr;
    if (!voice) return Result::ErrInvalidHandle;
    // Needed for more than speed: alSourcePlay on a source that is already playing starts it again
    // from the beginning.
    if (paused == voice->mPaused) return Result::Ok;
    voice->mPaused = paused;
    if (paused) {
        if (voice->mStarted) alSourcePause(voice->mSource);
    } else {
        // Resumes from where it was paused, or starts a sound that was started paused.
        alSourcePlay(voice->mSource);
        voice->mStarted = true;
    }
    return Result::Ok;
}

Result Channel::getPaused(bool* paused) const {
    if (!paused) return Result::ErrInvalidParam;
    *paused = false;
    System::Voice* voice = pSystem ? pSystem->voiceOf(*this) : nullptr;
    if (!voice) return Result::ErrInvalidHandle;
    *paused = voice->mPaused;
    return Result::Ok;
}

Result Channel::isPlaying(bool* playing) const {
    if (!playing) return Result::ErrInvalidParam;
    *playing = false;
    // Finding the voice is the whole test. The output is already false by now, so a caller that
    // ignores the result, as AudioEmitter::Update does, still reads an ended sound as not playing.
    System::Voice* voice = pSystem ? pSystem->voiceOf(*this) : nullptr;
    if (!voice) return Result::ErrInvalidHandle;
    *playing = true;
    return Result::Ok;
}

Result Channel::stop() {
    System::Voice* voice = pSystem ? pSystem->voiceOf(*this) : nullptr;
    if (!voice) return Result::ErrInvalidHandle;
    // The handle keeps its fields, so it still converts to true, but it and its copies no longer
    // resolve to a voice.
    pSystem->freeVoice(*voice);
    return Result::Ok;
}

Result Channel::setMode(unsigned mode) {
    System::Voice* voice = pSystem ? pSystem->voiceOf(*this) : nullptr;
    if (!voice) return Result::ErrInvalidHandle;
    // ModeLoopOff wins when both loop bits are set.
    if (mode & ModeLoopOff) {
        voice->mLooping = false;
    } else if (mode & ModeLoopNormal) {
        voice->mLooping = true;
    } else {
        return Result::Ok;  // no loop bit: nothing to change
    }
    alSourcei(voice->mSource, AL_LOOPING, voice->mLooping ? AL_TRUE : AL_FALSE);
    return Result::Ok;
}

Result Channel::getMode(unsigned* mode) const {
    if (!mode) return Result::ErrInvalidParam;
    System::Voice* voice = pSystem ? pSystem->voiceOf(*this) : nullptr;
    if (!voice) return Result::ErrInvalidHandle;
    *mode = voice->mLooping ? ModeLoopNormal : ModeLoopOff;
    return Result::Ok;
}

Result Channel::setChannelGroup(ChannelGroup* group) {
    System::Voice* voice = pSystem ? pSystem->voiceOf(*this) : nullptr;
    if (!voice) return Result::ErrInvalidHandle;
    if (group && group->pSystem != pSystem) return Result::ErrInvalidParam;
    ChannelGroup* master = nullptr;
    pSystem->getMasterChannelGroup(&master);
    voice->pGroup = group ? group : master;
    // The new path to the master may have other volumes: a channel at 0.5 in a group at 0.4 sounds
    // at 0.2, and at 0.5 once moved to a master at 1.
    pSystem->applyGain(*voice);
    return Result::Ok;
}

Result Channel::getChannelGroup(ChannelGroup** group) const {
    if (!group) return Result::ErrInvalidParam;
    System::Voice* voice = pSystem ? pSystem->voiceOf(*this) : nullptr;
    if (!voice) return Result::ErrInvalidHandle;
    *group = voice->pGroup;
    return Result::Ok;
}

}  // namespace snd
