#pragma once

#include <QString>
#include <stop_token>

namespace wavelark {

// Fetches the resource at the address into the local file, replacing it, whatever the reply's
// status: an error page is stored like any other body. The transfer is synchronous and bounded
// (connect, stall and total time-outs, a cap on the bytes stored); a transfer that breaks off
// keeps the bytes received. Returns false when the server cannot be reached or gives no answer;
// the local file is then not touched. The local file is replaced whole; when that fails (a full
// disk, the file-size limit, a folder the user may not write) it stays as it was and Error is
// thrown. A stop request breaks the transfer off as a broken connection would.
bool DownloadFile(const QString& address, const QString& fileName, std::stop_token stop = {});

} // namespace wavelark
