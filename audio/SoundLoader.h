#pragma once
// Sound resources (".wav", ".mp3"): the whole file is read into memory and decoded by the audio
// manager's sound system (which copies what it needs), then the bytes are freed. This file installs
// LoadSound/UnloadSound as the resource manager's Sound kind from a static initialiser, together with
// the check that keeps the current music's sound loaded when a level's registry unloads it.
//
// A file that cannot be read or decoded, or a sound loaded while there is no sound system, gives a
// resource that is loaded but holds no sound: it plays nothing, and one line on stderr names the file.
#include <string>

namespace snd {
class Sound;
}
struct Resource;

// The decoded sound of the file at path, or null (reported on stderr, once per file).
snd::Sound* LoadSound(const std::string& path);
// Releases the sound, unless the sound system is already gone (at process exit it took its sounds).
void UnloadSound(snd::Sound* sound);
// The sound a Sound resource holds; null for a null resource, one without data, or another kind.
snd::Sound* SoundOf(const Resource* resource);
