#pragma once

#include "shell/speech.h"
#include "speech/audiooutput.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>

namespace zv {

// The Hungarian voice played on an audio output. A sentence is synthesised in a
// thread of its own, and each piece of its samples is played on the window's
// thread as soon as it is made, so the window goes on while it speaks.
class Speaker : public Speech {
public:
    explicit Speaker(std::unique_ptr<AudioOutput> output);
    ~Speaker() override;

    Availability availability() override;
    void say(const QString& text) override;
    void stop() override;

private:
    void play(int sentence, const QByteArray& samples);

    std::unique_ptr<AudioOutput> m_output;
    // Receives the pieces on the thread that made the Speaker; pieces still on their way
    // when it goes are dropped with it.
    QObject m_receiver;
    std::thread m_synthesis;
    std::atomic<bool> m_stopping = false;
    int m_sentence = 0; // counts the sentences said, so that a stopped one's pieces are dropped
};

} // namespace zv
