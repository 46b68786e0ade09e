#pragma once

#include "data/records.h"
#include "data/sqlite.h"

#include <vector>

namespace zv {

class RecordSet;

// The failed-items table hiba1 as the review reads and clears it. Its first row
// is the placeholder when it holds what a placeholder holds (isPlaceholder);
// every other row is a failed item, so none is ever taken for the placeholder.

// A failed item as it was read: its row in the file and what the row held.
struct StoredFailedItem {
    qint64 rowid;
    FailedItemRecord item;
};

struct FailedItemRows {
    int firstPosition = 0; // of the first failed item among the rows: 1 after the placeholder
    std::vector<StoredFailedItem> items;
};

// The failed items among the rows of `table`, a set over the whole of hiba1.
FailedItemRows failedItemRows(const RecordSet& table);

// Deletes these failed items, each only if its row still holds what was read,
// so that rows another program (or another window) wrote since stay. All in
// one transaction, which also gives the table its placeholder back when it has
// none. Throws StoreError; then nothing is deleted.
void deleteFailedItems(const Connection& connection, const std::vector<StoredFailedItem>& items);

// Deletes every failed item the table holds now, in one transaction that also
// gives it its placeholder back when it has none. Throws StoreError.
void deleteAllFailedItems(const Connection& connection);

} // namespace zv
