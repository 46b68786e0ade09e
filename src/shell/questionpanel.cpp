/*
 * Builds the controls of a multiple-choice question and carries an answer from mouse or keyboard
 * to one stored letter. Clicks on an option's text or tag go through its button, and both these
 * and typed keys end in choose, which stores the letter and emits chosen. showItem stores the
 * item, from which the labels, the accessible names and the verdict are derived. Item, choice,
 * verdict and visibility change independently, so a window moving to the next item has to reset
 * the choice and the verdict itself.
 */
#include "shell/questionpanel.h"

#include "data/records.h"
#include "data/texttable.h"
#include "shell/accessibility.h"
#include "shell/appearance.h"
#include "shell/clicklabel.h"
#include "shell/designlabels.h"
#include "shell/focus.h"
#include "shell/geometry.h"

#include <QButtonGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

namespace zv {

namespace {

const QColor teal(0, 128, 128);
const QColor grey(192, 192, 192);

// Takes 0 to 3 and does not check it: 2 gives C.
QChar letter(int option)
{
    return QChar('A' + option);
}

QString afterBlank(const QString& text)
{
    return " " + text;
}

constexpr LocalizedText answerPanelName {u"Answer", u"Válasz", u"Respuesta", u"Réponse"};
constexpr LocalizedText rightVerdictName {u"Right", u"Helyes", u"Correcto", u"Juste"};
constexpr LocalizedText wrongVerdictName {u"Wrong", u"Hibás", u"Incorrecto", u"Faux"};
constexpr LocalizedText itemOfTotal {
    u"Item %1 of %2: %3", u"%1. mondat, összesen %2: %3", u"Frase %1 de %2: %3", u"Phrase %1 sur %2 : %3"};
constexpr LocalizedText itemAlone {u"Item %1: %2", u"%1. mondat: %2", u"Frase %1: %2", u"Phrase %1 : %2"};

} // namespace

QuestionPanel::QuestionPanel(QWidget* client, Options options)
    : QObject(client)
{
    m_itemNumber = valueLabel(client, "Label22", twipsRect(120, 600, 615, 375), teal, 13.5);
    m_dot = hiddenLabel(client, "Label11", twipsRect(720, 600, 135, 375), ".");
    m_dot->setFont(designFont("MS Sans Serif", 13.5, true));
    m_sentence = textLabel(client, "Label13", twipsRect(840, 600, 8535, 735));

    m_tags = {tagLabel<ClickLabel>(client, "Label1", twipsRect(120, 1680, 375, 375), "A"),
        tagLabel<ClickLabel>(client, "Label2", twipsRect(120, 2160, 375, 375), "B"),
        tagLabel<ClickLabel>(client, "Label3", twipsRect(4800, 1680, 375, 375), "C"),
        tagLabel<ClickLabel>(client, "Label4", twipsRect(4800, 2160, 375, 375), "D")};
    // The place in the array, not the number in the design name, ties a text to its letter: A and
    // B form the left column, C and D the right.
    m_options = {textLabel<ClickLabel>(client, "Label14", twipsRect(600, 1680, 4095, 375)),
        textLabel<ClickLabel>(client, "Label12", twipsRect(600, 2160, 4095, 375)),
        textLabel<ClickLabel>(client, "Label15", twipsRect(5280, 1680, 4215, 375)),
        textLabel<ClickLabel>(client, "Label16", twipsRect(5280, 2160, 4215, 375))};

    m_chosenLetterLabel = hiddenLabel(client, "Label9", twipsRect(6000, 4080, 375, 255));
    showChosenLetter();
    m_solutionLetter = hiddenLabel(client, "Label10", twipsRect(6000, 3240, 375, 255));
    // Must come after m_sentence is built, whose parent it takes as the client area, and before
    // the loop below, which needs the answer buttons.
    buildAnswerPanel(options);
    for (int i = 0; i < int(m_options.size()); ++i)
        for (ClickLabel* label : {m_tags[i], m_options[i]}) {
            label->setBuddy(m_answerButtons[i]);
            connect(label, &ClickLabel::clicked, this, [this, i] { clickOptionButton(i); });
        }
    nameAnswerButtons();
}

// "A: ‹option›" to "D: ‹option›", or the letters alone before the first item.
void QuestionPanel::nameAnswerButtons()
{
    for (int i = 0; i < int(m_answerButtons.size()); ++i) {
        // Reads the stored item, not the text on screen, and an option of blanks alone leaves just
        // the letter.
        const QString option = m_item ? m_item->options[i].trimmed() : QString();
        const QString name
            = option.isEmpty() ? QString(letter(i)) : letter(i) + QStringLiteral(": ") + option;
        m_answerButtons[i]->setAccessibleName(name);
    }
}

// Said once the question is on show: the item number, the total when the window knows it, and
// the sentence with its gap as a word.
void QuestionPanel::announceItem()
{
    if (!m_item || m_sentence->isHidden())
        return;
    const QString sentence = spokenSentence(m_item->sentence);
    const QString number = m_itemNumber->text();
    // The sentence is filled in last, since a "%1" inside it would otherwise be taken for a
    // placeholder by a later arg. The short form passes both texts in one call, which replaces
    // them in a single pass.
    announce(m_sentence, Topic::Item,
        m_itemTotal ? localized(itemOfTotal).arg(number).arg(*m_itemTotal).arg(sentence)
                    : localized(itemAlone).arg(number, sentence));
}

// Exactly what the learner's click on the option button does, so a button that cannot be
// clicked (the answer panel not yet shown) ignores the text too.
void QuestionPanel::clickOptionButton(int option)
{
    QRadioButton* button = m_answerButtons[option];
    if (button->isVisible())
        button->click();
}

void QuestionPanel::buildAnswerPanel(Options options)
{
    m_answerPanel = new GroupingFrame(m_sentence->parentWidget());
    m_answerPanel->setObjectName("Frame3D1");
    m_answerPanel->setGeometry(twipsRect(3480, 3360, 2415, 1350));
    paintRaisedPanel(m_answerPanel);
    m_answerPanel->hide();

    // A QButtonGroup is exclusive by default: checking one button unchecks the rest, but the
    // checked one cannot simply be unchecked.
    m_answerGroup = new QButtonGroup(this);
    const auto option = [this](const char* name, int left, int top) {
        QRadioButton* button = designOptionButton(m_answerPanel, name, twipsRect(left, top, 375, 375));
        m_answerGroup->addButton(button);
        return button;
    };
    const bool fromTwo = options == Options::TwoToFive;
    m_answerButtons = {option(fromTwo ? "Option3D2" : "Option3D1", 600, 240),
        option(fromTwo ? "Option3D3" : "Option3D2", 600, 720),
        option(fromTwo ? "Option3D4" : "Option3D3", 1920, 240),
        option(fromTwo ? "Option3D5" : "Option3D4", 1920, 720)};
    // Belongs to the same group, so checking this hidden button is what takes the mark off the
    // four visible ones.
    m_clearingOption = option(fromTwo ? "Option3D1" : "Option3D5", 1080, 720);
    m_clearingOption->hide();
    // clicked is not emitted by setChecked, so choose and clearChoice can set the buttons without
    // coming back here.
    for (int i = 0; i < int(m_answerButtons.size()); ++i)
        connect(m_answerButtons[i], &QRadioButton::clicked, this, [this, i] { choose(i); });

    // Each tag labels its button, so that a reader takes it as the button's label and not as a text of its
    // own.
    const auto tag = [this](const char* name, int left, int top, int option) {
        auto* label = new QLabel(QString(letter(option)), m_answerPanel);
        label->setBuddy(m_answerButtons[option]);
        label->setObjectName(name);
        label->setGeometry(twipsRect(left, top, 360, 375));
        label->setFont(designFont("MS Sans Serif", 13.5, true));
        paintLabel(label, grey, Qt::black, false);
    };
    tag("Label5", 240, 240, 0);
    tag("Label6", 240, 720, 1);
    tag("Label7", 1560, 240, 2);
    tag("Label8", 1560, 720, 3);
}

// Must be called before showVerdict or hideVerdict, as both label pointers are null until then.
// The two fields may share one place because showVerdict shows just one of them.
void QuestionPanel::addVerdict(const char* rightName, const char* wrongName, const QRect& place)
{
    QWidget* client = m_sentence->parentWidget();
    m_rightVerdict = hiddenLabel(client, rightName, place);
    paintLabel(m_rightVerdict, QColor(0, 255, 0), Qt::black, true);
    m_wrongVerdict = hiddenLabel(client, wrongName, place);
    paintLabel(m_wrongVerdict, QColor(255, 0, 0), Qt::black, true);
}

void QuestionPanel::showItem(const ShownItem& item, Texts texts)
{
    m_item = item;
    m_texts = texts;
    // m_item was set just above, so the optional holds a value here.
    const ShownItem shown = *itemAsShown();
    m_sentence->setText(shown.sentence);
    for (std::size_t i = 0; i < m_options.size(); ++i)
        m_options[i]->setText(shown.options[i]);
    m_solutionLetter->setText(shown.solutionLetter);
    nameAnswerButtons();
    announceItem();
}

std::optional<ShownItem> QuestionPanel::itemAsShown() const
{
    // Works on a copy, so the stored item keeps its texts without the blank. The solution letter
    // gets no blank either.
    std::optional<ShownItem> shown = m_item;
    if (shown && m_texts == Texts::AfterBlank) {
        shown->sentence = afterBlank(shown->sentence);
        for (QString& option : shown->options)
            option = afterBlank(option);
    }
    return shown;
}

void QuestionPanel::setItemNumber(int number)
{
    m_itemNumber->setText(QString::number(number));
    announceItem();
}

void QuestionPanel::setItemTotal(std::optional<int> total)
{
    // Announces nothing by itself, so a total set after the item is heard only from the next
    // announcement on.
    m_itemTotal = total;
}

void QuestionPanel::setQuestionVisible(bool visible)
{
    for (QLabel* label : {m_itemNumber, m_dot, m_sentence})
        label->setVisible(visible);
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        m_tags[i]->setVisible(visible);
        m_options[i]->setVisible(visible);
    }
    // Comes after the labels are shown, because announceItem stays silent while the sentence is
    // hidden.
    if (visible)
        announceItem();
    else
        withdrawAnnouncement(Topic::Item);
}

