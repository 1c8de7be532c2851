#pragma once

namespace wavelark::test {

// Points the user's data and cache folders (XDG_DATA_HOME, XDG_CACHE_HOME) into a folder of the
// test process's own, removed when it ends: what the program keeps there (the title history,
// station files beside a read-only program folder, station icons) never reaches the user's.
void useFreshUserFolders();

} // namespace wavelark::test
