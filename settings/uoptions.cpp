#include "settings/uoptions.h"

#include "platform/error.h"
#include "platform/handler_guard.h"
#include "platform/locale_text.h"
#include "platform/ui/form_input.h"
#include "platform/ui/window_style.h"
#include "settings/options_values.h"
#include "settings/program_language.h"
#include "settings/settings_values.h"
#include "stations/find_file.h"
#include "stations/station_catalogue.h"
#include "stations/station_file.h"
#include "stations/station_library.h"
#include "ui_uoptions.h"

#include <QCompleter>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace wavelark {

namespace {

const QString DashRow = QString(50, QLatin1Char('-'));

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

// Typed text selects the row it equals exactly and deselects when it equals none, so the
// selected row is always the one the box shows. Deselecting empties a box, so the user's text,
// cursor and selection are put back.
void selectRowOfEditText(QComboBox& combo)
{
    const QString text = combo.currentText();
    const int current = combo.currentIndex();
    const int row = current >= 0 && combo.itemText(current) == text
                        ? current
                        : combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row == current)
        return;
    QLineEdit& edit = *combo.lineEdit();
    const int cursor = edit.cursorPosition();
    const int anchor =
        edit.hasSelectedText() ? edit.selectionStart() + edit.selectionEnd() - cursor : cursor;
    const QSignalBlocker blocker(combo);
    combo.setCurrentIndex(row);
    edit.setText(text);
    edit.setSelection(anchor, cursor - anchor);
}

// Typed text matches a row as stored texts do, exactly and in the same letter case: for the
// selection that follows each edit, and for the box's own completion and its choice of a row
// on Enter or when the focus leaves.
void matchTypedTextExactly(QComboBox& combo)
{
    combo.completer()->setCaseSensitivity(Qt::CaseSensitive);
    QObject::connect(&combo, &QComboBox::editTextChanged, &combo,
                     [&combo] { selectRowOfEditText(combo); });
}

// The rows of the stream quality show translated words; the stored texts stay the English ones.
QString streamQualityOfRow(int row)
{
    const QString stored[] = {StreamQualities::High, StreamQualities::Low};
    return row >= 0 && row < 2 ? stored[row] : QString();
}

// Every equal row is selected in turn, so the last one stays selected.
void selectEqualRows(QComboBox& combo, const QString& stored)
{
    for (int row = 0; row < combo.count(); ++row) {
        if (combo.itemText(row) == stored)
            combo.setCurrentIndex(row);
    }
}

// The labels were laid out for a narrower font than most desktops use. A label takes the room
// up to its combo box, as close as the form puts the closest of them; a text that still does
// not fit gets a smaller font.
void fitLabelBeforeCombo(QLabel& label, const QComboBox& combo)
{
    constexpr int Gap = 2;
    label.resize(combo.x() - Gap - label.x(), label.height());
    // From the group's font each time: a translation may fit where the text before did not.
    QFont font = label.parentWidget()->font();
    while (QFontMetrics(font).horizontalAdvance(label.text()) > label.width() &&
           font.pointSizeF() > 5)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label.setFont(font);
}

// The language files come with the program, beside the executable, also where the station
// files live in the user's folder.
QString languageFolderOf(const QString& executablePath)
{
    return QFileInfo(executablePath).absolutePath() + QStringLiteral("/Languages/");
}

} // namespace

TOptions::TOptions(const StationLibrary& stations, const QString& executablePath,
                   SettingsLocation settings, AutostartLocation autostart, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TOptions>()), m_executablePath(executablePath),
      m_settings(std::move(settings)), m_autostart(std::move(autostart)), m_stations(stations)
{
    ui->setupUi(this);
    useCloseBoxOnly(*this);
    move(249, 94);
    useBannerTitleFont(*ui->Label2);
    fitLabels();
    m_languageFinder = new TFindFile(this);
    m_languageFinder->setFileMask(QStringLiteral("*.lang"));
    connectButtons();
    for (QComboBox* combo : {ui->Language, ui->StartupChannel, ui->Stream})
        matchTypedTextExactly(*combo);
    runGuarded([this] { FormCreate(); });
}

