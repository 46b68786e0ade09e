#include "data/runvalues.h"
#include "shell/windowflow.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <vector>

using namespace zv;

namespace {

// Stands in for a window of the program and notes in a shared log what the flow does to it.
class FlowProbe : public Window {
public:
    FlowProbe(const char* name, QStringList* log)
        : Window(name)
        , m_log(log)
    {
    }

protected:
    void load() override { note("load"); }
    void unloadHandling() override
    {
        note("unload");
        m_unloaded = true;
    }
    void showEvent(QShowEvent* event) override
    {
        note("shown");
        Window::showEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        // The hide that destroys the window is part of its unload.
        if (!m_unloaded)
            note("hidden");
        Window::hideEvent(event);
    }

private:
    void note(const char* what) { *m_log << objectName() + ' ' + what; }

    QStringList* m_log;
    bool m_unloaded = false;
};

struct FlowCase {
    const char* asker;
    Move move;
    std::vector<const char*> openBefore; // besides the asker
    const char* steps; // as the log notes them, in order
};

class WindowFlowTest : public ::testing::Test {
protected:
    WindowFlowTest()
    {
        for (const char* name : {windows::lang, windows::hatter, windows::sobre, windows::mainform,
                 windows::form3, windows::spgyak, windows::sptest, windows::hibatst, windows::form1})
            registry.registerWindow(name, [this, name] { return new FlowProbe(name, &log); });
        registry.onCreate([this](Window& window) { flow.follow(window); });
    }
    ~WindowFlowTest() override
    {
        destroyAll();
        splashDone = 0;
    }

    void destroyAll()
    {
        registry.destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    WindowRegistry registry;
    WindowFlow flow {registry};
    QStringList log;
};

// The other windows' tests see where each move ends; these show the order of its steps, and the
// moves that those tests do not reach.
TEST_F(WindowFlowTest, EachMoveShowsHidesAndUnloadsInItsOrder)
{
    // However the test window is left, the review goes with it.
    const FlowCase cases[] = {
        {windows::spgyak, Move::ToTest, {}, "Sptest load, Sptest shown, Spgyak unload"},
        {windows::form1, Move::ToTest, {}, "Sptest load, Sptest shown, Form1 unload"},
        {windows::mainform, Move::ToTest, {}, "Sptest load, Sptest shown, Mainform unload"},
        {windows::sptest, Move::ToEditor, {windows::hibatst},
            "Form1 load, Form1 shown, Hibatst unload, Sptest unload"},
        {windows::sptest, Move::ToPractice, {windows::hibatst},
            "Spgyak load, Spgyak shown, Hibatst unload, Sptest unload"},
        {windows::sptest, Move::ToMainWindow, {windows::hibatst},
            "Mainform load, Mainform shown, Hibatst unload, Sptest unload"},
        {windows::sptest, Move::ToMainWindow, {}, "Mainform load, Mainform shown, Sptest unload"},
        {windows::sobre, Move::CloseSplash, {}, "Mainform load, Mainform shown, sobre unload"},
    };
    for (const FlowCase& c : cases) {
        for (const char* name : c.openBefore)
            registry.show(name);
        Window* asker = registry.show(c.asker);
        log.clear();

        emit asker->moveRequested(c.move);

        EXPECT_EQ(log.join(", ").toStdString(), c.steps) << c.asker << " asking for move " << int(c.move);
        EXPECT_EQ(registry.find(c.asker), nullptr) << c.asker;
        destroyAll();
    }
    EXPECT_EQ(splashDone, 1) << "the splash's hand-over ends splash mode";
}

} // namespace
