// The module the program loads on the first use of speech: the Hungarian voice on the sound device.

#include "shell/speech.h"
#include "speech/audiooutput.h"
#include "speech/speaker.h"

extern "C" Q_DECL_EXPORT zv::Speech* zv_createSpeech()
{
    return new zv::Speaker(zv::soundDevice());
}
