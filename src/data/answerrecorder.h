#pragma once

#include "data/learnerrecord.h"

namespace zv {

// A window's way of keeping the learner's answers. Recording never stops a run: a file
// that refuses an answer (read-only, locked, full) is not asked again while the window
// stands, so that a locked file does not hold up every answer; the progress window says why.
class AnswerRecorder {
public:
    void record(const Connection& connection, int sorszam, AnswerMode mode,
        const std::optional<QChar>& letter, bool right) noexcept;
    void keepTest(const Connection& connection, const TestResult& result) noexcept;

    // Practice and review judge every choice, but only the first on an item shown is recorded.
    void itemShown() { m_itemAnswered = false; }
    void recordFirstAnswer(const Connection& connection, int sorszam, AnswerMode mode,
        const std::optional<QChar>& letter, bool right) noexcept;

private:
    LearnerRecord& recordOn(const Connection& connection);

    std::optional<LearnerRecord> m_record;
    Connection m_connection;
    bool m_refused = false;
    bool m_itemAnswered = false;
};

} // namespace zv
