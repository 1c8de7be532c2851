#include "tests/support/user_folders.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The tests of the libraries that know no widgets: an application object without a GUI, so
// these binaries link neither Qt's GUI nor its widgets.
int main(int argc, char** argv)
{
    wavelark::test::useFreshUserFolders();
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
