/*
 * Turns clicks on four buttons into steps through a record set that the caller supplies. A click
 * runs take, which asks the optional check first, fetches the rows afresh, leaves the moving to
 * the end rule and then signals the outcome. The button array, the captions and Step share one
 * order, so a single index serves all three.
 */
#include "shell/recordbrowser.h"

#include "data/recordset.h"
#include "data/storeerror.h"
#include "data/texttable.h"
#include "shell/focus.h"

#include <QPushButton>

namespace zv {

namespace {

// Apart from the Next buttons of the windows that move on to the next sentence.
constexpr std::array<LocalizedText, 4> buttonNames {{
    {u"First record", u"Első rekord", u"Primer registro", u"Premier enregistrement"},
    {u"Previous record", u"Előző rekord", u"Registro anterior", u"Enregistrement précédent"},
    {u"Next record", u"Következő rekord", u"Registro siguiente", u"Enregistrement suivant"},
    {u"Last record", u"Utolsó rekord", u"Último registro", u"Dernier enregistrement"},
}};

} // namespace

RecordBrowser::RecordBrowser(QWidget* client, const Buttons& buttons, Rows rows, EndRule endRule)
    : QObject(client)
    , m_rows(std::move(rows))
    , m_endRule(std::move(endRule))
{
    const std::array<ButtonDesign, 4> designs {buttons.first, buttons.previous, buttons.next, buttons.last};
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = designButton(client, designs[i].name, designs[i].place);
        m_buttons[i]->hide();
        // The index becomes the step, so designs above must keep the order of the enum: index 2 is
        // buttons.next and Step::Next.
        const Step step = Step(i);
        connect(m_buttons[i], &QPushButton::clicked, this, [this, step] { take(step); });
    }
}

void RecordBrowser::setVisible(bool visible)
{
    for (QPushButton* button : m_buttons)
        button->setVisible(visible);
}

void RecordBrowser::localize()
{
    // "&First", "&Previous", "Ne&xt", "&Last"
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        // Texts 7 to 10 in button order: i = 2 takes text 9 for Next.
        m_buttons[i]->setText(uiText(7 + int(i)));
        m_buttons[i]->setAccessibleName(localized(buttonNames[i]));
    }
}

void RecordBrowser::take(Step step)
{
    if (m_beforeStep && !m_beforeStep())
        return;
    bool fromRecord = false;
    bool taken = false;
    try {
        RecordSet& rows = m_rows();
        // Read before the rule runs, because the step itself can change the answer.
        fromRecord = rows.hasCurrentRow();
        taken = m_endRule(step, rows);
    } catch (const StoreError&) {
        // Quietly: what the rule did before the failure stands, and the window follows no move.
    }
    if (taken)
        emit moved(step, fromRecord);
    emit stepEnded(step);
}

bool stopAtEnds(RecordBrowser::Step step, RecordSet& rows)
{
    using Step = RecordBrowser::Step;
    if (step == Step::First || step == Step::Previous) {
        // Standing on the first record is not yet bof, so Previous still moves from there and the
        // one after it is refused.
        if (rows.bof())
            return false;
        step == Step::First ? rows.moveFirst() : rows.movePrevious();
    } else {
        if (rows.eof())
            return false;
        step == Step::Last ? rows.moveLast() : rows.moveNext();
    }
    return true;
}

} // namespace zv
