#include "data/recordsource.h"

namespace zv {

RecordSource::RecordSource(const QString& table, QObject* parent)
    : QObject(parent)
    , m_table(table)
{
}

void RecordSource::open()
{
    m_recordset.reset();
    m_database.reset();
    Database database = Database::open(m_databaseName);
    RecordSet rows = m_readOnly ? database.openSnapshot(m_table) : database.openDynaset(m_table);
    m_database = std::move(database);
    m_recordset = std::move(rows);
    m_recordset->setObserver([this] { saveChanges(); }, [this] { showCurrentRow(); });
    showCurrentRow();
}

RecordSet& RecordSource::recordset()
{
    if (!m_recordset)
        throw StoreError(StoreError::Kind::NoCurrentRow,
            QStringLiteral("The record source %1 is not open.").arg(objectName()));
    return *m_recordset;
}

Database& RecordSource::database()
{
    recordset();
    return *m_database;
}

void RecordSource::bindRow(std::function<void(const RecordSet&)> show)
{
    m_rowViews.append(std::move(show));
}

void RecordSource::bindEditor(const QString& field, std::function<void(const QString&)> show,
    std::function<std::optional<QString>()> takeChange)
{
    m_bindings.append({field, std::move(show), std::move(takeChange)});
}

void RecordSource::showCurrentRow()
{
    RecordSet& rows = *m_recordset;
    // Standing before the first or after the last row, bound controls keep what they show.
    if (rows.hasCurrentRow() || rows.isEditing()) {
        for (const Binding& binding : std::as_const(m_bindings))
            binding.show(rows.text(binding.field));
        for (const auto& show : std::as_const(m_rowViews))
            show(rows);
    }
    emit currentChanged();
}

void RecordSource::saveChanges()
{
    RecordSet& rows = recordset();
    bool changed = false;
    for (const Binding& binding : std::as_const(m_bindings)) {
        if (!binding.takeChange)
            continue;
        const std::optional<QString> text = binding.takeChange();
        if (!text)
            continue;
        if (!rows.isEditing())
            rows.edit();
        rows.setValue(binding.field, text->isEmpty() ? QVariant() : QVariant(*text));
        changed = true;
    }
    if (!changed && !rows.isEditing())
        return;
    rows.update();
    // A saved new row goes to the end, and the row current before it is current
    // again: the bound controls show that row, not the one just saved.
    showCurrentRow();
}

} // namespace zv
