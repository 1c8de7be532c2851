#include "stations/import_job.h"

#include "platform/error.h"

#include <QThread>

namespace wavelark {

ImportJob::ImportJob(const QString& playlistFile, const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder)
{
    start([this, playlistFile] {
        try {
            ImportPlan plan = planImport(playlistFile, m_folder, &m_cancelled);
            deliver([this, plan = std::move(plan)] {
                m_plan = plan;
                enter(m_cancelled ? Stage::Ended : Stage::Ready);
                emit read();
            });
        } catch (const Error& error) {
            deliver([this, message = error.message()] {
                m_failure = message;
                enter(Stage::Ended);
                emit read();
            });
        }
    });
}

ImportJob::~ImportJob()
{
    m_cancelled = true;
    if (m_thread)
        m_thread->wait();
}

void ImportJob::write(bool replaceExisting)
{
    Q_ASSERT(m_stage == Stage::Ready);
    enter(Stage::Writing);
    // Each station's progress is posted once the last one has been taken, not ten thousand
    // times.
    const auto goOn = [this](int done) {
        m_done = done;
        if (!m_progressPosted.exchange(true)) {
            deliver([this] {
                m_progressPosted = false;
                emit progressed(m_done);
            });
        }
        return !m_cancelled;
    };
    start([this, replaceExisting, goOn] {
        std::optional<QString> failure;
        try {
            writeImport(m_plan, m_folder, replaceExisting, goOn);
        } catch (const Error& error) {
            failure = error.message();
        }
        deliver([this, failure] {
            m_failure = failure;
            enter(Stage::Ended);
            emit written();
        });
    });
}

void ImportJob::cancel()
{
    m_cancelled = true;
}

void ImportJob::start(std::function<void()> work)
{
    // The stage before has delivered its result: its thread is at its end.
    if (m_thread)
        m_thread->wait();
    m_thread.reset(QThread::create(std::move(work)));
    m_thread->start();
}

// Queued to this object, the result is dropped with it when the job goes first.
void ImportJob::deliver(std::function<void()> result)
{
    QMetaObject::invokeMethod(this, std::move(result), Qt::QueuedConnection);
}

void ImportJob::enter(Stage stage)
{
    m_stage = stage;
}

} // namespace wavelark
