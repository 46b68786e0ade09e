/*
 * Passes a window's answers and test results to the LearnerRecord of the connection in use. The
 * first StoreError sets m_refused, after which record and keepTest return at once for the rest of
 * the object's life. recordFirstAnswer marks the item as answered until itemShown clears the mark.
 */
#include "data/answerrecorder.h"

#include "data/clock.h"

namespace zv {

LearnerRecord& AnswerRecorder::recordOn(const Connection& connection)
{
    // A new connection needs a new LearnerRecord; the first use creates one too.
    if (!m_record || m_connection != connection) {
        m_record.emplace(connection);
        m_connection = connection;
    }
    return *m_record;
}

void AnswerRecorder::record(const Connection& connection, int sorszam, AnswerMode mode,
    const std::optional<QChar>& letter, bool right) noexcept
{
    if (m_refused)
        return;
    try {
        recordOn(connection).record({currentTime(), sorszam, mode, letter, right});
    } catch (const StoreError&) {
        m_refused = true;
    }
}

void AnswerRecorder::recordFirstAnswer(const Connection& connection, int sorszam, AnswerMode mode,
    const std::optional<QChar>& letter, bool right) noexcept
{
    if (m_itemAnswered)
        return;
    m_itemAnswered = true;
    record(connection, sorszam, mode, letter, right);
}

void AnswerRecorder::keepTest(const Connection& connection, const TestResult& result) noexcept
{
    if (m_refused)
        return;
    try {
        recordOn(connection).keepTest(result);
    } catch (const StoreError&) {
        m_refused = true;
    }
}

} // namespace zv
