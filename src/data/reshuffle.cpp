#include "data/reshuffle.h"

#include "data/random.h"
#include "data/recordsource.h"
#include "data/sqlite.h"

#include <optional>
#include <vector>

namespace zv {

namespace {

constexpr char orderField[] = "sorrend2";
// A drawn key below this searches upwards for a free key, any other downwards.
constexpr int searchTurn = 1500;

// Which keys of the range some row holds at this moment: the new keys of the
// rows already written and the old keys of the rows still to come. Knowing them
// spares a rejected write per taken key; the store's unique index still guards.
class KeysInUse {
public:
    explicit KeysInUse(RecordSet& rows)
    {
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            take(rows.value(orderField));
    }

    void take(const QVariant& key) { mark(key, true); }
    void release(const QVariant& key) { mark(key, false); }
    bool contains(int key) const { return m_used[key]; }

private:
    void mark(const QVariant& value, bool used)
    {
        if (value.isNull())
            return;
        const int key = value.toInt();
        if (key >= lowestOrderKey && key <= highestOrderKey)
            m_used[key] = used;
    }

    std::vector<bool> m_used = std::vector<bool>(highestOrderKey + 1, false);
};

int nextInRange(int key, int step)
{
    key += step;
    if (key > highestOrderKey)
        return lowestOrderKey;
    if (key < lowestOrderKey)
        return highestOrderKey;
    return key;
}

// A fresh draw, or the nearest key in the draw's direction that no row holds.
int freeKey(const KeysInUse& used)
{
    const int drawn = drawWhole(highestOrderKey);
    const int step = drawn < searchTurn ? 1 : -1;
    int key = drawn;
    for (int tried = 0; tried < highestOrderKey; ++tried, key = nextInRange(key, step))
        if (!used.contains(key))
            return key;
    // Not reached while there are no more rows than keys; the search ends here all the same.
    throw StoreError(StoreError::Kind::Failed,
        QStringLiteral("Every order key from %1 to %2 is in use.").arg(lowestOrderKey).arg(highestOrderKey));
}

// Re-reads the table at its first row. A source that cannot be read again stays
// closed; the next run tries to open it and reports why it cannot.
void reopen(RecordSource& source)
{
    try {
        source.refresh();
    } catch (const StoreError&) {
    }
}

} // namespace

ReshuffleResult reshuffleOrder(RecordSource& source)
{
    if (!source.isOpen()) {
        try {
            source.open();
        } catch (const StoreError&) {
            return ReshuffleResult::CannotOpen;
        }
    }
    RecordSet& rows = source.recordset();
    if (rows.recordCount() == 0)
        return ReshuffleResult::NoSentences;
    if (rows.recordCount() > highestOrderKey)
        return ReshuffleResult::TooManySentences;

    ReshuffleResult result = ReshuffleResult::Changed;
    try {
        KeysInUse used(rows);
        Transaction transaction(source.database().connection());
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            // The row's own old key is free for the row itself.
            used.release(rows.value(orderField));
            const int key = freeKey(used);
            rows.edit();
            rows.setValue(orderField, key);
            rows.update();
            used.take(key);
        }
        transaction.commit();
    } catch (const StoreError&) {
        result = ReshuffleResult::CannotWrite;
    }
    reopen(source);
    return result;
}

} // namespace zv
