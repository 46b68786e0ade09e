#pragma once

#include <QFont>
#include <QString>

#include <optional>

class QInputDialog;
class QWidget;

namespace zv {

// The icons of the program's message boxes, numbered as their styles.
enum class MessageIcon { Critical = 16, Exclamation = 48, Information = 64 };

// Every modal box the program shows goes through here, so that tests can
// answer in advance instead of blocking on a box nobody sees.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with a single OK button.
    virtual void message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) = 0;
    // An input box; nothing when it is cancelled.
    virtual std::optional<QString> input(
        QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText)
        = 0;
    // A question with two answers: true for the first, which is also the answer
    // when the box is closed without one (Esc), so make it the safe one.
    virtual bool ask(QWidget* parent, const QString& text, const QString& title, const QString& firstAnswer,
        const QString& secondAnswer)
        = 0;
    // The font chooser; nothing when it is cancelled.
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) = 0;
    // The save dialog; nothing when it is cancelled.
    virtual std::optional<QString> saveFileName(
        QWidget* parent, const QString& title, const QString& suggestedPath, const QString& filter)
        = 0;
};

Dialogs& dialogs();
// Lets the prompt of an input box wrap onto several lines.
void wrapPrompt(QInputDialog& box);
// Replaces the boxes (not owned); nullptr puts the real ones back.
void setDialogs(Dialogs* replacement);

} // namespace zv
