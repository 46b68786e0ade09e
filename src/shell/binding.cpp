#include "shell/binding.h"

#include "data/recordsource.h"

#include <QLabel>
#include <QPointer>

namespace zv {

void bindLabel(RecordSource* source, QLabel* label, const QString& field)
{
    // Stored text is shown as it is, never read as markup.
    label->setTextFormat(Qt::PlainText);
    QPointer<QLabel> guard(label);
    source->bindDisplay(field, [guard](const QString& text) {
        if (guard)
            guard->setText(text);
    });
}

} // namespace zv
