// The question bank's round trip between its reviewed text (data/test1.tsv)
// and a data file, and the checks a bank passes before it ships:
//   zvbank export DATAFILE [BANK.tsv]
//   zvbank import BANK.tsv DATAFILE
//   zvbank check [--allow-list FILE] BANK.tsv|DATAFILE
// Exit status: 0 done, 1 faults found or a file that cannot be read or
// written, 2 a command line that cannot be understood.

#include "bank/bankcheck.h"
#include "bank/questionbank.h"
#include "bank/spelling.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

// These values are the process exit codes, so their numbers are part of what calling scripts see.
// Done is 0, which matters where a Status sits inside an optional: test whether a value is
// present, not the value itself.
enum Status { Done = 0, Faults = 1, Usage = 2 };

const char* const overview
    = "Usage: zvbank COMMAND ...\n"
      "Carries the question bank between its text and a data file, and checks it.\n"
      "\n"
      "  zvbank export DATAFILE [BANK.tsv]  write the data file's sentences as bank text\n"
      "  zvbank import BANK.tsv DATAFILE    build a new data file from bank text\n"
      "  zvbank check BANK.tsv|DATAFILE     run the content checks of a shipped bank\n"
      "\n"
      "zvbank COMMAND --help describes each command.\n";

// Writes the text with fputs, so percent signs in a path or sentence are printed as they stand and
// not taken for format codes. qPrintable converts to the local 8-bit encoding, which is fine for
// messages; exportBank writes its bytes directly instead.
void print(std::FILE* stream, const QString& text)
{
    std::fputs(qPrintable(text), stream);
}

void complain(const QString& file, const QString& message)
{
    // The two-argument form of arg fills both places in one pass, so a file name that itself
    // contains "%2" cannot swallow the message.
    print(stderr, QStringLiteral("zvbank: %1: %2\n").arg(file, message));
}

// Names a file that is not there to be read, before a lower layer gives a vaguer message.
bool readable(const QString& path)
{
    const QFileInfo info(path);
    // Tested from the most basic condition up, because a missing path would also fail isFile and
    // get the wrong reason. A directory exists but is "not a file". A null `why` means nothing was
    // found against the path.
    const char* why = !info.exists() ? "no such file"
        : !info.isFile()             ? "not a file"
        : !info.isReadable()         ? "cannot be read"
                                     : nullptr;
    if (why)
        complain(path, why);
    return !why;
}

// Runs one step of a command; its failure is reported against the file it concerns.
template<typename Step> bool succeeds(const QString& file, Step step)
{
    // Only exceptions derived from std::exception become a message and false; others pass through.
    // The steps are lambdas that assign to the caller's locals, so after false those locals must
    // not be used, and the callers return at once.
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        complain(file, QString::fromUtf8(error.what()));
        return false;
    }
}

