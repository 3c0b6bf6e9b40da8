/*
 * Paints anti-aliased pictures on the CPU and writes them out as PNG. Most of the Fill and Stroke
 * methods pair a signed distance function with a bounding box and hand both to FillShape, which
 * turns the distance at each pixel centre into coverage and lets Blend composite the colour. Noise
 * comes from a hash of wrapped lattice coordinates, so equal arguments give equal pictures. Pixels
 * hold straight, not premultiplied, alpha throughout, and later painting lies over earlier
 * painting, so the order of calls matters.
 */
#include "Image.h"

#include "ContentError.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace content {

namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Coverage of a pixel whose centre lies at signed distance d from the edge: a one-pixel ramp.
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Coordinates become unsigned before multiplying, so overflow wraps by definition and the result
// is repeatable.
uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                 seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

float Lattice(int x, int y, int period, uint32_t seed) {
    // C++ remainders keep the dividend's sign, so the period is added and reduced again: with
    // period 8, x = -1 gives -1, then 7. The period must be positive.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    return static_cast<float>(Hash(x, y, seed) & 0xffffu) / 65535.0f;
}

// The slope is zero at t = 0 and t = 1, which hides creases where neighbouring noise cells meet.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

} // namespace

// Channels blend independently and t is not limited here; a t outside 0..1 extrapolates until
// ToByte clamps it. From 200 to 100 at t = 0.25 gives 175.
Rgba Mix(Rgba a, Rgba b, float t) {
    auto lerp = [t](uint8_t p, uint8_t q) { return ToByte(p + (q - p) * t); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Rgba Shade(Rgba c, float factor) {
    return {ToByte(c.r * factor), ToByte(c.g * factor), ToByte(c.b * factor), c.a};
}

Rgba WithAlpha(Rgba c, uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

// The parameters are captured by value, so the returned function stays valid after this call ends.
Sdf CircleSdf(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf EllipseSdf(float cx, float cy, float rx, float ry) {
    // Scaled circle distance: exact on the axes, close enough elsewhere for a one-pixel edge ramp.
    return [=](float x, float y) {
        // k is 1 on the edge in every direction, below 1 inside and above 1 outside. Both radii
        // must be non-zero.
        float k = std::hypot((x - cx) / rx, (y - cy) / ry);
        // Scaling by the smaller radius turns k into pixels. With radii 40 and 20, a point 2
        // pixels past the short axis has k = 1.1 and yields 2.
        return (k - 1.0f) * std::min(rx, ry);
    };
}

Sdf RoundRectSdf(float x, float y, float w, float h, float radius) {
    float hx = w * 0.5f, hy = h * 0.5f, cx = x + hx, cy = y + hy;
    // The radius is capped at half the shorter side, so a 20 x 10 box asked for radius 8 gets 5
    // and becomes a capsule.
    radius = std::min({radius, hx, hy});
    return [=](float px, float py) {
        // qx and qy measure from the rectangle shrunk by the radius, whose outline is then grown
        // back by subtracting the radius at the end.
        float qx = std::fabs(px - cx) - hx + radius;
        float qy = std::fabs(py - cy) - hy + radius;
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        // The second term supplies the negative depth inside the shrunken core, where `outside` is
        // 0. At the centre of a 20 x 10 box with radius 5, q is (-5, 0) and the result is -5.
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Sdf PolygonSdf(std::vector<Point> points) {
    return [pts = std::move(points)](float px, float py) {
        float best = 1e30f;
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is included. With no points
        // the loop is skipped and the huge distance gives no coverage.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            Point a = pts[j], b = pts[i];
            float ex = b.x - a.x, ey = b.y - a.y, wx = px - a.x, wy = py - a.y;
            float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
            // Even-odd test: each edge crossed by a ray to the right flips `inside`, so doubly
            // enclosed areas count as outside. The uneven comparison counts a shared vertex once
            // and guarantees ey is non-zero before the division.
            if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * ex / ey) inside = !inside;
        }
        return inside ? -best : best;
    };
}

Sdf SegmentSdf(Point a, Point b, float radius) {
    return [=](float px, float py) {
        float ex = b.x - a.x, ey = b.y - a.y, wx = px - a.x, wy = py - a.y;
        float len2 = ex * ex + ey * ey;
        // A segment of zero length would divide by zero; t = 0 makes it a disc round a.
        float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(wx - ex * t, wy - ey * t) - radius;
    };
}

// The extra pixel leaves room for the coverage ramp, which reaches half a pixel beyond the edge.
Box SegmentBox(Point a, Point b, float radius) {
    return {std::min(a.x, b.x) - radius - 1, std::min(a.y, b.y) - radius - 1, std::max(a.x, b.x) + radius + 1,
            std::max(a.y, b.y) + radius + 1};
}

Box CircleBox(float cx, float cy, float r) { return {cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1}; }

Box RectBox(float x, float y, float w, float h) { return {x - 1, y - 1, x + w + 1, y + h + 1}; }

Box PolygonBox(const std::vector<Point>& points) {
    // Starts inside out, so the first point sets all four sides.
    Box b{1e30f, 1e30f, -1e30f, -1e30f};
    for (Point p : points) {
        b.x0 = std::min(b.x0, p.x - 1);
        b.y0 = std::min(b.y0, p.y - 1);
        b.x1 = std::max(b.x1, p.x + 1);
        b.y1 = std::max(b.y1, p.y + 1);
    }
    return b;
}

float ValueNoise(float x, float y, int period, uint32_t seed) {
    // floor, unlike a plain cast, rounds negative positions down, keeping the fractions within
    // 0..1.
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = Smooth(x - ix), fy = Smooth(y - iy);
    float top = Lattice(ix, iy, period, seed) * (1 - fx) + Lattice(ix + 1, iy, period, seed) * fx;
    float bottom = Lattice(ix, iy + 1, period, seed) * (1 - fx) + Lattice(ix + 1, iy + 1, period, seed) * fx;
    return top * (1 - fy) + bottom * fy;
}

float FractalNoise(float x, float y, int period, int octaves, uint32_t seed) {
    float sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, period, seed + i) * weight;
        total += weight;
        x *= 2;
        y *= 2;
        // The period doubles along with the coordinates, so every octave repeats over the same
        // stretch of the picture.
        period *= 2;
        weight *= 0.5f;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the range at 0..1. At least
    // one octave is needed.
    return sum / total;
}

Image::Image(int width, int height, Rgba fill)
    : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height, fill) {}

void Image::Blend(int x, int y, Rgba c, float coverage) {
    // Pixels off the image are ignored, so shapes may hang over its borders.
    if (!Contains(x, y) || coverage <= 0.0f) return;
    Rgba& d = mPixels[y * mWidth + x];
    float sa = c.a / 255.0f * std::min(coverage, 1.0f);
    float da = d.a / 255.0f;
    float oa = sa + da * (1 - sa);
    if (oa <= 0.0f) {
        d = {0, 0, 0, 0};
        return;
    }
    // Dividing by the resulting alpha undoes the weighting: half-transparent white on an empty
    // pixel stays 255 white instead of darkening to grey.
    auto channel = [&](uint8_t s, uint8_t t) { return ToByte((s * sa + t * da * (1 - sa)) / oa); };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), ToByte(oa * 255.0f)};
}

