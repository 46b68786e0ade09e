/*
 * Gives window tests a known program state and lets them act on windows through the mouse and key
 * events Qt would deliver to a learner's windows. The constructor registers the windows and writes
 * a data file before a test shows anything; the destructor takes the windows down before it resets
 * language, run values and directory. Look-ups go through child(), which reports a missing control
 * as a test failure and returns null.
 */
#include "support/windowtest.h"

#include "app/application.h"
#include "data/paths.h"
#include "data/runvalues.h"
#include "shell/workinglanguage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMetaMethod>
#include <QTest>
#include <QTimer>

namespace zv::testing {

// The members are built before this body runs, so message boxes are already being recorded while
// the windows are registered and the first data file is written.
WindowTest::WindowTest(const char* windowUnderTest)
    : m_windowUnderTest(windowUnderTest)
{
    registerProgramWindows();
    resetRunValues();
    useQuestions({sampleQuestion(1, 1, "1", "0", 100), sampleQuestion(2, 2, "2", "0", 200),
        sampleQuestion(3, 3, "a", "1", 300)});
}

// The members outlive this body: a message raised while the windows are destroyed is still
// recorded, and the data file is still there for them.
WindowTest::~WindowTest()
{
    windowRegistry().destroyAll();
    processEvents();
    // Qt's own texts back to English too.
    setWorkingLanguage(englishBase);
    resetRunValues();
    setAppDirForTesting({});
}

void WindowTest::useQuestions(
    const std::vector<QuestionRecord>& questions, const std::vector<FailedItemRecord>& failedItems)
{
    // The new file is complete before the old one is released; dbPath and the directory then have
    // to follow it.
    file = std::make_unique<TestDataFile>(questions, failedItems);
    dbPath = file->path();
    setAppDirForTesting(file->directory());
}

bool WindowTest::visible(const char* name) const
{
    auto* control = child<QWidget>(windowUnderTest(), name);
    return control && control->isVisible();
}

QStringList WindowTest::visibleControls() const
{
    QStringList names;
    for (QWidget* control : child<QWidget>(windowUnderTest(), "clientArea")->findChildren<QWidget*>())
        if (control->isVisible())
            names << control->objectName();
    names.sort();
    return names;
}

QStringList WindowTest::tickedItems(const char* menuName) const
{
    const QList<QAction*> actions = menuName ? child<QMenu>(windowUnderTest(), menuName)->actions()
                                             : windowUnderTest()->findChildren<QAction*>();
    QStringList names;
    for (QAction* action : actions)
        if (action->isChecked())
            names << action->objectName();
    // One menu's items keep the menu's order. Those of the whole window are sorted, so a test need
    // not know the order in which they were created.
    if (!menuName)
        names.sort();
    return names;
}

QString WindowTest::focusName() const
{
    QWidget* focused = windowUnderTest()->focusWidget();
    return focused ? focused->objectName() : QString();
}

QStringList WindowTest::tabCycle(QWidget* window)
{
    QWidget* first = window->focusWidget();
    QStringList names;
    if (!first)
        return names;
    // With A focused and Tab leading to B, C and back to A, the result is A, B, C. The limit of 50
    // ends a cycle that never returns to the first control.
    for (QWidget* focused = first; names.size() < 50;) {
        names << focused->objectName();
        pressKey(window, Qt::Key_Tab);
        focused = window->focusWidget();
        if (!focused || focused == first)
            break;
    }
    return names;
}

QStringList WindowTest::messageTexts() const
{
    QStringList texts;
    for (const RecordingDialogs::Message& message : dialogs.messages)
        texts << message.text;
    return texts;
}

void WindowTest::type(char character)
{
    QWidget* target = windowUnderTest()->focusWidget() ? windowUnderTest()->focusWidget() : windowUnderTest();
    const bool capital = character >= 'A' && character <= 'Z';
    QTest::keyClick(target, character, capital ? Qt::ShiftModifier : Qt::NoModifier);
}

void WindowTest::fireTimer(QWidget* window, const char* timerName)
{
    auto* timer = child<QTimer>(window, timerName);
    if (!timer)
        return;
    ASSERT_TRUE(timer->isActive()) << timerName << " is not running";
    // What the event loop does when the interval is over: the tick, then the timer runs on.
    QMetaMethod::fromSignal(&QTimer::timeout).invoke(timer, Qt::DirectConnection);
}

void WindowTest::click(QWidget* parent, const char* buttonName)
{
    auto* button = child<QAbstractButton>(parent, buttonName);
    if (!button)
        return;
    // These checks do not stop the helper: the click is still sent, and the test goes on with the
    // failure noted.
    EXPECT_TRUE(button->isVisible()) << buttonName << " is hidden";
    EXPECT_TRUE(button->isEnabled()) << buttonName << " is disabled";
    QTest::mouseClick(button, Qt::LeftButton);
}

void WindowTest::triggerMenu(QWidget* parent, const char* actionName)
{
    auto* action = child<QAction>(parent, actionName);
    if (!action)
        return;
    EXPECT_TRUE(action->isEnabled()) << actionName << " is disabled";
    action->trigger();
}

void WindowTest::pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // A window remembers its focus widget even while it is inactive, so keys arrive without the
    // window being activated.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

QString WindowTest::menuOpenedByAccessKey(QWidget* window, Qt::Key key)
{
    pressKey(window, key, Qt::AltModifier);
    const QWidget* menu = QApplication::activePopupWidget();
    return menu ? menu->objectName() : QString();
}

void WindowTest::pressEnterWhereTheKeyboardIs(QWidget* window)
{
    if (QWidget* menu = QApplication::activePopupWidget())
        QTest::keyClick(menu, Qt::Key_Return);
    else
        pressKey(window, Qt::Key_Return);
}

void WindowTest::closeMenus(QWidget* window)
{
    // Esc goes to the innermost open menu, so nested menus take one round per level.
    while (QWidget* menu = QApplication::activePopupWidget())
        QTest::keyClick(menu, Qt::Key_Escape);
    // The menu bar keeps the keyboard until one more Esc.
    if (auto* bar = qobject_cast<QMenuBar*>(window->focusWidget()))
        QTest::keyClick(bar, Qt::Key_Escape);
}

void WindowTest::processEvents()
{
    // A plain processEvents() leaves deleteLater() requests pending outside an event loop, so they
    // are sent explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace zv::testing
