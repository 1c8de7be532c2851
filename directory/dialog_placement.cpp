/*
 * Tries strips of the screen in a fixed order and lays the dialog in the first with enough room:
 * those beside the window at full size, the same two at the minimum, then those around the kept
 * control likewise. The chosen strip goes to placeIn, which shrinks the dialog to it and sets it
 * against the strip's edge nearest the window or control. With no such strip, the dialog is
 * centred on the window and pushed back onto the screen.
 */
#include "directory/dialog_placement.h"

#include <algorithm>

namespace wavelark {

namespace {

// Room between the window and the dialog, so that their borders do not run together.
constexpr int Gap = 8;

enum class Side { Right, Left, Below };

struct Place
{
    QRect area;
    Side side;
};

// The dialog in the place, as near the window as the place allows.
QRect placeIn(const Place& place, QSize size, const QRect& window)
{
    const QRect& area = place.area;
    QRect placed(QPoint(), size.boundedTo(area.size()));
    // QRect's bottom() is its last row, hence the + 1: an area with rows 0 to 999 and a dialog 400
    // high allow tops from 0 to 600. The size is cut to the area first, which keeps the upper
    // bound from falling below the lower, as std::clamp requires.
    const int top = std::clamp(window.top(), area.top(), area.bottom() + 1 - placed.height());
    const int left = std::clamp(window.left(), area.left(), area.right() + 1 - placed.width());
    switch (place.side) {
    case Side::Right:
        placed.moveTopLeft({area.left(), top});
        break;
    case Side::Left:
        placed.moveTopLeft({area.right() + 1 - placed.width(), top});
        break;
    case Side::Below:
        placed.moveTopLeft({left, area.top()});
        break;
    }
    return placed;
}

} // namespace

QRect placeBeside(const QRect& window, const QRect& kept, QSize size, QSize minimum,
                  const QRect& screen)
{
    const auto part = [&screen](QPoint topLeft, QPoint bottomRight) {
        return QRect(topLeft, bottomRight).intersected(screen);
    };
    // Beside the window, smaller if need be, before over it.
    const Place beside[] = {
        {part({window.right() + 1 + Gap, screen.top()}, screen.bottomRight()), Side::Right},
        {part(screen.topLeft(), {window.left() - 1 - Gap, screen.bottom()}), Side::Left},
    };
    const Place besideKept[] = {
        {part({kept.right() + 1 + Gap, screen.top()}, screen.bottomRight()), Side::Right},
        {part({screen.left(), kept.bottom() + 1 + Gap}, screen.bottomRight()), Side::Below},
    };
    for (const auto* places : {&beside, &besideKept}) {
        // Both places are tried at full size before either at the minimum: with 300 free at the
        // right and 500 at the left, a dialog 400 wide goes left.
        for (const QSize needed : {size, minimum}) {
            for (const Place& place : *places) {
                if (place.area.width() >= needed.width() && place.area.height() >= needed.height())
                    return placeIn(place, size, window);
            }
        }
    }
    QRect over(QPoint(), size.boundedTo(screen.size()));
    over.moveCenter(window.center());
    over.moveLeft(std::clamp(over.left(), screen.left(), screen.right() + 1 - over.width()));
    over.moveTop(std::clamp(over.top(), screen.top(), screen.bottom() + 1 - over.height()));
    return over;
}

} // namespace wavelark
