/*
 * Hands over to runProgram and returns its status as the exit code.
 */
#include "app/application.h"

int main(int argc, char* argv[])
{
    return zv::runProgram(argc, argv);
}
