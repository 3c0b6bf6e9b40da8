// When the loaders redraw the loading screen: when no frame was finished in the last 1/60 s of real
// time, so at once when a load starts after play. The clock is a fake one the test moves.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/LoadingPacer.h"

namespace {
std::int64_t sNow = 0;
std::int64_t FakeClock() { return sNow; }
}  // namespace

TEST(LoadingPacer, DrawsAtOnceThenOnlyASixtiethOfASecondAfterTheLastFrame) {
    constexpr std::int64_t kFrame = LoadingPacer::kIntervalNanoseconds;
    constexpr std::int64_t kStart = 5'000'000'000;
    // Each drawn frame takes 4 ms here (a swap that waits for the display would take up to a frame).
    constexpr std::int64_t kDraw = 4'000'000;
    const struct {
        std::int64_t mTime;
        bool mDrawn;
    } requests[] = {
        {kStart, true},                        // the load's first item: drawn at once
        {kStart + kDraw, false},               // items right after that frame
        {kStart + kDraw + kFrame - 1, false},  // just short of a frame after it was finished
        {kStart + kDraw + kFrame, true},       // a frame after it
        {kStart + 2 * kDraw + kFrame + 10, false},
        {kStart + 9 * kFrame, true},               // a slow item: the next one draws, no catching up
        {kStart + 9 * kFrame + kDraw + 1, false},  // the next loader of the same level change
        {kStart + 60 * kFrame, true},              // a load after a second of play: at once
    };
    LoadingPacer::SetClock(&FakeClock);
    for (const auto& r : requests) {
        sNow = r.mTime;
        bool drawn = false;
        const auto draw = [&] {
            drawn = true;
            sNow += kDraw;
        };
        LoadingPacer::Request(draw);
        EXPECT_EQ(drawn, r.mDrawn) << r.mTime - kStart;
    }
    // Without a draw hook nothing happens.
    LoadingPacer::Request(nullptr);
    LoadingPacer::SetClock(nullptr);
}
