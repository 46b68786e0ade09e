// The settings of the next run: the number of sentences, the delay per item and the starting point.

#include "testmode/testwindow.h"

#include "data/recordsource.h"
#include "shell/menus.h"

#include <QAction>
#include <QLabel>

namespace zv {

// Read by Start and by every move on, so a number chosen during a run moves that run's end.
void TestWindow::chooseSentenceCount(int item)
{
    tickOnly(m_parameters->numberItems, std::size_t(item));
    m_run.sentenceCount = ParametersMenu::sentenceCounts[item];
    m_chosenSentenceCount->setText(QString::number(m_run.sentenceCount));
    m_sentenceCountCaption->show();
    m_chosenSentenceCount->show();
}

// Read only by Start: a delay chosen during a run waits for the next one.
void TestWindow::chooseDelay(int item)
{
    tickOnly(m_parameters->delayItems, std::size_t(item));
    const int seconds = ParametersMenu::delaySeconds[item];
    m_run.delayMs = seconds * 1000;
    m_chosenDelay->setText(QString::number(seconds) + " s");
    m_delayCaption->show();
    m_chosenDelay->show();
}

// The question source moves at once, also during a run; the check mark stays on the first item.
void TestWindow::chooseStartingPoint(int item)
{
    m_startCriterion = startCriterion(item);
    findStartingPoint();
    m_orderedMode = true;
}

// test1 read afresh, and in it the first sentence in presentation order past the threshold.
// Without a match, or on a failure, the source stays where it is.
void TestWindow::findStartingPoint()
{
    try {
        m_questions->refresh();
        m_questions->recordset().findFirst(m_startCriterion);
    } catch (const StoreError&) {
    }
}

} // namespace zv
