// Find first and Find next: a criteria text typed by the maintainer, read by
// our own parser and used only as a filter over the rows of test1.

#include "editor/editorwindow.h"

#include "data/records.h"
#include "data/recordsource.h"
#include "data/texttable.h"

#include <QApplication>

namespace zv {

namespace {

// %2: every field a criteria text can name.
constexpr LocalizedText searchUnreadable {
    u"The search cannot be read: %1\nThe fields are %2; a text goes between quotation marks, for example: "
    u"a = \"ház\"",
    u"A keresőkifejezés nem értelmezhető: %1\nA mezők: %2; a szöveget idézőjelek közé kell tenni, például: "
    u"a = \"ház\"",
    u"No se puede leer la búsqueda: %1\nLos campos son %2; un texto va entre comillas, por ejemplo: "
    u"a = \"ház\"",
    u"La recherche est illisible : %1\nLes champs sont %2 ; un texte se met entre guillemets, par exemple : "
    u"a = \"ház\""};

QString searchableFields()
{
    QStringList names;
    for (const char* field : questionFields)
        names << QString::fromLatin1(field);
    return names.join(", ");
}

constexpr char defaultSearch[] = "sorszam = 1";

} // namespace

void EditorWindow::findFirst()
{
    if (!saveTypedChanges())
        return;
    // A cancelled box leaves no criteria: this and every later Find next do nothing. A text
    // given is searched for, and an empty one is said to be empty.
    const std::optional<QString> typed = dialogs().input(this, uiText(86), messageTitle(), defaultSearch);
    m_searchCriteria = typed.value_or(QString());
    if (typed)
        find(true);
    showRecordTopic();
}

void EditorWindow::findNext()
{
    if (!saveTypedChanges())
        return;
    if (find(false))
        showRecordTopic();
}

bool EditorWindow::find(bool fromFirst)
{
    if (!fromFirst && m_searchCriteria.trimmed().isEmpty())
        return false;
    try {
        if (fromFirst)
            rows().findFirst(m_searchCriteria);
        else
            rows().findNext(m_searchCriteria);
    } catch (const StoreError& error) {
        const bool unreadable
            = error.kind() == StoreError::Kind::BadCriteria || error.kind() == StoreError::Kind::UnknownName;
        if (unreadable)
            showMessage(localized(searchUnreadable).arg(error.message(), searchableFields()),
                MessageIcon::Exclamation);
        return false;
    }
    if (rows().noMatch()) {
        QApplication::beep();
        showMessage(uiText(85), MessageIcon::Exclamation);
        return false;
    }
    return true;
}

} // namespace zv
