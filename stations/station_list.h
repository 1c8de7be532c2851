#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QListView;
class QStringListModel;

namespace wavelark {

// The visible name list of a station catalogue: shows the names in columns of 13-pixel rows,
// tells the selected row, and runs the window's click handler once per mouse click on a row
// (also on the row already selected) and at once for a selection moved by the keyboard.
// Selecting a row by code runs nothing.
class StationList : public QObject
{
public:
    StationList(QListView& list, int columns, std::function<void()> clicked);

    void setNames(const QStringList& names);
    const QStringList& names() const { return m_shown; }
    // -1 when no row is selected.
    int selectedRow() const;
    void selectRow(int row);
    void clearSelection();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runClicked();

    QListView& m_list;
    QStringListModel* m_model;
    QStringList m_shown;
    std::function<void()> m_clicked;
    bool m_mousePressed = false;
    bool m_selectingByCode = false;
};

} // namespace wavelark
