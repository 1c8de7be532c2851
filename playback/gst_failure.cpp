/*
 * Turns GStreamer messages into failure kinds. The HTTP status decides first, and the one in the
 * error's own details goes before the one the caller passes in. The error's domain and code count
 * only when the status settles nothing. Here -1 means no status was reported, while 0 is a
 * reported status.
 */
#include "playback/gst_failure.h"

#include "playback/gst_handles.h"

namespace wavelark {

namespace {

// Error codes are numbered separately in each domain, so the domain is compared before the code.
bool isFormatError(const GError* error)
{
    if (error->domain == GST_CORE_ERROR)
        return error->code == GST_CORE_ERROR_MISSING_PLUGIN;
    if (error->domain != GST_STREAM_ERROR)
        return false;
    switch (error->code) {
    case GST_STREAM_ERROR_TYPE_NOT_FOUND:
    case GST_STREAM_ERROR_WRONG_TYPE:
    case GST_STREAM_ERROR_CODEC_NOT_FOUND:
    case GST_STREAM_ERROR_DECODE:
    case GST_STREAM_ERROR_DEMUX:
    case GST_STREAM_ERROR_FORMAT:
        return true;
    default:
        return false;
    }
}

// souphttpsrc puts the HTTP status of a refused request into the error's details.
int detailsHttpStatus(GstMessage* error)
{
    const GstStructure* details = nullptr;
    gst_message_parse_error_details(error, &details);
    guint status = 0;
    if (details && gst_structure_get_uint(details, "http-status-code", &status))
        return int(status);
    return -1;
}

// Makes "Could not read." into "could not read"; empty text stays empty.
QString plainMessage(const char* text)
{
    QString message = QString::fromUtf8(text).trimmed();
    if (message.endsWith('.'))
        message.chop(1);
    if (!message.isEmpty())
        message[0] = message[0].toLower();
    return message;
}

} // namespace

int httpStatusOf(GstMessage* message)
{
    if (GST_MESSAGE_TYPE(message) != GST_MESSAGE_ELEMENT)
        return -1;
    const GstStructure* structure = gst_message_get_structure(message);
    guint status = 0;
    if (!gst_structure_has_name(structure, "http-headers") ||
        !gst_structure_get_uint(structure, "http-status-code", &status))
        return -1;
    return int(status);
}

StreamFailure failureFromError(GstMessage* error, int httpStatus)
{
    GError* rawError = nullptr;
    gst_message_parse_error(error, &rawError, nullptr);
    const GErrorPtr gerror(rawError);
    const int detailsStatus = detailsHttpStatus(error);
    // A 404 in the details wins over a 200 from the source, and so does a 0.
    const int status = detailsStatus >= 0 ? detailsStatus : httpStatus;

    using Kind = StreamFailure::Kind;
    // Statuses from 1 to 399, and -1, fall through to the error itself: 200 with a decode error
    // gives UnsupportedFormat.
    if (status >= 400)
        return {Kind::HttpError, status, {}};
    // An HTTP source that got no answer reports status 0 and then only a generic flow error.
    if (status == 0)
        return {Kind::CannotConnect, 0, {}};
    if (gerror->domain == GST_RESOURCE_ERROR && gerror->code == GST_RESOURCE_ERROR_NOT_FOUND)
        return {Kind::NotFound, 0, {}};
    if (isFormatError(gerror.get()))
        return {Kind::UnsupportedFormat, 0, {}};
    return {Kind::Other, 0, plainMessage(gerror->message)};
}

} // namespace wavelark
