#pragma once

#include <QDialog>
#include <memory>
#include <optional>

class QPushButton;

namespace Ui {
class ImportDialog;
}

namespace wavelark {

class ImportJob;
class ImportPlanModel;

// Reads a playlist file, shows what the import will write, name and address of each station,
// asks once whether the stations whose files exist already are replaced or skipped, and writes
// them, showing how far it has come; Cancel stops it at any stage. The reading and writing run
// on a worker; the dialog closes once they have ended.
class ImportDialog : public QDialog
{
    Q_OBJECT

public:
    ImportDialog(const QString& playlistFile, const QString& folder, QWidget* parent);
    ~ImportDialog() override;

    bool replacesExisting() const;
    // Whether writing began: some stations may be written.
    bool wroteStations() const { return m_wrote; }
    // What ended the import early: the playlist refused, or a write refused.
    std::optional<QString> failure() const;

    // Import: writes the stations; the dialog closes when they are written.
    void accept() override;
    // Cancel: while writing, stops it; the dialog closes when the worker has stopped.
    void reject() override;

private:
    void showPlan();
    void showChoice();
    void showProgress(int done);
    void finish();

    std::unique_ptr<Ui::ImportDialog> ui;
    std::unique_ptr<ImportJob> m_job;
    ImportPlanModel* m_model = nullptr;
    QPushButton* m_import = nullptr;
    bool m_wrote = false;
};

} // namespace wavelark
