#pragma once

#include "data/database.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace zv {

// A window's data control: a table named when the window is built, a data
// file given in the window's load handling, opened when loading has finished.
// Views bound to it follow its current row. It saves nothing of its own accord:
// a window that changes a row writes it through recordset().
class RecordSource : public QObject {
    Q_OBJECT

public:
    RecordSource(const QString& table, QObject* parent);

    void setDatabaseName(const QString& path) { m_databaseName = path; }
    QString databaseName() const { return m_databaseName; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // A read-only source returns its rows sorted by `field`, ascending; by default in insertion order.
    void setSort(const QString& field) { m_sort = field; }
    QString tableName() const { return m_table; }

    // Opens the data file and the table at its first row. Throws StoreError.
    void open();
    // Re-reads the table and stands on its first row again.
    void refresh() { open(); }
    bool isOpen() const { return m_recordset.has_value(); }

    // Throws StoreError NoCurrentRow while the source is not open.
    RecordSet& recordset();
    Database& database();

    // `show` receives the row whenever the current row changes.
    void bindRow(std::function<void(const RecordSet&)> show);

signals:
    void currentChanged();

private:
    void showCurrentRow();

    QString m_table;
    QString m_databaseName;
    bool m_readOnly = false;
    QString m_sort;
    std::optional<Database> m_database;
    std::optional<RecordSet> m_recordset;
    QList<std::function<void(const RecordSet&)>> m_rowViews;
};

} // namespace zv
