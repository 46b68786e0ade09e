#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace zv {

// What the command line asks of the program.
enum class CommandLineRequest { Run, ShowHelp, ShowVersion, Refuse };

// The program's options. An option is one more QCommandLineOption member,
// added to the parser in the constructor, and the request it makes in parse().
class CommandLine {
public:
    CommandLine();

    // `arguments` begin with the program's name, as QCoreApplication::arguments() does.
    CommandLineRequest parse(const QStringList& arguments);

    // The usage and the options, then the data file the program works on.
    QString helpText() const;
    QString versionText() const;
    // Why the arguments were refused, then the usage.
    QString refusalText() const;
    // --maintain: the program offers the database editor.
    bool maintainer() const { return m_parser.isSet(m_maintain); }

private:
    QCommandLineParser m_parser;
    const QCommandLineOption m_help;
    const QCommandLineOption m_version;
    const QCommandLineOption m_maintain;
    QString m_refusal;
};

} // namespace zv
