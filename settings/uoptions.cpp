#include "settings/uoptions.h"

#include "platform/error.h"
#include "platform/handler_guard.h"
#include "platform/locale_text.h"
#include "platform/ui/window_style.h"
#include "settings/settings_values.h"
#include "stations/find_file.h"
#include "stations/station_catalogue.h"
#include "stations/station_file.h"
#include "ui_uoptions.h"

#include <QFontMetrics>
#include <QKeyEvent>

namespace wavelark {

namespace {

const QString DashRow = QString(50, QLatin1Char('-'));
const QString EnglishRow = QStringLiteral("English");

// A finder keeps its earlier folder when it is given one that does not exist; the dialog then
// lists nothing rather than the files of the folder the program was started from.
QByteArrayList sortedFinds(TFindFile& finder, const QString& folder)
{
    if (finder.path() != folder)
        return {};
    QByteArrayList found = finder.findFiles();
    sortStationPaths(found);
    return found;
}

void fillRows(QComboBox& combo, const QString& firstRow, const QStringList& rows)
{
    combo.clear();
    combo.addItem(firstRow);
    combo.addItems(rows);
}

// Only a selected row's text counts, never text typed into the box.
QString selectedText(const QComboBox& combo)
{
    return combo.currentIndex() < 0 ? QString() : combo.itemText(combo.currentIndex());
}

// Every equal row is selected in turn, so the last one stays selected.
void selectEqualRows(QComboBox& combo, const QString& stored)
{
    for (int row = 0; row < combo.count(); ++row) {
        if (combo.itemText(row) == stored)
            combo.setCurrentIndex(row);
    }
}

// The labels were laid out for a narrower font than most desktops use, and the combo boxes
// beside them leave no room to grow: a label whose text does not fit gets a smaller font.
void fitTextToWidth(QLabel& label)
{
    QFont font = label.font();
    while (QFontMetrics(font).horizontalAdvance(label.text()) > label.width() &&
           font.pointSizeF() > 5)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label.setFont(font);
}

} // namespace

TOptions::TOptions(const QString& appPath, const QString& executablePath, SettingsLocation settings,
                   AutostartLocation autostart, QWidget* parent)
    : QDialog(parent), AppPath(appPath), ui(std::make_unique<Ui::TOptions>()),
      m_executablePath(executablePath), m_settings(std::move(settings)),
      m_autostart(std::move(autostart))
{
    ui->setupUi(this);
    useCloseBoxOnly(*this);
    move(249, 94);
    useBannerTitleFont(*ui->Label2);
    for (QLabel* label : {ui->Label1, ui->Label3, ui->Label4})
        fitTextToWidth(*label);
    FindFile1 = new TFindFile(this);
    FindFile1->setFileMask(QStringLiteral("*") + StationExtension);
    FindFile1->setFileAttr({TFileAttrKind::ffaAnyFile});
    FindFile2 = new TFindFile(this);
    FindFile2->setFileMask(QStringLiteral("*.lang"));
    FindFile2->setFileAttr({TFileAttrKind::ffaAnyFile});
    connectButtons();
    runGuarded([this] { FormCreate(); });
}

TOptions::~TOptions() = default;

void TOptions::connectButtons()
{
    const auto onClick = [this](QAbstractButton* button, void (TOptions::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                guarded([this, handler] { (this->*handler)(); }));
    };
    onClick(ui->Button9, &TOptions::Button9Click);
    onClick(ui->Button2, &TOptions::Button2Click);
    onClick(ui->Button1, &TOptions::Button1Click);
}

void TOptions::keyPressEvent(QKeyEvent* event)
{
    // Only the Cancel button and the close box leave without storing; Escape does nothing.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TOptions::FormCreate()
{
    FindFile1->setPath(AppPath);
    FindFile2->setPath(AppPath + QStringLiteral("Languages/"));
    Button4Click();
}

void TOptions::Button4Click()
{
    Find_Stations = sortedFinds(*FindFile1, AppPath);
    QStringList names;
    for (const QByteArray& station : std::as_const(Find_Stations))
        names << readStationKey(station, StationKeys::Name);
    fillRows(*ui->StartupChannel, DashRow, names);

    LanguageList = sortedFinds(*FindFile2, AppPath + QStringLiteral("Languages/"));
    QStringList languages;
    for (const QByteArray& language : std::as_const(LanguageList))
        languages << decodeLocalText(language.mid(language.lastIndexOf('/') + 1));
    fillRows(*ui->Language, EnglishRow, languages);
}

void TOptions::showOptions()
{
    Button9Click();
    Get_SettingsClick();
    exec();
}

void TOptions::Button9Click()
{
    ui->Minimized->setChecked(false);
    ui->Startup->setChecked(false);
    ui->MSN->setChecked(false);
    ui->Language->setCurrentIndex(0);
    ui->StartupChannel->setCurrentIndex(0);
    ui->Stream->setCurrentIndex(0);
}

void TOptions::Get_SettingsClick()
{
    // A store that cannot be opened reads empty throughout.
    SettingsAccess access(m_settings);
    access.openKey();
    selectEqualRows(*ui->Language, access.readString(SettingsValues::Language));
    ui->Stream->setCurrentIndex(0);
    const bool high = access.readString(SettingsValues::StreamQuality) == QLatin1String("High");
    ui->Stream->setCurrentIndex(high ? 0 : 1);
    ui->StartupChannel->setCurrentIndex(0);
    selectEqualRows(*ui->StartupChannel, access.readString(SettingsValues::StartupChannel));
    ui->MSN->setChecked(isOn(access.readString(SettingsValues::MsnSongInformations)));
    ui->Minimized->setChecked(isOn(access.readString(SettingsValues::StartMinimized)));

    // An entry left by another copy of the program does not start this one.
    AutostartEntry autostart(m_autostart);
    ui->Startup->setChecked(autostart.open() &&
                            autostart.readCommand() == QStringList{m_executablePath});
}

void TOptions::Button1Click()
{
    try {
        storeSettings();
    } catch (...) {
        emit listUpdateRequested();
        accept();
        throw;
    }
    emit listUpdateRequested();
    accept();
}

void TOptions::storeSettings()
{
    SettingsAccess access(m_settings);
    if (!access.openKey()) {
        // The autostart entry lives apart from the store, so the box is still honoured; the
        // user is told that the rest was not kept.
        Button3Click();
        throw Error(QStringLiteral("Unable to store the settings in %1").arg(m_settings.fileName));
    }
    access.writeString(SettingsValues::StreamQuality, selectedText(*ui->Stream));
    access.writeString(SettingsValues::MsnSongInformations,
                       ui->MSN->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    access.writeString(SettingsValues::Language, selectedText(*ui->Language));
    const bool channelChosen = ui->StartupChannel->currentIndex() > 0;
    access.writeString(SettingsValues::StartupChannel,
                       channelChosen ? selectedText(*ui->StartupChannel) : QString());
    access.writeString(SettingsValues::StartMinimized, ui->Minimized->isChecked()
                                                           ? QStringLiteral("True")
                                                           : QStringLiteral("False"));
    Button3Click();
}

void TOptions::Button3Click()
{
    AutostartEntry autostart(m_autostart);
    if (!autostart.open())
        return;
    if (ui->Startup->isChecked())
        autostart.write(m_executablePath);
    // Only this program's own entry goes; one that starts another copy was shown unchecked
    // and is not this dialog's to remove.
    else if (autostart.readCommand() == QStringList{m_executablePath})
        autostart.remove();
}

void TOptions::Button2Click()
{
    reject();
}

} // namespace wavelark
