// The end of a run: the score, the reset of the settings and the link to the failed items.

#include "testmode/testwindow.h"

#include "data/clock.h"
#include "data/recordsource.h"
#include "data/texttable.h"
#include "shell/accessibility.h"
#include "shell/clicklabel.h"
#include "shell/focus.h"
#include "shell/questionpanel.h"
#include "testmode/timeleft.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace zv {

namespace {

constexpr LocalizedText scoreSaid {
    u"%1 of %2, %3 %", u"%1 / %2, %3 %", u"%1 de %2, %3 %", u"%1 sur %2, %3 %"};

} // namespace

// The item on screen counts like any other, and the question source moves on so that the
// next run does not begin on it.
void TestWindow::evaluate()
{
    m_itemTimer->stop();
    try {
        recordAnswer();
        advanceQuestion();
    } catch (const StoreError&) {
        // The score is shown all the same; the item on screen has counted as not right.
    }
    evaluateRun();
}

// The Starting point menu that a random run disabled comes back with the score.
void TestWindow::evaluateRun()
{
    const Phase runPhase = m_phase;
    showPhase(Phase::Evaluated);
    showFocus(m_startButton);
    m_timeLeft->stop();
    for (QLabel* setting : {m_sentenceCountCaption, m_delayCaption, m_chosenDelay, m_chosenSentenceCount})
        setting->hide();

    // The menus keep their check marks, but nothing is set for the next run.
    m_run.delayMs = 0;
    m_run.sentenceCount = 0;
    m_orderedMode = false;
    m_chosenDelay->clear();
    m_chosenSentenceCount->clear();

    // Halves round to the even neighbour: 3 of 8 is 38 %, 1 of 8 is 12 %.
    m_run.scorePercent = std::nearbyint(m_run.correctCount * 100.0 / m_run.itemCount);
    m_fraction->setText(QStringLiteral("%1/%2").arg(m_run.correctCount).arg(m_run.itemCount));
    m_percentage->setText(QStringLiteral("%1%").arg(int(m_run.scorePercent)));
    const QString score
        = localized(scoreSaid).arg(m_run.correctCount).arg(m_run.itemCount).arg(int(m_run.scorePercent));
    m_fraction->setAccessibleName(score);
    announce(this, Topic::Score, score);
    keepTestResult(runPhase);
}

void TestWindow::keepTestResult(Phase runPhase)
{
    const char* mode = runPhase == Phase::Timed ? "timed" : runPhase == Phase::Random ? "random" : "ordered";
    try {
        m_answers.keepTest(m_questions->database().connection(),
            {currentTime(), QString::fromLatin1(mode), m_run.itemCount, m_run.correctCount,
                int(m_run.scorePercent)});
    } catch (const StoreError&) {
        // A test window without its file has nothing to keep the result in.
    }
}

// Once per evaluation: the review opens on top, and the test window steps out of that layer.
// When the review closes, the keyboard is back on Restart.
void TestWindow::openReview()
{
    showPhase(Phase::Reviewing);
    showFocus(m_startButton);
    emit moveRequested(Move::OpenReview);
}

} // namespace zv
