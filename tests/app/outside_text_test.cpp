// Text from streams, servers and files that looks like markup is shown as it stands: it never
// loads a file through an <img> reference.
#include "platform/ui/message_boxes.h"
#include "platform/ui/plain_text.h"
#include "tests/app/main_window_fixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>
#include <functional>

using namespace wavelark;
using namespace wavelark::test;

namespace {

// A colour that no style draws.
const QColor PictureColour(1, 254, 3);

// The widget is rendered into an image and compared pixel by pixel, so one pixel in the exact
// colour is enough to return true.
bool showsThePicture(QWidget& widget)
{
    const QImage shot = widget.grab().toImage();
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == PictureColour)
                return true;
    return false;
}

// The class is matched by its name because Qt keeps QTipLabel private. The cast is unchecked, so T
// must be that class or a base of it. Hidden widgets are skipped, and null means none is on
// screen.
template <typename T> T* topLevel(const char* className)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits(className) && widget->isVisible())
            return static_cast<T*>(widget);
    return nullptr;
}

class OutsideTextTest : public MainWindowTest
{
protected:
    OutsideTextTest()
    {
        // The picture must be a real, loadable file, or the test would pass even where markup is
        // rendered. PNG is lossless, so the colour survives exactly.
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(PictureColour);
        picture.save(programFolder.filePath("local.png"));
        hostile = QStringLiteral("x<img src=\"%1\">").arg(programFolder.filePath("local.png"));
    }

    QString hostile;
};

TEST_F(OutsideTextTest, MarkupFromOutsideShowsAsPlainText)
{
    // Each entry puts the text on screen and returns the widget that displays it, or null if none
    // appeared.
    struct Surface
    {
        const char* name;
        std::function<QWidget*(const QString&)> show;
    };
    const Surface surfaces[] = {
        {"status line with a stream title",
         [this](const QString& text) -> QWidget* {
             TForm1& form = createWindow();
             form.show();
             player.setStatus(text);
             return form.findChild<QLabel*>("Status");
         }},
        {"error box with a file name",
         [](const QString& text) -> QWidget* {
             MessageBoxes::install(nullptr);
             MessageBoxes::instance().showError(text, [] {});
             return topLevel<QMessageBox>("QMessageBox");
         }},
        {"tray hint with a station name",
         [](const QString& text) -> QWidget* {
             QToolTip::showText(QPoint(10, 10), plainToolTip(text));
             return topLevel<QLabel>("QTipLabel");
         }},
    };
    for (const Surface& surface : surfaces) {
        QWidget* shown = surface.show(hostile);
        ASSERT_NE(shown, nullptr) << surface.name;
        // The event loop gets time to lay out and paint the widget before it is grabbed.
        QTest::qWait(20);
        EXPECT_FALSE(showsThePicture(*shown)) << surface.name << ": the local picture was drawn";
        // Only the status line's text is compared here: the error box is no QLabel, and the tip
        // holds what plainToolTip() made of the text.
        if (auto* label = qobject_cast<QLabel*>(shown); label && !label->inherits("QTipLabel")) {
            EXPECT_EQ(label->text(), hostile) << surface.name;
        }
        if (auto* box = qobject_cast<QMessageBox*>(shown))
            box->close();
    }
    QToolTip::hideText();
}

} // namespace
