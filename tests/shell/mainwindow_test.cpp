/*
 * Exercises the main window: its captions and check marks in both working languages, the way from
 * a task option to its window, the end of the program, and the reshuffle behind the "change"
 * label. Tests set langBase or pick a language in the menu, act by mouse or key, and then ask the
 * registry which windows are left. Expected captions come from uiText(), which follows the working
 * language, so one helper serves both languages. The failure cases of the reshuffle run as a
 * parameterised suite that damages or empties the data file and reads the recorded message.
 */
#include "data/reshuffle.h"
#include "data/runvalues.h"
#include "data/sqlite.h"
#include "data/texttable.h"
#include "support/windowtest.h"

#include <QFile>
#include <QFontDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <numeric>
#include <set>

namespace zv::testing {
namespace {

// The English text of the label after a reshuffle. Tests that compare with it without setting
// langBase count on the run starting in English.
constexpr char completionText[] = "The order of the sentences has been changed.";

// A caption as the learner sees it, whatever kind of control carries it.
// Clicks an option where a learner does: on its round indicator.
void selectOption(QRadioButton* option)
{
    // A radio button takes clicks only in the area its style allows, which can be narrower than
    // the widget. The default click of QTest goes to the centre and could miss it; 8 pixels from
    // the left at half height is on the indicator.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

// Tries one kind after another because Qt keeps the text under a different getter in each. Push
// buttons and options share the QAbstractButton branch. A null pointer fails every cast too and
// ends in the last line, so a missing control shows up as a wrong caption and not as a crash.
QString captionOf(QObject* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* menu = qobject_cast<QMenu*>(control))
        return menu->title();
    if (auto* action = qobject_cast<QAction*>(control))
        return action->text();
    return "(not a control)";
}

class MainWindowTest : public WindowTest {
protected:
    // The returned pointer is good only until the window is unloaded. After OK, EXIT or a close
    // the tests look the window up again by name.
    Window* openMainWindow()
    {
        splashDone = 1;
        return windowRegistry().show(windows::mainform);
    }

    std::vector<bool> checkMarks(Window* main) const
    {
        // Position i holds the mark of worklang(i): 0 is English, 1 is Hungarian, and 2 and 3 are
        // the items that stay disabled.
        std::vector<bool> marks;
        for (int i = 0; i < 4; ++i)
            marks.push_back(child<QAction>(main, QStringLiteral("worklang(%1)").arg(i).toLatin1().constData())
                                ->isChecked());
        return marks;
    }

    void expectCaptionsOfTheWorkingLanguage(Window* main) const
    {
        // The numbers are offsets into the text table for the current working language. Call this
        // after the language has changed, or both sides are read for the wrong one.
        const std::pair<const char*, int> controls[] = {{"practice", 31}, {"test", 32}, {"database", 33},
            {"ok", 0}, {"Exi", 1}, {"mnuhelp", 25}, {"mnuworklang", 28}, {"mnuhow", 29}, {"mnuabout", 30}};
        for (const auto& [name, offset] : controls)
            EXPECT_EQ(captionOf(child<QObject>(main, name)), uiText(offset)) << name;
        const std::pair<const char*, int> labels[] = {{"activities", 60}, {"change", 74}};
        for (const auto& [name, offset] : labels)
            EXPECT_EQ(captionOf(child<QLabel>(main, name)), uiText(offset)) << name;
        EXPECT_EQ(main->windowTitle(), "ZELVANO HUNGARIAN");
    }

