#include "stations/station_list.h"

#include "platform/handler_guard.h"

#include <QEvent>
#include <QListView>
#include <QStringListModel>

namespace wavelark {

StationList::StationList(QListView& list, int columns, std::function<void()> clicked)
    : QObject(&list), m_list(list), m_model(new QStringListModel(this)),
      m_clicked(std::move(clicked))
{
    m_list.setModel(m_model);
    m_list.setSelectionMode(QAbstractItemView::SingleSelection);
    const int innerWidth = m_list.width() - 2 * m_list.frameWidth();
    m_list.setGridSize(QSize(innerWidth / columns, 13));
    m_list.viewport()->installEventFilter(this);
    m_list.installEventFilter(this);
    connect(&m_list, &QListView::clicked, this, [this] {
        m_mousePressed = false;
        runClicked();
    });
    connect(m_list.selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_selectingByCode && !m_mousePressed)
            runClicked();
    });
}

void StationList::runClicked()
{
    runGuarded(m_clicked);
}

bool StationList::eventFilter(QObject* watched, QEvent* event)
{
    // The press moves the selection, the release is the click: the click alone runs the handler.
    if (watched == m_list.viewport() && event->type() == QEvent::MouseButtonPress)
        m_mousePressed = true;
    else if (watched == &m_list && event->type() == QEvent::KeyPress)
        m_mousePressed = false;
    return QObject::eventFilter(watched, event);
}

void StationList::setNames(const QStringList& names)
{
    // A new list has no selected row.
    m_selectingByCode = true;
    m_shown = names;
    m_model->setStringList(names);
    m_selectingByCode = false;
}

int StationList::selectedRow() const
{
    const QItemSelectionModel* selection = m_list.selectionModel();
    const QModelIndex current = selection->currentIndex();
    return current.isValid() && selection->isSelected(current) ? current.row() : -1;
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
