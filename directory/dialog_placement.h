#pragma once

#include <QRect>

namespace wavelark {

// Where a dialog opens beside the program's main window, all of it on the screen's free area
// `screen`, in frame rectangles: right of the window, else left of it, else right of or below
// `kept`, a control of the window (Stop) that must stay in view. The dialog has `size` where a
// place has room for it, else as much of it as the place has and at least `minimum`; where no
// place has room even for that, it lies over the window, still all on the screen.
QRect placeBeside(const QRect& window, const QRect& kept, QSize size, QSize minimum,
                  const QRect& screen);

} // namespace wavelark
