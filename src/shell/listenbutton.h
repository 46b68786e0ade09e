#pragma once

#include "shell/speech.h"

#include <QObject>
#include <QString>

#include <memory>

class QPushButton;
class QRect;
class QWidget;

namespace zv {

// The Listen button of the practice and review windows: once the learner has
// answered or asked for the solution, it says the solved sentence in
// Hungarian, whatever the working language. Speaking never holds the window
// up; a new press, a new sentence or the window's end stops it. The voice is
// loaded on the first press, so a session that never listens carries nothing
// of speech; where it cannot speak (no sound device, no Hungarian voice) that
// press disables the button and shows why in its tooltip, until the button
// is hidden.
class ListenButton : public QObject {
    Q_OBJECT

public:
    ListenButton(QWidget* client, const char* name, const QRect& place);

    void localize();
    // A new item: what it says once pressed. Stops speaking; nothing is offered yet.
    void setSentence(const QString& solvedSentence);
    // The learner has answered or asked for the solution.
    void offer();
    // Hidden, and silent, until the next offer.
    void withdraw();

    QPushButton* button() const { return m_button; }

signals:
    // A press was dealt with (the sentence is being said, or the button now says why it
    // cannot be); the window decides where the focus goes.
    void pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listen();
    void loadSpeech();
    void showAvailability();

    QPushButton* m_button;
    std::unique_ptr<Speech> m_speech;
    bool m_speechLoaded = false;
    Speech::Availability m_availability = Speech::Availability::NotInstalled;
    QString m_sentence;
};

} // namespace zv
