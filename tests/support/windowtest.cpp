#include "support/windowtest.h"

#include "app/application.h"
#include "data/paths.h"
#include "data/runvalues.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

namespace zv::testing {

WindowTest::WindowTest()
{
    registerProgramWindows();
    resetRunValues();
    useQuestions({sampleQuestion(1, 1, "1", "0", 100), sampleQuestion(2, 2, "2", "0", 200),
        sampleQuestion(3, 3, "a", "1", 300)});
}

WindowTest::~WindowTest()
{
    windowRegistry().destroyAll();
    processEvents();
    resetRunValues();
    setAppDirForTesting({});
}

void WindowTest::useQuestions(
    const std::vector<QuestionRecord>& questions, const std::vector<FailedItemRecord>& failedItems)
{
    file = std::make_unique<TestDataFile>(questions, failedItems);
    dbPath = file->path();
    setAppDirForTesting(file->directory());
}

void WindowTest::click(QWidget* parent, const char* buttonName)
{
    auto* button = child<QAbstractButton>(parent, buttonName);
    if (!button)
        return;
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
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

void WindowTest::processEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace zv::testing
