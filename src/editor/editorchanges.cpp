// The editor's changes to test1: saving what was typed, leaving with it, New,
// Delete and topic filing.

#include "editor/editorwindow.h"

#include "data/random.h"
#include "data/recordsource.h"
#include "data/reshuffle.h"
#include "data/texttable.h"
#include "editor/typedvalues.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zv {

namespace {

constexpr LocalizedText saveFailed {u"The sentence could not be saved: %1",
    u"A mondatot nem sikerült elmenteni: %1", u"No se pudo guardar la oración: %1",
    u"La phrase n'a pas pu être enregistrée : %1"};
constexpr LocalizedText unsavedQuestion {
    u"The changes to the sentence on show cannot be saved:\n%1\n\nGo back to the sentence, or drop the "
    u"changes?",
    u"A látható mondat módosításait nem lehet elmenteni:\n%1\n\nVisszatér a mondathoz, vagy elveti a "
    u"módosításokat?",
    u"Los cambios de la oración no se pueden guardar:\n%1\n\n¿Volver a la oración o descartar los cambios?",
    u"Les modifications de la phrase ne peuvent pas être enregistrées :\n%1\n\nRevenir à la phrase ou "
    u"abandonner les modifications ?"};
constexpr LocalizedText goBack {u"Go &back", u"&Vissza a mondathoz", u"&Volver", u"&Revenir"};
constexpr LocalizedText dropChanges {u"&Drop the changes", u"Módosítások &elvetése",
    u"&Descartar los cambios", u"&Abandonner les modifications"};
constexpr LocalizedText noOrderKeyLeft {
    u"Every order key from 1 to 3000 is taken, so no new sentence can be added. Delete a sentence first.",
    u"Az 1 és 3000 közötti sorrendkulcsok mind foglaltak, ezért új mondat nem vehető fel. Előbb töröljön egy "
    u"mondatot.",
    u"Todas las claves de orden de 1 a 3000 están ocupadas; no se puede añadir otra oración. Borre primero "
    u"una oración.",
    u"Toutes les clés d'ordre de 1 à 3000 sont prises : aucune phrase ne peut être ajoutée. Supprimez "
    u"d'abord une phrase."};
constexpr LocalizedText noNumberLeft {
    u"A sentence already has the number 32767, the highest there can be, so no new sentence can be added.",
    u"Már van 32767-es sorszámú mondat, és ennél nagyobb sorszám nem lehet, ezért új mondat nem vehető fel.",
    u"Ya hay una oración con el número 32767, el más alto posible; no se puede añadir otra oración.",
    u"Une phrase porte déjà le numéro 32767, le plus élevé possible : aucune phrase ne peut être ajoutée."};

} // namespace

bool EditorWindow::saveTypedChanges()
{
    const std::optional<QString> problem = saveProblem();
    if (problem)
        showMessage(*problem + "\n" + notSavedHint(), MessageIcon::Exclamation);
    return !problem;
}

std::optional<QString> EditorWindow::saveProblem()
{
    if (!m_source->isOpen())
        return std::nullopt;
    if (const std::optional<TypedValueProblem> problem = findTypedValueProblem()) {
        problem->box->setFocus();
        return problem->message;
    }
    try {
        // Saves the edited fields of the sentence on show, or the pending new sentence.
        m_source->saveChanges();
    } catch (const StoreError& error) {
        return localized(saveFailed).arg(error.message());
    }
    return std::nullopt;
}

std::optional<EditorWindow::TypedValueProblem> EditorWindow::findTypedValueProblem()
{
    const std::pair<QLineEdit*, const char*> checked[]
        = {{m_numberBox, "sorszam"}, {m_levelBox, "szint"}, {m_solutionLetterBox, "felelet2"}};
    for (const auto& [box, field] : checked)
        if (box->isModified())
            if (const std::optional<QString> message = typedValueProblem(field, box->text()))
                return TypedValueProblem {box, *message};
    if (m_numberBox->isModified())
        if (const std::optional<int> number = typedWholeNumber(m_numberBox->text()))
            if (numberTakenByAnother(*number))
                return TypedValueProblem {m_numberBox, numberTakenMessage(*number)};
    return std::nullopt;
}

bool EditorWindow::numberTakenByAnother(int number)
{
    RecordSet all = rows().snapshot();
    // A pending new sentence is not among the rows; an edited one is, at its own position.
    const int own = m_editFlag == 1 ? -1 : rows().absolutePosition();
    for (int position = 0; all.hasCurrentRow(); ++position, all.moveNext()) {
        const QVariant held = all.value("sorszam");
        if (position != own && held.isValid() && held.toLongLong() == number)
            return true;
    }
    return false;
}

