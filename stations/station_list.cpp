#include "stations/station_list.h"

#include "platform/handler_guard.h"

#include <QListView>
#include <QMouseEvent>
#include <QStringListModel>

namespace wavelark {

// The names, each with the picture given for its row.
class StationListModel : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;

    void setIcons(const QList<QPixmap>& icons)
    {
        m_icons = icons;
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DecorationRole)
            return index.row() < m_icons.size() ? QVariant(m_icons[index.row()]) : QVariant();
        return QStringListModel::data(index, role);
    }

private:
    QList<QPixmap> m_icons;
};

StationList::StationList(QListView& list, int columns, std::function<void()> clicked)
    : QObject(&list), m_list(list), m_viewport(list.viewport()),
      m_model(new StationListModel(this)), m_clicked(std::move(clicked))
{
    m_list.setModel(m_model);
    m_list.setSelectionMode(QAbstractItemView::SingleSelection);
    const int innerWidth = m_list.width() - 2 * m_list.frameWidth();
    m_list.setGridSize(QSize(innerWidth / columns, RowHeight));
    m_list.setIconSize(QSize(RowHeight, RowHeight));
    m_list.viewport()->installEventFilter(this);
    m_list.installEventFilter(this);
    connect(m_list.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &StationList::selectionChanged);
}

void StationList::runClicked()
{
    runGuarded(m_clicked);
}

bool StationList::eventFilter(QObject* watched, QEvent* event)
{
    // A press moves the selection and a drag may move it further; what the mouse selected is
    // tuned at the release, once. The second press of a double click is no new click.
    const QEvent::Type type = event->type();
    if (watched == m_viewport && type == QEvent::MouseButtonPress) {
        m_mousePressed = true;
        m_movedByMouse = false;
    } else if (watched == m_viewport && type == QEvent::MouseButtonRelease && m_mousePressed) {
        mouseReleased(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (watched == &m_list && type == QEvent::KeyPress) {
        // A release the list never saw (the mouse grabbed away) must not hold keys back.
        m_mousePressed = false;
    }
    return QObject::eventFilter(watched, event);
}

void StationList::selectionChanged()
{
    if (m_selectingByCode)
        return;
    if (m_mousePressed)
        m_movedByMouse = true;
    else if (selectedRow() >= 0)
        runClicked();
}

void StationList::mouseReleased(const QPoint& position)
{
    // The list view moves no selection on a release, so the selection here is the final one.
    m_mousePressed = false;
    const int row = selectedRow();
    const bool clickOnSelected = row >= 0 && m_list.indexAt(position).row() == row;
    if (row >= 0 && (m_movedByMouse || clickOnSelected))
        runClicked();
}

void StationList::setNames(const QStringList& names)
{
    // A new list has no selected row.
    m_selectingByCode = true;
    m_shown = names;
    m_model->setStringList(names);
    m_selectingByCode = false;
}

void StationList::setIcons(const QList<QPixmap>& icons)
{
    m_model->setIcons(icons);
}

int StationList::selectedRow() const
{
    // The selection, not the current row: the selection model reports a change of selection
    // before it moves the current row.
    const QModelIndexList selected = m_list.selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void StationList::selectRow(int row)
{
    m_selectingByCode = true;
    m_list.setCurrentIndex(m_model->index(row));
    m_selectingByCode = false;
}

void StationList::clearSelection()
{
    m_selectingByCode = true;
    m_list.selectionModel()->clear();
    m_selectingByCode = false;
}

} // namespace wavelark
