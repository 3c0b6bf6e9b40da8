#pragma once
// The game's sound layer.
//
// The game was designed against a closed sound library (a system object, sounds created from memory,
// channels, and channel groups under a master). That library is not available here, so this is our
// own small layer of the same shape, over OpenAL Soft for the mixing and output and libsndfile for
// decoding WAV and MP3 from memory. It offers only what the game calls:
//
//   System::create, init (with a Config choosing a device, the loopback that tests render from, or
//   silence), createSound from a file image with a mode, createChannelGroup, getMasterChannelGroup,
//   playSound on a group, update once per frame, render (loopback), close, release;
//   Channel: setVolume, setPaused/getPaused, isPlaying, stop, setMode (loop), setChannelGroup;
//   ChannelGroup: setVolume/getVolume, setMute, addGroup, release; Sound: release.
//
// What callers rely on:
//   - A channel sounds at channel x group x ... x master volume; a muted group on the way silences it.
//   - A paused channel still counts as playing; an ended one does not.
//   - A call on a null or stale channel handle does nothing and returns ErrInvalidHandle.
//   - A file that does not decode gives ErrDecode (getLastError says why) and no sound; the caller
//     reports it and carries on without that sound.
//   - With no sound device the system still initialises, says so once on stderr and runs silent.
#include "audio/sound/Channel.h"
#include "audio/sound/ChannelGroup.h"
#include "audio/sound/Sound.h"
#include "audio/sound/SoundTypes.h"
#include "audio/sound/System.h"
