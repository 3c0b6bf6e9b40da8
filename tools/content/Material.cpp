/*
 * Paints shapes into a colour picture, a height field and a shine picture of equal size, then
 * derives a normal map from the heights. The shape methods build a signed distance, a box and an
 * inner size and hand them to Shape, which writes the three layers with one coverage per pixel.
 * Later calls work on what is already there: Grain and Outline read the colour's alpha, so they
 * belong after the shapes they affect. Slopes are worked out only in NormalMap, so cell size and
 * wrapping can be set at any time before Save.
 */
#include "Material.h"

#include "Output.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

const Rgba kFlatNormal{128, 128, 255, 255};

// Height profile across a shape, 0 at the edge to 1 at the top.
float Profile(float depth, float inner, float bevel) {
    // The parabola is steepest at the edge and level where it meets the plateau, so no crease
    // shows there. With a bevel of 8, a depth of 2 gives t = 0.25 and a height of 0.4375.
    if (bevel > 0) {
        float t = std::clamp(depth / bevel, 0.0f, 1.0f);
        return t * (2.0f - t);
    }
    // A quarter circle: halfway in, t = 0.5 gives 0.87. The floor of 1 keeps a zero inner size
    // from dividing by zero.
    float t = std::clamp(depth / std::max(inner, 1.0f), 0.0f, 1.0f);
    return std::sqrt(1.0f - (1.0f - t) * (1.0f - t));
}

} // namespace

// The cell starts as the whole picture, so slopes are cut only at the outer border until
// SetCellSize is called.
Material::Material(int width, int height)
    : mColor(width, height), mHeight(static_cast<size_t>(width) * height, 0.0f),
      mSpecular(width, height, {0, 0, 0, 255}), mCellWidth(width), mCellHeight(height) {}

