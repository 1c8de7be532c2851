#pragma once

class QLabel;
class QWidget;

namespace wavelark {

// The big title over a window's banner: Arial with a 24-pixel character height.
void useBannerTitleFont(QLabel& title);

// A fixed-size dialog whose title bar has only the close box.
void useCloseBoxOnly(QWidget& dialog);

} // namespace wavelark
