#pragma once

#include "stations/playlist_import.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>

class QThread;

namespace wavelark {

// One import of a playlist file, read and written on a worker thread so that the window answers
// meanwhile. Reading starts at once; writing when the user has seen the plan. Cancel ends the
// stage that runs: the stations written before it stay.
class ImportJob : public QObject
{
    Q_OBJECT

public:
    enum class Stage { Reading, Ready, Writing, Ended };

    ImportJob(const QString& playlistFile, const QString& folder, QObject* parent = nullptr);
    // Cancels and waits for the worker, which stops at the next station.
    ~ImportJob() override;

    Stage stage() const { return m_stage; }
    // The stations to write, from Ready on.
    const ImportPlan& plan() const { return m_plan; }
    // What ended the job early: the playlist refused, or a write refused.
    const std::optional<QString>& failure() const { return m_failure; }

    void write(bool replaceExisting);
    void cancel();

signals:
    // Reading has ended: Ready, or Ended with a failure or cancelled.
    void read();
    // While writing: how many stations are done.
    void progressed(int done);
    // Writing has ended, done, cancelled or refused.
    void written();

private:
    void start(std::function<void()> work);
    // Runs on the worker thread: hands the result to this object's thread.
    void deliver(std::function<void()> result);
    void enter(Stage stage);

    Stage m_stage = Stage::Reading;
    ImportPlan m_plan;
    std::optional<QString> m_failure;
    QString m_folder;
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_cancelled = false;
    std::atomic<int> m_done = 0;
    std::atomic<bool> m_progressPosted = false;
};

} // namespace wavelark
