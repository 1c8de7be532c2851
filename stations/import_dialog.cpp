/*
 * Shows an import from reading the playlist to the last station written, driven by the signals of
 * its ImportJob. The job starts reading as soon as it is constructed; its read signal fills the
 * table and offers the choice to replace, accept starts the writing, and written closes the
 * dialog. The table model and the dialog both look at the plan that the job owns, and the job's
 * stage decides what Import and Cancel may do.
 */
#include "stations/import_dialog.h"

#include "stations/import_job.h"
#include "ui_import_dialog.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QPushButton>
#include <algorithm>

namespace wavelark {

namespace {

enum Column { NameColumn, AddressColumn, NoteColumn, ColumnCount };

qsizetype existingCount(const ImportPlan& plan)
{
    return std::count_if(plan.stations.cbegin(), plan.stations.cend(),
                         [](const ImportedStation& station) { return station.exists; });
}

} // namespace

// The plan as the list shows it, in one model: ten thousand rows of items, each announced to
// the accessibility tools on its own, took seconds.
class ImportPlanModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Keeps the pointer without copying the plan, so the plan must stay in place and unchanged
    // while the model shows it. The reset makes the view read all rows anew.
    void setPlan(const ImportPlan* plan)
    {
        beginResetModel();
        m_plan = plan;
        endResetModel();
    }
    void setReplacing(bool replacing)
    {
        m_replacing = replacing;
        // Only the notes depend on the choice. Without rows there is no valid last index to
        // announce.
        if (rowCount() > 0)
            emit dataChanged(index(0, NoteColumn), index(rowCount() - 1, NoteColumn));
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A table's cells have no children, so a valid parent has no rows; before the plan arrives
        // there are none either.
        return parent.isValid() || !m_plan ? 0 : int(m_plan->stations.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : ColumnCount;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const ImportedStation& station = m_plan->stations[index.row()];
        switch (index.column()) {
        case NameColumn:
            return station.name;
        case AddressColumn:
            return station.address;
        default:
            if (!station.exists)
                return QString();
            return m_replacing
                       ? QCoreApplication::translate("ImportDialog", "replaces the file there")
                       : QCoreApplication::translate("ImportDialog", "exists: skipped");
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return {};
        return section == NameColumn      ? QCoreApplication::translate("ImportDialog", "Name")
               : section == AddressColumn ? QCoreApplication::translate("ImportDialog", "Address")
                                          : QString();
    }

private:
    const ImportPlan* m_plan = nullptr;
    bool m_replacing = false;
};

ImportDialog::ImportDialog(const QString& playlistFile, const QString& folder, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ImportDialog>()),
      m_job(std::make_unique<ImportJob>(playlistFile, folder)), m_model(new ImportPlanModel(this))
{
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    ui->Stations->setModel(m_model);
    m_import = ui->Buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("Import"));
    m_import->setEnabled(false);
    connect(ui->Buttons, &QDialogButtonBox::accepted, this, &ImportDialog::accept);
    connect(ui->Buttons, &QDialogButtonBox::rejected, this, &ImportDialog::reject);
    connect(ui->ReplaceExisting, &QCheckBox::toggled, this, &ImportDialog::showChoice);
    // The job is reading already, but it queues its results to this thread, so none can arrive
    // before these connections are made.
    connect(m_job.get(), &ImportJob::read, this, &ImportDialog::showPlan);
    connect(m_job.get(), &ImportJob::progressed, this, &ImportDialog::showProgress);
    connect(m_job.get(), &ImportJob::written, this, &ImportDialog::finish);

    ui->Intro->setText(tr("Reading %1…").arg(playlistFile));
    // An empty range shows a busy bar: the number of stations is unknown until the plan is there.
    ui->Progress->setRange(0, 0);
    ui->LeftOut->hide();
    ui->ReplaceExisting->hide();
}

ImportDialog::~ImportDialog() = default;

bool ImportDialog::replacesExisting() const
{
    return ui->ReplaceExisting->isChecked();
}

std::optional<QString> ImportDialog::failure() const
{
    return m_job->failure();
}

void ImportDialog::accept()
{
    // ImportJob::write requires the Ready stage, and a disabled Import means that there is nothing
    // to write.
    if (m_job->stage() != ImportJob::Stage::Ready || !m_import->isEnabled())
        return;
    m_wrote = true;
    m_import->setEnabled(false);
    ui->ReplaceExisting->setEnabled(false);
    ui->Intro->setText(tr("Writing the stations to the program folder:"));
    ui->Progress->setRange(0, int(m_job->plan().stations.size()));
    ui->Progress->setValue(0);
    ui->Progress->show();
    m_job->write(replacesExisting());
}

void ImportDialog::reject()
{
    // While writing, the dialog stays open until written arrives and finish closes it. In the
    // other stages it closes at once.
    m_job->cancel();
    if (m_job->stage() == ImportJob::Stage::Writing) {
        ui->Buttons->button(QDialogButtonBox::Cancel)->setEnabled(false);
        return;
    }
    QDialog::reject();
}

void ImportDialog::showPlan()
{
    // The read signal also comes when reading failed or was cancelled; there is no plan to show
    // then.
    if (m_job->stage() != ImportJob::Stage::Ready) {
        QDialog::reject();
        return;
    }
    const ImportPlan& plan = m_job->plan();
    ui->Intro->setText(tr("These stations will be written to the program folder:"));
    ui->Progress->hide();
    ui->LeftOut->setText(leftOutText(plan.leftOut));
    ui->LeftOut->setVisible(plan.leftOut > 0);
    const qsizetype existing = existingCount(plan);
    ui->ReplaceExisting->setText(
        tr("Replace the stations whose files exist already (%1)").arg(existing));
    ui->ReplaceExisting->setVisible(existing > 0);
    // The job sets its plan once, before this signal, so the pointer stays good through the
    // writing.
    m_model->setPlan(&plan);
    // The addresses in full; the note takes what room is left.
    ui->Stations->resizeColumnToContents(NameColumn);
    ui->Stations->resizeColumnToContents(AddressColumn);
    showChoice();
}

// The list says what happens to each station whose file exists; with nothing left to write,
// Import has nothing to do.
void ImportDialog::showChoice()
{
    m_model->setReplacing(replacesExisting());
    const ImportPlan& plan = m_job->plan();
    // With 3 stations of which 3 exist, Import is enabled only when replacing; with 2 existing,
    // one is new and it is enabled either way.
    m_import->setEnabled(replacesExisting() || existingCount(plan) < plan.stations.size());
}

void ImportDialog::showProgress(int done)
{
    // The count comes before each station is handled: of 3 stations the highest value is 2, and
    // the dialog closes without showing 3.
    ui->Progress->setValue(done);
}

void ImportDialog::finish()
{
    // Accepted also after a cancelled or refused write; failure() tells a refusal.
    done(QDialog::Accepted);
}

} // namespace wavelark
