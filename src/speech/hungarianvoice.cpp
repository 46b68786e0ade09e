#include "speech/hungarianvoice.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>

namespace zv::hungarianVoice {

namespace {

// Short pieces, so that the first sound is ready soon after the press.
constexpr int pieceMilliseconds = 60;

std::mutex& turn()
{
    static std::mutex mutex;
    return mutex;
}

int rate = 0;

// espeak-ng's callback: a piece of samples (none at the end); 1 stops the synthesis.
int takePiece(short* samples, int count, espeak_EVENT* events)
{
    const auto* take = static_cast<SampleTaker*>(events->user_data);
    if (!samples || count == 0)
        return 0;
    return (*take)(samples, count) ? 0 : 1;
}

bool initialise()
{
    // Without DONT_EXIT espeak-ng ends the program when its data is missing.
    rate
        = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, pieceMilliseconds, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        rate = 0;
        return false;
    }
    if (espeak_SetVoiceByName("hu") != EE_OK) {
        rate = 0;
        return false;
    }
    espeak_SetSynthCallback(takePiece);
    return true;
}

} // namespace

bool load()
{
    const std::lock_guard lock(turn());
    static const bool loaded = initialise();
    return loaded;
}

int sampleRate()
{
    return rate;
}

void synthesize(const QString& text, const SampleTaker& take)
{
    if (!load())
        return;
    const std::lock_guard lock(turn());
    const QByteArray utf8 = text.toUtf8();
    SampleTaker taker = take; // espeak-ng hands it back to takePiece
    // Without espeakSSML or espeakPHONEMES the text is read as it is written.
    espeak_Synth(utf8.constData(), std::size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
        nullptr, &taker);
}

} // namespace zv::hungarianVoice
