#pragma once
// When the loaders redraw the loading screen. Each drawn frame is a swap, which waits for the display
// when vsync is on (and costs a full-screen frame under software GL), so drawing after every few items
// would slow the very load it shows. The loaders ask before every item; a frame is drawn when none was
// finished in the last 1/60 s of real time. So a load that starts after play draws at once, and after
// that the load always gets at least 1/60 s between two frames, however long a frame takes. One pace
// serves every loader: the unload, the registry and the level read of one level change follow one
// another behind one screen, and the next of them does not draw again a frame that has just been shown.
#include <cstdint>
#include <functional>

namespace LoadingPacer {

constexpr std::int64_t kIntervalNanoseconds = 1000000000LL / 60;

// The clock the pacer reads (nanoseconds of any monotonic clock); null restores the steady clock.
// Either way the pace starts afresh. Tests install a fake one.
using Clock = std::int64_t (*)();
void SetClock(Clock clock);

// One more item of a load: calls draw (when there is one) if no frame was finished within the interval.
void Request(const std::function<void()>& draw);

}  // namespace LoadingPacer
