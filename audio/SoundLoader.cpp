#include "audio/SoundLoader.h"

#include <cstdio>
#include <set>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/sound/SoundLibrary.h"
#include "core/Prefetcher.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/platform/Platform.h"

namespace {

// A sound that fails does so again when a registry loads it for the next level; one line is enough.
void ReportOnce(const std::string& path, const std::string& problem) {
    static std::set<std::string> sReported;
    if (!sReported.insert(path).second) return;
    std::fprintf(stderr, "audio: %s: %s; the game goes on without this sound\n", path.c_str(), problem.c_str());
}

}  // namespace

namespace {

// A sound decoded ahead of its load: music is the slowest file a level opens.
bool DecodeAhead(const std::string& path, snd::DecodedSound& out) {
    std::vector<unsigned char> bytes;
    if (!platform::ReadWholeFile(path, bytes)) return false;
    std::string error;
    return snd::decodeFromMemory(bytes.data(), bytes.size(), &out, &error) == snd::Result::Ok;
}

Prefetcher<snd::DecodedSound>& SoundPrefetcher() {
    static Prefetcher<snd::DecodedSound> sPrefetcher(
        DecodeAhead, [](const snd::DecodedSound& decoded) { return decoded.mSamples.size() * sizeof(int16_t); },
        1, std::size_t{64} << 20);
    return sPrefetcher;
}

}  // namespace

snd::Sound* LoadSound(const std::string& path) {
    if (AudioManager::IsAvailable()) {
        snd::DecodedSound decoded;
        if (SoundPrefetcher().Take(path, decoded)) {
            snd::System* system = AudioManager::GetInstance()->pSystem;
            snd::Sound* sound = nullptr;
            if (system->createSound(decoded, snd::ModeOpenMemory, &sound) == snd::Result::Ok) return sound;
        }
    }
    std::vector<unsigned char> bytes;
    bool opened = false;
    if (!platform::ReadWholeFile(path, bytes, &opened)) {
        ReportOnce(path, opened ? "cannot be read" : "cannot be opened");
        return nullptr;
    }
    if (!AudioManager::IsAvailable()) return nullptr;
    snd::System* system = AudioManager::GetInstance()->pSystem;
    snd::Sound* sound = nullptr;
    const snd::Result result = system->createSound(bytes.data(), bytes.size(), snd::ModeOpenMemory, &sound);
    if (result == snd::Result::ErrNotInitialized) {
        ReportOnce(path, "loaded before the sound system started");
    } else if (result != snd::Result::Ok) {
        ReportOnce(path, "not a sound that can be played (" + system->getLastError() + ")");
    }
    return result == snd::Result::Ok ? sound : nullptr;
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
    // Nothing is decoded ahead for a game without sound: its loads never decode.
    ResourceManager::SetPrefetcher(
        ResourceKind::Sound,
        [](const std::vector<std::string>& paths) {
            if (AudioManager::IsAvailable()) SoundPrefetcher().Start(paths);
        },
        [] { SoundPrefetcher().Discard(); });
    ResourceManager::SetPinnedCheck([](const Resource& resource) {
        const AudioManager* audio = AudioManager::Existing();
        return audio && audio->pMusic == &resource;
    });
    return true;
}();

}  // namespace
