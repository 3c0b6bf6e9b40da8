#pragma once
// RGBA images and the painting helpers every generated picture is made from.
//
// Pixel coordinates start at the top-left corner, x to the right and y downwards, the order in which
// the PNG stores its rows; the engine flips images when it loads them, so the top row shows at the top
// of the sprite. Shapes are anti-aliased: each is given by a signed distance in pixels (negative
// inside), and a pixel is covered by the part of it that lies inside the edge.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace content {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};
// Images hand their pixel vector straight to the PNG writer as 4-byte RGBA.
static_assert(sizeof(Rgba) == 4, "Rgba must be packed");

// Linear blend from a (t = 0) to b (t = 1), alpha included.
Rgba Mix(Rgba a, Rgba b, float t);
// Colour scaled by factor (above 1 lightens), alpha kept.
Rgba Shade(Rgba c, float factor);
Rgba WithAlpha(Rgba c, uint8_t alpha);

struct Point {
    float x = 0, y = 0;
};

// Signed distance from pixel position (x, y) to a shape's edge, in pixels, negative inside.
using Sdf = std::function<float(float x, float y)>;

// The part of the picture a shape can touch: pixels outside it are not visited.
struct Box {
    float x0, y0, x1, y1;
};

Sdf CircleSdf(float cx, float cy, float r);
Sdf EllipseSdf(float cx, float cy, float rx, float ry);
Sdf RoundRectSdf(float x, float y, float w, float h, float radius);
Sdf PolygonSdf(std::vector<Point> points);
// A line segment from a to b, `radius` thick on either side, with round ends.
Sdf SegmentSdf(Point a, Point b, float radius);
Box CircleBox(float cx, float cy, float r);
Box RectBox(float x, float y, float w, float h);
Box PolygonBox(const std::vector<Point>& points);
Box SegmentBox(Point a, Point b, float radius);

// Smooth value noise in [0, 1], periodic with `period` cells on both axes, so that a picture painted
// with a period that divides its size tiles without a seam.
float ValueNoise(float x, float y, int period, uint32_t seed);
// Sum of `octaves` value noises, each twice as fine and half as strong; result in [0, 1].
float FractalNoise(float x, float y, int period, int octaves, uint32_t seed);

// A small deterministic generator, so every build paints the same pictures.
class Rng {
public:
    explicit Rng(uint32_t seed) : mState(seed * 2654435761u + 1u) {}
    // Uniform in [0, 1).
    float Next() {
        mState = mState * 1664525u + 1013904223u;
        return static_cast<float>(mState >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t mState;
};

class Image {
public:
    Image(int width, int height, Rgba fill = {0, 0, 0, 0});

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Rgba Get(int x, int y) const { return mPixels[y * mWidth + x]; }
    void Set(int x, int y, Rgba c) { mPixels[y * mWidth + x] = c; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }

    // Source-over blend of c onto the pixel, with c's alpha scaled by coverage.
    void Blend(int x, int y, Rgba c, float coverage = 1.0f);
    void Fill(Rgba c);
    void FillShape(const Sdf& sdf, Box box, Rgba c);
    void FillRect(float x, float y, float w, float h, Rgba c);
    void FillRoundRect(float x, float y, float w, float h, float radius, Rgba c);
    void FillCircle(float cx, float cy, float r, Rgba c);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void FillPolygon(const std::vector<Point>& points, Rgba c);
    // Line segment of the given thickness with round ends.
    void StrokeLine(Point a, Point b, float thickness, Rgba c);
    // Replaces the rectangle with a top-to-bottom gradient.
    void VerticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom);
    // Soft round spot: alpha falls from c's alpha at the centre to 0 at radius r, as (1 - d/r)^falloff.
    void RadialGlow(float cx, float cy, float r, Rgba c, float falloff);
    // Brightness jitter of +-amount (0..1) on the covered pixels of the rectangle; `period` cells across
    // the whole picture width, so noise with a period dividing the size tiles.
    void Grain(int x, int y, int w, int h, float amount, int period, uint32_t seed);
    // Paints c on the transparent pixels that lie within `width` pixels of an opaque one.
    void Outline(Rgba c, float width);
    // Copies src with its top-left corner at (dx, dy), blending by src's alpha.
    void Blit(const Image& src, int dx, int dy);

    // Writes an RGBA PNG; throws ContentError naming the file when it cannot be written.
    void SavePng(const std::string& path) const;

private:
    int mWidth;
    int mHeight;
    std::vector<Rgba> mPixels;
};

} // namespace content
