// A pass over the failed items: Start, the counting Next, the end of the pass and the browsing bar.

#include "testmode/reviewwindow.h"

#include "data/datafilecheck.h"
#include "data/recordsource.h"
#include "data/texttable.h"
#include "shell/focus.h"
#include "shell/positiondisplay.h"
#include "shell/questionpanel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace zv {

namespace {

constexpr LocalizedText noFailedItemsText {
    u"There are no failed items to review.",
    u"Nincs átnézendő hibás válasz.",
    u"No hay respuestas erróneas que revisar.",
    u"Il n'y a pas d'erreurs à revoir.",
};

} // namespace

// Shows the first failed item, counted afresh so that items recorded since the
// window opened are in.
void ReviewWindow::start()
{
    showPhase(Phase::Reviewing);
    m_question->clearChoice();
    try {
        m_failedItems->refresh();
        RecordSet& rows = m_failedItems->recordset();
        m_pass = ReviewPass {failedItemRows(rows)};
        // No failed item: there is no row to show, nor a position of one.
        if (m_pass->failedItems.items.empty()) {
            showMessage(localized(noFailedItemsText), MessageIcon::Information);
            showPhase(Phase::Ready);
            return;
        }
        moveToFirstItem(rows);
    } catch (const StoreError& error) {
        // A data file that cannot be used is named, as at the load, and the review stays
        // ready; any other failure ends Start quietly.
        if (isDataFileError(error)) {
            showMessage(dataFileErrorText(error), MessageIcon::Critical);
            showPhase(Phase::Ready);
        }
        return;
    }
    const int itemCount = int(m_pass->failedItems.items.size());
    m_pass->itemNumber = 1;
    m_question->setItemTotal(itemCount);
    m_question->setItemNumber(m_pass->itemNumber);
    m_position->setSize(itemCount);
    m_position->setVisible(true);
    showReviewPosition();
}

// The next failed item, counted; after the last one the pass is over.
void ReviewWindow::nextItem()
{
    try {
        RecordSet& rows = m_failedItems->recordset();
        if (!rows.eof())
            rows.moveNext();
        if (!rows.eof()) {
            m_question->clearChoice();
            ++m_pass->itemNumber;
            m_question->setItemNumber(m_pass->itemNumber);
            hideSolutionAndVerdict();
            showReviewPosition();
            return;
        }
    } catch (const StoreError&) {
        return;
    }
    endPass();
}

void ReviewWindow::endPass()
{
    showMessage(uiText(84), MessageIcon::Information);
    m_startButton->setText(uiText(3));
    showPhase(Phase::Ready);
}

// The failed items count from 1, after the placeholder when there is one.
void ReviewWindow::showReviewPosition()
{
    const int position = m_failedItems->recordset().absolutePosition();
    m_position->setPosition(position - m_pass->failedItems.firstPosition + 1);
}

void ReviewWindow::moveToFirstItem(RecordSet& rows) const
{
    rows.moveFirst();
    if (m_pass->failedItems.firstPosition == 1)
        rows.moveNext();
}

// With no failed item there is nothing to browse.
bool ReviewWindow::stepWithinFailedItems(RecordBrowser::Step step, RecordSet& rows) const
{
    if (!m_pass || m_pass->failedItems.items.empty())
        return false;
    switch (step) {
    case RecordBrowser::Step::First:
        moveToFirstItem(rows);
        return true;
    case RecordBrowser::Step::Previous:
        // Never back onto the placeholder, nor before the first failed item.
        if (!rows.eof() && rows.absolutePosition() <= m_pass->failedItems.firstPosition)
            return false;
        rows.movePrevious();
        return true;
    case RecordBrowser::Step::Next:
        if (rows.eof() || rows.absolutePosition() >= rows.recordCount() - 1)
            return false;
        rows.moveNext();
        return true;
    case RecordBrowser::Step::Last:
        rows.moveLast();
        return true;
    }
    return false;
}

// The solution stays as it is: if it is on show, it is now the new row's.
void ReviewWindow::followBrowsing()
{
    m_question->hideVerdict();
    m_question->clearChoice();
    focusNextButton();
    showReviewPosition();
}

} // namespace zv
