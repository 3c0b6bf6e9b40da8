/*
 * Limits how often a loading screen is drawn, using one shared state that Request checks and Draw
 * updates.
 */
#include "core/LoadingPacer.h"

#include <chrono>

namespace LoadingPacer {

namespace {
struct State {
    Clock mClock = nullptr;
    bool mHasDrawn = false;
    std::int64_t mLastDrawn = 0;
};
State& GetState() {
    static State sState;
    return sState;
}
std::int64_t Now() {
    const State& state = GetState();
    if (state.mClock) return state.mClock();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
void Draw(const std::function<void()>& draw) {
    // The time is taken after the callback returns, so a slow frame does not use up the interval
    // that follows it.
    draw();
    State& state = GetState();
    state.mHasDrawn = true;
    state.mLastDrawn = Now();
}
}  // namespace

void SetClock(Clock clock) {
    State& state = GetState();
    state.mClock = clock;
    // A timestamp from the old clock cannot be compared with the new one's.
    state.mHasDrawn = false;
}

void Request(const std::function<void()>& draw) {
    if (!draw) return;
    const State& state = GetState();
    if (state.mHasDrawn && Now() - state.mLastDrawn < kIntervalNanoseconds) return;
    Draw(draw);
}

}  // namespace LoadingPacer
