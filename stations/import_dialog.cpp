#include "stations/import_dialog.h"

#include "ui_import_dialog.h"

#include <QPushButton>
#include <algorithm>

namespace wavelark {

namespace {

enum Column { NameColumn, AddressColumn, NoteColumn };

qsizetype existingCount(const ImportPlan& plan)
{
    return std::count_if(plan.stations.cbegin(), plan.stations.cend(),
                         [](const ImportedStation& station) { return station.exists; });
}

} // namespace

ImportDialog::ImportDialog(const ImportPlan& plan, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ImportDialog>()), m_plan(plan)
{
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    m_import = ui->Buttons->addButton(QStringLiteral("Import"), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("Import"));
    connect(ui->Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->ReplaceExisting, &QCheckBox::toggled, this, &ImportDialog::showChoice);

    ui->LeftOut->setText(leftOutText(m_plan.leftOut));
    ui->LeftOut->setVisible(m_plan.leftOut > 0);
    const qsizetype existing = existingCount(m_plan);
    ui->ReplaceExisting->setText(
        QStringLiteral("Replace the stations whose files exist already (%1)").arg(existing));
    ui->ReplaceExisting->setVisible(existing > 0);
    fillStations();
    showChoice();
}

ImportDialog::~ImportDialog() = default;

bool ImportDialog::replacesExisting() const
{
    return ui->ReplaceExisting->isChecked();
}

void ImportDialog::fillStations()
{
    ui->Stations->setRowCount(int(m_plan.stations.size()));
    for (int row = 0; row < m_plan.stations.size(); ++row) {
        const ImportedStation& station = m_plan.stations[row];
        ui->Stations->setItem(row, NameColumn, new QTableWidgetItem(station.name));
        ui->Stations->setItem(row, AddressColumn, new QTableWidgetItem(station.address));
        ui->Stations->setItem(row, NoteColumn, new QTableWidgetItem());
    }
    // The addresses in full; the note takes what room is left.
    ui->Stations->resizeColumnToContents(NameColumn);
    ui->Stations->resizeColumnToContents(AddressColumn);
}

// The list says what happens to each station whose file exists; with nothing left to write,
// Import has nothing to do.
void ImportDialog::showChoice()
{
    const QString note = replacesExisting() ? QStringLiteral("replaces the file there")
                                            : QStringLiteral("exists: skipped");
    for (int row = 0; row < m_plan.stations.size(); ++row) {
        if (m_plan.stations[row].exists)
            ui->Stations->item(row, NoteColumn)->setText(note);
    }
    m_import->setEnabled(replacesExisting() || existingCount(m_plan) < m_plan.stations.size());
}

} // namespace wavelark
