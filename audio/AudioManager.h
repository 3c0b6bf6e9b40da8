#pragma once
// The game's sound: the sound system, the "SFX" and "Music" groups under the master, the level music,
// one shared channel for one-shot sounds, and the listener object that positional emitters measure
// their distance to.
//
// The session drives it through AudioService (created first among the services, initialised before
// the resource scan, updated once per frame after physics, told of every level's "Audio" property
// section and of every level start, and stopped at quit). Components play one-shots with PlaySound and
// their own sounds through an AudioEmitter; menus reach the group volumes directly.
//
// A channel sounds at its own volume x its group's x the master's. Channel handles may outlive their
// sound: every call on an ended or stale handle does nothing.
#include <json/value.h>

#include <string>

#include "audio/sound/SoundLibrary.h"
#include "core/Serializable.h"

class AudioEmitter;
class GameObject;
struct Resource;

class AudioManager : public Serializable {
public:
    // The one manager; the first call creates the sound system object (not initialised: see Init).
    static AudioManager* GetInstance();
    // False once the manager has been destroyed at process exit: objects and resources that are
    // freed later must no longer touch their channels or sounds, which went with the system.
    static bool IsAvailable();
    // The manager if it has been created and not yet destroyed; never creates it.
    static AudioManager* Existing();
    // Releases the two groups, then closes and releases the system (with every sound on it).
    ~AudioManager() override;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // "pMusic" as a resource reference, "mVolume" as a real number. Reading is the property-section
    // rule below, not the plain list rule.
    TOVI_MEMBERS(AudioManager, pMusic, mVolume)
    // Applies a level's "Audio" property section (null when absent): "mVolume" when present; then which
    // music plays. The first section ever sets the music ("pMusic", else "e_default.mp3") and marks it
    // to start. Later ones compare the music they name ("e_default.mp3" when none) with the current one
    // by resource identity: the same resource keeps the music running untouched; another one marks it
    // to start, becoming the current music when the section names it (a section without "pMusic" after
    // other music restarts that music from its beginning).
    // void FromJson(const Json::Value& in) override;  (declared by TOVI_MEMBERS)

    // Opens the output (32 voices) and makes the groups "SFX" and "Music" under the master.
    void Init();
    // After the level's components have started: the music if it is marked, then the listener object
    // ("CameraPlayer" in level "v_1", "Player" elsewhere).
    void OnLevelStart();
    // The first live object of the listener's name for that level, or null; stored in pListener.
    void ChooseListener(const std::string& levelName);
    // Starts pMusic from its beginning (looping, at mVolume, in the Music group) if it is marked.
    void PlayMusic();
    // The same without looking at the mark.
    void RestartMusic();
    // Plays a one-shot of the named file on the shared channel (a missing name plays the default sound)
    // in the SFX group; it cuts off the one-shot before it.
    void PlaySound(const std::string& name, float volume);
    // Puts the emitter's channel into the group of its mType (0 Music, 1 SFX) with the loop mode of its
    // mLoop; any other type leaves the channel where it is, with the sound's own mode.
    void AssignGroup(AudioEmitter* emitter);
    // Mute: mVolume goes to 0 and the old value is kept; unmute brings it back. The music already
    // playing keeps its volume until it next starts.
    void ToggleMute();
    // pListener while that object is still alive in the object manager under the listener's name;
    // null (and pListener cleared) once it has been deleted, so a dead listener is never read. The name
    // is checked too because a new object may be allocated where the deleted one was.
    GameObject* GetListener();

    bool mIsMuted = false;
    snd::ChannelGroup* pMasterGroup = nullptr;
    snd::ChannelGroup* pSfxGroup = nullptr;
    snd::ChannelGroup* pMusicGroup = nullptr;
    // Music volume, linear 0..1, applied when the music (re)starts.
    float mVolume = 1.0f;
    Resource* pMusic = nullptr;
    snd::Channel pMusicChannel;
    snd::Channel pSoundChannel;
    snd::System* pSystem = nullptr;
    // The last property section named other music than was playing.
    bool mMusicChanged = true;
    GameObject* pListener = nullptr;
    float mVolumeBeforeMute = 0;

private:
    // The listener as last checked, and its name then: an object allocated where the deleted listener
    // was is told apart by its name.
    const GameObject* pCheckedListener = nullptr;
    std::string mListenerName;

    AudioManager();
};