    QString changeCaption(Window* main) const { return child<QLabel>(main, "change")->text(); }
};

TEST_F(MainWindowTest, OpensWithTheCaptionsAndCheckMarkOfTheWorkingLanguage)
{
    for (int base : {englishBase, hungarianBase}) {
        langBase = base;
        Window* main = openMainWindow();
        expectCaptionsOfTheWorkingLanguage(main);
        EXPECT_EQ(
            checkMarks(main), (std::vector<bool> {base == englishBase, base == hungarianBase, false, false}));
        EXPECT_TRUE(child<QRadioButton>(main, "practice")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(main, "database")->isHidden());
        EXPECT_EQ(captionOf(child<QAction>(main, "worklang(3)")), QString::fromUtf16(u"E&spańol"));
        EXPECT_FALSE(child<QAction>(main, "worklang(2)")->isEnabled());
        EXPECT_FALSE(child<QAction>(main, "worklang(3)")->isEnabled());
        // Unloaded so that the next round loads the window anew with the other language instead of
        // finding this one.
        windowRegistry().unload(windows::mainform);
    }
}

TEST_F(MainWindowTest, SwitchingTheWorkingLanguageRecaptionsAtOnceAndMovesTheCheckMark)
{
    Window* main = openMainWindow();
    triggerMenu(main, "worklang(1)");
    EXPECT_EQ(langBase, hungarianBase);
    // The one caption compared with a literal text: the helper takes its expectations from
    // uiText() and would not notice if that gave the wrong language.
    EXPECT_EQ(child<QPushButton>(main, "Exi")->text(), QString::fromUtf16(u"KILÉ&P"));
    expectCaptionsOfTheWorkingLanguage(main);
    EXPECT_EQ(checkMarks(main), (std::vector<bool> {false, true, false, false}));

    // Triggering a checkable action outside an exclusive group flips its mark, so choosing the
    // current language again could clear it. The mark has to stay.
    triggerMenu(main, "worklang(1)");
    EXPECT_EQ(checkMarks(main), (std::vector<bool> {false, true, false, false}))
        << "choosing it again keeps it";

    triggerMenu(main, "worklang(0)");
    EXPECT_EQ(langBase, englishBase);
    expectCaptionsOfTheWorkingLanguage(main);
    EXPECT_EQ(checkMarks(main), (std::vector<bool> {true, false, false, false}));
}

TEST_F(MainWindowTest, OkOpensTheChosenTaskAndUnloadsTheMainWindow)
{
    const std::pair<const char*, const char*> cases[]
        = {{"practice", windows::spgyak}, {"test", windows::sptest}};
    for (const auto& [option, task] : cases) {
        Window* main = openMainWindow();
        selectOption(child<QRadioButton>(main, option));
        click(main, "ok");
        EXPECT_EQ(window(windows::mainform), nullptr) << option;
        ASSERT_NE(window(task), nullptr) << option;
        EXPECT_TRUE(window(task)->isVisible()) << option;
        // The main window went away with OK, but the task window is still loaded and has to go
        // before the next option is tried.
        windowRegistry().unload(task);
        processEvents();
    }
}

TEST_F(MainWindowTest, EnterPressesOkUnlessAnotherButtonHasTheFocus)
{
    Window* main = openMainWindow();
    pressKey(main, Qt::Key_Return);
    EXPECT_NE(window(windows::spgyak), nullptr) << "practice is selected at every load";
    EXPECT_EQ(window(windows::mainform), nullptr);
    // Without this the second half would find the practice window of the first half still loaded,
    // and its last check would fail.
    windowRegistry().unload(windows::spgyak);

    main = openMainWindow();
    child<QPushButton>(main, "Exi")->setFocus();
    pressKey(main, Qt::Key_Return);
    EXPECT_EQ(window(windows::mainform), nullptr);
    EXPECT_EQ(window(windows::spgyak), nullptr) << "Enter on EXIT ends the program";
}

// Enter where the keyboard is after each action: on a task option it means OK.
TEST_F(MainWindowTest, EnterOnATaskOptionPressesOk)
{
    const std::pair<const char*, const char*> cases[]
        = {{"practice", windows::spgyak}, {"test", windows::sptest}};
    for (const auto& [option, task] : cases) {
        SCOPED_TRACE(option);
        Window* main = openMainWindow();
        selectOption(child<QRadioButton>(main, option));
        // Checked first because the test is about Enter on the option itself; with the focus
        // elsewhere a pass would prove nothing.
        ASSERT_EQ(main->focusWidget(), child<QRadioButton>(main, option));
        pressKey(main, Qt::Key_Return);
        processEvents();
        EXPECT_EQ(window(windows::mainform), nullptr);
        EXPECT_NE(window(task), nullptr);
        windowRegistry().destroyAll();
        processEvents();
    }
}

// The button texts of Qt's standard boxes, as a box of that kind shows them now.
QStringList standardButtonTexts()
{
    // New boxes are made at every call, so they take the translation in force now. QInputDialog
    // builds its buttons only when shown, hence show() without waiting for an answer. The texts
    // come in a fixed order that the expected lists follow: font title, OK, Cancel, Yes, No.
    QInputDialog input;
    input.show();
    QMessageBox question(QMessageBox::Question, "?", "?", QMessageBox::Yes | QMessageBox::No);
    question.show();
    QFontDialog font;
    QStringList texts {font.windowTitle()};
    for (const QWidget* box : std::initializer_list<const QWidget*> {&input, &question})
        for (const QPushButton* button : box->findChildren<QPushButton*>())
            texts << button->text();
    return texts;
}

// Qt's own boxes (the input box's Cancel, the font chooser, every standard button) speak the
// working language from the moment it is chosen, at start and in the Help menu.
TEST_F(MainWindowTest, QtsOwnBoxesSpeakTheWorkingLanguage)
{
    // Without the Hungarian catalogue of Qt the boxes stay English whatever the program does, so
    // the test is skipped, not failed.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_hu.qm"))
        GTEST_SKIP() << "Qt's translations (qt6-translations-l10n, which ./scripts/run installs) are missing";
    const QStringList english {"Select Font", "OK", "Cancel", "&Yes", "&No"};
    const QStringList hungarian
        = QString::fromUtf8("Betűkészlet kiválasztása|OK|Mégse|&Igen|&Nem").split('|');

    click(windowRegistry().show(windows::lang), "Command6");
    EXPECT_EQ(standardButtonTexts(), hungarian) << "Magyar in the language window";
    windowRegistry().destroyAll();
    processEvents();

    // The language is Hungarian from the first half, so the menu is tried in both directions: to
    // English and back.
    Window* main = openMainWindow();
    triggerMenu(main, "worklang(0)");
    EXPECT_EQ(standardButtonTexts(), english);
    triggerMenu(main, "worklang(1)");
    EXPECT_EQ(standardButtonTexts(), hungarian);
}

TEST_F(MainWindowTest, ATaskThatReturnsFindsAFreshMainWindow)
{
    Window* main = openMainWindow();
    selectOption(child<QRadioButton>(main, "test"));
    click(main, "ok");
    click(window(windows::sptest), "Command6");
    processEvents();
    // The earlier pointer belongs to the window that OK unloaded, so the new one must be fetched.
    // That "practice" is checked, though "test" was chosen before, shows that it was loaded
    // afresh.
    main = window(windows::mainform);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(child<QRadioButton>(main, "practice")->isChecked());
    EXPECT_EQ(window(windows::sptest), nullptr);
}

// Records whether its unload handling ran.
class ProbeWindow : public Window {
public:
    // The flag belongs to the caller and must outlive the window, which writes through the pointer
    // when it is unloaded.
    explicit ProbeWindow(bool* unloaded)
        : Window("probe")
        , m_unloaded(unloaded)
    {
    }

protected:
    void unloadHandling() override { *m_unloaded = true; }

private:
    bool* m_unloaded;
};

TEST_F(MainWindowTest, ExitAndACloseRequestEndTheProgramWithoutUnloadHandling)
{
    for (bool byButton : {true, false}) {
        bool unloaded = false;
        // Registered in each round because the factory holds a reference to the flag of that
        // round, which ends with the loop body.
        windowRegistry().registerWindow("probe", [&unloaded] { return new ProbeWindow(&unloaded); });
        windowRegistry().show("probe");
        Window* main = openMainWindow();
        if (byButton)
            click(main, "Exi");
        else
            main->close();
        EXPECT_EQ(window(windows::mainform), nullptr);
        EXPECT_EQ(window("probe"), nullptr);
        // The probe window is gone as well, yet its flag is still false: ending the program
        // destroys the windows without the unload step that a single window goes through.
        EXPECT_FALSE(unloaded) << (byButton ? "EXIT" : "close request");
        processEvents();
    }
}

// Notes the pointer at every draw of the reshuffle.
class CursorWatchingRandom : public ScriptedRandom {
public:
    using ScriptedRandom::ScriptedRandom;
    float next() override
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        // One draw without the wait cursor turns the flag false for good. With no draw at all it
        // would stay true, so the test checks the number of draws as well.
        hourglassAtEveryDraw = hourglassAtEveryDraw && cursor && cursor->shape() == Qt::WaitCursor;
        return ScriptedRandom::next();
    }
    bool hourglassAtEveryDraw = true;
};

TEST_F(MainWindowTest, TheChangeLabelReshufflesAndSaysSoInTheWorkingLanguage)
{
    useQuestions(questionsWithOrderKeys({1, 2, 3, 4}));
    CursorWatchingRandom random({0.9f, 0.1f, 0.5f, 0.3f});
    const std::pair<int, QString> languages[] = {{englishBase, completionText},
        {hungarianBase, QString::fromUtf16(u"A mondatok sorrendje megváltozott az adatbázisban.")}};
    for (const auto& [base, said] : languages) {
        langBase = base;
        Window* main = openMainWindow();
        QTest::mouseClick(child<QLabel>(main, "change"), Qt::LeftButton);
        EXPECT_EQ(changeCaption(main), said) << "working language " << base;
        windowRegistry().unload(windows::mainform);
    }
    // Four sentences, one draw for each, and one reshuffle per language: 4 * 2 = 8.
    EXPECT_EQ(random.draws, 8);
    EXPECT_TRUE(random.hourglassAtEveryDraw);
    // The wait cursor has to be taken off again, or it would stay over the whole application.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    const std::vector<int> keys = orderKeysIn(dbPath);
    // A set drops duplicates, so a size of 4 means that the four sentences still have four
    // different keys.
    EXPECT_EQ(std::set<int>(keys.begin(), keys.end()).size(), 4u);
}

TEST_F(MainWindowTest, AnotherLanguageChoicePutsTheOfferBackOnTheChangeLabel)
{
    Window* main = openMainWindow();
    QTest::mouseClick(child<QLabel>(main, "change"), Qt::LeftButton);
    ASSERT_EQ(changeCaption(main), completionText);
    QTest::mouseClick(child<QLabel>(main, "change"), Qt::LeftButton);
    EXPECT_EQ(changeCaption(main), completionText) << "the label stays clickable";
    triggerMenu(main, "worklang(1)");
    EXPECT_EQ(changeCaption(main), uiText(74));
}

std::vector<QuestionRecord> threeSentences()
{
    return questionsWithOrderKeys({10, 20, 30});
}

std::vector<QuestionRecord> noSentences()
{
    return {};
}

std::vector<QuestionRecord> moreSentencesThanKeys()
{
    // One sentence more than highestOrderKey, which the reshuffle has to refuse. The keys are
    // distinct and run upwards from -100.
    std::vector<int> keys(highestOrderKey + 1);
    std::iota(keys.begin(), keys.end(), -100);
    return questionsWithOrderKeys(keys);
}

struct FailureCase {
    const char* what;
    // A function and not the records themselves, so the sentences are built when the case runs.
    std::vector<QuestionRecord> (*questions)();
    bool fileMissing;
    const char* changeAfterOpening; // SQL run on the file once the main window is open, or null
    // Offset of the expected message in the text table, read in Hungarian because the test sets
    // that language.
    int textOffset;
    MessageIcon icon;
};

// GoogleTest finds this by its name and prints the case with it; otherwise it would show the raw
// bytes of the struct.
void PrintTo(const FailureCase& failure, std::ostream* out)
{
    *out << failure.what;
}

class ReshuffleFailure : public MainWindowTest, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(ReshuffleFailure, GivesAMessageInTheWorkingLanguageAndChangesNothing)
{
    const FailureCase& failure = GetParam();
    langBase = hungarianBase;
    useQuestions(failure.questions());
    // Read before the file may be removed, and before anything has a chance to change it.
    const std::vector<int> keysBefore = orderKeysIn(dbPath);
    if (failure.fileMissing)
        QFile::remove(dbPath);

