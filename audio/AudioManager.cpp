/*
 * Keeps the sound system, its groups and the level music, and turns level data and game calls into
 * playing voices. A level's section goes through FromJson first, which settles pMusic and
 * mMusicChanged; OnLevelStart then acts on that mark and picks the listener. The group pointers
 * stay null until Init has run.
 */
#include "audio/AudioManager.h"

#include <cstdio>

#include "audio/AudioEmitter.h"
#include "audio/SoundLoader.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"

namespace {
// Plain flags (constant-initialised), so they can be asked about during and after static destruction.
AudioManager* gInstance = nullptr;
bool gDestroyed = false;
}  // namespace

AudioManager* AudioManager::GetInstance() {
    // Built on the first call and destroyed at exit. After that the address belongs to a dead
    // object, so code that may run late asks IsAvailable or Existing first.
    static AudioManager sInstance;
    return &sInstance;
}

// Also true before the manager is first created, as only the destructor sets the flag.
bool AudioManager::IsAvailable() { return !gDestroyed; }

AudioManager* AudioManager::Existing() { return gDestroyed ? nullptr : gInstance; }

AudioManager::AudioManager() {
    snd::System::create(&pSystem);
    gInstance = this;
}

AudioManager::~AudioManager() {
    // The groups go first because their release calls into pSystem. They are null if Init never
    // ran.
    if (pSfxGroup) pSfxGroup->release();
    if (pMusicGroup) pMusicGroup->release();
    pSystem->close();
    pSystem->release();
    gInstance = nullptr;
    gDestroyed = true;
}

void AudioManager::Init() {
    if (pSystem->init(32, 0) != snd::Result::Ok)
        std::fprintf(stderr, "audio: the sound system did not start (%s); the game runs silent\n",
                     pSystem->getLastError().c_str());
    pSystem->set3DSettings(1.0f, 1.0f, 1.0f);
    pSystem->createChannelGroup("SFX", &pSfxGroup);
    pSystem->createChannelGroup("Music", &pMusicGroup);
    pSystem->getMasterChannelGroup(&pMasterGroup);
    // addGroup refuses a null group, so a group that could not be created is passed over here.
    pMasterGroup->addGroup(pSfxGroup);
    pMasterGroup->addGroup(pMusicGroup);
}

void AudioManager::ToJson(Json::Value& out) { WriteMembers(out, GetMemberNames(), MemberRefs()); }

void AudioManager::FromJson(const Json::Value& in) {
    ReadMember(in, "mVolume", mVolume);

    // The resource reference reader leaves its target alone when "pMusic" is absent or null, so each
    // of these starts from what an absent key means.
    const Json::Value& music = LookUpMember(in, "pMusic");
    ResourceManager* resources = ResourceManager::GetInstance();
    if (!pMusic) {
        mMusicChanged = true;
        pMusic = resources->GetResource("e_default.mp3");
        ::FromJson(pMusic, music);
        return;
    }
    // A local takes the name, so that pMusic still holds the current music for the comparison.
    Resource* candidate = resources->GetResource("e_default.mp3");
    ::FromJson(candidate, music);
    if (candidate == pMusic) {
        // PlayMusic does not clear the mark, so it has to be cleared here for the next level start
        // to leave the music running.
        mMusicChanged = false;
    } else {
        mMusicChanged = true;
        ::FromJson(pMusic, music);
    }
}

void AudioManager::OnLevelStart() {
    PlayMusic();
    ChooseListener(SessionManager::GetInstance()->mLevelName);
}

void AudioManager::ChooseListener(const std::string& levelName) {
    mListenerName = levelName == "v_1" ? "CameraPlayer" : "Player";
    pListener = ObjectManager::GetInstance()->FindObjectByName(mListenerName);
    // Set together with pListener, so that GetListener does not take this object for one set by
    // game code.
    pCheckedListener = pListener;
}

GameObject* AudioManager::GetListener() {
    if (!pListener) return nullptr;
    // Asked before mName is read, since the pointer may refer to a deleted object.
    if (!ObjectManager::GetInstance()->IsAlive(pListener)) {
        pListener = nullptr;
    } else if (pListener != pCheckedListener) {
        // Set directly by game code: taken as it is.
        pCheckedListener = pListener;
        mListenerName = pListener->mName;
    } else if (pListener->mName != mListenerName) {
        // Alive at the same address but under another name. A listener that was merely renamed is
        // dropped in the same way.
        pListener = nullptr;
    }
    return pListener;
}

void AudioManager::PlayMusic() {
    if (mMusicChanged) RestartMusic();
}

void AudioManager::RestartMusic() {
    if (!pMusic) pMusic = ResourceManager::GetInstance()->GetResource("e_default.mp3");
    // Stopped before playSound replaces the handle; otherwise looping music would play on with
    // nothing left to stop it.
    pMusicChannel.stop();
    pSystem->playSound(SoundOf(pMusic), pMusicGroup, false, &pMusicChannel);
    // Volume and loop mode belong to the voice, so they can only be set once playSound has filled
    // the handle.
    pMusicChannel.setVolume(mVolume);
    pMusicChannel.setMode(snd::ModeLoopNormal);
}

void AudioManager::PlaySound(const std::string& name, float volume) {
    Resource* resource = ResourceManager::GetInstance()->GetResource(name);
    pSoundChannel.stop();
    pSystem->playSound(SoundOf(resource), pSfxGroup, false, &pSoundChannel);
    pSoundChannel.setVolume(volume);
    pSoundChannel.setMode(snd::ModeLoopOff);
}

void AudioManager::AssignGroup(AudioEmitter* emitter) {
    snd::ChannelGroup* group = nullptr;
    switch (emitter->mType) {
        case EmitterGroup::Music: group = pMusicGroup; break;
        case EmitterGroup::SFX: group = pSfxGroup; break;
        default: return;
    }
    if (emitter->pChannel) emitter->pChannel.setMode(emitter->mLoop ? snd::ModeLoopNormal : snd::ModeLoopOff);
    // Before Init the group is null, which setChannelGroup takes as the master group.
    emitter->pChannel.setChannelGroup(group);
}

void AudioManager::ToggleMute() {
    if (mIsMuted) {
        // Muting at 0.8 stores 0.8 and sets 0; unmuting writes 0.8 back over whatever mVolume
        // holds by then.
        mVolume = mVolumeBeforeMute;
    } else {
        mVolumeBeforeMute = mVolume;
        mVolume = 0;
    }
    mIsMuted = !mIsMuted;
}
