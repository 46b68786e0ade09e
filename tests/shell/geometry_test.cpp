/*
 * Compares the geometry helpers with values worked out from the primary screen of the machine the
 * tests run on, so no pixel count is tied to one resolution.
 */
#include "shell/geometry.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

using namespace zv;

TEST(Geometry, TwipsFollowTheLogicalResolution)
{
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    EXPECT_EQ(twips(1440), qRound(dpi));
    EXPECT_EQ(twipsRect(0, 1440, 2880, 720), QRect(0, qRound(dpi), qRound(2 * dpi), qRound(dpi / 2)));
}

TEST(Geometry, CentringIsNotClampedAndTopmostKeepsThePlace)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget big;
    // The window is 200 wider and 100 higher than the screen, so centring leaves half of each
    // excess, 100 and 50, beyond the left and top edges.
    big.setGeometry(0, 0, screen.width() + 200, screen.height() + 100);
    centerOnScreen(&big);
    EXPECT_EQ(big.pos(), QPoint(screen.left() - 100, screen.top() - 50));

    QWidget window;
    window.resize(300, 200);
    centerOnScreen(&window);
    window.show();
    const QRect before = window.geometry();
    makeTopmost(&window);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), before);
    makeNotTopmost(&window);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.geometry(), before);
}
