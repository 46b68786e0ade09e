#pragma once

#include "data/texttable.h"

#include <QFrame>
#include <QString>

class QWidget;

namespace zv {

// How the program presents itself to screen readers. Qt's own interfaces show
// a plain widget as a filler, which readers such as Orca do not treat as a
// window or a group; the interfaces installed here make each window a window
// named by its caption, each GroupingFrame a named grouping, each label
// marked as a link a link with a press action, and decorations invisible.
void installAccessibleInterfaces();

// A control that only decorates (the turtle, a flag beside its language's button) or repeats what
// another one's name says, which screen readers skip. It must be marked before anything asks for
// its accessible interface.
void hideFromReaders(QWidget* control);

// A raised panel that groups controls under its accessible name ("Tasks", "Answer", "Score").
class GroupingFrame : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;
};

// What an announcement is about; the texts of one handler are said in this order.
enum class Topic { Item, Position, Guess, Verdict, Solution, Score, TimeLeft };

// Tells a screen reader `text` once the handler that is running has ended: the
// texts said during one handler are joined and become the accessible
// description of the control that then has the focus in the window of `from`
// (or of the window itself), and the name of a notification that the window
// shows, which readers speak as it appears. A later text on the same topic
// replaces an earlier one, so that a handler that shows an item twice
// announces it once.
void announce(QWidget* from, Topic topic, const QString& text);
// What was said on `topic` is no longer true (a text that has gone from the screen), and is not told.
void withdrawAnnouncement(Topic topic);

// The names of the buttons that move on to the next sentence in order and at random: both
// are captioned "Next", as is the record row's Next beside them.
inline constexpr LocalizedText nextSentenceName {
    u"Next sentence", u"Következő mondat", u"Frase siguiente", u"Phrase suivante"};
inline constexpr LocalizedText nextRandomSentenceName {u"Next random sentence", u"Következő véletlen mondat",
    u"Frase aleatoria siguiente", u"Phrase aléatoire suivante"};

// A sentence as it is read aloud: its gap "..." is the word for a blank in the working language.
QString spokenSentence(const QString& sentence);

} // namespace zv