void QuestionPanel::setAnswerPanelVisible(bool visible)
{
    m_answerPanel->setAccessibleName(localized(answerPanelName));
    m_answerPanel->setVisible(visible);
}

// Expects 0 to 3. After a click the button is already checked, while for a typed key this call
// checks it. Choosing the same option again emits chosen again.
void QuestionPanel::choose(int option)
{
    m_answerButtons[option]->setChecked(true);
    m_chosenLetter = letter(option);
    showChosenLetter();
    // Emitted last, so that a slot reading chosenLetter or answerIsRight finds the new choice.
    emit chosen(option);
}

void QuestionPanel::showFocusOnAnswer()
{
    // The letter is turned back into an index: C minus A gives 2, the third button.
    showFocus(m_answerButtons[m_chosenLetter ? m_chosenLetter->unicode() - 'A' : 0]);
}

// Emits no signal, so a window that reacts to chosen is not told that the choice is gone.
void QuestionPanel::clearChoice()
{
    m_clearingOption->setChecked(true);
    m_chosenLetter.reset();
    showChosenLetter();
}

// No choice shows as the letter that an item left unanswered is recorded with.
void QuestionPanel::showChosenLetter()
{
    m_chosenLetterLabel->setText(failedItemLetter(m_chosenLetter));
}

