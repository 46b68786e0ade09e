#include "shell/dialogs.h"

#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace zv {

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
        bool ok = false;
        const QString text = QInputDialog::getText(
            parent, title, prompt, QLineEdit::Normal, defaultText, &ok, Qt::WindowStaysOnTopHint);
        return ok ? std::optional<QString>(text) : std::nullopt;
    }

    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override
    {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, initial, parent);
        return ok ? std::optional<QFont>(font) : std::nullopt;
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

void setDialogs(Dialogs* replacement)
{
    current = replacement ? replacement : &screenDialogs;
}

} // namespace zv
