#pragma once

#include <QByteArray>

#include <memory>

namespace zv {

// Where the voice's samples go: the sound device, or in tests a fake that keeps them.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual bool hasDevice() const = 0;
    // A new sound of mono 16-bit samples, `sampleRate` a second, instead of any still playing.
    virtual void begin(int sampleRate) = 0;
    // More samples of the sound begun last, played after the ones before.
    virtual void play(const QByteArray& samples) = 0;
    // Silence at once; what was not yet played is dropped.
    virtual void stop() = 0;
};

// The system's default sound output, through Qt Multimedia.
std::unique_ptr<AudioOutput> soundDevice();

} // namespace zv
