#include "playback/state_change.h"

#include <QtGlobal>
#include <condition_variable>
#include <mutex>

namespace wavelark {

namespace {

constexpr const char* ChangeKey = "wavelark-state-change";

// Kept on the pipeline and freed with it, so a pool thread that ends a change given up long
// ago still finds it.
struct Change
{
    enum class Stage { None, Running, GivenUp };

    std::mutex lock;
    std::condition_variable ended;
    Stage stage = Stage::None;
};

Change& changeOf(GstElement* pipeline)
{
    auto* change = static_cast<Change*>(g_object_get_data(G_OBJECT(pipeline), ChangeKey));
    if (!change) {
        change = new Change;
        g_object_set_data_full(G_OBJECT(pipeline), ChangeKey, change,
                               [](gpointer data) { delete static_cast<Change*>(data); });
    }
    return *change;
}

// Runs on a thread of GStreamer's pool, which holds a reference to the pipeline meanwhile.
void runChange(GstElement* pipeline, gpointer state)
{
    gst_element_set_state(pipeline, GstState(GPOINTER_TO_INT(state)));
    Change& change = changeOf(pipeline);
    std::unique_lock lock(change.lock);
    const bool givenUp = change.stage == Change::Stage::GivenUp;
    change.stage = Change::Stage::None;
    lock.unlock();
    change.ended.notify_all();
    if (givenUp)
        gst_element_set_state(pipeline, GST_STATE_NULL);
}

} // namespace

void setStateAside(GstElement* pipeline, GstState state)
{
    Change& change = changeOf(pipeline);
    {
        const std::lock_guard lock(change.lock);
        Q_ASSERT(change.stage == Change::Stage::None);
        change.stage = Change::Stage::Running;
    }
    gst_element_call_async(pipeline, &runChange, GINT_TO_POINTER(state), nullptr);
}

bool settleStateChange(GstElement* pipeline, std::chrono::milliseconds grace)
{
    Change& change = changeOf(pipeline);
    std::unique_lock lock(change.lock);
    if (change.stage == Change::Stage::GivenUp)
        return false;
    if (change.ended.wait_for(lock, grace, [&] { return change.stage == Change::Stage::None; }))
        return true;
    change.stage = Change::Stage::GivenUp;
    return false;
}

} // namespace wavelark
