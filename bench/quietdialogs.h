#pragma once

#include "shell/dialogs.h"

// Stands in for the modal boxes while it lives, so that nothing waits for a
// click: messages are dropped, an input box is answered with `answer`, a
// question with its first answer, the font chooser and the save dialog are cancelled.
class QuietDialogs : public zv::Dialogs {
public:
    QuietDialogs() { zv::setDialogs(this); }
    ~QuietDialogs() override { zv::setDialogs(nullptr); }
    QuietDialogs(const QuietDialogs&) = delete;
    QuietDialogs& operator=(const QuietDialogs&) = delete;

    void message(QWidget*, const QString&, const QString&, zv::MessageIcon) override { }
    std::optional<QString> input(QWidget*, const QString&, const QString&, const QString&) override
    {
        return answer;
    }
    bool ask(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return true;
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }

    QString answer;
};
