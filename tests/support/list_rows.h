#pragma once

#include <QAbstractItemModel>
#include <QStringList>

namespace wavelark::test {

// The texts of a list's or a combo box's rows, top to bottom.
inline QStringList listedRows(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts;
}

} // namespace wavelark::test
