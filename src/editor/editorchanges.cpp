// The editor's changes to test1: saving what was typed, leaving with it, New,
// Delete and topic filing.

#include "editor/editorwindow.h"

#include "data/datafilecheck.h"
#include "data/explanations.h"
#include "data/learnerrecord.h"
#include "data/questionkeys.h"
#include "data/random.h"
#include "data/recordsource.h"
#include "data/reshuffle.h"
#include "data/texttable.h"
#include "editor/typedvalues.h"

#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

namespace zv {

namespace {

constexpr LocalizedText saveFailed {u"The sentence could not be saved.",
    u"A mondatot nem sikerült elmenteni.", u"No se pudo guardar la oración.",
    u"La phrase n'a pas pu être enregistrée."};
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
// A deleted sentence cannot be brought back: Delete asks first, and No is the answer of Enter and Esc.
constexpr LocalizedText deleteQuestion {u"Delete sentence %1?", u"Törli a mondatot (sorszám: %1)?",
    u"¿Borrar la oración %1?", u"Supprimer la phrase %1 ?"};
constexpr LocalizedText keepSentence {u"&No", u"&Nem", u"&No", u"&Non"};
constexpr LocalizedText deleteSentenceAnswer {u"&Yes", u"&Igen", u"&Sí", u"&Oui"};
constexpr LocalizedText explanationNeedsNumber {
    u"An explanation is kept under its sentence's number: give the sentence a number.",
    u"A magyarázat a mondat sorszámához tartozik: adjon sorszámot a mondatnak.",
    u"La explicación se guarda con el número de la oración: dé un número a la oración.",
    u"L'explication est enregistrée sous le numéro de la phrase : donnez un numéro à la phrase."};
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

// Whether the learner's record counts the sentence's answers elsewhere after the change.
bool refiles(const QuestionRecord& before, const QuestionRecord& after)
{
    return before.sorszam != after.sorszam || before.szint != after.szint || before.kulcs1 != after.kulcs1
        || before.kulcs2 != after.kulcs2;
}

} // namespace

bool EditorWindow::saveTypedChanges(const Change& change)
{
    const std::optional<SaveProblem> problem = saveProblem(change);
    if (problem)
        showMessage(problem->box ? problem->message + "\n" + notSavedHint() : problem->message,
            MessageIcon::Exclamation);
    return !problem;
}

std::optional<EditorWindow::SaveProblem> EditorWindow::saveProblem(const Change& change)
{
    if (!m_source->isOpen())
        return std::nullopt;
    if (!change && !m_form.differsFrom(m_shown) && !m_explanationForm.differsFrom(m_shownExplanation)) {
        // A new sentence that nothing was typed into would be an empty question
        // that no learner can answer right: it is dropped.
        if (m_phase == Phase::AddingNew)
            showStoredSentence();
        return std::nullopt;
    }
    // The boxes as one sentence,
    const std::variant<QuestionRecord, FieldFault> typed = m_form.read(m_shown);
    if (const auto* fault = std::get_if<FieldFault>(&typed))
        return boxProblem(fault->field, fieldFaultMessage(*fault));
    QuestionRecord sentence = std::get<QuestionRecord>(typed);
    const Explanation explanation = m_explanationForm.read();
    if (change)
        change(sentence);
    try {
        // held to the field rules,
        if (std::optional<SaveProblem> problem = ruleProblem(sentence, explanation))
            return problem;
        // then stored.
        return store(sentence, explanation);
    } catch (const StoreError& error) {
        return SaveProblem {localized(saveFailed) + "\n" + dataFileErrorText(error)};
    }
}

std::optional<EditorWindow::SaveProblem> EditorWindow::ruleProblem(
    const QuestionRecord& sentence, const Explanation& explanation)
{
    // A field as it is stored stands, whatever its rule: only what changed is held to the rules.
    const QuestionValues shown = fieldValues(m_shown);
    const QuestionValues typed = fieldValues(sentence);
    for (const FieldFault& fault : fieldFaults(sentence)) {
        const int field = questionFieldIndex(fault.field);
        if (typed[field] != shown[field])
            return boxProblem(fault.field, fieldFaultMessage(fault));
    }
    const std::vector<FieldFault> shownFaults = explanationFaults(m_shownExplanation);
    for (const FieldFault& fault : explanationFaults(explanation))
        if (std::none_of(shownFaults.begin(), shownFaults.end(),
                [&fault](const FieldFault& shown) { return qstrcmp(shown.field, fault.field) == 0; }))
            return boxProblem(fault.field, fieldFaultMessage(fault));
    if (!sentence.sorszam && !explanation.isEmpty())
        return boxProblem("sorszam", localized(explanationNeedsNumber));
    if (numberTaken(sentence))
        return boxProblem("sorszam", numberTakenMessage(*sentence.sorszam));
    return std::nullopt;
}

EditorWindow::SaveProblem EditorWindow::boxProblem(const char* field, const QString& message)
{
    QWidget* box = m_form.boxOf(field);
    if (!box)
        box = m_explanationForm.boxOf(field);
    if (box)
        box->setFocus();
    return {message, box};
}

bool EditorWindow::numberTaken(const QuestionRecord& sentence)
{
    if (!sentence.sorszam || (m_phase != Phase::AddingNew && sentence.sorszam == m_shown.sorszam))
        return false;
    // Asked of the file: another program may have added sentences since the table was read.
    return QuestionKeys(m_source->database().connection()).numberTaken(*sentence.sorszam);
}

std::optional<EditorWindow::SaveProblem> EditorWindow::store(
    const QuestionRecord& sentence, const Explanation& explanation)
{
    const bool adding = m_phase == Phase::AddingNew;
    // The counts of the learner's record by topic and level follow the sentence in the same transaction.
    std::optional<RefiledSentence> refiled;
    if (adding || refiles(m_shown, sentence))
        refiled.emplace(
            m_source->database().connection(), adding ? std::nullopt : m_shown.sorszam, sentence.sorszam);
    {
        // The boxes keep what was typed while the row is written, and after a failure.
        const QSignalBlocker boxesStay(m_source);
        RecordSet& table = rows();
        const QuestionValues values = fieldValues(sentence);
        const QuestionValues shown = fieldValues(m_shown);
        if (adding)
            table.addNew();
        else
            table.edit();
        try {
            for (std::size_t i = 0; i < values.size(); ++i)
                if (adding || values[i] != shown[i])
                    table.setValue(questionFields[i], values[i]);
            if (!updateWithFreeOrderKey(table, adding)) {
                table.cancelUpdate();
                return SaveProblem {localized(noOrderKeyLeft)};
            }
        } catch (const StoreError&) {
            table.cancelUpdate();
            throw;
        }
    }
    storeExplanation(sentence, explanation);
    if (refiled)
        refiled->commit();
    // A saved new sentence goes to the end of the source's order, and the
    // sentence current before it is current again.
    showStoredSentence();
    return std::nullopt;
}

// The explanation is kept under the sentence's number, and moves with it when the number changes.
void EditorWindow::storeExplanation(const QuestionRecord& sentence, const Explanation& explanation)
{
    const Connection& connection = m_source->database().connection();
    const bool renumbered = m_shown.sorszam != sentence.sorszam;
    if (renumbered && m_shown.sorszam)
        writeExplanation(connection, *m_shown.sorszam, {});
    if (sentence.sorszam && (renumbered || explanation != m_shownExplanation))
        writeExplanation(connection, *sentence.sorszam, explanation);
}

bool EditorWindow::updateWithFreeOrderKey(RecordSet& table, bool adding)
{
    for (;;) {
        try {
            table.update();
            return true;
        } catch (const StoreError& error) {
            // The order key is the one unique field, and it has no box to correct:
            // a key that another program took since New drew it is drawn again.
            if (!adding || error.kind() != StoreError::Kind::DuplicateKey)
                throw;
            const std::optional<int> key = freeOrderKey();
            if (!key)
                return false;
            table.setValue("sorrend2", *key);
        }
    }
}

void EditorWindow::showStoredSentence()
{
    showPhase(Phase::Browsing);
    followCurrentRow();
    // New emptied the label; it names the sentence now on show, which a move off an end keeps.
    showRecordTopic();
}

bool EditorWindow::readyToLeave()
{
    // Before Start nothing is shown, typed or re-indexed.
    if (m_phase == Phase::Loaded)
        return true;
    // Nothing typed is lost without asking: what can be saved is saved.
    if (const std::optional<SaveProblem> problem = saveProblem()) {
        if (dialogs().ask(this, localized(unsavedQuestion).arg(problem->message), messageTitle(),
                localized(goBack), localized(dropChanges)))
            return false;
        showStoredSentence();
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
    // What was typed is saved first (a pending new sentence too), so that the
    // highest number and the free order keys are those of the file.
    if (!saveTypedChanges())
        return;
    try {
        const int highest = highestNumberInFile();
        if (highest >= highestSentenceNumber) {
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
        QuestionRecord sentence;
        sentence.sorszam = highest + 1;
        sentence.sorrend2 = *orderKey;
        showPhase(Phase::AddingNew);
        showSentence(sentence);
        m_form.levelBox()->setFocus();
    } catch (const StoreError&) {
    }
}

int EditorWindow::highestNumberInFile()
{
    // Asked of the file, so that sentences saved since by this program or another count.
    // An empty table continues from 0.
    return QuestionKeys(m_source->database().connection()).highestNumber().value_or(0);
}

std::optional<int> EditorWindow::freeOrderKey()
{
    // Order keys are distinct: a key that another sentence holds would make the save fail.
    QuestionKeys keys(m_source->database().connection());
    if (keys.orderKeysTaken(lowestOrderKey, highestOrderKey) > highestOrderKey - lowestOrderKey)
        return std::nullopt;
    int key = drawWhole(highestOrderKey);
    while (keys.orderKeyTaken(key))
        key = drawWhole(highestOrderKey);
    return key;
}

bool EditorWindow::saveAndStandOnNewSentence(const Change& change)
{
    const bool newSentencePending = m_phase == Phase::AddingNew;
    if (!saveTypedChanges(change))
        return false;
    // A saved new sentence is the last one in the source's order.
    if (newSentencePending)
        rows().moveLast();
    return true;
}

void EditorWindow::deleteSentence()
{
    try {
        // Right after New with nothing typed, dropping the new sentence is all that Delete deletes.
        const bool dropsNewSentence = m_phase == Phase::AddingNew && !m_form.differsFrom(m_shown);
        if (!saveAndStandOnNewSentence())
            return;
        if (!dropsNewSentence) {
            if (!rows().hasCurrentRow() || !deletionConfirmed())
                return;
            const std::optional<int> number = m_shown.sorszam;
            RefiledSentence refiled(m_source->database().connection(), number, std::nullopt);
            rows().remove();
            // A later sentence given this number must not inherit the explanation.
            if (number)
                writeExplanation(m_source->database().connection(), *number, {});
            refiled.commit();
            // The sentence before the deleted one, or after it when it was the first.
            rows().movePrevious();
            if (rows().bof())
                rows().moveNext();
        }
        showRecordTopic();
    } catch (const StoreError&) {
    }
}

bool EditorWindow::deletionConfirmed()
{
    const QString number = rows().text("sorszam");
    return !dialogs().ask(this, localized(deleteQuestion).arg(number), messageTitle(),
        localized(keepSentence), localized(deleteSentenceAnswer));
}

void EditorWindow::fileSentenceUnder(int item)
{
    try {
        // With no sentence on show there is nothing to file.
        if (m_phase != Phase::AddingNew && !rows().hasCurrentRow())
            return;
        const TopicEntry& topic = topicCatalogue().at(item);
        const auto fileUnderTopic = [&topic](QuestionRecord& sentence) {
            sentence.kulcs1 = QString::fromLatin1(topic.kulcs1);
            // Topics outside the verb and "a" groups are named by kulcs1 alone and leave kulcs2 as it was.
            if (topic.kulcs2)
                sentence.kulcs2 = QString::fromLatin1(topic.kulcs2);
        };
        if (!saveAndStandOnNewSentence(fileUnderTopic))
            return;
        showRecordTopic();
    } catch (const StoreError&) {
    }
}

} // namespace zv
