/*
 * Answers queries from values stored at creation and leaves release to the owning system.
 */
#include "audio/sound/Sound.h"

#include "audio/sound/System.h"

namespace snd {

// The system deletes this object during the call, so no member may be touched afterwards.
Result Sound::release() {
    pSystem->releaseSound(this);
    return Result::Ok;
}

Result Sound::getMode(unsigned* mode) const {
    if (!mode) return Result::ErrInvalidParam;
    *mode = mMode;
    return Result::Ok;
}

// 1000 frames at 48000 Hz give 20, cut from 20.83; a rate of zero gives 0.
Result Sound::getLength(unsigned* lengthMs) const {
    if (!lengthMs) return Result::ErrInvalidParam;
    *lengthMs =
        mSampleRate > 0 ? static_cast<unsigned>(mFrames * 1000ull / static_cast<unsigned>(mSampleRate)) : 0;
    return Result::Ok;
}

}  // namespace snd
