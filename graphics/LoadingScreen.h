#pragma once
// The loading animation: a strip of 10 equal cells ("a_load_screen.png") shown one after another in a
// small quad at the bottom right of an otherwise black picture, one complete frame per call. Drawn
// while a registry loads and while a level's objects are read or deleted, when LoadingPacer (core)
// admits a frame.

// Looks the texture up (loading it when needed) and keeps it for the rest of the run.
void LoadLoadingScreen();
// Draws the next step of the animation and swaps the buffers. Each cell shows for 5 calls (cell 4 for
// 6, by the rounding of the float counter); the strip repeats every 51 calls.
void DrawLoadingScreen();
// The same frame into the back buffer without the swap (it can be read back).
void RenderLoadingScreen();
// The cell the next DrawLoadingScreen shows (0 to 9).
int LoadingScreenCell();
