/*
 * Drives the windows with the maintainerMode run value off and on, and checks from where the
 * editor can be reached. The first test relies on the value being off at its start and finds the
 * entries hidden or disabled. The second walks from the main window to the editor and back to it
 * through two task windows. Run values are set before the first window is shown.
 */
#include "data/runvalues.h"
#include "support/windowtest.h"

#include <QRadioButton>

namespace zv::testing {
namespace {

// The run value that --maintain sets: with it the editor can be reached, without it never.
class MaintainerModeTest : public WindowTest { };

TEST_F(MaintainerModeTest, TheLearnersProgramNeverLeadsToTheEditor)
{
    splashDone = 1;
    Window* main = windowRegistry().show(windows::mainform);
    EXPECT_FALSE(child<QRadioButton>(main, "database")->isVisible());
    for (const char* task : {windows::spgyak, windows::sptest})
        EXPECT_FALSE(child<QAction>(windowRegistry().show(task), "mnuDatabase")->isEnabled()) << task;
}

TEST_F(MaintainerModeTest, TheMaintainersProgramReachesTheEditorFromTheMainWindowAndTheTasksMenus)
{
    maintainerMode = true;
    splashDone = 1;
    Window* main = windowRegistry().show(windows::mainform);
    auto* database = child<QRadioButton>(main, "database");
    ASSERT_TRUE(database->isVisible());
    database->setChecked(true);
    click(main, "ok");
    processEvents();
    EXPECT_EQ(window(windows::mainform), nullptr);
    ASSERT_NE(window(windows::form1), nullptr);
    EXPECT_FALSE(child<QAction>(window(windows::form1), "mnuDatabase")->isEnabled())
        << "the editor's own entry stays disabled";

    // Each round starts from the editor and must end there, because the second round opens its
    // task from the editor window that the first one brought back.
    for (const auto& [item, task] :
        {std::pair {"mnuPractice", windows::spgyak}, {"mnuTest", windows::sptest}}) {
        triggerMenu(window(windows::form1), item);
        processEvents();
        triggerMenu(window(task), "mnuDatabase");
        processEvents();
        EXPECT_EQ(window(task), nullptr) << task;
        ASSERT_NE(window(windows::form1), nullptr) << task;
        EXPECT_TRUE(window(windows::form1)->isVisible()) << task;
    }
}

} // namespace
} // namespace zv::testing