bool isDataFile(const QString& path)
{
    // Decides by content, not by extension. The SQLite header is 15 characters and a closing zero
    // byte, hence the explicit length of 16, which keeps that zero in the comparison. A file that
    // is shorter or cannot be opened compares as false and is taken for bank text.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

// The parser cannot be copied, so a Command is created by the caller and handed to parse by
// reference. Options special to one command are added to it before parse is called, and their
// values are read from it afterwards.
struct Command {
    QCommandLineParser parser;
    QStringList files; // the arguments after the command's name
};

// Parses the command line of one command into `command`; a status when it is
// done with there (help shown, or a command line refused), nullopt to go on.
std::optional<Status> parse(Command& command, const QStringList& arguments, const QString& name,
    const QString& description, const QList<std::pair<QString, QString>>& files, int required)
{
    QCommandLineParser& parser = command.parser;
    parser.setApplicationDescription(description);
    const QCommandLineOption help({"h", "help"}, "Shows this help.");
    parser.addOption(help);
    parser.addPositionalArgument(name, "The command.");
    for (const auto& [file, meaning] : files)
        parser.addPositionalArgument(file, meaning);
    // parse() is used and not process(), which would end the program itself on a bad option with
    // its own exit status. Here the error comes back, so the caller can return Usage.
    if (!parser.parse(arguments)) {
        print(stderr, "zvbank: " + parser.errorText() + "\n\n" + parser.helpText());
        return Usage;
    }
    // Comes before the count of files, so that "zvbank export --help" shows the help although no
    // file is named.
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return Done;
    }
    // The first positional argument is the command's own name: "zvbank export a.db" gives [export,
    // a.db], and mid(1) leaves [a.db].
    command.files = parser.positionalArguments().mid(1);
    // `required` is the lower bound and the number of described files the upper. Export describes
    // two and requires one, so it accepts 1 or 2. After this check callers may index the required
    // files freely, but must test the size before using an optional one.
    if (command.files.size() < required || command.files.size() > files.size()) {
        print(stderr,
            "zvbank: " + name + " takes "
                + (required == files.size() ? QString::number(required)
                                            : QStringLiteral("%1 or %2").arg(required).arg(files.size()))
                + " files\n\n" + parser.helpText());
        return Usage;
    }
    return std::nullopt;
}

Status exportBank(const QStringList& arguments)
{
    Command command;
    // The condition asks whether parse returned a status at all. Help returns Done, which is 0 but
    // still a present value, so the command stops here with success.
    if (const auto done = parse(command, arguments, "export",
            "Writes the sentences of a data file's test1, ordered by sentence number, in the text form of "
            "data/test1.tsv.",
            {{"DATAFILE", "The data file to read."},
                {"[BANK.tsv]", "The text to write; standard output when left out."}},
            1))
        return *done;
    const QString dataFile = command.files[0];
    // The whole text is built in memory before the output is touched, so a data file that fails to
    // read leaves an existing bank text alone.
    QByteArray text;
    if (!readable(dataFile)
        || !succeeds(dataFile, [&] { text = zv::questionBankText(zv::readDataFileBank(dataFile)); }))
        return Faults;
    if (command.files.size() == 1) {
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return std::fflush(stdout) == 0 ? Done : Faults;
    }
    // The old text stays as it was unless the new one is written in full.
    const QString bank = command.files[1];
    QSaveFile out(bank);
    // A short write counts as a failure, and the chain then stops before commit(), without which
    // QSaveFile discards its temporary file.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        complain(bank, "cannot be written: " + out.errorString());
        return Faults;
    }
    return Done;
}

Status importBank(const QStringList& arguments)
{
    Command command;
    const QCommandLineOption versionOption("bank-version",
        "The bank's version, stored in the data file: a learner's copy of a file with a lower one is brought "
        "up to this bank when the program starts. Raise it with every release whose sentences change.",
        "N", "0");
    // Must be added before parse runs, or --bank-version would be refused as unknown and be absent
    // from the help.
    command.parser.addOption(versionOption);
    if (const auto done = parse(command, arguments, "import",
            "Builds a new data file from bank text in the form of data/test1.tsv, as the build does for the "
            "shipped data file. An existing data file is replaced only once the new one is complete.",
            {{"BANK.tsv", "The text to read."}, {"DATAFILE", "The data file to build."}}, 2))
        return *done;
    const QString bank = command.files[0];
    const QString dataFile = command.files[1];
    bool versionIsNumber = false;
    const int version = command.parser.value(versionOption).toInt(&versionIsNumber);
    // toInt reports failure for "abc", "1.5" and numbers too large for an int; "-1" converts and
    // is caught by the second test. This happens before either file is opened.
    if (!versionIsNumber || version < 0) {
        print(stderr, "zvbank: --bank-version takes a whole number from 0\n");
        return Usage;
    }
    zv::QuestionBank questions;
    // Reading and writing are separate steps so that each failure is reported against the file it
    // concerns.
    if (!readable(bank) || !succeeds(bank, [&] { questions = zv::readQuestionBank(bank); })
        || !succeeds(dataFile, [&] { zv::writeDataFile(dataFile, questions, version); }))
        return Faults;
    print(stdout,
        QStringLiteral("zvbank: %1 sentences%2 written to %3\n")
            .arg(questions.questions.size())
            .arg(questions.explanations ? " with their explanations" : "", dataFile));
    return Done;
}

