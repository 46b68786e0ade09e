/*
 * Sets the language base for the program's own texts and swaps Qt's translation to match, reusing
 * one translator for each change.
 */
#include "shell/workinglanguage.h"

#include "data/runvalues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace zv {

namespace {

// Qt's own texts are English; the other languages of the text table by their names.
QString qtLanguageOf(int base)
{
    switch (base) {
    case hungarianBase:
        return QStringLiteral("hu");
    case spanishBase:
        return QStringLiteral("es");
    case frenchBase:
        return QStringLiteral("fr");
    default:
        return {};
    }
}

QTranslator& qtTranslator()
{
    // The application owns the translator and deletes it; the pointer then turns null and the next
    // call makes another.
    static QPointer<QTranslator> translator;
    if (!translator)
        translator = new QTranslator(QCoreApplication::instance());
    return *translator;
}

} // namespace

void setWorkingLanguage(int base)
{
    langBase = base;
    QTranslator& translator = qtTranslator();
    // Removed first: after Spanish, a base with no Qt language name would otherwise keep the
    // Spanish buttons.
    QCoreApplication::removeTranslator(&translator);
    const QString language = qtLanguageOf(base);
    if (!language.isEmpty()
        && translator.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

} // namespace zv
