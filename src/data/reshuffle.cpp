#include "data/reshuffle.h"

#include "data/datafilecheck.h"
#include "data/random.h"
#include "data/recordsource.h"
#include "data/sqlite.h"
#include "data/texttable.h"

#include <array>
#include <bit>
#include <vector>

namespace zv {

namespace {

// A drawn key below this searches upwards for a free key, any other downwards.
constexpr int searchTurn = 1500;

// Why a reshuffle did not happen (offsets of the text table).
constexpr int noSentencesText = 93;
constexpr int cannotOpenText = 94;
constexpr int cannotWriteText = 95;
constexpr int tooManySentencesText = 96;

struct OrderedRow {
    qint64 rowid;
    std::optional<int> key;
};

// The rows of test1 with their order keys, in the record source's order (insertion order).
std::vector<OrderedRow> readOrder(const Connection& connection)
{
    std::vector<OrderedRow> rows;
    Statement select(connection, "SELECT rowid, sorrend2 FROM test1 ORDER BY rowid");
    while (select.step()) {
        const QVariant key = select.column(1);
        rows.push_back(
            {select.column(0).toLongLong(), key.isNull() ? std::nullopt : std::optional(key.toInt())});
    }
    return rows;
}

// Which keys of the range some row holds at this moment: the new keys of the
// rows already written and the old keys of the rows still to come. The store's
// unique index still guards.
class KeysInUse {
public:
    explicit KeysInUse(const std::vector<OrderedRow>& rows)
    {
        // Key 0 and the bits past the highest key count as held, so every free bit is a key of the range.
        m_words.fill(0);
        for (int key = 0; key < wordCount * 64; ++key)
            if (key < lowestOrderKey || key > highestOrderKey)
                set(key, true);
        for (const OrderedRow& row : rows)
            take(row.key);
    }

    void take(std::optional<int> key) { mark(key, true); }
    void release(std::optional<int> key) { mark(key, false); }

    // The first key from `from` on, upwards or downwards, that no row holds; the search wraps
    // around at the ends of the range. Looks at 64 keys at a time.
    std::optional<int> firstFree(int from, bool upwards) const
    {
        int key = from;
        for (int words = 0; words <= wordCount; ++words) {
            const int word = key / 64;
            const int bit = key % 64;
            const quint64 free = ~m_words[word];
            if (upwards) {
                if (const quint64 ahead = free & (~quint64(0) << bit))
                    return word * 64 + std::countr_zero(ahead);
                key = word + 1 == wordCount ? 0 : (word + 1) * 64;
            } else {
                const quint64 below = bit == 63 ? ~quint64(0) : (quint64(1) << (bit + 1)) - 1;
                if (const quint64 ahead = free & below)
                    return word * 64 + 63 - std::countl_zero(ahead);
                key = word == 0 ? wordCount * 64 - 1 : word * 64 - 1;
            }
        }
        return std::nullopt;
    }

private:
    static constexpr int wordCount = highestOrderKey / 64 + 1;

    void mark(std::optional<int> key, bool used)
    {
        if (key && *key >= lowestOrderKey && *key <= highestOrderKey)
            set(*key, used);
    }

    void set(int key, bool used)
    {
        const quint64 bit = quint64(1) << (key % 64);
        m_words[key / 64] = used ? m_words[key / 64] | bit : m_words[key / 64] & ~bit;
    }

    std::array<quint64, wordCount> m_words;
};

// A fresh draw, or the nearest key in the draw's direction that no row holds.
int freeKey(const KeysInUse& used)
{
    const int drawn = drawWhole(highestOrderKey);
    if (const std::optional<int> key = used.firstFree(drawn, drawn < searchTurn))
        return *key;
    // Not reached while there are no more rows than keys; the search ends here all the same.
    throw StoreError(StoreError::Kind::Failed,
        QStringLiteral("Every order key from %1 to %2 is in use.").arg(lowestOrderKey).arg(highestOrderKey));
}

ReshuffleOutcome failure(const StoreError& error)
{
    switch (error.kind()) {
    case StoreError::Kind::CannotOpen:
        return {ReshuffleResult::CannotOpen, error};
    case StoreError::Kind::NotADataFile:
        return {ReshuffleResult::NotADataFile, error};
    default:
        return {ReshuffleResult::CannotWrite, error};
    }
}

// Gives the rows their new keys; the caller's transaction makes them land together.
void writeNewOrder(const Connection& connection, const std::vector<OrderedRow>& rows)
{
    KeysInUse used(rows);
    Statement write(connection, "UPDATE test1 SET sorrend2 = ?1 WHERE rowid = ?2");
    for (const OrderedRow& row : rows) {
        // The row's own old key is free for the row itself.
        used.release(row.key);
        const int key = freeKey(used);
        write.bind(1, key);
        write.bind(2, row.rowid);
        write.step();
        write.reset();
        if (changedRows(connection) != 1)
            throw StoreError(
                StoreError::Kind::RowGone, QStringLiteral("A sentence was deleted during the reshuffle."));
        used.take(key);
    }
}

ReshuffleOutcome reshuffle(const Database& database)
{
    const Connection& connection = database.connection();
    Transaction transaction(connection);
    // The file may have changed since the source read it.
    checkDataFile(connection, database.path());
    const std::vector<OrderedRow> rows = readOrder(connection);
    if (rows.empty())
        return {ReshuffleResult::NoSentences, std::nullopt};
    if (rows.size() > size_t(highestOrderKey))
        return {ReshuffleResult::TooManySentences, std::nullopt};
    writeNewOrder(connection, rows);
    transaction.commit();
    return {ReshuffleResult::Changed, std::nullopt};
}

} // namespace

ReshuffleOutcome reshuffleOrder(RecordSource& source)
{
    if (!source.isOpen()) {
        try {
            source.open();
        } catch (const StoreError& error) {
            return failure(error);
        }
    }
    try {
        return reshuffle(source.database());
    } catch (const StoreError& error) {
        return failure(error);
    }
}

QString reshuffleFailureText(const ReshuffleOutcome& outcome)
{
    // The engine's words follow the program's sentence, so the real cause is never hidden.
    const QString cause = outcome.error ? "\n" + outcome.error->cause() : QString();
    switch (outcome.result) {
    case ReshuffleResult::NoSentences:
        return uiText(noSentencesText);
    case ReshuffleResult::CannotOpen:
        return uiText(cannotOpenText) + "\n" + outcome.error->file() + cause;
    case ReshuffleResult::NotADataFile:
        return dataFileErrorText(*outcome.error);
    case ReshuffleResult::CannotWrite:
        return uiText(cannotWriteText) + cause;
    case ReshuffleResult::TooManySentences:
        return uiText(tooManySentencesText);
    case ReshuffleResult::Changed:
        break;
    }
    return {};
}

} // namespace zv
