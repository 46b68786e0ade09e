#pragma once

#include "shell/speech.h"

#include <QStringList>

namespace zv::testing {

// Stands in for the speech module while it lives: every Speech made is a
// recorder of what it was asked, and speaks as well as `availability` says.
class RecordingSpeech {
public:
    RecordingSpeech()
    {
        setSpeechFactory([this] { return std::make_unique<Recorder>(*this); });
    }
    ~RecordingSpeech() { setSpeechFactory({}); }

    Speech::Availability availability = Speech::Availability::Ready;
    int made = 0; // Speech objects made
    QStringList said;
    bool speaking = false; // said something and was neither stopped nor destroyed since

private:
    class Recorder : public Speech {
    public:
        explicit Recorder(RecordingSpeech& log)
            : m_log(log)
        {
            ++m_log.made;
        }
        ~Recorder() override { m_log.speaking = false; }
        Availability availability() override { return m_log.availability; }
        void say(const QString& text) override
        {
            m_log.said << text;
            m_log.speaking = true;
        }
        void stop() override { m_log.speaking = false; }

    private:
        RecordingSpeech& m_log;
    };
};

} // namespace zv::testing