TOptions::~TOptions() = default;

void TOptions::fitLabels()
{
    fitLabelBeforeCombo(*ui->Label4, *ui->Language);
    fitLabelBeforeCombo(*ui->Label1, *ui->StartupChannel);
    fitLabelBeforeCombo(*ui->Label3, *ui->Stream);
}

void TOptions::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    fitLabels();
}

void TOptions::connectButtons()
{
    connectClick(*ui->Button9, *this, &TOptions::Button9Click);
    connectClick(*ui->Button2, *this, &TOptions::Button2Click);
    connectClick(*ui->Button1, *this, &TOptions::Button1Click);
}

void TOptions::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the focused button, as on Windows. The buttons are not auto-default: Qt
    // would then make one of them the default button, which Enter presses from any control.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (button && enter) {
        button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TOptions::FormCreate()
{
    m_languageFinder->setPath(languageFolderOf(m_executablePath));
    Button4Click();
}

void TOptions::listChoices()
{
    // The rows follow the files sorted by their paths, not the names sorted.
    const StationCatalogue stations = m_stations.scan();
    QStringList names;
    for (const QByteArray& station : stations.files())
        names << readStationKey(station, StationKeys::Name);
    fillRows(*ui->StartupChannel, DashRow, names);

    QStringList languages;
    for (const QByteArray& language :
         sortedFinds(*m_languageFinder, languageFolderOf(m_executablePath)))
        languages << decodeLocalText(language.mid(language.lastIndexOf('/') + 1));
    fillRows(*ui->Language, ProgramLanguage::English, languages);
}

void TOptions::showOptions()
{
    reset();
    showStoredSettings();
    // Every opening starts on the first control of the focus order.
    ui->Button9->setFocus();
    exec();
}

void TOptions::reset()
{
    ui->Minimized->setChecked(false);
    ui->Startup->setChecked(false);
    ui->MSN->setChecked(false);
    ui->Language->setCurrentIndex(0);
    ui->StartupChannel->setCurrentIndex(0);
    ui->Stream->setCurrentIndex(0);
}

void TOptions::showStoredSettings()
{
    const OptionsValues stored = readOptionsValues(m_settings);
    selectEqualRows(*ui->Language, stored.language);
    if (stored.streamQuality == StreamQualities::Low)
        ui->Stream->setCurrentIndex(1);
    ui->StartupChannel->setCurrentIndex(0);
    selectEqualRows(*ui->StartupChannel, stored.startupChannel);
    ui->MSN->setChecked(stored.msnSongInformations);
    ui->Minimized->setChecked(stored.startMinimized);
    ui->Startup->setChecked(startsWithSession(m_autostart));
}

void TOptions::apply()
{
    const QString language = selectedText(*ui->Language);
    try {
        storeSettings();
    } catch (...) {
        emit listUpdateRequested();
        emit languageChosen(language);
        accept();
        throw;
    }
    emit listUpdateRequested();
    emit languageChosen(language);
    accept();
}

void TOptions::storeSettings()
{
    // The dash row stands for no channel.
    const bool channelChosen = ui->StartupChannel->currentIndex() > 0;
    const bool stored = storeOptionsValues(
        m_settings, {selectedText(*ui->Language), streamQualityOfRow(ui->Stream->currentIndex()),
                     channelChosen ? selectedText(*ui->StartupChannel) : QString(),
                     ui->MSN->isChecked(), ui->Minimized->isChecked()});
    // The autostart entry lives apart from the store, so the box is honoured even when the
    // store could not be opened; the user is told that the rest was not kept.
    storeAutostart();
    if (!stored)
        throw Error(tr("Unable to store the settings in %1").arg(m_settings.fileName));
}

void TOptions::storeAutostart()
{
    setStartsWithSession(m_autostart, ui->Startup->isChecked(), m_executablePath);
}

} // namespace wavelark
