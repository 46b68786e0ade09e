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

} // namespace

std::unique_ptr<Speech> makeSpeech()
{
    return factory() ? factory()() : speechFromModule(QCoreApplication::applicationDirPath() + "/zv_speech");
}

// The module stays loaded once loaded (QLibrary does not unload it when it goes): the Speech
// objects it made run its code.
std::unique_ptr<Speech> speechFromModule(const QString& path)
{
    QLibrary module(path);
    using Entry = Speech* (*)();
    const auto entry = reinterpret_cast<Entry>(module.resolve(speechModuleEntry));
    if (!entry)
        return nullptr;
    return std::unique_ptr<Speech>(entry());
}

void setSpeechFactory(std::function<std::unique_ptr<Speech>()> replacement)
{
    factory() = std::move(replacement);
}

} // namespace zv