void QuestionPanel::previewKey(const QKeyEvent* event)
{
    // Typed lower-case a to d only; with Alt the letter is an access key, not typed.
    if (event->modifiers() & Qt::AltModifier)
        return;
    // Before the answer panel is on show there is nothing to answer.
    if (m_answerPanel->isHidden())
        return;
    const QString text = event->text();
    // A typed c gives 2 and so chooses C. This calls choose directly, without the visibility check
    // of clickOptionButton, which is why the hidden panel is ruled out above.
    if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'd')
        choose(text[0].unicode() - 'a');
}

bool QuestionPanel::answerIsRight() const
{
    // The whole string must match, so a stored solution of "c" or " C" does not equal the choice
    // C. Without an item the result is false.
    return m_chosenLetter && m_item && QString(*m_chosenLetter) == m_item->solutionLetter;
}

void QuestionPanel::showVerdict()
{
    // An unanswered item counts as wrong here, so the red field shows for it too.
    const bool right = answerIsRight();
    m_rightVerdict->setAccessibleName(localized(rightVerdictName));
    m_wrongVerdict->setAccessibleName(localized(wrongVerdictName));
    m_rightVerdict->setVisible(right);
    m_wrongVerdict->setVisible(!right);
    announce(m_sentence, Topic::Verdict, localized(right ? rightVerdictName : wrongVerdictName));
}

void QuestionPanel::hideVerdict()
{
    m_rightVerdict->hide();
    m_wrongVerdict->hide();
}

} // namespace zv
