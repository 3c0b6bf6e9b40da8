#pragma once
// The sound system: the output, the voices, the sounds and the channel groups. One per game; tests may
// make several (each keeps its own OpenAL context and makes it current when used). Single-threaded.
#include <AL/al.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/sound/Channel.h"
#include "audio/sound/ChannelGroup.h"
#include "audio/sound/Decoder.h"
#include "audio/sound/OpenAlOutput.h"
#include "audio/sound/Sound.h"
#include "audio/sound/SoundTypes.h"

namespace snd {

class System {
public:
    // Makes a system with its master group and nothing else; init() opens the output.
    static Result create(System** system);
    // The config that init() uses when given none. Set it before the game starts its audio to choose
    // the output (tests pick Output::Loopback here).
    static Config& defaultConfig();

    // maxChannels voices play at once; a further sound steals one (paused voices first, then the
    // oldest one-shot, then the oldest loop). flags are reserved and ignored.
    Result init(int maxChannels, unsigned flags = 0, const Config* config = nullptr);
    // Accepted and kept for the callers' sake: nothing here is positioned in space.
    Result set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale);

    // Decodes a whole file image (WAV, MP3, OGG, FLAC); the bytes are copied, the caller may free them.
    // mode: ModeLoopNormal makes the sound's channels loop unless told otherwise.
    Result createSound(const void* data, std::size_t length, unsigned mode, Sound** sound);
    // The same from a file image that decodeFromMemory has already decoded, which any thread may do;
    // the samples are copied to the output.
    Result createSound(DecodedSound& decoded, unsigned mode, Sound** sound);
    // A new group directly under the master.
    Result createChannelGroup(const char* name, ChannelGroup** group);
    Result getMasterChannelGroup(ChannelGroup** group);
    // Starts sound from its beginning on a fresh voice in group (null: the master), at channel volume
    // 1 and the sound's own loop mode. On failure *channel is a null handle.
    Result playSound(Sound* sound, ChannelGroup* group, bool paused, Channel* channel);

    // Once per frame: frees voices whose sound has ended; Silent output also mixes the time passed.
    Result update();
    // Loopback output only: mixes the next frames (48000 a second by default) into the buffer,
    // interleaved left/right. Time moves only while rendering.
    Result render(float* interleavedStereo, int frames);
    Result getOutput(Output* output) const;
    // The reason for the last failure, with detail (the decoder's message for a bad sound file).
    const std::string& getLastError() const { return mLastError; }

    // Stops everything and closes the output; sounds created before stay allocated but play no more.
    Result close();
    // close(), then frees the system with all its sounds and groups.
    Result release();

    System(const System&) = delete;
    System& operator=(const System&) = delete;

private:
    friend class Channel;
    friend class ChannelGroup;
    friend class Sound;

    struct Voice {
        ALuint mSource = 0;
        uint32_t mGeneration = 1;  // handles carry it; 0 never matches
        bool mInUse = false;
        bool mStarted = false;  // played at least once (a sound started paused has not)
        bool mPaused = false;
        bool mLooping = false;
        float mVolume = 1.0f;
        ChannelGroup* pGroup = nullptr;
        Sound* pSound = nullptr;
        uint64_t mSerial = 0;  // start order, for stealing
    };

    System();
    ~System();
    static void destroySound(Sound* sound) { delete sound; }
    static void destroyGroup(ChannelGroup* group) { delete group; }

    bool ready();  // initialised; makes our context current
    Result fail(Result result, std::string message);
    // The live voice a handle names, or null. Notices a sound that has just ended and frees its voice.
    Voice* voiceOf(const Channel& channel);
    bool hasEnded(const Voice& voice) const;
    Voice& acquireVoice();
    void freeVoice(Voice& voice);
    void applyGain(Voice& voice);
    void applyAllGains();
    void releaseSound(Sound* sound);
    Result releaseGroup(ChannelGroup* group);

    OpenAlOutput mOutput;
    bool mInitialized = false;
    bool mDirectChannels = false;
    std::vector<Voice> mVoices;
    uint64_t mNextSerial = 1;
    std::vector<std::unique_ptr<Sound, void (*)(Sound*)>> mSounds;
    std::vector<std::unique_ptr<ChannelGroup, void (*)(ChannelGroup*)>> mGroups;  // [0] is the master
    float m3DSettings[3] = {1.0f, 1.0f, 1.0f};
    std::string mLastError;
};

}  // namespace snd
