/*
 * Shows modal boxes with Qt's dialog classes and keeps the one pointer through which callers reach
 * them. dialogs() returns whatever that pointer holds, at first the on-screen implementation, and
 * setDialogs() swaps it. Each call blocks until its box is closed; a cancelled box comes back as
 * nullopt, or as the first answer for a question.
 */
#include "shell/dialogs.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace zv {

void wrapPrompt(QInputDialog& box)
{
    // A long prompt wraps at a box of a usual width instead of stretching the box across the screen.
    if (auto* label = box.findChild<QLabel*>()) {
        label->setWordWrap(true);
        // A wrapping label can shrink to a narrow column, so the minimum keeps its lines at least
        // 420 pixels wide.
        label->setMinimumWidth(420);
    }
}

namespace {

class ScreenDialogs : public Dialogs {
public:
    void message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override
    {
        QMessageBox box(iconOf(icon), title, text, QMessageBox::Ok, parent);
        box.setObjectName("messageBox");
        // The program's own windows stay on top; the box must not hide behind them.
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    }

    std::optional<QString> input(
        QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText) override
    {
        QInputDialog box(parent, Qt::WindowStaysOnTopHint);
        box.setObjectName("inputBox");
        box.setWindowTitle(title);
        box.setLabelText(prompt);
        box.setTextValue(defaultText);
        // Looks the label up among the box's children, so it runs after the prompt has been set.
        wrapPrompt(box);
        // An empty text confirmed with OK is still a value; only a cancelled box gives nullopt.
        return box.exec() == QDialog::Accepted ? std::optional<QString>(box.textValue()) : std::nullopt;
    }

    bool ask(QWidget* parent, const QString& text, const QString& title, const QString& firstAnswer,
        const QString& secondAnswer) override
    {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
        box.setObjectName("questionBox");
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        QPushButton* first = box.addButton(firstAnswer, QMessageBox::AcceptRole);
        QPushButton* second = box.addButton(secondAnswer, QMessageBox::DestructiveRole);
        box.setDefaultButton(first);
        box.setEscapeButton(first);
        box.exec();
        // Compared with the second button, so that closing the box in another way counts as the
        // first answer.
        return box.clickedButton() != second;
    }

    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override
    {
        bool ok = false;
        // On cancel getFont hands back the initial font, so only `ok` tells a cancelled chooser
        // from an unchanged choice.
        const QFont font = QFontDialog::getFont(&ok, initial, parent);
        return ok ? std::optional<QFont>(font) : std::nullopt;
    }

    std::optional<QString> saveFileName(
        QWidget* parent, const QString& title, const QString& suggestedPath, const QString& filter) override
    {
        // Qt reports a cancelled dialog as an empty path.
        const QString path = QFileDialog::getSaveFileName(parent, title, suggestedPath, filter);
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }

private:
    static QMessageBox::Icon iconOf(MessageIcon icon)
    {
        switch (icon) {
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            break;
        }
        // Information reaches this return through its break, as does a value that matches no case.
        return QMessageBox::Information;
    }
};

ScreenDialogs screenDialogs;
Dialogs* current = &screenDialogs;

} // namespace

Dialogs& dialogs()
{
    return *current;
}

// Only the pointer is kept, so a replacement must live until another call takes its place.
void setDialogs(Dialogs* replacement)
{
    current = replacement ? replacement : &screenDialogs;
}

} // namespace zv
