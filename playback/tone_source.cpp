#include "playback/tone_source.h"

#include "radio/media_player.h"

#include <gst/gst.h>

namespace wavelark {

namespace {

// A bin around audiotestsrc that answers the tone address. playbin opens sources by address
// only; no stock element answers one for the test source (gst-plugins-bad's testbin:// would, but
// the program does not need that package otherwise).
struct ToneSource
{
    GstBin parent;
};

struct ToneSourceClass
{
    GstBinClass parent;
};

GType toneSourceType();

GstURIType uriType(GType)
{
    return GST_URI_SRC;
}

const gchar* const* protocols(GType)
{
    static const QByteArray scheme = ToneScheme.toLatin1();
    static const gchar* const list[] = {scheme.constData(), nullptr};
    return list;
}

gchar* currentUri(GstURIHandler*)
{
    return g_strdup(ToneAddress.toLatin1().constData());
}

gboolean takeUri(GstURIHandler*, const gchar*, GError**)
{
    return TRUE;
}

void initUriHandler(gpointer iface, gpointer)
{
    auto* handler = static_cast<GstURIHandlerInterface*>(iface);
    handler->get_type = uriType;
    handler->get_protocols = protocols;
    handler->get_uri = currentUri;
    handler->set_uri = takeUri;
}

void initClass(gpointer klass, gpointer)
{
    gst_element_class_set_static_metadata(GST_ELEMENT_CLASS(klass), "Wavelark tone", "Source/Audio",
                                          "A steady tone for the alarm", "Wavelark");
    static GstStaticPadTemplate src =
        GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS_ANY);
    gst_element_class_add_static_pad_template(GST_ELEMENT_CLASS(klass), &src);
}

// A 660 Hz sine at a third of full scale: heard at once, not shrill; the volume rises over it.
// Live, as a tone made on the spot is: the engine then plays it without gathering sound first
// (not live, no sound reached playsink's queue and the engine waited for ever for it to fill).
void initInstance(GTypeInstance* instance, gpointer)
{
    GstElement* tone = gst_element_factory_make("audiotestsrc", nullptr);
    if (!tone)
        return;
    g_object_set(tone, "freq", 660.0, "volume", 0.35, "is-live", TRUE, nullptr);
    gst_bin_add(GST_BIN(instance), tone);
    GstPad* pad = gst_element_get_static_pad(tone, "src");
    gst_element_add_pad(GST_ELEMENT(instance), gst_ghost_pad_new("src", pad));
    gst_object_unref(pad);
}

GType toneSourceType()
{
    static const GType type = [] {
        const GTypeInfo info{
            sizeof(ToneSourceClass), nullptr, nullptr,      initClass, nullptr, nullptr,
            sizeof(ToneSource),      0,       initInstance, nullptr};
        const GType made = g_type_register_static(GST_TYPE_BIN, "WavelarkToneSource", &info,
                                                  static_cast<GTypeFlags>(0));
        const GInterfaceInfo handler{initUriHandler, nullptr, nullptr};
        g_type_add_interface_static(made, GST_TYPE_URI_HANDLER, &handler);
        return made;
    }();
    return type;
}

} // namespace

void registerToneSource()
{
    gst_element_register(nullptr, "wavelarktonesrc", GST_RANK_PRIMARY, toneSourceType());
}

} // namespace wavelark
