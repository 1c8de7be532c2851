#pragma once

#include <QString>
#include <utility>

namespace wavelark {

// Why a stream could not be played, in the terms the status text uses.
struct StreamFailure
{
    enum class Kind {
        NoAddress,
        UnsupportedAddress,
        CannotConnect, // no HTTP answer at all; a host lookup tells which of the next two
        HostNotFound,
        ServerNotReachable,
        NoAnswer,
        CertificateNotTrusted,
        HttpError,
        NotFound,
        NotSoundFile, // a local address that names no regular file
        Unreadable,   // a local file this process may not read
        UnsupportedFormat,
        EmptyPlaylist,
        NoAudioOutput,
        Other,
    };

    StreamFailure() = default;
    StreamFailure(Kind kind, int httpStatus = 0, QString message = {})
        : kind(kind), httpStatus(httpStatus), message(std::move(message))
    {
    }

    Kind kind = Kind::Other;
    int httpStatus = 0; // HttpError
    QString message;    // Other: GStreamer's own words; a local file's failure: its name
};

// The short plain reason shown after "Cannot play: ".
QString failureReason(const StreamFailure& failure);

} // namespace wavelark