void EditorWindow::dropUnsavedChanges()
{
    rows().cancelUpdate();
    for (QLineEdit* box : lineBoxes())
        box->setModified(false);
    m_sentenceBox->document()->setModified(false);
    m_editFlag = 0;
}

bool EditorWindow::readyToLeave()
{
    // Before Start nothing is shown, typed or re-indexed.
    if (!m_tableHandle)
        return true;
    // Nothing typed is lost without asking: what can be saved is saved.
    if (const std::optional<QString> problem = saveProblem()) {
        if (dialogs().ask(this, localized(unsavedQuestion).arg(*problem), messageTitle(), localized(goBack),
                localized(dropChanges)))
            return false;
        dropUnsavedChanges();
    }
    restoreTableIndex();
    return true;
}

void EditorWindow::restoreTableIndex()
{
    try {
        if (m_tableHandle->index().compare("sorszam", Qt::CaseInsensitive) == 0) {
            m_tableHandle->setIndex("sorrend");
            m_source->refresh();
        }
    } catch (const StoreError&) {
    }
}

void EditorWindow::newSentence()
{
    // What was typed is saved first (a pending new sentence too), so the
    // highest number and the free order keys are those of the saved table.
    if (!saveTypedChanges())
        return;
    try {
        const int highest = highestSentenceNumber();
        if (highest >= highestSentenceNumberAllowed) {
            showMessage(localized(noNumberLeft), MessageIcon::Exclamation);
            return;
        }
        const std::optional<int> orderKey = freeOrderKey();
        if (!orderKey) {
            showMessage(localized(noOrderKeyLeft), MessageIcon::Exclamation);
            return;
        }
        m_topic->setText(QString());
        m_source->refresh();
        rows().addNew();
        m_editFlag = 1;
        // The binding stores the number as if it had been typed.
        m_numberBox->setText(QString::number(highest + 1));
        m_numberBox->setModified(true);
        m_levelBox->setFocus();
        rows().setValue("sorrend2", *orderKey);
    } catch (const StoreError&) {
    }
}

int EditorWindow::highestSentenceNumber()
{
    // A table handle holds the rows it read when it was opened: open it again
    // to see the sentences saved since. An empty table continues from 0.
    openTableHandle();
    if (m_tableHandle->recordCount() == 0)
        return 0;
    m_tableHandle->moveLast();
    return m_tableHandle->value("sorszam").toInt();
}

std::optional<int> EditorWindow::freeOrderKey()
{
    // Order keys are distinct: a key that another sentence holds would make the save fail.
    RecordSet byOrder = m_source->database().openTable("test1");
    byOrder.setIndex("sorrend");
    const auto taken = [&byOrder](int key) {
        byOrder.seek(key);
        return !byOrder.noMatch();
    };
    bool anyFree = false;
    for (int key = lowestOrderKey; key <= highestOrderKey && !anyFree; ++key)
        anyFree = !taken(key);
    if (!anyFree)
        return std::nullopt;
    int key = drawWhole(highestOrderKey);
    while (taken(key))
        key = drawWhole(highestOrderKey);
    return key;
}

bool EditorWindow::saveAndStandOnNewSentence()
{
    const bool newSentencePending = m_editFlag == 1;
    if (!saveTypedChanges())
        return false;
    m_editFlag = 0;
    // A saved new sentence is the last one in the source's order.
    if (newSentencePending)
        rows().moveLast();
    return true;
}

void EditorWindow::deleteSentence()
{
    try {
        if (!saveAndStandOnNewSentence())
            return;
        rows().remove();
        // The sentence before the deleted one, or after it when it was the first.
        rows().movePrevious();
        if (rows().bof())
            rows().moveNext();
        showRecordTopic();
    } catch (const StoreError&) {
    }
}

void EditorWindow::fileSentenceUnder(int item)
{
    try {
        if (!saveAndStandOnNewSentence())
            return;
        const TopicEntry& topic = topicCatalogue().at(item);
        RecordSet& sentence = rows();
        sentence.edit();
        sentence.setValue("Kulcs1", QString::fromLatin1(topic.kulcs1));
        // Topics outside the verb and "a" groups are named by kulcs1 alone and leave kulcs2 as it was.
        if (topic.kulcs2)
            sentence.setValue("Kulcs2", QString::fromLatin1(topic.kulcs2));
        sentence.update();
        showRecordTopic();
    } catch (const StoreError&) {
    }
}

} // namespace zv
