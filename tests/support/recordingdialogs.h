#pragma once

#include "shell/dialogs.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>

namespace zv::testing {

// Stands in for the modal boxes while it lives: records every message and
// answers input and font boxes from queues filled in advance (cancel when empty).
class RecordingDialogs : public Dialogs {
public:
    struct Message {
        QString text;
        QString title;
        MessageIcon icon;
    };

    RecordingDialogs() { setDialogs(this); }
    ~RecordingDialogs() override { setDialogs(nullptr); }

    void message(QWidget*, const QString& text, const QString& title, MessageIcon icon) override
    {
        messages.append({text, title, icon});
    }
    std::optional<QString> input(
        QWidget*, const QString& prompt, const QString& title, const QString&) override
    {
        prompts.append(prompt + " | " + title);
        return take(inputAnswers);
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return take(fontAnswers); }

    QList<Message> messages;
    QStringList prompts;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QFont>> fontAnswers;

private:
    template<class T> static std::optional<T> take(std::deque<std::optional<T>>& queue)
    {
        std::optional<T> answer;
        if (!queue.empty()) {
            answer.swap(queue.front());
            queue.pop_front();
        }
        return answer;
    }
};

} // namespace zv::testing
