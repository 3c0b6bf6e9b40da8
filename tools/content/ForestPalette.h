#pragma once
// The forest's accents on top of the shared palette: deep greens, bark and loose soil.
#include "Palette.h"

namespace content::palette {

inline constexpr Rgba kMoss{74, 140, 64, 255};
inline constexpr Rgba kMossDark{40, 92, 48, 255};
inline constexpr Rgba kFern{96, 176, 88, 255};
inline constexpr Rgba kLoam{104, 70, 48, 255};       // forest ground
inline constexpr Rgba kLoamDark{70, 46, 36, 255};
inline constexpr Rgba kSoftSoil{160, 112, 70, 255};  // diggable earth: lighter and warmer
inline constexpr Rgba kSoftSoilDark{118, 80, 50, 255};
inline constexpr Rgba kBark{108, 76, 52, 255};
inline constexpr Rgba kBarkDark{70, 48, 34, 255};
inline constexpr Rgba kForestSkyTop{150, 196, 200, 255};
inline constexpr Rgba kForestSkyLow{222, 236, 214, 255};
inline constexpr Rgba kForestFar{168, 204, 190, 255};   // far layers are the palest
inline constexpr Rgba kForestMid{104, 156, 124, 255};
inline constexpr Rgba kForestNear{52, 104, 72, 255};
inline constexpr Rgba kBluebell{120, 140, 236, 255};
inline constexpr Rgba kMushroomCap{84, 190, 180, 255};
inline constexpr Rgba kCaveDark{22, 20, 30, 255};

} // namespace content::palette
