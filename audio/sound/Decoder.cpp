/*
 * Decodes a sound file held in memory into interleaved 16-bit stereo samples. libsndfile reads
 * through the callbacks here, which share one MemoryFile passed along as the user pointer. The
 * decoding function opens the data, checks the format, converts it chunk by chunk and closes the
 * decoder.
 */
#include "audio/sound/Decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace snd {

namespace {

// Borrows the caller's bytes, which must stay in place until sf_close. mPos stays within 0 and
// mSize.
struct MemoryFile {
    const unsigned char* pData;
    sf_count_t mSize;
    sf_count_t mPos;
};

sf_count_t fileLength(void* user) { return static_cast<MemoryFile*>(user)->mSize; }

sf_count_t fileSeek(sf_count_t offset, int whence, void* user) {
    MemoryFile* file = static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_CUR ? file->mPos : whence == SEEK_END ? file->mSize : 0;
    sf_count_t target = base + offset;
    // The end itself is a valid position. With 100 bytes, SEEK_END and -10 give 90, while +1 is
    // refused and the position stays.
    if (target < 0 || target > file->mSize) return -1;
    file->mPos = target;
    return file->mPos;
}

sf_count_t fileRead(void* dst, sf_count_t count, void* user) {
    MemoryFile* file = static_cast<MemoryFile*>(user);
    // Reads are cut at the end: with 100 bytes and the position at 90, a request for 32 returns 10
    // and the next one 0.
    sf_count_t n = std::max<sf_count_t>(0, std::min(count, file->mSize - file->mPos));
    if (n > 0) std::memcpy(dst, file->pData + file->mPos, static_cast<std::size_t>(n));
    file->mPos += n;
    return n;
}

// Fills the write slot of SF_VIRTUAL_IO; the data is opened for reading only.
sf_count_t fileWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t fileTell(void* user) { return static_cast<MemoryFile*>(user)->mPos; }

}  // namespace

// out and error must not be null, as they are written without a check.
Result decodeFromMemory(const void* data, std::size_t size, DecodedSound* out, std::string* error) {
    if (!data || size == 0) {
        *error = "the sound data is empty";
        return Result::ErrDecode;
    }
    MemoryFile file{static_cast<const unsigned char*>(data), static_cast<sf_count_t>(size), 0};
    SF_VIRTUAL_IO io{fileLength, fileSeek, fileRead, fileWrite, fileTell};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sf) {
        *error = std::string("cannot decode the sound data: ") + sf_strerror(nullptr);
        return Result::ErrDecode;
    }
    // From here on failures are recorded rather than returned, so that sf_close is reached on
    // every path.
    Result result = Result::Ok;
    if (info.channels < 1 || info.channels > 2) {
        *error = "the sound has " + std::to_string(info.channels) + " channels; only mono and stereo play";
        result = Result::ErrFormat;
    } else if (info.samplerate <= 0) {
        *error = "the sound has no sample rate";
        result = Result::ErrDecode;
    } else {
        // MP3 reports an estimated frame count, so read until the decoder runs dry instead.
        const int channels = info.channels;
        // sf_readf_short counts frames, not samples, so 4096 stereo frames need room for 8192
        // values.
        std::vector<int16_t> chunk(4096 * static_cast<std::size_t>(channels));
        out->mSamples.clear();
        out->mSampleRate = info.samplerate;
        // The count only sizes the reservation; the upper bound keeps an absurd one from asking
        // for huge memory.
        if (info.frames > 0 && info.frames < (sf_count_t(1) << 28))
            out->mSamples.reserve(static_cast<std::size_t>(info.frames) * 2);
        for (;;) {
            sf_count_t got = sf_readf_short(sf, chunk.data(), 4096);
            if (got <= 0) break;
            for (sf_count_t i = 0; i < got; ++i) {
                int16_t left = chunk[static_cast<std::size_t>(i * channels)];
                // Mono is doubled: frame 5 puts chunk[5] on both sides, while in stereo it takes
                // chunk[10] and chunk[11].
                int16_t right = channels == 2 ? chunk[static_cast<std::size_t>(i * 2 + 1)] : left;
                out->mSamples.push_back(left);
                out->mSamples.push_back(right);
            }
        }
        // A file damaged past its start still plays the part that decoded, as players usually do.
        if (out->mSamples.empty() && sf_error(sf) != SF_ERR_NO_ERROR) {
            *error = std::string("the sound data is damaged: ") + sf_strerror(sf);
            result = Result::ErrDecode;
        }
        // Counted from what was really decoded. Data that yields no frames and no decoder error
        // gives Ok with 0 frames.
        out->mFrames = out->mSamples.size() / 2;
    }
    sf_close(sf);
    return result;
}

}  // namespace snd
