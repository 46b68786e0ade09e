/*
 * Turns the argument list into one CommandLineRequest and supplies the text that answers it.
 * parse() must run first: it fills the parser that maintainer() reads and the refusal that
 * refusalText() prints. The caller does the printing and picks the exit status.
 */
#include "app/commandline.h"

#include "data/paths.h"

#include <QCoreApplication>

namespace zv {

CommandLine::CommandLine()
    : m_help(QStringList {"h", "help"}, "Show these options and the data file in use, then end.")
    , m_version(QStringList {"v", "version"}, "Show the program's version, then end.")
    , m_maintain("maintain", "Offer the database editor, for maintainers of the sentences.")
{
    m_parser.setApplicationDescription("Zelvano Hungarian: gap-fill drills in Hungarian grammar.");
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addOption(m_maintain);
}

CommandLineRequest CommandLine::parse(const QStringList& arguments)
{
    // QCommandLineParser::parse() reports an unknown option by returning false, where process()
    // would end the program itself, so the caller keeps control of the exit.
    if (!m_parser.parse(arguments)) {
        m_refusal = m_parser.errorText();
        return CommandLineRequest::Refuse;
    }
    if (!m_parser.positionalArguments().isEmpty()) {
        m_refusal = QStringLiteral("Unexpected argument '%1'.").arg(m_parser.positionalArguments().first());
        return CommandLineRequest::Refuse;
    }
    // Errors were handled above, so "--help extra" is refused; help comes before version, so
    // "--help --version" shows the help.
    if (m_parser.isSet(m_help))
        return CommandLineRequest::ShowHelp;
    if (m_parser.isSet(m_version))
        return CommandLineRequest::ShowVersion;
    return CommandLineRequest::Run;
}

QString CommandLine::helpText() const
{
    const DataFilePlace place = dataFilePlace();
    QString text = m_parser.helpText() + "\nData file: " + place.fileInUse + "\n";
    if (place.isUserCopy())
        text += "  (your own copy of " + place.shippedFile
            + ", made when the program starts and kept from then on)\n";
    else
        text += "  (beside the program, used in place)\n";
    return text;
}

QString CommandLine::versionText() const
{
    return QCoreApplication::applicationName() + " " + QCoreApplication::applicationVersion() + "\n";
}

QString CommandLine::refusalText() const
{
    return m_refusal + "\n\n" + m_parser.helpText();
}

} // namespace zv