    Window* main = openMainWindow();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "the main window opens quietly";
    // Done only now so that the window opens on a sound file and the failure first appears at the
    // reshuffle.
    if (failure.changeAfterOpening)
        execute(openConnection(dbPath), failure.changeAfterOpening);
    QTest::mouseClick(child<QLabel>(main, "change"), Qt::LeftButton);

    ASSERT_EQ(dialogs.messages.size(), 1);
    const RecordingDialogs::Message& message = dialogs.messages[0];
    // Texts that name the file begin before it.
    EXPECT_TRUE(message.text.startsWith(uiText(failure.textOffset).section("%1", 0, 0)))
        << message.text.toStdString();
    EXPECT_EQ(message.title, "ZELVANO HUNGARIAN");
    EXPECT_EQ(message.icon, failure.icon);
    // The label still makes its offer, as a failed reshuffle must not claim to be done.
    EXPECT_EQ(changeCaption(main), uiText(74));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The keys are compared in the other three cases: EmptyTable, WriteRefused and
    // TooManySentences.
    if (failure.fileMissing || failure.textOffset == 98)
        EXPECT_TRUE(message.text.contains(dbPath)) << "the message names the file";
    else
        EXPECT_EQ(orderKeysIn(dbPath), keysBefore);
}

// The trigger in WriteRefused aborts only the update of the sentence with sorszam 3. Other rows
// may have been written by then, so unchanged keys mean that the whole reshuffle was undone. The
// first field of each case becomes part of the test name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReshuffleFailure,
    ::testing::Values(FailureCase {"EmptyTable", noSentences, false, nullptr, 93, MessageIcon::Exclamation},
        FailureCase {"MissingFile", threeSentences, true, nullptr, 94, MessageIcon::Critical},
        FailureCase {"WriteRefused", threeSentences, false,
            "CREATE TRIGGER refuse BEFORE UPDATE ON test1 WHEN NEW.sorszam = 3 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END",
            95, MessageIcon::Critical},
        FailureCase {"NotADataFile", threeSentences, false, "ALTER TABLE test1 DROP COLUMN mondat", 98,
            MessageIcon::Critical},
        FailureCase {
            "TooManySentences", moreSentencesThanKeys, false, nullptr, 96, MessageIcon::Exclamation}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace zv::testing
