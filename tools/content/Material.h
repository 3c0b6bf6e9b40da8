#pragma once
// A lit picture painted in three layers at once: the colour, a height field (from which the normal
// map is derived) and the shininess (the specular map). Each shape states all three through a Paint,
// so a prop's bumps and highlights always line up with what it shows.
#include "Image.h"

#include <string>
#include <vector>

namespace content {

class Output;

struct Paint {
    Rgba color;
    // Height in pixels above the picture plane reached inside the shape.
    float height = 0;
    // Width in pixels of the rising edge; 0 rounds the shape into a dome over its whole inner size.
    float bevel = 0;
    // Specular strength, 0 (matte) to 255 (mirror-bright highlights).
    uint8_t shine = 0;
    // Adds the height to what lies beneath (rivets, studs) instead of replacing it.
    bool raised = false;
};

class Material {
public:
    Material(int width, int height);

    int Width() const { return mColor.Width(); }
    int Height() const { return mColor.Height(); }

    // `inner` is the largest distance from the edge inside the shape (a circle's radius, half a
    // rectangle's smaller side): a dome reaches its full height there.
    void Shape(const Sdf& sdf, Box box, float inner, const Paint& paint);
    void Rect(float x, float y, float w, float h, const Paint& paint);
    void RoundRect(float x, float y, float w, float h, float radius, const Paint& paint);
    void Circle(float cx, float cy, float r, const Paint& paint);
    void Ellipse(float cx, float cy, float rx, float ry, const Paint& paint);
    void Polygon(const std::vector<Point>& points, float inner, const Paint& paint);
    // A line of the given thickness with round ends.
    void Line(Point a, Point b, float thickness, const Paint& paint);
    // Colour grain plus matching height bumps on the covered pixels of a rectangle.
    void Grain(int x, int y, int w, int h, float colorAmount, float heightAmount, int period, uint32_t seed);
    // A dark rim around the opaque pixels, flat and matte.
    void Outline(Rgba c, float width);
    // Copies all three layers of `part` with its top-left corner at (dx, dy), replacing what was there.
    // Painting a cell on its own and placing it keeps every shape inside its cell.
    void Place(const Material& part, int dx, int dy);

    // Slopes are measured within cells of this size (frames of a sheet, tiles of a set), so that a
    // cell's edge does not lean towards its neighbour.
    void SetCellSize(int width, int height) {
        mCellWidth = width;
        mCellHeight = height;
    }

    // Slopes wrap round the cell's edges instead: for pictures that tile.
    void SetWrapping(bool wrap) { mWrap = wrap; }

    Image& Color() { return mColor; }
    const Image& Color() const { return mColor; }
    // Tangent-space normal map: red along x (right), green along y (up, as the engine draws the image),
    // blue towards the viewer. `strength` scales the slopes.
    Image NormalMap(float strength = 1.0f) const;
    const Image& Specular() const { return mSpecular; }

    // Writes <stem>.png, <stem>_n.png and <stem>_s.png into the textures folder.
    void Save(Output& out, const std::string& stem, float normalStrength = 1.0f) const;
    void Save(Output& out, const std::string& colorName, const std::string& normalName,
              const std::string& specularName, float normalStrength = 1.0f) const;

private:
    float& HeightAt(int x, int y) { return mHeight[static_cast<size_t>(y) * Width() + x]; }

    Image mColor;
    std::vector<float> mHeight;
    Image mSpecular;
    int mCellWidth;
    int mCellHeight;
    bool mWrap = false;
};

} // namespace content
