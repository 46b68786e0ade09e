#include "shell/application.h"

int main(int argc, char* argv[])
{
    return zv::runProgram(argc, argv);
}
