/*
 * Hands the command line to MorvaneApp::Main and returns its exit code.
 */
#include "MorvaneApp.h"

int main(int argc, char* argv[])
{
    return quendral::MorvaneApp::Main(argc, argv);
}
