/*
 * Fixed colours as compile-time constants, given as red, green, blue and alpha from 0 to 255;
 * painters derive lighter, darker or see-through variants with Shade and WithAlpha.
 */
#pragma once
// The small palette every generated picture draws from, so the content reads as one world.
#include "Image.h"

namespace content::palette {

inline constexpr Rgba kClear{0, 0, 0, 0};
inline constexpr Rgba kInk{28, 24, 38, 255};        // outlines and the darkest shadows
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kMagenta{255, 0, 255, 255};

inline constexpr Rgba kSkyTop{74, 128, 196, 255};
inline constexpr Rgba kSkyLow{178, 214, 236, 255};
inline constexpr Rgba kHillFar{120, 160, 170, 255};
inline constexpr Rgba kHillNear{84, 132, 110, 255};

inline constexpr Rgba kGrass{92, 170, 72, 255};
inline constexpr Rgba kGrassDark{56, 118, 52, 255};
inline constexpr Rgba kDirt{138, 92, 60, 255};
inline constexpr Rgba kDirtDark{96, 62, 44, 255};
inline constexpr Rgba kStone{128, 130, 140, 255};
inline constexpr Rgba kStoneDark{84, 86, 100, 255};
inline constexpr Rgba kWood{170, 116, 66, 255};
inline constexpr Rgba kWoodDark{112, 72, 42, 255};
inline constexpr Rgba kMetal{186, 192, 204, 255};
// The menus' panel rim and pressed plate repeat these numbers as their own literals, so a change
// here does not reach them.
inline constexpr Rgba kGold{236, 188, 64, 255};
inline constexpr Rgba kIce{170, 220, 240, 255};
// The one partly transparent entry: alpha 200 of 255 is about 78% opaque.
inline constexpr Rgba kWater{64, 140, 210, 200};

inline constexpr Rgba kHero{240, 128, 56, 255};     // the player: warm orange
inline constexpr Rgba kHeroBelly{252, 220, 170, 255};
inline constexpr Rgba kScarf{72, 104, 220, 255};
inline constexpr Rgba kRed{214, 64, 64, 255};
inline constexpr Rgba kLeaf{110, 190, 90, 255};
inline constexpr Rgba kFlower{244, 120, 170, 255};
// Stored opaque; painters lower the alpha themselves, to 200 behind the collectibles and 235 for
// the lamp glass.
inline constexpr Rgba kGlow{255, 236, 170, 255};

} // namespace content::palette
