#include "app/program.h"

#include "app/tray_presence.h"
#include "messenger/umsninfo.h"

#include <QGuiApplication>
#include <QScreen>

namespace wavelark {

namespace {

// The main window's creation tunes the start-up channel, which the messenger is told of.
RadioCore& followedBy(RadioCore& radio, MessengerNotifier* messenger)
{
    if (messenger)
        messenger->follow(radio);
    return radio;
}

} // namespace

Program::Program(const ProgramContext& context, MediaPlayer& player, MessengerNotifier* messenger)
    : m_radio(context.executablePath, context.settings, player),
      m_form1(followedBy(m_radio, messenger)), m_newEdit(context.executablePath, &m_form1),
      m_about(&m_form1), m_options(m_radio.state().AppPath, context.executablePath,
                                   context.settings, context.autostart, &m_form1),
      m_updateForm(context.settings, &m_form1), m_findStations(m_radio, context.settings, &m_form1),
      m_mpris(m_radio, MprisActions{[this] { m_form1.tray().RestoreClick(); },
                                    [this] { m_form1.tray().ExitClick(); }})
{
    m_form1.setDialogs(&m_newEdit, &m_about, &m_options, &m_updateForm);
    m_form1.setFindStations(&m_findStations);
    QObject::connect(&m_sessionEnd, &SessionEnd::requested, [this] { endSession(); });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &m_form1, [this] { endSession(); });
}

void Program::endSession()
{
    m_form1.close();
    QCoreApplication::quit();
}

void Program::show()
{
    const QRect screen = m_form1.screen()->availableGeometry();
    m_form1.move(screen.center() - m_form1.frameGeometry().center() + m_form1.pos());
    m_form1.show();
}

} // namespace wavelark
