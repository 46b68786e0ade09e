#include "shell/appearance.h"

#include <gtest/gtest.h>

using namespace zv;

TEST(Appearance, ColoursAreWrittenBlueGreenRed)
{
    EXPECT_EQ(bgrColor(0x00C0FFFF), QColor(255, 255, 192));
    EXPECT_EQ(bgrColor(0x00808000), QColor(0, 128, 128));
}

TEST(Appearance, AccessKeyCaptionsUnderlineTheMarkedLetters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"&Verbs", "<u>V</u>erbs"},
        {"Nega&ti&on", "Nega<u>t</u>i<u>o</u>n"},
        {"KILÉ&P", "KILÉ<u>P</u>"},
        {"Fish && chips", "Fish &amp; chips"},
        {"<b>&x", "&lt;b&gt;<u>x</u>"},
        {"trailing&", "trailing&amp;"},
    };
    for (const auto& [caption, html] : cases)
        EXPECT_EQ(accessKeyRichText(QString::fromUtf8(caption)), QString::fromUtf8(html)) << caption;
}
