#pragma once

#include "speech/audiooutput.h"

#include <QCoreApplication>
#include <QThread>

namespace zv::testing {

// What a fake sound device received, kept by the test while the device belongs to a Speaker.
struct ReceivedSound {
    bool hasDevice = true;
    int sampleRate = 0; // of the sound begun last
    QByteArray samples; // of the sound begun last
    int stops = 0;
    bool offTheWindowsThread = false; // a piece arrived on another thread

    double seconds() const { return sampleRate ? double(samples.size()) / 2 / sampleRate : 0; }
};

class FakeAudioOutput : public AudioOutput {
public:
    explicit FakeAudioOutput(ReceivedSound& sound)
        : m_sound(sound)
    {
    }

    bool hasDevice() const override { return m_sound.hasDevice; }
    void begin(int sampleRate) override
    {
        m_sound.sampleRate = sampleRate;
        m_sound.samples.clear();
    }
    void play(const QByteArray& samples) override
    {
        m_sound.offTheWindowsThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
        m_sound.samples += samples;
    }
    void stop() override { ++m_sound.stops; }

private:
    ReceivedSound& m_sound;
};

} // namespace zv::testing
