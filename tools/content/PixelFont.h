#pragma once
// A small blocky font for the few words painted into pictures (the controls screen's key caps and
// captions): capitals, digits and a little punctuation, 5 x 7 cells drawn as square blocks.
#include <string>

#include "Image.h"

namespace content {

// Paints text with its top-left corner at (x, y), each cell `block` pixels square, one empty column
// between letters. Characters the font lacks are left blank.
void PaintText(Image& image, const std::string& text, float x, float y, float block, Rgba c);
// The width in pixels PaintText takes for text.
float TextWidth(const std::string& text, float block);

}  // namespace content
