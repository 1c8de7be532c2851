#pragma once

#include "stations/playlist_import.h"

#include <QDialog>
#include <memory>

class QPushButton;

namespace Ui {
class ImportDialog;
}

namespace wavelark {

// Shows what an import will write, name and address of each station, and asks once whether
// the stations whose files exist already are replaced or skipped.
class ImportDialog : public QDialog
{
    Q_OBJECT

public:
    ImportDialog(const ImportPlan& plan, QWidget* parent);
    ~ImportDialog() override;

    bool replacesExisting() const;

private:
    void fillStations();
    void showChoice();

    std::unique_ptr<Ui::ImportDialog> ui;
    ImportPlan m_plan;
    QPushButton* m_import = nullptr;
};

} // namespace wavelark
