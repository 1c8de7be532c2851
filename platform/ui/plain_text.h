#pragma once

#include <QString>

class QApplication;

namespace wavelark {

// Text from streams, servers, station files, file names and settings is never markup: a stream
// title like <img src="/dev/zero"> shown as rich text makes the label read that file. Once
// installed, every label the application creates shows its text as plain text. (Message boxes
// lay out their text before it is polished: the program's boxes set it plain themselves.)
void showLabelsAsPlainText(QApplication& application);

// A tooltip that shows `text` as it stands: tooltips are interpreted as rich text whenever they
// look like markup, and no setting turns that off.
QString plainToolTip(const QString& text);

} // namespace wavelark
