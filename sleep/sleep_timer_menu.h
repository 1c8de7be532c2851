#pragma once

#include <QObject>
#include <memory>

class QMenu;
class QWidget;

namespace wavelark {

class SleepTimer;
class SleepTimerDialog;

// The menu "Sleep Timer" over a sleep timer: Off, the usual lengths and "Custom…", whose dialog
// is one for every menu made here, so the tray and the main window never open two.
class SleepTimerMenu : public QObject
{
    Q_OBJECT

public:
    explicit SleepTimerMenu(SleepTimer& timer);
    ~SleepTimerMenu() override;

    SleepTimer& timer() const { return m_timer; }
    // A new submenu, owned by `parent`.
    QMenu* createMenu(QWidget* parent);
    // The dialog of "Custom…", once it has been opened.
    SleepTimerDialog* dialog() const { return m_dialog.get(); }

    // "Custom…".
    void askMinutes();

private:
    SleepTimer& m_timer;
    // A window of its own: it opens from the tray while the main window is hidden.
    std::unique_ptr<SleepTimerDialog> m_dialog;
};

} // namespace wavelark
