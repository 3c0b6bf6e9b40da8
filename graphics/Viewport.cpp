/*
 * Composes the matrix column by column; the origin moves along the rotated, scaled axes.
 */
#include "graphics/Viewport.h"

Mat3 Viewport::GetMatrix() const {
    Mat3 m;
    m[0] = m[0] * mSize.x;
    m[1] = m[1] * mSize.y;
    m = RotateMatrix3(m, mRotation);
    m[2] = m[0] * mOrigin.x + m[1] * mOrigin.y + m[2];
    return m;
}
