#pragma once

#include "shell/speech.h"

#include <QStringList>

#include <memory>

namespace zv::testing {

// Stands in for the speech module while it lives: every Speech made is a
// recorder of what it was asked, and speaks as well as `availability` says.
// A window may outlive it; its recorders then record nothing.
class RecordingSpeech {
public:
    RecordingSpeech()
    {
        setSpeechFactory([this] { return std::make_unique<Recorder>(this, m_alive); });
    }
    ~RecordingSpeech()
    {
        *m_alive = false;
        setSpeechFactory({});
    }

    Speech::Availability availability = Speech::Availability::Ready;
    int made = 0; // Speech objects made
    QStringList said;
    bool speaking = false; // said something and was neither stopped nor destroyed since

private:
    class Recorder : public Speech {
    public:
        Recorder(RecordingSpeech* log, std::shared_ptr<bool> logAlive)
            : m_log(log)
            , m_logAlive(std::move(logAlive))
        {
            ++m_log->made;
        }
        ~Recorder() override
        {
            if (*m_logAlive)
                m_log->speaking = false;
        }
        Availability availability() override { return m_log->availability; }
        void say(const QString& text) override
        {
            m_log->said << text;
            m_log->speaking = true;
        }
        void stop() override
        {
            if (*m_logAlive)
                m_log->speaking = false;
        }

    private:
        RecordingSpeech* m_log;
        std::shared_ptr<bool> m_logAlive;
    };

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zv::testing
