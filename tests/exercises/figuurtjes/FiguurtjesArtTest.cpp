// The sixteen figures: drawn at the size asked, transparent round their
// shape, filling a good part of their square, and no two alike.
#include "exercises/figuurtjes/FiguurtjesArt.h"

#include <gtest/gtest.h>

namespace {

// The share of the square that the figure covers.
double bedekt(const QImage& beeld)
{
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            n += qAlpha(beeld.pixel(x, y)) > 128;
    return double(n) / (beeld.width() * beeld.height());
}

TEST(FiguurtjesArt, SixteenDistinctFiguresAtTheirSize)
{
    for (int pixels : {25, 32}) {
        std::vector<QImage> beelden;
        for (int k = 0; k < art::aantalFiguurtjes; ++k) {
            const QImage beeld = art::figuurtje(k, pixels);
            EXPECT_EQ(beeld.size(), QSize(pixels, pixels)) << k;
            EXPECT_EQ(qAlpha(beeld.pixel(0, 0)), 0) << k;
            EXPECT_EQ(qAlpha(beeld.pixel(pixels - 1, 0)), 0) << k;
            const double deel = bedekt(beeld);
            EXPECT_GT(deel, 0.3) << k;
            EXPECT_LT(deel, 0.95) << k;
            for (const QImage& eerder : beelden)
                EXPECT_NE(beeld, eerder) << k;
            beelden.push_back(beeld);
        }
    }
}

} // namespace
