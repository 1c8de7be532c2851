/*
 * Maps a failure's kind to one translated phrase in a single switch, filling in the HTTP status or
 * the message where the phrase has a place for it. The switch lists every kind and has no default,
 * so a compiler that checks enum switches can point out a kind added later. Only Other breaks out
 * of the switch, and its message is returned as it stands.
 */
#include "playback/stream_failure.h"

#include <QCoreApplication>

namespace wavelark {

QString failureReason(const StreamFailure& failure)
{
    using Kind = StreamFailure::Kind;
    switch (failure.kind) {
    case Kind::NoAddress:
        return QCoreApplication::translate("StreamFailure", "no address");
    case Kind::UnsupportedAddress:
        return QCoreApplication::translate("StreamFailure", "unsupported address");
    // A failed connection whose cause no host lookup has settled reads the same as an unreachable
    // server.
    case Kind::CannotConnect:
    case Kind::ServerNotReachable:
        return QCoreApplication::translate("StreamFailure", "server not reachable");
    case Kind::HostNotFound:
        return QCoreApplication::translate("StreamFailure", "host not found");
    case Kind::NoAnswer:
        return QCoreApplication::translate("StreamFailure", "no answer from server");
    case Kind::CertificateNotTrusted:
        return QCoreApplication::translate("StreamFailure", "certificate not trusted");
    case Kind::HttpError:
        return QCoreApplication::translate("StreamFailure", "HTTP error %1")
            .arg(failure.httpStatus);
    case Kind::NotFound:
        // Without a name the first phrase would begin with a stray space.
        if (!failure.message.isEmpty())
            return QCoreApplication::translate("StreamFailure", "%1 not found")
                .arg(failure.message);
        return QCoreApplication::translate("StreamFailure", "not found");
    case Kind::NotSoundFile:
        return QCoreApplication::translate("StreamFailure", "%1 is not a sound file")
            .arg(failure.message);
    case Kind::Unreadable:
        return QCoreApplication::translate("StreamFailure", "cannot read %1").arg(failure.message);
    case Kind::UnsupportedFormat:
        return QCoreApplication::translate("StreamFailure", "unsupported format");
    case Kind::EmptyPlaylist:
        return QCoreApplication::translate("StreamFailure", "empty playlist");
    case Kind::NoAudioOutput:
        return QCoreApplication::translate("StreamFailure", "no audio output");
    case Kind::Other:
        break;
    }
    // Not translated, and empty when the failure carries no message.
    return failure.message;
}

} // namespace wavelark
