#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <functional>

class QListView;

namespace wavelark {

class StationListModel;

// The visible name list of a station catalogue: shows the names in columns of 13-pixel rows,
// tells the selected row, and runs the window's click handler once per mouse click on a row
// (also on the row already selected), once per selection moved by a drag (at the release) and
// at once for a selection moved by the keyboard. Selecting a row by code runs nothing.
class StationList : public QObject
{
public:
    static constexpr int RowHeight = 13;

    StationList(QListView& list, int columns, std::function<void()> clicked);

    void setNames(const QStringList& names);
    const QStringList& names() const { return m_shown; }
    // A picture before each row's name, RowHeight pixels square, in the order of the rows; a row
    // beyond them shows none.
    void setIcons(const QList<QPixmap>& icons);
    // The highlighted row; -1 when no row is selected.
    int selectedRow() const;
    void selectRow(int row);
    void clearSelection();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectionChanged();
    void mouseReleased(const QPoint& position);
    void runClicked();

    QListView& m_list;
    // Kept to compare against: the filter also sees events while the list is being destroyed,
    // when no member of the list may be called any more.
    QObject* m_viewport;
    StationListModel* m_model;
    QStringList m_shown;
    std::function<void()> m_clicked;
    bool m_mousePressed = false;
    bool m_movedByMouse = false;
    bool m_selectingByCode = false;
};

} // namespace wavelark
