/*
 * Runs a paged search of the station directory and lets the user play a station it found or add it
 * to the station files. A new search empties the table and m_stations and hands m_query to
 * m_client, whose answer comes back through a signal and is appended to both. Row n of the table
 * therefore stands for m_stations[n], and Play, Add and the icons all rely on that. Icons arrive
 * later and are matched to rows by address. Hiding the dialog cancels the search and the icon
 * requests.
 */
#include "directory/find_stations_dialog.h"

#include "directory/dialog_placement.h"
#include "directory/station_from_directory.h"
#include "directory/station_icons.h"
#include "platform/handler_guard.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/plain_text.h"
#include "radio/radio_core.h"
#include "settings/settings_values.h"
#include "ui_find_stations_dialog.h"

#include <QHeaderView>
#include <QRegularExpressionValidator>
#include <QScreen>

namespace wavelark {

namespace {

enum Column { NameColumn, CountryColumn, GenreColumn, CodecColumn, BitrateColumn };

// Read at every search, so a changed setting applies at once.
QString directoryServer(const SettingsLocation& settings)
{
    SettingsAccess access(settings);
    return access.openKey() ? access.readString(SettingsValues::DirectoryServer) : QString();
}

// Leaves out Qt::ItemIsEditable, which a new item has by default, so a double click activates the
// row instead of opening an editor. The table owns the item once setItem has taken it.
QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

// Members are built in the order the header declares them, so m_client exists before m_play, whose
// callback uses it. The default question is a message box over this dialog; setQuestion can put
// another in its place.
FindStationsDialog::FindStationsDialog(RadioCore& radio, SettingsLocation settings, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::FindStationsDialog>()), m_radio(radio),
      m_settings(std::move(settings)),
      m_play(radio, [this](const QString& uuid) { m_client.countClick(uuid); }),
      m_icons(new StationIcons(this)),
      m_question([this](const QString& text) { return askYesOrNo(this, text); })
{
    ui->setupUi(this);
    // Messages quote station names, and a label left to detect the format could take a name with
    // tags in it for rich text.
    ui->Message->setTextFormat(Qt::PlainText);
    // A long station name in the message is cut short, never widens the dialog.
    ui->Message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Zero letters are allowed, so the country can stay empty and not filter. Lower case is
    // accepted here and raised in search().
    ui->Country->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]{0,2}")), this));
    // The four columns with a set width start at 130 + 160 + 60 + 70 = 420 pixels together; the
    // name takes what is left.
    QHeaderView& header = *ui->Results->horizontalHeader();
    header.setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    header.resizeSection(CountryColumn, 130);
    header.resizeSection(GenreColumn, 160);
    header.resizeSection(CodecColumn, 60);
    header.resizeSection(BitrateColumn, 70);
    connectControls();
}

// Defined here, where ui_find_stations_dialog.h is included: the header only declares the Ui
// class, and unique_ptr needs the whole type to delete it.
FindStationsDialog::~FindStationsDialog() = default;

void FindStationsDialog::connectControls()
{
    // The handler is captured by value because the connection outlives this function. Adding a
    // station can throw when a write is refused, and an exception must not escape into Qt's event
    // loop, hence the guard.
    const auto onClick = [this](QAbstractButton* button, void (FindStationsDialog::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                guarded([this, handler] { (this->*handler)(); }));
    };
    onClick(ui->SearchButton, &FindStationsDialog::search);
    onClick(ui->More, &FindStationsDialog::showNextPage);
    onClick(ui->Play, &FindStationsDialog::playSelected);
    onClick(ui->Add, &FindStationsDialog::addSelected);
    connect(ui->Close, &QAbstractButton::clicked, this, &QWidget::close);
    for (QLineEdit* field : {ui->Search, ui->Country, ui->Genre})
        connect(field, &QLineEdit::returnPressed, this, guarded([this] { search(); }));
    connect(ui->Results, &QTableWidget::itemSelectionChanged, this,
            &FindStationsDialog::updateButtons);
    // A double click or Enter on a row.
    connect(ui->Results, &QTableWidget::activated, this, [this](const QModelIndex& row) {
        // playSelected() reads the selection, not the activated row, so that row has to be
        // selected first.
        runGuarded([this, row] {
            ui->Results->selectRow(row.row());
            playSelected();
        });
    });
    connect(&m_client, &DirectoryClient::searchFinished, this, &FindStationsDialog::showResults);
    connect(m_icons, &StationIcons::iconReady, this, &FindStationsDialog::showIcon);
}

void FindStationsDialog::showFindStations()
{
    // Only a hidden dialog is placed; one already open stays where the user moved it.
    if (!isVisible())
        placeBesideMainWindow();
    show();
    raise();
    activateWindow();
}

void FindStationsDialog::search()
{
    // The values follow the order of SearchQuery's fields: name, tag, country code, offset.
    // Swapping genre and country would still compile, as both are strings.
    m_query = {ui->Search->text().trimmed(), ui->Genre->text().trimmed(),
               ui->Country->text().trimmed().toUpper(), 0};
    m_icons->cancel();
    // The old rows go and their requests are cancelled, so an address that turns up again in the
    // new search must be asked for again.
    m_iconsAsked.clear();
    m_stations.clear();
    ui->Results->setRowCount(0);
    startSearch();
}

void FindStationsDialog::showNextPage()
{
    // The rest of m_query is still that of the last search, so text typed since then does not mix
    // into its later pages.
    m_query.offset += DirectoryApi::PageSize;
    startSearch();
}

// A search under way gives way to this one.
void FindStationsDialog::startSearch()
{
    // Off until showResults() allows it again; a second click meanwhile would move the offset on
    // twice and skip a page.
    ui->More->setEnabled(false);
    setMessage([] { return tr("Searching…"); });
    m_client.setServer(directoryServer(m_settings));
    m_client.search(m_query);
}

void FindStationsDialog::showResults(DirectoryClient::Outcome outcome,
                                     const QList<DirectoryStation>& stations)
{
    switch (outcome) {
    case DirectoryClient::Outcome::Unreachable:
        setMessage([] { return tr("The station directory cannot be reached"); });
        // The page that failed can be asked for again.
        if (m_query.offset > 0) {
            // Takes back the step of showNextPage(): if the page at offset 200 fails, the offset
            // returns to 100, and the next click asks for 200 again.
            m_query.offset -= DirectoryApi::PageSize;
            ui->More->setEnabled(true);
        }
        return;
    case DirectoryClient::Outcome::NoneFound:
        // Stations already in the table mean that a later page came back empty, not the search as
        // a whole.
        if (m_stations.isEmpty())
            setMessage([] { return tr("No stations found"); });
        else
            setMessage([] { return tr("No more stations found"); });
        return;
    case DirectoryClient::Outcome::Found:
        for (const DirectoryStation& station : stations)
            appendRow(station);
        // The count covers all pages so far and is captured by value, since the text may be made
        // again after a language change.
        setMessage([count = int(m_stations.size())] {
            // English has no plural form to translate from, so one station has a text of its own.
            return count == 1 ? tr("1 station, the most popular first")
                              : tr("%n stations, the most popular first", nullptr, count);
        });
        // A page shorter than asked for was the last.
        ui->More->setEnabled(stations.size() >= DirectoryApi::PageSize);
        return;
    }
}

void FindStationsDialog::appendRow(const DirectoryStation& station)
{
    // The row count before the insertion is also the new station's index in m_stations. Sorting
    // the table by itself would break this match.
    const int row = ui->Results->rowCount();
    m_stations.append(station);
    ui->Results->insertRow(row);
    ui->Results->setItem(row, NameColumn, cell(station.name));
    ui->Results->setItem(row, CountryColumn, cell(station.country));
    ui->Results->setItem(row, GenreColumn, cell(station.tags));
    ui->Results->setItem(row, CodecColumn, cell(station.codec));
    ui->Results->setItem(row, BitrateColumn,
                         cell(station.bitrate ? tr("%1 kb/s").arg(*station.bitrate) : QString()));
    // The icon may be in the cache and come at once, so the row is complete before.
    if (!station.icon.isEmpty() && !m_iconsAsked.contains(station.icon)) {
        m_iconsAsked.insert(station.icon);
        m_icons->request(station.icon);
    }
}

void FindStationsDialog::showIcon(const QUrl& address, const QImage& icon)
{
    const QIcon shown(QPixmap::fromImage(icon));
    // Several stations can share one icon address, so the loop does not stop at the first match.
    for (int row = 0; row < m_stations.size(); ++row) {
        if (m_stations[row].icon == address)
            ui->Results->item(row, NameColumn)->setIcon(shown);
    }
}

void FindStationsDialog::updateButtons()
{
    const bool selected = selectedStation().has_value();
    ui->Play->setEnabled(selected);
    ui->Add->setEnabled(selected);
}

std::optional<DirectoryStation> FindStationsDialog::selectedStation() const
{
    const QModelIndexList rows = ui->Results->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    // value() gives an empty station for a row past the end, where indexing would be invalid;
    // search() empties m_stations before it removes the rows.
    return m_stations.value(rows.first().row());
}

void FindStationsDialog::playSelected()
{
    const std::optional<DirectoryStation> entry = selectedStation();
    if (!entry)
        return;
    m_play.play(*entry, m_stations);
}

// The question may wait while more results come in: what was selected is kept by value.
void FindStationsDialog::addSelected()
{
    const std::optional<DirectoryStation> entry = selectedStation();
    if (!entry)
        return;
    // The low quality is looked for among the stations loaded so far, so loading more pages can
    // change what is written.
    const Station station = stationFromDirectory(*entry, m_stations);
    const auto mayReplace = [this](const QString& fileName) {
        return m_question(tr("The station file \"%1\" exists already. Replace it?").arg(fileName));
    };
    // Nothing plays: the directory counts no click.
    if (!addStation(m_radio.programFolder(), station, mayReplace))
        return;
    setMessage([name = station.name] { return tr("\"%1\" is now in the station list").arg(name); });
    m_radio.requestListUpdate();
}

void FindStationsDialog::hideEvent(QHideEvent* event)
{
    // Checked before the cancelling below, while the search still counts as running. Only
    // "Searching…" is wiped; the result of a finished search stays for the next opening.
    if (m_client.isSearching())
        setMessage(nullptr);
    m_client.cancel();
    m_icons->cancel();
    QDialog::hideEvent(event);
}

void FindStationsDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    showMessage();
}

