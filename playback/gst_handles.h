#pragma once

#include <gst/gst.h>
#include <memory>
#include <utility>

namespace wavelark {

// How a handle takes a pointer it is given: as the reference the caller passes on (sinking a
// floating one, as a freshly made element has), or by adding one of its own.
enum class RefMode { Adopt, AddRef };

namespace detail {

struct GstObjectTraits
{
    static void ref(gpointer p) { gst_object_ref(p); }
    static void unref(gpointer p) { gst_object_unref(p); }
    static void sink(gpointer p)
    {
        if (g_object_is_floating(p))
            gst_object_ref_sink(p);
    }
};

template <typename T> struct GstMiniObjectTraits
{
    static void ref(T* p) { gst_mini_object_ref(GST_MINI_OBJECT_CAST(p)); }
    static void unref(T* p) { gst_mini_object_unref(GST_MINI_OBJECT_CAST(p)); }
    static void sink(T*) {}
};

} // namespace detail

// A counted reference: copying adds a reference, destruction drops one.
template <typename T, typename Traits> class GstRef
{
public:
    GstRef() = default;
    GstRef(T* pointer, RefMode mode) : m_pointer(pointer)
    {
        if (!m_pointer)
            return;
        if (mode == RefMode::AddRef)
            Traits::ref(m_pointer);
        else
            Traits::sink(m_pointer);
    }
    GstRef(const GstRef& other) : m_pointer(other.m_pointer)
    {
        if (m_pointer)
            Traits::ref(m_pointer);
    }
    GstRef(GstRef&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)) {}
    GstRef& operator=(GstRef other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        return *this;
    }
    ~GstRef()
    {
        if (m_pointer)
            Traits::unref(m_pointer);
    }

    T* get() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

private:
    T* m_pointer = nullptr;
};

using GstElementRef = GstRef<GstElement, detail::GstObjectTraits>;
using GstBusRef = GstRef<GstBus, detail::GstObjectTraits>;
using GstMessageRef = GstRef<GstMessage, detail::GstMiniObjectTraits<GstMessage>>;
using GstTagListRef = GstRef<GstTagList, detail::GstMiniObjectTraits<GstTagList>>;
using GstCapsRef = GstRef<GstCaps, detail::GstMiniObjectTraits<GstCaps>>;
using GstBufferRef = GstRef<GstBuffer, detail::GstMiniObjectTraits<GstBuffer>>;
using GstBufferListRef = GstRef<GstBufferList, detail::GstMiniObjectTraits<GstBufferList>>;

// Handles with a single owner.
struct GErrorFree
{
    void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct GFree
{
    void operator()(void* p) const { g_free(p); }
};
using GCharPtr = std::unique_ptr<gchar, GFree>;

// Makes an element of the named factory; the handle owns it. Null when the factory is missing.
inline GstElementRef makeElement(const char* factory, const char* name = nullptr)
{
    return GstElementRef(gst_element_factory_make(factory, name), RefMode::Adopt);
}

// The owning bus of a pipeline or element.
inline GstBusRef busOf(GstElement* element)
{
    return GstBusRef(gst_element_get_bus(element), RefMode::Adopt);
}

} // namespace wavelark
