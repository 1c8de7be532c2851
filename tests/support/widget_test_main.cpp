/*
 * Runs the widget tests; the environment is prepared before QApplication exists because its
 * constructor picks the platform from it, with "offscreen" used unless the caller has named
 * another.
 */
#include "platform/ui/error_box.h"
#include "platform/ui/plain_text.h"
#include "tests/support/user_folders.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    wavelark::test::useFreshUserFolders();
    QApplication app(argc, argv);
    wavelark::showLabelsAsPlainText(app);
    wavelark::showErrorsInBoxes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
