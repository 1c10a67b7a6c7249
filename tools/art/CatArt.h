#pragma once
// The cat beside the rows of exercise 5: a friendly tabby, sitting, that
// swishes its tail and blinks. Drawn opaque on the window's light orange at
// the size its picture shows, 153 x 204.
#include <QImage>
#include <vector>

namespace artgen {

enum class Eyes { Open, Half, Closed };

// `tail` from 0 (lying low to the right) to 1 (raised high).
QImage drawCat(double tail, Eyes eyes);

struct CatFrame {
    QImage picture;
    int delayCs;
};
// One round of the animation, in order.
std::vector<CatFrame> catFrames();

} // namespace artgen