void Image::Fill(Rgba c) { std::fill(mPixels.begin(), mPixels.end(), c); }

void Image::FillShape(const Sdf& sdf, Box box, Rgba c) {
    // Clipping to the image keeps the loops in bounds; x1 and y1 are exclusive.
    int x0 = std::max(0, static_cast<int>(std::floor(box.x0)));
    int y0 = std::max(0, static_cast<int>(std::floor(box.y0)));
    int x1 = std::min(mWidth, static_cast<int>(std::ceil(box.x1)));
    int y1 = std::min(mHeight, static_cast<int>(std::ceil(box.y1)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Blend(x, y, c, Coverage(sdf(x + 0.5f, y + 0.5f)));
}

void Image::FillRect(float x, float y, float w, float h, Rgba c) {
    FillShape(RoundRectSdf(x, y, w, h, 0), RectBox(x, y, w, h), c);
}

void Image::FillRoundRect(float x, float y, float w, float h, float radius, Rgba c) {
    FillShape(RoundRectSdf(x, y, w, h, radius), RectBox(x, y, w, h), c);
}

void Image::FillCircle(float cx, float cy, float r, Rgba c) { FillShape(CircleSdf(cx, cy, r), CircleBox(cx, cy, r), c); }

void Image::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    FillShape(EllipseSdf(cx, cy, rx, ry), RectBox(cx - rx, cy - ry, 2 * rx, 2 * ry), c);
}

void Image::FillPolygon(const std::vector<Point>& points, Rgba c) {
    FillShape(PolygonSdf(points), PolygonBox(points), c);
}

void Image::StrokeLine(Point a, Point b, float thickness, Rgba c) {
    FillShape(SegmentSdf(a, b, thickness * 0.5f), SegmentBox(a, b, thickness * 0.5f), c);
}

void Image::VerticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
    for (int j = std::max(0, y); j < std::min(mHeight, y + h); ++j) {
        // t counts from the unclipped y, so a gradient starting above the image keeps its slope.
        // Five rows get 0, 0.25, 0.5, 0.75 and 1; a single row takes the top colour.
        Rgba c = Mix(top, bottom, h > 1 ? static_cast<float>(j - y) / (h - 1) : 0.0f);
        for (int i = std::max(0, x); i < std::min(mWidth, x + w); ++i) Set(i, j, c);
    }
}