Status checkBank(const QStringList& arguments)
{
    Command command;
    // The default begins with ":/", which makes it a Qt resource compiled into the program, so the
    // check needs no list on disk.
    const QCommandLineOption allowList("allow-list",
        "The reviewed words Hunspell does not know, one a line; by default the list data/spelling-allow.txt "
        "that this tool was built with.",
        "FILE", ":/spelling-allow.txt");
    command.parser.addOption(allowList);
    if (const auto done = parse(command, arguments, "check",
            "Runs the content checks the shipped bank passes: each sentence's structure, the numbering, the "
            "spreads over topics, levels and solution letters, the special selection, the order keys, the "
            "English and Hungarian explanation of every sentence, and the spelling of the sentences and the "
            "Hungarian explanations through Hunspell's Hungarian dictionary when hunspell is installed. "
            "Prints each fault with its sentence number; exits with status 1 when there are faults.",
            {{"BANK", "Bank text (data/test1.tsv) or a data file."}}, 1))
        return *done;
    const QString bank = command.files[0];
    const QString allowFile = command.parser.value(allowList);
    zv::QuestionBank read;
    QSet<QString> allowed;
    if (!readable(bank)
        || !succeeds(
            bank, [&] { read = isDataFile(bank) ? zv::readDataFileBank(bank) : zv::readQuestionBank(bank); })
        || !succeeds(allowFile, [&] { allowed = zv::readSpellingAllowList(allowFile); }))
        return Faults;

    const std::vector<zv::QuestionRecord>& questions = read.questions;
    // Faults from all the checks are gathered into one list before anything is printed, so one run
    // shows them together and the count covers them all.
    zv::BankFaults faults = zv::contentFaults(questions);
    const zv::BankFaults explanations = zv::explanationFaults(read);
    faults.insert(faults.end(), explanations.begin(), explanations.end());
    // Both checks have already run when the loop starts, since the list is built first. If one did
    // not run, its reason is reported once and the loop ends. That notice adds no fault, so a bank
    // without other faults still exits with 0.
    for (const zv::SpellingCheck& spelling :
        {zv::checkSpelling(questions, allowed), zv::checkExplanationSpelling(read, allowed)}) {
        if (!spelling.ran) {
            complain(bank, "spelling not checked: " + spelling.notRunReason);
            break;
        }
        faults.insert(faults.end(), spelling.faults.begin(), spelling.faults.end());
    }

    // Faults go to standard output and the closing count to standard error, so a redirected list
    // holds only the faults.
    for (const zv::BankFault& fault : faults)
        print(stdout, bank + ": " + fault.describe() + "\n");
    if (!faults.empty()) {
        complain(bank, QStringLiteral("%1 faults in %2 sentences").arg(faults.size()).arg(questions.size()));
        return Faults;
    }
    print(stdout, QStringLiteral("%1: %2 sentences, no faults\n").arg(bank).arg(questions.size()));
    return Done;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // value(1) gives an empty string when no command was typed, where at(1) would be out of range.
    // The command must therefore come first, ahead of its options.
    const QString name = arguments.value(1);
    if (name == "--help" || name == "-h") {
        print(stdout, overview);
        return Done;
    }
    if (name == "export")
        return exportBank(arguments);
    if (name == "import")
        return importBank(arguments);
    if (name == "check")
        return checkBank(arguments);
    // With no command at all the usage text appears alone; an unknown one is named first. Both end
    // with status 2.
    if (!name.isEmpty())
        print(stderr, QStringLiteral("zvbank: unknown command \"%1\"\n\n").arg(name));
    print(stderr, overview);
    return Usage;
}
