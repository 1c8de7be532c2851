/*
 * Shows the history of played titles, filtered by the search field, and lets the user copy titles,
 * tune a title's station or clear the history. The table is filled only from answers:
 * searchAgain() asks TitleHistory, whose found signal leads to showTitles(), which replaces
 * m_entries and the rows together. Row n therefore stands for m_entries[n], which copying and
 * playing rely on. Typing, opening the dialog, a change of the history and a change of language
 * each start a new search.
 */
#include "history/history_dialog.h"

#include "history/title_history.h"
#include "platform/handler_guard.h"
#include "platform/ui/message_boxes.h"
#include "radio/radio_core.h"
#include "ui_history_dialog.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>

namespace wavelark {

namespace {

enum Column { TimeColumn, StationColumn, TitleColumn };

// Without the editable flag a double click activates the row rather than editing the text.
QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

HistoryDialog::HistoryDialog(TitleHistory& history, RadioCore& radio, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::HistoryDialog>()), m_history(history),
      m_radio(radio), m_question([this](const QString& text) { return askYesOrNo(this, text); }),
      m_copy(new QAction(tr("&Copy"), this))
{
    ui->setupUi(this);
    ui->Message->setTextFormat(Qt::PlainText);
    QHeaderView& header = *ui->Titles->horizontalHeader();
    header.setSectionResizeMode(TimeColumn, QHeaderView::ResizeToContents);
    header.resizeSection(StationColumn, 160);
    m_copy->setObjectName(QStringLiteral("Copy"));
    m_copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the table has the focus, so in the search field Ctrl+C still
    // copies the field's own text. For this the action has to be added to the table.
    m_copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ui->Titles->addAction(m_copy);
    connectControls();
}

HistoryDialog::~HistoryDialog() = default;

void HistoryDialog::connectControls()
{
    connect(ui->Play, &QAbstractButton::clicked, this, guarded([this] { playSelected(); }));
    connect(ui->Clear, &QAbstractButton::clicked, this, guarded([this] { clearHistory(); }));
    connect(m_copy, &QAction::triggered, this, guarded([this] { copySelected(); }));
    connect(ui->Close, &QAbstractButton::clicked, this, &QWidget::close);
    connect(ui->Search, &QLineEdit::textChanged, this, &HistoryDialog::searchAgain);
    // A double click or Enter on a row.
    connect(ui->Titles, &QTableWidget::activated, this, [this](const QModelIndex& row) {
        runGuarded([this, row] {
            ui->Titles->selectRow(row.row());
            playSelected();
        });
    });
    connect(ui->Titles, &QTableWidget::itemSelectionChanged, this, [this] {
        // Play needs exactly one row, as playSelected() does nothing otherwise; copying takes any
        // number from one up.
        ui->Play->setEnabled(selectedRows().size() == 1);
        m_copy->setEnabled(!selectedRows().isEmpty());
    });
    // Changes are passed over while the dialog is hidden, since showEvent() searches again anyway.
    connect(&m_history, &TitleHistory::changed, this, [this] {
        if (isVisible())
            searchAgain();
    });
    connect(&m_history, &TitleHistory::found, this,
            [this](quint64, const QList<HistoryEntry>& entries) {
                if (isVisible())
                    showTitles(entries);
            });
}

void HistoryDialog::showHistory()
{
    show();
    raise();
    activateWindow();
}

// What came while the dialog was closed shows when it opens.
void HistoryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    searchAgain();
}

void HistoryDialog::searchAgain()
{
    m_history.search(ui->Search->text(), ShownTitles);
}

// The selection is kept across a new answer where its titles are still shown, so a title that
// comes in does not take the row the user is about to copy or play.
void HistoryDialog::showTitles(const QList<HistoryEntry>& entries)
{
    // Ids are gathered before m_entries is replaced, as the selected rows index the old list. A
    // title selected in row 2 is found again by its id in row 3 once another has gone in above it.
    QSet<qint64> selected;
    for (const int row : selectedRows())
        selected.insert(m_entries[row].id);
    m_entries = entries;
    QTableWidget& table = *ui->Titles;
    // The selection belongs to row numbers; left alone, it would pass to whatever titles now stand
    // in those rows.
    table.clearSelection();
    table.setRowCount(int(entries.size()));
    const QLocale locale;
    for (int row = 0; row < entries.size(); ++row) {
        const HistoryEntry& entry = entries[row];
        table.setItem(row, TimeColumn,
                      cell(locale.toString(entry.started.toLocalTime(), QLocale::ShortFormat)));
        table.setItem(row, StationColumn, cell(entry.station));
        table.setItem(row, TitleColumn, cell(entry.title));
        // Select adds to the rows already chosen in this loop. Rows extends it over all columns,
        // and selectedRows() reports only rows selected in full.
        if (selected.contains(entry.id))
            table.selectionModel()->select(table.model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // At the limit there may be further matches, so the text does not present the number as the
    // total.
    if (entries.size() >= ShownTitles)
        ui->Message->setText(tr("The newest %1 titles found are shown").arg(ShownTitles));
    else
        ui->Message->setText(entries.size() == 1 ? tr("1 title")
                                                 : tr("%1 titles").arg(entries.size()));
}

QList<int> HistoryDialog::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : ui->Titles->selectionModel()->selectedRows())
        rows << index.row();
    // The selection model gives no promise of table order, and copySelected() needs the titles as
    // they are shown.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The station is found by its name in the list of station files, as a click in the main list
// would tune it.
void HistoryDialog::playSelected()
{
    const QList<int> rows = selectedRows();
    if (rows.size() != 1)
        return;
    const QString& station = m_entries[rows.first()].station;
    // The name must match exactly, and its position in stationNames() is the row to tune. A
    // station whose file was renamed or removed since the title played gives -1.
    const qsizetype row = m_radio.stationNames().indexOf(station);
    if (row < 0) {
        ui->Message->setText(tr("No station file is named \"%1\"").arg(station));
        return;
    }
    m_radio.tuneRow(int(row));
}

void HistoryDialog::clearHistory()
{
    // The table is not touched here; it is filled again when TitleHistory reports a change.
    if (m_question(tr("Clear the whole history of titles? This cannot be undone.")))
        m_history.clear();
}

// One title a line, in the order shown.
void HistoryDialog::copySelected()
{
    QStringList titles;
    for (const int row : selectedRows())
        titles << m_entries[row].title;
    // With nothing selected the clipboard keeps what it holds.
    if (!titles.isEmpty())
        QGuiApplication::clipboard()->setText(titles.join(QLatin1Char('\n')));
}

// The counts below the list are set anew by the search.
void HistoryDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The action is made in code, not in the form, so retranslateUi() does not reach its text.
    m_copy->setText(tr("&Copy"));
    searchAgain();
}

} // namespace wavelark
