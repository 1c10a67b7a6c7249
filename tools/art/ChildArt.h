#pragma once
// The children beside the exercises: friendly cartoon girls and boys, each
// drawn in twips for the place its window shows it at. The same drawing
// goes to a metafile or, through a painter, to a GIF.
#include "drawing/Shapes.h"

#include <QSize>
#include <vector>

namespace artgen {

using art::ShapeSink;

struct ChildPicture {
    const char* file;  // in the folder Beeld
    QSize size;        // twips
};

// Every child picture, girls first.
const std::vector<ChildPicture>& childPictures();

// Draws the child of `file` (one of childPictures()) in its twips.
void drawChild(ShapeSink& sink, const char* file);

} // namespace artgen
