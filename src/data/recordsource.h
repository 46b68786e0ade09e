#pragma once

#include "data/database.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace zv {

// A window's data control: a table named when the window is built, a data
// file given in the window's load handling, opened when loading has finished.
// Views bound to it follow its current row; editing controls, bound by field
// name, hand their changes back, and the change is saved when the source leaves the row.
class RecordSource : public QObject {
    Q_OBJECT

public:
    RecordSource(const QString& table, QObject* parent);

    void setDatabaseName(const QString& path) { m_databaseName = path; }
    QString databaseName() const { return m_databaseName; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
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
    // `show` receives the field's text whenever the current row changes; `takeChange`
    // returns the control's edited text once, or nothing.
    void bindEditor(const QString& field, std::function<void(const QString&)> show,
        std::function<std::optional<QString>()> takeChange);

    // Saves what the bound editors changed in the current row (also done before
    // every move); the bound controls then show the current row. Throws StoreError
    // when the store rejects the row: the edit stays open and nothing is saved.
    void saveChanges();

signals:
    void currentChanged();

private:
    struct Binding {
        QString field;
        std::function<void(const QString&)> show;
        std::function<std::optional<QString>()> takeChange;
    };

    void showCurrentRow();

    QString m_table;
    QString m_databaseName;
    bool m_readOnly = false;
    std::optional<Database> m_database;
    std::optional<RecordSet> m_recordset;
    QList<Binding> m_bindings;
    QList<std::function<void(const RecordSet&)>> m_rowViews;
};

} // namespace zv
