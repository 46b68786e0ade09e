/*
 * Takes one push button through being hidden, offered and pressed, and keeps the speech object
 * behind it. Setting a sentence hides the button until the window offers it; the first press makes
 * the speech object and records its availability, which later presses reuse. That record decides
 * whether a press speaks, and it also drives the enabled state, the tooltip and the accessible
 * description, so a change of language can rewrite them without loading anything again.
 */
#include "shell/listenbutton.h"

#include "data/texttable.h"
#include "shell/focus.h"

#include <QEvent>
#include <QPushButton>
#include <QToolTip>

namespace zv {

namespace {

// The access key clashes with nothing in the practice or the review window.
constexpr LocalizedText listenCaption {u"L&isten", u"Meg&hallgatás", u"Escuc&har", u"Écout&er"};

constexpr LocalizedText noSoundDeviceText {
    u"No sound device was found, so the sentence cannot be heard.",
    u"Nem található hangeszköz, így a mondat nem hallgatható meg.",
    u"No se ha encontrado ningún dispositivo de sonido, así que la frase no se puede escuchar.",
    u"Aucun périphérique audio n'a été trouvé : la phrase ne peut pas être écoutée.",
};

constexpr LocalizedText noVoiceText {
    u"The Hungarian voice of espeak-ng is not installed, so the sentence cannot be heard.",
    u"Az espeak-ng magyar hangja nincs telepítve, így a mondat nem hallgatható meg.",
    u"La voz húngara de espeak-ng no está instalada, así que la frase no se puede escuchar.",
    u"La voix hongroise d'espeak-ng n'est pas installée : la phrase ne peut pas être écoutée.",
};

constexpr LocalizedText notInstalledText {
    u"The program's speech module is not installed, so the sentence cannot be heard.",
    u"A program beszédmodulja nincs telepítve, így a mondat nem hallgatható meg.",
    u"El módulo de voz del programa no está instalado, así que la frase no se puede escuchar.",
    u"Le module vocal du programme n'est pas installé : la phrase ne peut pas être écoutée.",
};

QString unavailableText(Speech::Availability availability)
{
    switch (availability) {
    case Speech::Availability::Ready:
        // An empty text clears the tooltip and the description.
        return {};
    case Speech::Availability::NoSoundDevice:
        return localized(noSoundDeviceText);
    case Speech::Availability::NoHungarianVoice:
        return localized(noVoiceText);
    case Speech::Availability::NotInstalled:
        return localized(notInstalledText);
    }
    return {};
}

} // namespace

ListenButton::ListenButton(QWidget* client, const char* name, const QRect& place)
    : QObject(client)
{
    // Button and this object are both children of the client, which deletes them; m_button owns
    // nothing.
    m_button = designButton(client, name, place);
    m_button->hide();
    m_button->installEventFilter(this);
    connect(m_button, &QPushButton::clicked, this, &ListenButton::listen);
}

// The tooltip shown at the first press would otherwise stay on screen for seconds after the
// learner has moved on: the mouse that would take it away may never have been near the button.
bool ListenButton::eventFilter(QObject* watched, QEvent* event)
{
    // The application has one tooltip at a time, so its text is compared to leave another widget's
    // tip alone.
    if (watched == m_button && event->type() == QEvent::Hide && QToolTip::isVisible()
        && QToolTip::text() == m_button->toolTip())
        QToolTip::hideText();
    return QObject::eventFilter(watched, event);
}

void ListenButton::localize()
{
    m_button->setText(localized(listenCaption));
    // Before the first press m_availability still holds its initial NotInstalled, and showing that
    // would disable a button nobody has tried yet.
    if (m_speechLoaded)
        showAvailability();
}

void ListenButton::setSentence(const QString& solvedSentence)
{
    m_sentence = solvedSentence;
    withdraw();
}

void ListenButton::offer()
{
    m_button->show();
}

void ListenButton::withdraw()
{
    m_button->hide();
    // Null until the first press, and afterwards too if makeSpeech returned nothing.
    if (m_speech)
        m_speech->stop();
}

void ListenButton::listen()
{
    if (!m_speechLoaded)
        loadSpeech();
    // Ready implies that m_speech is set, because loadSpeech takes that value only from an
    // existing object.
    if (m_availability == Speech::Availability::Ready && !m_sentence.isEmpty())
        m_speech->say(m_sentence);
    emit pressed();
}

void ListenButton::loadSpeech()
{
    m_speech = makeSpeech();
    m_availability = m_speech ? m_speech->availability() : Speech::Availability::NotInstalled;
    // Set after a failed load too, so loading is tried once in the life of this object.
    m_speechLoaded = true;
    showAvailability();
    // Must follow showAvailability, which fills the tooltip read here.
    if (m_availability != Speech::Availability::Ready)
        QToolTip::showText(m_button->mapToGlobal(m_button->rect().center()), m_button->toolTip(), m_button);
}

void ListenButton::showAvailability()
{
    m_button->setEnabled(m_availability == Speech::Availability::Ready);
    // Said also to a screen reader, which a tooltip of a disabled button may never reach.
    const QString why = unavailableText(m_availability);
    m_button->setToolTip(why);
    m_button->setAccessibleDescription(why);
}

} // namespace zv
