/*
 * Points both variables at subfolders of one static temporary folder, which therefore lasts until
 * the process exits and serves repeated calls as well.
 */
#include "tests/support/user_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace wavelark::test {

void useFreshUserFolders()
{
    static QTemporaryDir folder;
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString path = folder.filePath(QString::fromLatin1(variable));
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
    }
}

} // namespace wavelark::test