void FindStationsDialog::setMessage(std::function<QString()> text)
{
    // The function is kept and called again later, so it must capture by value whatever it needs.
    // An empty function clears the line.
    m_messageText = std::move(text);
    m_message = m_messageText ? m_messageText() : QString();
    showMessage();
}

void FindStationsDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // Comes after retranslateUi(), which may set the label's text from the form. The parameter is
    // taken by value, so the stored function is moved out and back in, never onto itself.
    setMessage(std::move(m_messageText));
}

// As much of the message as the dialog's width holds; all of it in the tooltip when cut.
void FindStationsDialog::showMessage()
{
    QLabel& label = *ui->Message;
    const QString shown =
        label.fontMetrics().elidedText(m_message, Qt::ElideMiddle, label.contentsRect().width());
    label.setText(shown);
    label.setToolTip(shown == m_message ? QString() : plainToolTip(m_message));
}

// Opened over the main window, the dialog hid its list and Stop. The dialog's frame is taken to
// be as wide as the main window's, as it is not known before the dialog is first shown.
void FindStationsDialog::placeBesideMainWindow()
{
    const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect screen = (window ? window->screen() : this->screen())->availableGeometry();
    if (!window || !window->isVisible()) {
        // With no visible main window to stand beside, the dialog is centred, cut down to the
        // available screen area if it is larger.
        QRect centred(QPoint(), size().boundedTo(screen.size()));
        centred.moveCenter(screen.center());
        setGeometry(centred);
        return;
    }
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    // The width of the window's title bar and borders on each side: a frame top at 100 and an
    // inner top at 130 give a top margin of 30.
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QSize frameSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    // From here on sizes include the frame. An outer size of 900 by 600 gives a minimum of 600 by
    // 400, raised where the dialog's own minimum is larger. The margins come off again at the end,
    // as setGeometry() takes the area inside the frame.
    const QSize size = this->size() + frameSize;
    // Smaller than two thirds, it would be too cramped to be worth keeping beside the window.
    const QSize minimum = (size * 2 / 3).expandedTo(minimumSizeHint() + frameSize);
    // The control's rectangle in screen coordinates; if the control is gone or hidden, the main
    // window's whole frame is used instead.
    const QRect kept = m_keptInView && m_keptInView->isVisible()
                           ? QRect(m_keptInView->mapToGlobal(QPoint()), m_keptInView->size())
                           : frame;
    setGeometry(placeBeside(frame, kept, size, minimum, screen).marginsRemoved(margins));
}

} // namespace wavelark
