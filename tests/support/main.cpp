/*
 * Starts GoogleMock without a QApplication, then runs each test sandboxed.
 */
#include "tests/support/testing.h"

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    return zenthra::RunSandboxedTests();
}
