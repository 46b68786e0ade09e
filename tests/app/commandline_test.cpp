/*
 * Checks how CommandLine turns an argument list into one request, and what its texts and its
 * maintainer flag hold afterwards. The tests build a fresh CommandLine, call parse first and then
 * read refusalText, helpText or maintainer from the same object. The argument lists start with a
 * program name, as a process receives them, so the tables need to hold only what follows it.
 */
#include "app/commandline.h"
#include "data/paths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zv::testing {
namespace {

TEST(CommandLine, EachArgumentMakesItsRequest)
{
    // Help wins over --version and over --maintain when they are given together. Options must
    // match in full: "--help-all" is refused although it begins with "--help", and so is a bare
    // file name.
    const std::pair<QStringList, CommandLineRequest> cases[] = {
        {{}, CommandLineRequest::Run},
        {{"--help"}, CommandLineRequest::ShowHelp},
        {{"-h"}, CommandLineRequest::ShowHelp},
        {{"--version"}, CommandLineRequest::ShowVersion},
        {{"-v"}, CommandLineRequest::ShowVersion},
        {{"--help", "--version"}, CommandLineRequest::ShowHelp},
        {{"--maintian"}, CommandLineRequest::Refuse},
        {{"-x"}, CommandLineRequest::Refuse},
        {{"zv_data.mdb"}, CommandLineRequest::Refuse},
        {{"--help-all"}, CommandLineRequest::Refuse},
        {{"--maintain"}, CommandLineRequest::Run},
        {{"--maintain", "--help"}, CommandLineRequest::ShowHelp},
    };
    for (const auto& [arguments, request] : cases) {
        CommandLine commandLine;
        EXPECT_EQ(commandLine.parse(QStringList {"zelvano"} + arguments), request)
            << arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, OnlyMaintainAsksForTheMaintainersProgram)
{
    const std::pair<QStringList, bool> cases[]
        = {{{}, false}, {{"--maintain"}, true}, {{"--version"}, false}};
    for (const auto& [arguments, maintainer] : cases) {
        CommandLine commandLine;
        commandLine.parse(QStringList {"zelvano"} + arguments);
        EXPECT_EQ(commandLine.maintainer(), maintainer) << arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, ARefusalSaysWhatWasWrongAndShowsTheUsage)
{
    CommandLine commandLine;
    ASSERT_EQ(commandLine.parse({"zelvano", "--verison"}), CommandLineRequest::Refuse);
    const QString text = commandLine.refusalText();
    EXPECT_TRUE(text.contains("verison")) << text.toStdString();
    EXPECT_TRUE(text.contains("Usage:")) << text.toStdString();
    EXPECT_TRUE(text.contains("--version")) << text.toStdString();
}

TEST(CommandLine, TheHelpNamesTheDataFileInUse)
{
    QTemporaryDir programFolder;
    setAppDirForTesting(programFolder.path());
    CommandLine commandLine;
    commandLine.parse({"zelvano", "--help"});
    const QString text = commandLine.helpText();
    // The folder override outlives this object, so it is taken back before the checks; the help
    // text has to be fetched while it is still in force.
    setAppDirForTesting({});
    EXPECT_TRUE(text.contains("--help")) << text.toStdString();
    EXPECT_TRUE(text.contains("Data file: " + programFolder.path() + "/zv_data.mdb\n")) << text.toStdString();
}

} // namespace
} // namespace zv::testing
