/*
 * Speaks one sentence at a time: a worker thread synthesises it and queues each piece to the
 * receiver's thread for playing. Starting a sentence first stops the one before and joins its
 * thread.
 */
#include "speech/speaker.h"

#include "speech/hungarianvoice.h"

namespace zv {

Speaker::Speaker(std::unique_ptr<AudioOutput> output)
    : m_output(std::move(output))
{
}

Speaker::~Speaker()
{
    // A thread still joinable when destroyed would end the program.
    stop();
}

Speech::Availability Speaker::availability()
{
    if (!m_output->hasDevice())
        return Availability::NoSoundDevice;
    return hungarianVoice::load() ? Availability::Ready : Availability::NoHungarianVoice;
}

void Speaker::say(const QString& text)
{
    stop();
    if (!hungarianVoice::load())
        return;
    m_output->begin(hungarianVoice::sampleRate());
    const int sentence = m_sentence;
    m_synthesis = std::thread([this, text, sentence] {
        hungarianVoice::synthesize(text, [this, sentence](const short* samples, int count) {
            if (m_stopping)
                return false;
            // Copied, since the queued call runs after this callback has given its buffer back.
            QByteArray piece(
                reinterpret_cast<const char*>(samples), qsizetype(count) * qsizetype(sizeof(short)));
            QMetaObject::invokeMethod(
                &m_receiver, [this, sentence, piece] { play(sentence, piece); }, Qt::QueuedConnection);
            return true;
        });
    });
}

// The synthesis stops at its next piece, a few milliseconds away.
void Speaker::stop()
{
    ++m_sentence;
    m_stopping = true;
    if (m_synthesis.joinable())
        m_synthesis.join();
    // Cleared only after the join, or the running synthesis might miss it.
    m_stopping = false;
    m_output->stop();
}

void Speaker::play(int sentence, const QByteArray& samples)
{
    // Pieces queued before a stop still arrive: when sentence 2 replaces sentence 1, late pieces
    // carry 1 and are dropped.
    if (sentence == m_sentence)
        m_output->play(samples);
}

} // namespace zv
