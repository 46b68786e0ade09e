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
// up; a new press, a new sentence or the window's end stops it. Where it cannot
// speak (no sound device, no Hungarian voice) the button is disabled and its
// tooltip says why. The voice is loaded when the button is first offered.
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
    // The sentence is being said; the window decides where the focus goes.
    void listening();

private:
    void listen();
    void showAvailability();

    QPushButton* m_button;
    std::unique_ptr<Speech> m_speech;
    bool m_speechLoaded = false;
    Speech::Availability m_availability = Speech::Availability::NotInstalled;
    QString m_sentence;
};

} // namespace zv
