/*
 * Checks how colours are decoded from one number, how the contrast of two colours is measured, and
 * whether white or black text is picked for a background.
 */
#include "shell/appearance.h"

#include <gtest/gtest.h>

using namespace zv;

TEST(Appearance, ColoursAreWrittenBlueGreenRed)
{
    // After the leading 00 come blue C0 (192), green FF (255) and red FF (255).
    EXPECT_EQ(bgrColor(0x00C0FFFF), QColor(255, 255, 192));
    EXPECT_EQ(bgrColor(0x00808000), QColor(0, 128, 128));
}

// The contrast ratio as readers need it; the test window's brown was 2.7:1 under black.
TEST(Appearance, ContrastPicksTheTextThatReads)
{
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(bgrColor(0x00004080), Qt::black), 2.65, 0.01);
    // Contrast with black times contrast with white is 21, so 2.65 here leaves about 7.9 for
    // white.
    EXPECT_EQ(readableTextOn(bgrColor(0x00004080)), QColor(Qt::white)) << "the test window's brown";
    EXPECT_EQ(readableTextOn(QColor(0, 128, 128)), QColor(Qt::white)) << "the editor's teal";
    EXPECT_EQ(readableTextOn(QColor(0, 192, 192)), QColor(Qt::black)) << "the practice window's cyan";
    EXPECT_EQ(readableTextOn(bgrColor(0x00808080)), QColor(Qt::black)) << "the main window's grey";
}
