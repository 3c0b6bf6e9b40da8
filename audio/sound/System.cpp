/*
 * Plays sounds by lending a fixed pool of OpenAL sources, the voices, to channel handles. init()
 * opens the output and builds the pool, createSound() puts decoded samples into a buffer, and
 * playSound() takes a voice, sets it up and returns a handle of index and generation. Freeing a
 * voice raises its generation, so older handles stop matching. Ended sounds are noticed by polling
 * the source state in update(), in voiceOf() and when a voice is needed. Code that touches OpenAL
 * first makes this system's context current, mostly through ready().
 */
#include "audio/sound/System.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "audio/sound/Decoder.h"

namespace snd {

namespace {

// OpenAL Soft mixes a source at most this loud; volumes above 1 amplify up to it.
constexpr float kMaxGain = 16.0f;

// 0x2 loops, as does 0x802, but 0x3 does not because the off flag wins.
bool loopsFor(unsigned mode) { return (mode & ModeLoopNormal) && !(mode & ModeLoopOff); }

}  // namespace

Result System::create(System** system) {
    if (!system) return Result::ErrInvalidParam;
    *system = new System();
    return Result::Ok;
}

Config& System::defaultConfig() {
    static Config config;
    return config;
}

// The master group exists before init() and stays at index 0. Its null parent ends the chain of
// groups.
System::System() { mGroups.emplace_back(new ChannelGroup(this, "Master", nullptr), &System::destroyGroup); }

System::~System() { close(); }

Result System::fail(Result result, std::string message) {
    mLastError = std::move(message);
    return result;
}

// Besides testing the state, this switches the context, so it has to run before OpenAL calls even
// where the system is known to be initialised.
bool System::ready() {
    if (!mInitialized) return false;
    mOutput.makeCurrent();
    return true;
}

Result System::init(int maxChannels, unsigned /*flags*/, const Config* config) {
    if (mInitialized) return fail(Result::ErrInvalidParam, "the sound system is already initialised");
    if (maxChannels <= 0) return fail(Result::ErrInvalidParam, "the channel count must be positive");
    std::string error;
    Result result = mOutput.open(config ? *config : defaultConfig(), &error);
    if (result != Result::Ok) return fail(result, error);

    // Stereo data goes straight to the two outputs instead of being placed at +-30 degrees; with mono
    // widened at decode time, every sound plays at its own level on both sides.
    mDirectChannels = alIsExtensionPresent("AL_SOFT_direct_channels");
    mVoices.resize(static_cast<std::size_t>(maxChannels));
    // Clears an error left by earlier calls, which would otherwise make the first source look as
    // if it had failed.
    alGetError();
    for (Voice& voice : mVoices) {
        alGenSources(1, &voice.mSource);
        // The failed voice and those after it keep source 0, and the erase below cuts the list at
        // the first of them. If 32 were asked for and the 21st fails, 20 remain.
        if (alGetError() != AL_NO_ERROR) {
            voice.mSource = 0;
            break;
        }
        // Sitting on the listener with no rolloff, a source is not made quieter by distance, so
        // its gain alone sets the level.
        alSourcei(voice.mSource, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(voice.mSource, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(voice.mSource, AL_ROLLOFF_FACTOR, 0.0f);
        // The default maximum gain is 1, which would cap amplified volumes.
        alSourcef(voice.mSource, AL_MAX_GAIN, kMaxGain);
        if (mDirectChannels) alSourcei(voice.mSource, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    // OpenAL may offer fewer sources than asked for; play with those it gave.
    mVoices.erase(std::find_if(mVoices.begin(), mVoices.end(), [](const Voice& v) { return v.mSource == 0; }),
                  mVoices.end());
    if (mVoices.empty()) {
        mOutput.close();
        return fail(Result::ErrBackend, "OpenAL created no sources");
    }
    mInitialized = true;
    return Result::Ok;
}

Result System::set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale) {
    m3DSettings[0] = dopplerScale;
    m3DSettings[1] = distanceFactor;
    m3DSettings[2] = rolloffScale;
    return Result::Ok;
}

Result System::createSound(const void* data, std::size_t length, unsigned mode, Sound** sound) {
    if (!sound) return fail(Result::ErrInvalidParam, "createSound without a place for the sound");
    *sound = nullptr;
    if (!ready()) return fail(Result::ErrNotInitialized, "createSound before init");
    DecodedSound decoded;
    std::string error;
    Result result = decodeFromMemory(data, length, &decoded, &error);
    if (result != Result::Ok) return fail(result, error);
    return createSound(decoded, mode, sound);
}

Result System::createSound(DecodedSound& decoded, unsigned mode, Sound** sound) {
    if (!sound) return fail(Result::ErrInvalidParam, "createSound without a place for the sound");
    *sound = nullptr;
    if (!ready()) return fail(Result::ErrNotInitialized, "createSound before init");
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so decoded may be destroyed once this returns.
    alBufferData(buffer, AL_FORMAT_STEREO16, decoded.mSamples.data(),
                 static_cast<ALsizei>(decoded.mSamples.size() * sizeof(int16_t)), decoded.mSampleRate);
    if (alGetError() != AL_NO_ERROR) {
        // If no buffer was generated the name is still 0, which OpenAL ignores on deletion.
        alDeleteBuffers(1, &buffer);
        return fail(Result::ErrBackend, "OpenAL refused the decoded sound (" +
                                            std::to_string(decoded.mFrames) + " frames at " +
                                            std::to_string(decoded.mSampleRate) + " Hz)");
    }
    mSounds.emplace_back(new Sound(this, buffer, mode, decoded.mFrames, decoded.mSampleRate),
                         &System::destroySound);
    *sound = mSounds.back().get();
    return Result::Ok;
}

Result System::createChannelGroup(const char* name, ChannelGroup** group) {
    if (!group) return Result::ErrInvalidParam;
    mGroups.emplace_back(new ChannelGroup(this, name ? name : "", mGroups.front().get()),
                         &System::destroyGroup);
    *group = mGroups.back().get();
    return Result::Ok;
}

Result System::getMasterChannelGroup(ChannelGroup** group) {
    if (!group) return Result::ErrInvalidParam;
    *group = mGroups.front().get();
    return Result::Ok;
}

Result System::playSound(Sound* sound, ChannelGroup* group, bool paused, Channel* channel) {
    // Cleared before the checks so that each failure below leaves the caller a null handle.
    if (channel) *channel = Channel();
    if (!ready()) return fail(Result::ErrNotInitialized, "playSound before init");
    if (!sound || sound->pSystem != this || sound->mBuffer == 0)
        return fail(Result::ErrInvalidParam, "playSound without a sound of this system");
    if (group && group->pSystem != this) return fail(Result::ErrInvalidParam, "group of another system");

    // Taken only after the arguments have passed, because this may cut off another sound.
    Voice& voice = acquireVoice();
    voice.mInUse = true;
    // A sound that starts paused leaves its source in the initial state; hasEnded() relies on this
    // flag to treat it as alive.
    voice.mStarted = !paused;
    voice.mPaused = paused;
    voice.mLooping = loopsFor(sound->mMode);
    voice.mVolume = 1.0f;
    voice.pGroup = group ? group : mGroups.front().get();
    voice.pSound = sound;
    voice.mSerial = mNextSerial++;
    alSourcei(voice.mSource, AL_BUFFER, static_cast<ALint>(sound->mBuffer));
    alSourcei(voice.mSource, AL_LOOPING, voice.mLooping ? AL_TRUE : AL_FALSE);
    // The gain is set before playback starts, so the sound is not heard at the level of the
    // voice's previous user.
    applyGain(voice);
    if (!paused) alSourcePlay(voice.mSource);
    // The index is the voice's position in mVoices, which keeps its size from init() to close().
    if (channel) *channel = Channel(this, static_cast<uint32_t>(&voice - mVoices.data()), voice.mGeneration);
    return Result::Ok;
}

System::Voice& System::acquireVoice() {
    // A free voice if there is one; else the one whose loss is heard least: a paused voice (nothing in
    // the game resumes a channel it paused), then the oldest one-shot, then the oldest loop.
    Voice* best = nullptr;
    // The lowest rank is stolen first, and the lower serial decides a tie. A one-shot with serial
    // 9 goes before a loop with serial 3.
    auto rank = [](const Voice& v) { return v.mPaused ? 0 : !v.mLooping ? 1 : 2; };
    for (Voice& voice : mVoices) {
        // Voices whose sound has ended are reclaimed on the way, so nothing audible is stolen
        // while an ended one could serve.
        if (voice.mInUse && hasEnded(voice)) freeVoice(voice);
        if (!voice.mInUse) return voice;
        if (!best || rank(voice) < rank(*best) ||
            (rank(voice) == rank(*best) && voice.mSerial < best->mSerial))
            best = &voice;
    }
    // best is set here: init() fails without at least one voice, and the loop returned early for a
    // free one.
    freeVoice(*best);
    return *best;
}

bool System::hasEnded(const Voice& voice) const {
    if (!voice.mStarted) return false;
    ALint state = AL_INITIAL;
    alGetSourcei(voice.mSource, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void System::freeVoice(Voice& voice) {
    // The source must stop before its buffer can be changed, and the buffer must be detached
    // before releaseSound() or close() can delete it.
    alSourceStop(voice.mSource);
    alSourcei(voice.mSource, AL_BUFFER, 0);
    voice.mInUse = false;
    voice.pSound = nullptr;
    voice.pGroup = nullptr;
    // Skip 0 on wrap-around: a null handle must never match.
    if (++voice.mGeneration == 0) voice.mGeneration = 1;
}

System::Voice* System::voiceOf(const Channel& channel) {
    // A handle that is null, foreign or out of range is turned away before mVoices is indexed.
    // ready() also makes the context current for the state query below.
    if (channel.pSystem != this || !ready() || channel.mIndex >= mVoices.size()) return nullptr;
    Voice& voice = mVoices[channel.mIndex];
    if (!voice.mInUse || voice.mGeneration != channel.mGeneration) return nullptr;
    // A sound may end between two updates, so the state is asked again here instead of trusting
    // mInUse.
    if (hasEnded(voice)) {
        freeVoice(voice);
        return nullptr;
    }
    return &voice;
}

void System::applyGain(Voice& voice) {
    float own = voice.mVolume;
    own = !(own > 0.0f) ? 0.0f : std::min(own, kMaxGain);  // NaN and negatives are silence
    // Both the channel volume and the product are capped. A volume of 4 in a group at 5 gives 20
    // and is cut to 16; a volume of 20 in a group at 0.5 becomes 16 first and then 8.
    float gain = std::min(own * voice.pGroup->effectiveVolume(), kMaxGain);
    alSourcef(voice.mSource, AL_GAIN, gain);
}

void System::applyAllGains() {
    if (!ready()) return;
    for (Voice& voice : mVoices)
        if (voice.mInUse) applyGain(voice);
}

Result System::update() {
    if (!ready()) return Result::ErrNotInitialized;
    // Mixing comes first so that sounds ending within this stretch of time are freed in the same
    // call.
    mOutput.advanceSilent();
    for (Voice& voice : mVoices)
        if (voice.mInUse && hasEnded(voice)) freeVoice(voice);
    return Result::Ok;
}

Result System::render(float* interleavedStereo, int frames) {
    if (!ready()) return Result::ErrNotInitialized;
    Result result = mOutput.render(interleavedStereo, frames);
    if (result == Result::ErrWrongOutput) return fail(result, "render needs the loopback output");
    return result;
}

Result System::getOutput(Output* output) const {
    if (!output) return Result::ErrInvalidParam;
    if (!mInitialized) return Result::ErrNotInitialized;
    *output = mOutput.output();
    return Result::Ok;
}

// Voices playing the sound are freed first because OpenAL refuses to delete a buffer still
// attached to a source. After close() the buffer is already gone, and only the object remains to
// be erased.
void System::releaseSound(Sound* sound) {
    if (ready()) {
        for (Voice& voice : mVoices)
            if (voice.mInUse && voice.pSound == sound) freeVoice(voice);
        if (sound->mBuffer) alDeleteBuffers(1, &sound->mBuffer);
    }
    mSounds.erase(
        std::find_if(mSounds.begin(), mSounds.end(), [&](const auto& s) { return s.get() == sound; }));
}

Result System::releaseGroup(ChannelGroup* group) {
    ChannelGroup* master = mGroups.front().get();
    if (group == master) return fail(Result::ErrInvalidParam, "the master group cannot be released");
    // Child groups and voices move to the master, even when the released group sat deeper in the
    // tree. This has to happen before the erase below destroys the group they point to.
    for (auto& other : mGroups)
        if (other->pParent == group) other->pParent = master;
    for (Voice& voice : mVoices)
        if (voice.mInUse && voice.pGroup == group) voice.pGroup = master;
    mGroups.erase(
        std::find_if(mGroups.begin(), mGroups.end(), [&](const auto& g) { return g.get() == group; }));
    // The moved voices no longer pass through the released group's volume, so their gains are
    // computed afresh.
    applyAllGains();
    return Result::Ok;
}

Result System::close() {
    if (!mInitialized) return Result::Ok;
    mOutput.makeCurrent();
    // Sources go before buffers, since an attached buffer cannot be deleted, and both go before
    // the context that holds them.
    for (Voice& voice : mVoices) {
        if (voice.mInUse) freeVoice(voice);
        alDeleteSources(1, &voice.mSource);
    }
    mVoices.clear();
    for (auto& sound : mSounds) {
        if (sound->mBuffer) alDeleteBuffers(1, &sound->mBuffer);
        // The Sound objects stay so that callers' pointers remain valid; the zero makes
        // playSound() reject them, even after another init().
        sound->mBuffer = 0;
    }
    mOutput.close();
    mInitialized = false;
    return Result::Ok;
}

Result System::release() {
    delete this;  // the destructor closes
    return Result::Ok;
}

}  // namespace snd
