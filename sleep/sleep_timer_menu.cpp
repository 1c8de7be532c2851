/*
 * Builds the sleep timer's menu, whose items turn the timer off, start it with an offered length
 * or ask for another. Menus made here drive one timer and share one dialog, whose answer arrives
 * later by signal.
 */
#include "sleep/sleep_timer_menu.h"

#include "platform/handler_guard.h"
#include "sleep/sleep_timer.h"
#include "sleep/sleep_timer_dialog.h"

#include <QCoreApplication>
#include <QMenu>

namespace wavelark {

SleepTimerMenu::SleepTimerMenu(SleepTimer& timer) : m_timer(timer) {}

SleepTimerMenu::~SleepTimerMenu() = default;

QMenu* SleepTimerMenu::createMenu(QWidget* parent)
{
    auto* menu = new QMenu(QCoreApplication::translate("SleepTimerMenu", "Sleep &Timer"), parent);
    menu->setObjectName(QStringLiteral("SleepTimerMenu"));
    const auto add = [this, menu](const QString& name, const QString& caption, auto handler) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(name);
        // The menu belongs to its parent and may outlive this object; with this as context, the
        // connection ends first and no handler runs on a dangling pointer.
        connect(item, &QAction::triggered, this, guarded(std::move(handler)));
    };
    add(QStringLiteral("SleepOff"), QCoreApplication::translate("SleepTimerMenu", "&Off"),
        [this] { m_timer.turnOff(); });
    for (const int minutes : SleepMinutesOffered)
        add(QStringLiteral("Sleep_%1").arg(minutes),
            QCoreApplication::translate("SleepTimerMenu", "&%n minutes", nullptr, minutes),
            [this, minutes] { m_timer.start(minutes); });
    add(QStringLiteral("SleepCustom"), QCoreApplication::translate("SleepTimerMenu", "&Custom…"),
        [this] { askMinutes(); });
    return menu;
}

void SleepTimerMenu::askMinutes()
{
    // Made on first use and then kept, so the length last entered stays and the signal is
    // connected just once.
    if (!m_dialog) {
        m_dialog = std::make_unique<SleepTimerDialog>();
        connect(m_dialog.get(), &SleepTimerDialog::minutesChosen, this,
                [this](int minutes) { runGuarded([this, minutes] { m_timer.start(minutes); }); });
    }
    m_dialog->ask();
}

} // namespace wavelark
