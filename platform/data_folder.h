#pragma once

#include <QString>

namespace wavelark {

// The user's own folder for the program's files when its program folder is not theirs:
// $XDG_DATA_HOME/wavelark (by default ~/.local/share/wavelark), which the per-user install
// takes as its program folder, so both find the same stations.
QString standardUserDataFolder();

// Where the station files, the now-playing log and the version file live, with a trailing
// slash. Beside the executable when its user may write there (the per-user install, a copy in
// the user's own folder), as on Windows. A packaged program folder belongs to root, so then they
// live in userFolder, which its first use fills with the station files found beside the
// executable; later uses leave it as the user has made it.
QString dataFolderFor(const QString& executablePath,
                      const QString& userFolder = standardUserDataFolder());

} // namespace wavelark
