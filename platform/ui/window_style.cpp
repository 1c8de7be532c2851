/*
 * Gives a caller's widgets a fixed look.
 */
#include "platform/ui/window_style.h"

#include <QLabel>

namespace wavelark {

void useBannerTitleFont(QLabel& title)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(24);
    title.setFont(font);
}

void useCloseBoxOnly(QWidget& dialog)
{
    // Replaces the whole flag set and hides a visible dialog, so call it before showing.
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
}

} // namespace wavelark
