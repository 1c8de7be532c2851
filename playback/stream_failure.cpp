#include "playback/stream_failure.h"

namespace wavelark {

QString failureReason(const StreamFailure& failure)
{
    using Kind = StreamFailure::Kind;
    switch (failure.kind) {
    case Kind::NoAddress:
        return QStringLiteral("no address");
    case Kind::UnsupportedAddress:
        return QStringLiteral("unsupported address");
    case Kind::CannotConnect:
    case Kind::ServerNotReachable:
        return QStringLiteral("server not reachable");
    case Kind::HostNotFound:
        return QStringLiteral("host not found");
    case Kind::NoAnswer:
        return QStringLiteral("no answer from server");
    case Kind::CertificateNotTrusted:
        return QStringLiteral("certificate not trusted");
    case Kind::HttpError:
        return QStringLiteral("HTTP error %1").arg(failure.httpStatus);
    case Kind::NotFound:
        if (!failure.message.isEmpty())
            return QStringLiteral("%1 not found").arg(failure.message);
        return QStringLiteral("not found");
    case Kind::NotSoundFile:
        return QStringLiteral("%1 is not a sound file").arg(failure.message);
    case Kind::Unreadable:
        return QStringLiteral("cannot read %1").arg(failure.message);
    case Kind::UnsupportedFormat:
        return QStringLiteral("unsupported format");
    case Kind::EmptyPlaylist:
        return QStringLiteral("empty playlist");
    case Kind::NoAudioOutput:
        return QStringLiteral("no audio output");
    case Kind::Other:
        break;
    }
    return failure.message;
}

} // namespace wavelark
