#pragma once

#include "shell/dialogs.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>

namespace zv::testing {

// Stands in for the modal boxes while it lives: records every message and
// answers input, question, font and save boxes from queues filled in advance (cancel,
// or a question's first answer, when empty).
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
        QWidget*, const QString& prompt, const QString& title, const QString& defaultText) override
    {
        prompts.append(prompt + " | " + title);
        inputDefaults.append(defaultText);
        return take(inputAnswers);
    }
    bool ask(QWidget*, const QString& text, const QString& title, const QString& firstAnswer,
        const QString&) override
    {
        questions.append({text, title, MessageIcon::Exclamation});
        firstAnswers.append(firstAnswer);
        return take(questionAnswers).value_or(true);
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return take(fontAnswers); }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return take(saveAnswers);
    }

    QList<Message> messages;
    QStringList prompts;
    QStringList inputDefaults;
    std::deque<std::optional<QString>> inputAnswers;
    QList<Message> questions;
    QStringList firstAnswers; // of each question: the answer of Enter and Esc
    std::deque<std::optional<bool>> questionAnswers; // true: the first answer
    std::deque<std::optional<QFont>> fontAnswers;
    std::deque<std::optional<QString>> saveAnswers;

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
