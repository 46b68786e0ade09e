#pragma once

#include <QString>

#include <functional>

namespace zv {

// espeak-ng's Hungarian voice, synthesising in the thread that calls it.
// espeak-ng keeps one state for the whole process, so these functions take
// turns: one sentence is synthesised at a time.
namespace hungarianVoice {

// Loads espeak-ng with its Hungarian voice the first time it is called; false where
// espeak-ng's data or the voice is missing.
bool load();
// The samples per second of what synthesize hands on (mono, 16 bits); 0 before a load.
int sampleRate();

// Synthesises the text as plain text (no markup is read in it), handing each piece of
// samples to `take` as soon as it is made; stops early once `take` returns false.
using SampleTaker = std::function<bool(const short* samples, int count)>;
void synthesize(const QString& text, const SampleTaker& take);

} // namespace hungarianVoice

} // namespace zv
