#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace zv {

// The voice that says a sentence in Hungarian. Its implementation (espeak-ng
// synthesising, Qt Multimedia playing) is a module of its own, loaded on the
// first use, so that nothing of speech is loaded while the program starts.
class Speech {
public:
    enum class Availability { Ready, NoSoundDevice, NoHungarianVoice, NotInstalled };

    virtual ~Speech() = default;
    // Whether it can speak here; the first call loads the voice.
    virtual Availability availability() = 0;
    // Starts saying the text, after stopping what it was saying, and returns at once.
    virtual void say(const QString& text) = 0;
    virtual void stop() = 0;
};

// The name of the module's function that makes its Speech (owned by the caller).
inline constexpr const char* speechModuleEntry = "zv_createSpeech";

// A new Speech, from the module beside the program; nullptr where the module cannot be loaded.
std::unique_ptr<Speech> makeSpeech();
// A new Speech from the module at `path` (its file name without "lib" and ".so" will do).
std::unique_ptr<Speech> speechFromModule(const QString& path);

// Makes every new Speech instead of the module (tests); an empty one puts the module back.
void setSpeechFactory(std::function<std::unique_ptr<Speech>()> factory);

} // namespace zv
