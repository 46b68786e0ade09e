#include "bank/spelling.h"

#include "bank/questionbank.h"
#include "data/shownitem.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace zv {

namespace {

// Whether the word stands in the text on its own, not as part of a longer word.
bool standsIn(const QString& word, const QString& text)
{
    const QRegularExpression whole(
        "(?<![\\p{L}\\p{N}])" + QRegularExpression::escape(word) + "(?![\\p{L}\\p{N}])",
        QRegularExpression::UseUnicodePropertiesOption);
    return text.contains(whole);
}

// Hunspell's reading of `texts`, the text of each sentence, in the order of `questions`.
SpellingCheck spell(
    const std::vector<QuestionRecord>& questions, const QStringList& texts, const QSet<QString>& allowed)
{
    SpellingCheck check;
    // Fixed arguments, no shell: the bank's text only ever reaches Hunspell's input.
    // The input is UTF-8 whatever the locale.
    QProcess hunspell;
    hunspell.start("hunspell", {"-d", "hu_HU", "-i", "UTF-8", "-l"});
    if (!hunspell.waitForStarted()) {
        check.notRunReason = QStringLiteral("hunspell is not installed");
        return check;
    }
    // Hunspell reads its input in pieces of limited length and would report the ends of a
    // word cut between two pieces as words of their own: one word a line keeps each whole.
    QStringList words;
    for (const QString& text : texts)
        words << text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    hunspell.write(words.join('\n').toUtf8() + '\n');
    hunspell.closeWriteChannel();
    if (!hunspell.waitForFinished(120000)) {
        hunspell.kill();
        hunspell.waitForFinished();
        check.notRunReason = QStringLiteral("hunspell did not finish");
        return check;
    }
    if (hunspell.exitStatus() != QProcess::NormalExit || hunspell.exitCode() != 0) {
        check.notRunReason = QStringLiteral("hunspell -d hu_HU failed: %1")
                                 .arg(QString::fromLocal8Bit(hunspell.readAllStandardError()).trimmed());
        return check;
    }
    check.ran = true;

    QStringList unknown;
    for (const QString& word :
        QString::fromUtf8(hunspell.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        if (!allowed.contains(word) && !unknown.contains(word))
            unknown << word;
    for (const QString& word : unknown) {
        bool found = false;
        for (size_t i = 0; i < questions.size(); ++i)
            if (standsIn(word, texts[int(i)])) {
                check.faults.push_back(
                    BankFault::inSentence(questions[i], QStringLiteral("unknown word \"%1\"").arg(word)));
                found = true;
            }
        if (!found)
            check.faults.push_back({std::nullopt, QStringLiteral("unknown word \"%1\"").arg(word)});
    }
    return check;
}

} // namespace

QSet<QString> readSpellingAllowList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw QuestionBankError(QStringLiteral("cannot read %1").arg(path).toStdString());
    QSet<QString> allowed;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            allowed.insert(line.trimmed());
    return allowed;
}

SpellingCheck checkSpelling(const std::vector<QuestionRecord>& questions, const QSet<QString>& allowed)
{
    QStringList solved;
    for (const QuestionRecord& q : questions)
        solved << fillGap(q.mondat, q.felelet1);
    return spell(questions, solved, allowed);
}

SpellingCheck checkExplanationSpelling(const QuestionBank& bank, const QSet<QString>& allowed)
{
    if (!bank.explanations)
        return {true, {}, {}};
    QStringList hungarian;
    for (const Explanation& explanation : *bank.explanations)
        hungarian << explanation.hungarian;
    return spell(bank.questions, hungarian, allowed);
}

} // namespace zv
