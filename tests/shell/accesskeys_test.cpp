#include "shell/accesskeys.h"

#include <gtest/gtest.h>

using namespace zv;

// A caption's key is the letter after its first single marker; shown without markers, "&&" is one "&".
TEST(AccessKeys, TheKeyAndTheTextWithoutMarkers)
{
    struct Case {
        const char* caption;
        const char* shown;
        char key; // 0: none
    };
    const Case cases[] = {
        {"&Verbs", "Verbs", 'v'},
        {"Nega&ti&on", "Negation", 't'},
        {"KILÉ&P", "KILÉP", 'p'},
        {"Fish && &chips", "Fish & chips", 'c'},
        {"<b>&x", "<b>x", 'x'},
        {"trailing&", "trailing&", 0},
        {"Tasks:", "Tasks:", 0},
    };
    for (const Case& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        EXPECT_EQ(withoutAccessKeys(caption), QString::fromUtf8(c.shown)) << c.caption;
        EXPECT_EQ(accessKey(caption), c.key ? std::optional<QChar>(QChar(c.key)) : std::nullopt) << c.caption;
    }
}