void Image::RadialGlow(float cx, float cy, float r, Rgba c, float falloff) {
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
            // The test also keeps pow from seeing a negative base.
            if (d < 1.0f) Blend(x, y, c, std::pow(1.0f - d, falloff));
        }
}

void Image::Grain(int x, int y, int w, int h, float amount, int period, uint32_t seed) {
    // Width sets the cell size on both axes, so cells are square: 256 pixels with period 32 gives
    // 8-pixel cells.
    float cell = static_cast<float>(mWidth) / period;
    for (int j = std::max(0, y); j < std::min(mHeight, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(mWidth, x + w); ++i) {
            Rgba c = Get(i, j);
            if (c.a == 0) continue;
            float n = FractalNoise(i / cell, j / cell, period, 3, seed);
            // Noise of 0.5 leaves the brightness alone; an amount of 0.1 spans factors 0.9 to 1.1.
            Set(i, j, Shade(c, 1.0f + (n - 0.5f) * 2.0f * amount));
        }
}

void Image::Outline(Rgba c, float width) {
    int reach = static_cast<int>(std::ceil(width));
    // Results go into a copy while the tests read the original, otherwise fresh outline pixels
    // would count as opaque and the outline would keep spreading.
    Image result = *this;
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x) {
            if (Get(x, y).a >= 128) continue;
            float nearest = 1e30f;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (Contains(x + dx, y + dy) && Get(x + dx, y + dy).a >= 128)
                        nearest = std::min(nearest, std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
            // The extra half pixel is the fade. At width 2.5, a distance of 2 gets full strength,
            // 2.24 about three quarters, and 3 nothing.
            if (nearest > width + 0.5f) continue;
            // The outline goes beneath any half-covered edge pixel, so edges stay smooth.
            Image under(1, 1, WithAlpha(c, ToByte(c.a * std::clamp(width + 0.5f - nearest, 0.0f, 1.0f))));
            Rgba top = Get(x, y);
            under.Blend(0, 0, top);
            result.Set(x, y, under.Get(0, 0));
        }
    *this = std::move(result);
}

void Image::Blit(const Image& src, int dx, int dy) {
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x) Blend(x + dx, y + dy, src.Get(x, y));
}

void Image::SavePng(const std::string& path) const {
    // The game decodes its textures at start-up, so the files are made cheap to decode. They keep only
    // the channels the picture uses (grey where red, green and blue agree everywhere, no alpha where
    // every pixel is opaque): the loaders ask for RGBA, which gives back exactly these pixels. And no
    // row filter: undoing the filters costs the decoder more than the little they save here.
    bool grey = true, opaque = true;
    // Fully transparent pixels count too, so a coloured one among them still prevents grey output.
    for (const Rgba& p : mPixels) {
        grey = grey && p.r == p.g && p.g == p.b;
        opaque = opaque && p.a == 255;
    }
    // One channel is grey, two grey with alpha, three RGB and four RGBA; the packing below must
    // follow the same order.
    const int channels = grey ? (opaque ? 1 : 2) : (opaque ? 3 : 4);
    std::vector<uint8_t> bytes;
    bytes.reserve(mPixels.size() * static_cast<std::size_t>(channels));
    for (const Rgba& p : mPixels) {
        const uint8_t all[4] = {p.r, p.g, p.b, p.a};
        if (grey) {
            bytes.push_back(p.r);
            if (!opaque) bytes.push_back(p.a);
        } else {
            bytes.insert(bytes.end(), all, all + (opaque ? 3 : 4));
        }
    }
    // Stored, not deflated: the game decodes every texture it shows at each level load, and stb's
    // inflate is most of that time; the files are build output, so their size costs nothing kept.
    stbi_write_force_png_filter = 0;
    stbi_write_png_compression_level = 0;
    // Cleared so that an error left by an earlier call is not reported as this failure's cause.
    errno = 0;
    if (!stbi_write_png(path.c_str(), mWidth, mHeight, channels, bytes.data(), mWidth * channels))
        throw ContentError(path, errno ? std::strerror(errno) : "PNG encoding failed");
}

} // namespace content
