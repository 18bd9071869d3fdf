#include "xastartup.h"

int main(int argc, char *argv[])
{
    return XAStartup::run(argc, argv);
}
