#include "shell/speech.h"

#include <QCoreApplication>
#include <QLibrary>

namespace zv {

namespace {

std::function<std::unique_ptr<Speech>()>& factory()
{
    static std::function<std::unique_ptr<Speech>()> replacement;
    return replacement;
}

// The module stays loaded once loaded: the Speech objects it made run its code.
std::unique_ptr<Speech> fromModule()
{
    static QLibrary module(QCoreApplication::applicationDirPath() + "/zv_speech");
    using Entry = Speech* (*)();
    const auto entry = reinterpret_cast<Entry>(module.resolve(speechModuleEntry));
    if (!entry)
        return nullptr;
    return std::unique_ptr<Speech>(entry());
}

} // namespace

std::unique_ptr<Speech> makeSpeech()
{
    return factory() ? factory()() : fromModule();
}

void setSpeechFactory(std::function<std::unique_ptr<Speech>()> replacement)
{
    factory() = std::move(replacement);
}

} // namespace zv