void Material::Shape(const Sdf& sdf, Box box, float inner, const Paint& paint) {
    int x0 = std::max(0, static_cast<int>(std::floor(box.x0)));
    int y0 = std::max(0, static_cast<int>(std::floor(box.y0)));
    int x1 = std::min(Width(), static_cast<int>(std::ceil(box.x1)));
    int y1 = std::min(Height(), static_cast<int>(std::ceil(box.y1)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Distances are negative inside and taken at the pixel's centre. An edge running
            // through the centre gives half coverage, and the fade spans half a pixel either way.
            float d = sdf(x + 0.5f, y + 0.5f);
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            // A translucent paint changes the height and shine only as much as it shows.
            float cover = coverage * paint.color.a / 255.0f;
            if (cover <= 0) continue;
            mColor.Blend(x, y, paint.color, coverage);
            float h = paint.height * Profile(-d, inner, paint.bevel);
            float& cell = HeightAt(x, y);
            // Over a height of 20, a paint of height 6 at half cover gives 23 when raised and 13
            // when not.
            cell = paint.raised ? cell + h * cover : cell + (h - cell) * cover;
            Rgba s = mSpecular.Get(x, y);
            uint8_t v = static_cast<uint8_t>(std::lround(s.r + (paint.shine - s.r) * cover));
            mSpecular.Set(x, y, {v, v, v, 255});
        }
}

void Material::Rect(float x, float y, float w, float h, const Paint& paint) {
    Shape(RoundRectSdf(x, y, w, h, 0), RectBox(x, y, w, h), std::min(w, h) * 0.5f, paint);
}

void Material::RoundRect(float x, float y, float w, float h, float radius, const Paint& paint) {
    Shape(RoundRectSdf(x, y, w, h, radius), RectBox(x, y, w, h), std::min(w, h) * 0.5f, paint);
}

void Material::Circle(float cx, float cy, float r, const Paint& paint) {
    Shape(CircleSdf(cx, cy, r), CircleBox(cx, cy, r), r, paint);
}

void Material::Ellipse(float cx, float cy, float rx, float ry, const Paint& paint) {
    Shape(EllipseSdf(cx, cy, rx, ry), RectBox(cx - rx, cy - ry, 2 * rx, 2 * ry), std::min(rx, ry), paint);
}

void Material::Polygon(const std::vector<Point>& points, float inner, const Paint& paint) {
    // The caller supplies the inner size. If it exceeds the polygon's real depth, a dome never
    // reaches full height; if it is smaller, the top is flat.
    Shape(PolygonSdf(points), PolygonBox(points), inner, paint);
}

void Material::Line(Point a, Point b, float thickness, const Paint& paint) {
    Shape(SegmentSdf(a, b, thickness * 0.5f), SegmentBox(a, b, thickness * 0.5f), thickness * 0.5f, paint);
}

void Material::Grain(int x, int y, int w, int h, float colorAmount, float heightAmount, int period, uint32_t seed) {
    mColor.Grain(x, y, w, h, colorAmount, period, seed);
    // The noise has `period` cells across the full width, whatever rectangle is grained: 256
    // pixels with a period of 16 makes cells of 16 pixels.
    float cell = static_cast<float>(Width()) / period;
    for (int j = std::max(0, y); j < std::min(Height(), y + h); ++j)
        for (int i = std::max(0, x); i < std::min(Width(), x + w); ++i)
            if (mColor.Get(i, j).a > 0)
                HeightAt(i, j) += (FractalNoise(i / cell, j / cell, period, 3, seed + 101) - 0.5f) * heightAmount;
}

void Material::Outline(Rgba c, float width) {
    // The copy is needed because the outline is drawn in place; comparing alpha before and after
    // is what identifies the rim.
    Image before = mColor;
    mColor.Outline(c, width);
    // The rim is new colour where there was none: keep it flat and matte.
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            if (before.Get(x, y).a == 0 && mColor.Get(x, y).a > 0) mSpecular.Set(x, y, {0, 0, 0, 255});
}

Image Material::NormalMap(float strength) const {
    Image out(Width(), Height(), kFlatNormal);
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) {
            if (mColor.Get(x, y).a == 0) continue;
            // For x = 70 and cells of 64, the cell starts at 64. A last cell cut off by the
            // picture's edge gets a smaller size.
            int cx = x - x % mCellWidth, cy = y - y % mCellHeight;
            int cw = std::min(mCellWidth, Width() - cx), ch = std::min(mCellHeight, Height() - cy);
            auto h = [&](int i, int j) {
                if (mWrap) {
                    // The remainder of a negative number is negative in C++, hence the second
                    // step: in a cell of 256 starting at 0, -1 becomes 255.
                    i = cx + ((i - cx) % cw + cw) % cw;
                    j = cy + ((j - cy) % ch + ch) % ch;
                }
                // Without wrapping, a neighbour beyond the cell repeats the edge pixel, so the
                // slope there is half the one-sided difference.
                i = std::clamp(i, cx, cx + cw - 1);
                j = std::clamp(j, cy, cy + ch - 1);
                return mHeight[static_cast<size_t>(j) * Width() + i];
            };
            float dx = (h(x + 1, y) - h(x - 1, y)) * 0.5f * strength;
            // Image rows run downwards while the sprite's y axis runs up, so the y slope changes sign.
            float dyUp = -(h(x, y + 1) - h(x, y - 1)) * 0.5f * strength;
            // The normal leans away from the rise. Heights of 3 on the left and 5 on the right
            // give dx = 1, encoded as (37, 128, 218) when y is level.
            float nx = -dx, ny = -dyUp, nz = 1.0f;
            float len = std::sqrt(nx * nx + ny * ny + nz * nz);
            auto encode = [](float v) { return static_cast<uint8_t>(std::lround((v * 0.5f + 0.5f) * 255.0f)); };
            out.Set(x, y, {encode(nx / len), encode(ny / len), encode(nz / len), 255});
        }
    return out;
}

void Material::Place(const Material& part, int dx, int dy) {
    for (int y = 0; y < part.Height(); ++y)
        for (int x = 0; x < part.Width(); ++x) {
            if (!mColor.Contains(x + dx, y + dy)) continue;
            // Nothing is blended: transparent pixels of the part also erase what lay beneath.
            // Pixels falling outside this picture are skipped.
            mColor.Set(x + dx, y + dy, part.mColor.Get(x, y));
            mSpecular.Set(x + dx, y + dy, part.mSpecular.Get(x, y));
            HeightAt(x + dx, y + dy) = part.mHeight[static_cast<size_t>(y) * part.Width() + x];
        }
}

void Material::Save(Output& out, const std::string& stem, float normalStrength) const {
    Save(out, stem + ".png", stem + "_n.png", stem + "_s.png", normalStrength);
}

void Material::Save(Output& out, const std::string& colorName, const std::string& normalName,
                    const std::string& specularName, float normalStrength) const {
    mColor.SavePng(out.Texture(colorName));
    NormalMap(normalStrength).SavePng(out.Texture(normalName));
    mSpecular.SavePng(out.Texture(specularName));
}

} // namespace content
