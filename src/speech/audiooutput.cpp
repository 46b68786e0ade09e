/*
 * Plays pushed samples on the default output. They gather in a byte buffer, and feed moves as much
 * into the sink as it has room for, at once from play and then from a timer until the buffer is
 * empty. A sound must be begun before its samples are played, and beginning one drops whatever was
 * still waiting.
 */
#include "speech/audiooutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

namespace zv {

namespace {

// Samples are pushed to the sink as it has room for them; what waits is fed in on a short timer.
class SoundDevice : public AudioOutput {
public:
    SoundDevice()
        : m_device(QMediaDevices::defaultAudioOutput())
    {
        m_feedTimer.setInterval(20);
        QObject::connect(&m_feedTimer, &QTimer::timeout, &m_feedTimer, [this] { feed(); });
    }

    bool hasDevice() const override { return !m_device.isNull(); }

    void begin(int sampleRate) override
    {
        stop();
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        m_sink = std::make_unique<QAudioSink>(m_device, format);
        m_input = m_sink->start();
    }

    void play(const QByteArray& samples) override
    {
        m_waiting += samples;
        feed();
    }

    void stop() override
    {
        m_feedTimer.stop();
        m_waiting.clear();
        // The device belongs to the sink, so the pointer is cleared before the sink is destroyed.
        m_input = nullptr;
        if (m_sink)
            m_sink->stop();
        m_sink.reset();
    }

private:
    void feed()
    {
        // Samples that come with no sound open are dropped rather than kept waiting.
        if (!m_input) {
            m_waiting.clear();
            return;
        }
        // With 3000 bytes waiting and room for 1000, at most 1000 are written; the rest waits for
        // the timer.
        const qint64 room = std::min<qint64>(m_sink->bytesFree(), m_waiting.size());
        const qint64 written = room > 0 ? m_input->write(m_waiting.constData(), room) : 0;
        if (written > 0)
            m_waiting.remove(0, written);
        if (m_waiting.isEmpty())
            m_feedTimer.stop();
        else if (!m_feedTimer.isActive())
            m_feedTimer.start();
    }

    QAudioDevice m_device;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_input = nullptr; // the sink's, while a sound plays
    QByteArray m_waiting;
    QTimer m_feedTimer;
};

} // namespace

std::unique_ptr<AudioOutput> soundDevice()
{
    return std::make_unique<SoundDevice>();
}

} // namespace zv
