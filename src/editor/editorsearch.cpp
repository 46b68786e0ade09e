// Find first and Find next: a criteria text typed by the maintainer, read by
// our own parser and used only as a filter over the rows of test1.

#include "editor/editorwindow.h"

#include "data/recordsource.h"
#include "data/texttable.h"

#include <QApplication>

namespace zv {

namespace {

constexpr LocalizedText searchUnreadable {
    u"The search cannot be read: %1\nThe fields are sorszam, a, b, c, d, felelet1 and felelet2; a text goes "
    u"between quotation marks, for example: a = \"ház\"",
    u"A keresőkifejezés nem értelmezhető: %1\nA mezők: sorszam, a, b, c, d, felelet1, felelet2; a szöveget "
    u"idézőjelek közé kell tenni, például: a = \"ház\"",
    u"No se puede leer la búsqueda: %1\nLos campos son sorszam, a, b, c, d, felelet1 y felelet2; un texto va "
    u"entre comillas, por ejemplo: a = \"ház\"",
    u"La recherche est illisible : %1\nLes champs sont sorszam, a, b, c, d, felelet1 et felelet2 ; un texte "
    u"se met entre guillemets, par exemple : a = \"ház\""};

constexpr char defaultSearch[] = "sorszam = 1";

} // namespace

void EditorWindow::findFirst()
{
    if (!saveTypedChanges())
        return;
    // A cancelled box leaves no criteria: this and every later Find next do nothing.
    m_searchCriteria = dialogs().input(this, uiText(86), messageTitle(), defaultSearch).value_or(QString());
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
    if (m_searchCriteria.trimmed().isEmpty())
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
            showMessage(localized(searchUnreadable).arg(error.message()), MessageIcon::Exclamation);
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
