/*
 * Checks what a screen reader is told about the windows: roles, names, hidden pictures and links
 * that can be pressed. The windows are opened through the window registry and their controls asked
 * for their accessible interfaces. Two helpers gather the names that break a rule, so a test
 * passes when the list is empty and otherwise prints the culprits.
 */
#include "data/runvalues.h"
#include "support/accessibletext.h"
#include "support/windowtest.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>

namespace zv::testing {
namespace {

class AccessibilityTest : public WindowTest {
protected:
    Window* openMainWindow()
    {
        splashDone = 1;
        return windowRegistry().show(windows::mainform);
    }

    // The names in the accessible tree below `window` that show an access-key marker or the
    // underline markup of one, with the design name of each control.
    static QStringList namesWithAccessKeyMarkers(QWidget* window)
    {
        QStringList found;
        collectMarkers(QAccessible::queryAccessibleInterface(window), found);
        return found;
    }

    // The names that more than one button of `window` carries (the never shown option that
    // clears an answer panel has none).
    static QStringList sharedButtonNames(QWidget* window)
    {
        QStringList names;
        // Finds buttons at any depth, hidden ones included, and leaves out those without a name,
        // which would otherwise count as sharing an empty one.
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (const QString name = accessibleText(button); !name.isEmpty())
                names << name;
        QStringList shared;
        // Each repeated name is listed once: A, B, A gives just A.
        for (const QString& name : std::as_const(names))
            if (names.count(name) > 1 && !shared.contains(name))
                shared << name;
        return shared;
    }

private:
    // Walks the tree depth first and adds the object name and the accessible name of each offender
    // to found. A null interface, which child() may return, ends that branch.
    static void collectMarkers(QAccessibleInterface* iface, QStringList& found)
    {
        if (!iface)
            return;
        const QString name = iface->text(QAccessible::Name);
        // The table's "Nega&ti&on" keeps its second marker in the menu item's name: Qt's menu items
        // strip one marker only.
        const bool doubleMarked = iface->object()->objectName() == "mnuTopicItem(18)";
        // The exception covers the & alone, so underline markup is reported for that item as well.
        // For other objects any & counts, even one meant to be seen as a character.
        if ((name.contains('&') && !doubleMarked) || name.contains("<u>"))
            found << iface->object()->objectName() + ": " + name;
        for (int i = 0; i < iface->childCount(); ++i)
            collectMarkers(iface->child(i), found);
    }
};

TEST_F(AccessibilityTest, TheMainWindowIsAWindowWithItsTasksAsANamedGroup)
{
    for (const auto& [base, name] :
        {std::pair {englishBase, "Tasks"}, std::pair {hungarianBase, "Feladatok"}}) {
        SCOPED_TRACE(base);
        // The old window goes before the language changes, so that the main window is built anew
        // with the new texts.
        windowRegistry().destroyAll();
        processEvents();
        langBase = base;
        Window* main = openMainWindow();
        EXPECT_EQ(accessibleRole(main), QAccessible::Window);
        EXPECT_EQ(accessibleText(main), main->windowTitle());
        auto* tasks = child<QFrame>(main, "Frame3D1");
        EXPECT_EQ(accessibleRole(tasks), QAccessible::Grouping);
        EXPECT_EQ(accessibleText(tasks), name);
    }
}

// The labels to click are links that a reader can press, named by their text.
TEST_F(AccessibilityTest, TheReshuffleLabelIsALinkThatReshuffles)
{
    Window* main = openMainWindow();
    auto* change = child<QLabel>(main, "change");
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(change);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name),
        "If you want to change the order of the sentences, click here and wait.");
    // The press acts at once, and the same interface then reads the label's new text as its name.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(link->text(QAccessible::Name), "The order of the sentences has been changed.");
}

TEST_F(AccessibilityTest, DecorativePicturesAreHiddenAndTheInformationPictureIsALink)
{
    Window* language = windowRegistry().show(windows::lang);
    for (const char* name : {"Image1", "Image(0)", "Image(5)"}) {
        SCOPED_TRACE(name);
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(child<QLabel>(language, name));
        // The invisible state makes screen readers pass over a picture that is there for the eye
        // only.
        EXPECT_TRUE(picture->state().invisible);
    }

    Window* about = windowRegistry().show(windows::sobre);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(child<QLabel>(about, "Image1"))->state().invisible);
    QAccessibleInterface* information = QAccessible::queryAccessibleInterface(child<QLabel>(about, "Image2"));
    EXPECT_EQ(information->role(), QAccessible::Link);
    EXPECT_FALSE(information->text(QAccessible::Name).isEmpty());
}

TEST_F(AccessibilityTest, NoAccessibleNameShowsAnAccessKeyMarker)
{
    // This also sets splashDone to 1, so that windows::sobre in the list opens as the about box.
    Window* main = openMainWindow();
    EXPECT_EQ(namesWithAccessKeyMarkers(main), QStringList());
    for (const char* name :
        {windows::lang, windows::sobre, windows::form3, windows::spgyak, windows::sptest, windows::hibatst}) {
        SCOPED_TRACE(name);
        Window* window = windowRegistry().show(name);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(namesWithAccessKeyMarkers(window), QStringList());
    }
}

TEST_F(AccessibilityTest, NoTwoButtonsOfAWindowShareAName)
{
    openMainWindow();
    for (const char* name : {windows::mainform, windows::lang, windows::spgyak, windows::sptest,
             windows::hibatst, windows::form1}) {
        SCOPED_TRACE(name);
        Window* window = windowRegistry().show(name);
        ASSERT_NE(window, nullptr);
        // Joined into one string so that a failure prints the shared names.
        EXPECT_EQ(sharedButtonNames(window).join(" | ").toStdString(), "");
    }
}

} // namespace
} // namespace zv::testing
