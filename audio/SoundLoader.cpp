#include "audio/SoundLoader.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/sound/Decoder.h"
#include "audio/sound/SoundLibrary.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/ResourcePrefetch.h"

namespace {

// A sound that fails does so again when a registry loads it for the next level; one line is enough.
void ReportOnce(const std::string& path, const std::string& problem) {
    static std::set<std::string> sReported;
    if (!sReported.insert(path).second) return;
    std::fprintf(stderr, "audio: %s: %s; the game goes on without this sound\n", path.c_str(), problem.c_str());
}

}  // namespace

namespace {

// A sound file read and decoded ahead of its load, with what the load would have found on the way.
struct PreparedSound {
    bool mOpened = false;
    bool mRead = false;
    snd::DecodeOutcome mDecoded;
};

PreparedSound PrepareSound(const std::string& path) {
    PreparedSound prepared;
    std::ifstream in(path, std::ios::binary);
    if (!in) return prepared;
    prepared.mOpened = true;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return prepared;
    prepared.mRead = true;
    prepared.mDecoded = snd::decodeAhead(bytes.data(), bytes.size());
    return prepared;
}

// Prepared ahead by path, for the loads to come.
BackgroundResults<PreparedSound>& Prepared() {
    static BackgroundResults<PreparedSound> sPrepared;
    return sPrepared;
}

snd::Sound* Reported(const std::string& path, snd::System* system, snd::Result result, snd::Sound* sound) {
    if (result == snd::Result::ErrNotInitialized) {
        ReportOnce(path, "loaded before the sound system started");
    } else if (result != snd::Result::Ok) {
        ReportOnce(path, "not a sound that can be played (" + system->getLastError() + ")");
    }
    return result == snd::Result::Ok ? sound : nullptr;
}

}  // namespace

snd::Sound* LoadSound(const std::string& path) {
    PreparedSound prepared;
    if (Prepared().Take(path, prepared)) {
        // The same checks, in the same order, on what was found ahead.
        if (!prepared.mOpened) {
            ReportOnce(path, "cannot be opened");
            return nullptr;
        }
        if (!prepared.mRead) {
            ReportOnce(path, "cannot be read");
            return nullptr;
        }
        if (!AudioManager::IsAvailable()) return nullptr;
        snd::System* system = AudioManager::GetInstance()->pSystem;
        snd::Sound* sound = nullptr;
        const snd::Result result = system->createSound(std::move(prepared.mDecoded), snd::ModeOpenMemory, &sound);
        return Reported(path, system, result, sound);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ReportOnce(path, "cannot be opened");
        return nullptr;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        ReportOnce(path, "cannot be read");
        return nullptr;
    }
    if (!AudioManager::IsAvailable()) return nullptr;
    snd::System* system = AudioManager::GetInstance()->pSystem;
    snd::Sound* sound = nullptr;
    const snd::Result result = system->createSound(bytes.data(), bytes.size(), snd::ModeOpenMemory, &sound);
    return Reported(path, system, result, sound);
}

void UnloadSound(snd::Sound* sound) {
    if (sound && AudioManager::IsAvailable()) sound->release();
}

snd::Sound* SoundOf(const Resource* resource) {
    if (!resource || resource->mKind != ResourceKind::Sound) return nullptr;
    return static_cast<snd::Sound*>(resource->mData);
}

namespace {

const bool kSoundLoaderInstalled = [] {
    ResourceManager::SetLoader(
        ResourceKind::Sound, [](const Resource& resource) -> void* { return LoadSound(resource.mPathName); },
        [](void* data) { UnloadSound(static_cast<snd::Sound*>(data)); });
    // The music that carries over into the next level keeps playing even when that level's registry
    // unloads its file. Compared by identity rather than by the sound pointer: a music file that did
    // not decode holds no sound, and every other sound without one would otherwise look like it.
    // Music and sounds are read and decoded ahead on background threads when a batch of loads is
    // announced (only while there is a sound system to take them).
    ResourcePrefetch::SetPrefetcher(
        ResourceKind::Sound,
        [](const Resource& resource) {
            if (!AudioManager::IsAvailable()) return false;
            const std::string path = resource.mPathName;
            return Prepared().Start(path, [path] { return PrepareSound(path); });
        },
        [](const Resource& resource) { Prepared().Drop(resource.mPathName); });
    ResourceManager::SetPinnedCheck([](const Resource& resource) {
        const AudioManager* audio = AudioManager::Existing();
        return audio && audio->pMusic == &resource;
    });
    return true;
}();

}  // namespace
