#pragma once
// The loading animation: a strip of 10 equal cells ("a_load_screen.png") shown one after another in a
// small quad at the bottom right of an otherwise black picture, one complete frame per call. Asked for
// on every tenth item while a level's objects are read or deleted and while a registry loads, and drawn
// for those requests at most once per 1/60 s (LoadingScreenPacer).

// Looks the texture up (loading it when needed) and keeps it for the rest of the run.
void LoadLoadingScreen();
// Draws the next step of the animation and swaps the buffers. Each cell shows for 5 calls (cell 4 for
// 6, by the rounding of the float counter); the strip repeats every 51 calls.
void DrawLoadingScreen();
// The same frame into the back buffer without the swap (it can be read back).
void RenderLoadingScreen();
// The cell the next DrawLoadingScreen shows (0 to 9).
int LoadingScreenCell();

// Which of the loaders' draw requests (every tenth item) are drawn. Each drawn frame is a swap, which
// waits for the display when vsync is on (and costs a full-screen frame under software GL), so drawing
// every request would slow the very load it shows. The first request draws at once; after that one
// draws only when at least 1/60 s of real time has passed since the last frame was finished, so the
// load always gets at least that long between two frames, however long a frame takes.
class LoadingScreenPacer {
public:
    static constexpr long long kIntervalNanoseconds = 1000000000LL / 60;
    // Whether a request at this time (any monotonic clock, in nanoseconds) is to be drawn.
    bool IsDue(long long nowNanoseconds) const;
    // A frame was finished at this time.
    void Drawn(long long nowNanoseconds);

private:
    bool mHasDrawn = false;
    long long mLastDrawn = 0;
};
// The loaders' draw hook: DrawLoadingScreen when the pacer admits the request at the steady clock's time.
void DrawLoadingScreenPaced();
