#pragma once
// Result codes, mode flags and output choice of the sound layer (see SoundLibrary.h for why it exists).
#include <string>

namespace snd {

// Every operation returns one of these; callers that do not care may ignore it.
enum class Result {
    Ok,
    ErrInvalidHandle,   // a null channel, one that ended, was stopped, was stolen or whose sound was released
    ErrInvalidParam,    // a null pointer, an object of another system, a negative size
    ErrNotInitialized,  // the system has not been initialised, or has been closed
    ErrInit,            // no output could be created at all (not even the silent one)
    ErrDecode,          // the bytes are not a sound file that can be decoded
    ErrFormat,          // decodable, but a layout we do not play (more than two channels)
    ErrWrongOutput,     // render() on a system whose output is not the loopback
    ErrBackend,         // OpenAL refused an operation
};

const char* errorString(Result result);

// Mode flags for System::createSound and Channel::setMode. Values match the ones the game's data and
// code were written with, so that the numbers in its description keep their meaning.
enum Mode : unsigned {
    ModeDefault = 0x0,       // play once
    ModeLoopOff = 0x1,       // play once (wins over ModeLoopNormal when both are given)
    ModeLoopNormal = 0x2,    // loop from the end back to the start
    ModeOpenMemory = 0x800,  // the data is a file image in memory; implied, since that is the only source
};

enum class Output {
    Device,    // the default (or named) playback device; falls back to Silent when none opens
    Loopback,  // nothing plays by itself: the caller pulls samples with System::render (tests)
    Silent,    // mixed and discarded in step with the clock, so sounds still end on time
};

struct Config {
    Output mOutput = Output::Device;
    std::string mDeviceName;  // empty: the default device
    int mSampleRate = 48000;  // Hz, for Loopback and Silent; a device keeps its own rate
};

}  // namespace snd
