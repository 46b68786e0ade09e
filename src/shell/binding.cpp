#include "shell/binding.h"

#include "data/recordsource.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace zv {

void bindTextBox(RecordSource* source, QLineEdit* box, const QString& field)
{
    QPointer<QLineEdit> guard(box);
    source->bindEditor(
        field,
        [guard](const QString& text) {
            if (guard)
                guard->setText(text); // also clears the modified flag
        },
        [guard]() -> std::optional<QString> {
            if (!guard || !guard->isModified())
                return std::nullopt;
            guard->setModified(false);
            return guard->text();
        });
}

void bindTextBox(RecordSource* source, QPlainTextEdit* box, const QString& field)
{
    QPointer<QPlainTextEdit> guard(box);
    source->bindEditor(
        field,
        [guard](const QString& text) {
            if (!guard)
                return;
            guard->setPlainText(text);
            guard->document()->setModified(false);
        },
        [guard]() -> std::optional<QString> {
            if (!guard || !guard->document()->isModified())
                return std::nullopt;
            guard->document()->setModified(false);
            return guard->toPlainText();
        });
}

} // namespace zv
