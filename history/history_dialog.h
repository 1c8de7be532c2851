#pragma once

#include "history/history_store.h"

#include <QDialog>
#include <functional>
#include <memory>

class QAction;

namespace Ui {
class HistoryDialog;
}

namespace wavelark {

class RadioCore;
class TitleHistory;

// The dialog "History": the titles heard, newest first, filtered as the user types. Copies the
// selected titles, tunes a row's station where a station file of its name is listed, and
// clears the history after asking. Modeless: the radio goes on being driven meanwhile.
class HistoryDialog : public QDialog
{
    Q_OBJECT

public:
    // Rows shown at most; a search narrows them down.
    static constexpr int ShownTitles = 1000;
    // Asked before the history is cleared; true: clear it.
    using Question = std::function<bool(const QString& text)>;

    HistoryDialog(TitleHistory& history, RadioCore& radio, QWidget* parent = nullptr);
    ~HistoryDialog() override;

    void setQuestion(Question question) { m_question = std::move(question); }

    // Shows the dialog, or brings it to the front.
    void showHistory();

    // Handlers, named after the controls that run them.
    void playSelected();
    void clearHistory();
    void copySelected();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void connectControls();
    void searchAgain();
    void showTitles(const QList<HistoryEntry>& entries);
    QList<int> selectedRows() const;

    std::unique_ptr<Ui::HistoryDialog> ui;
    TitleHistory& m_history;
    RadioCore& m_radio;
    Question m_question;
    QAction* m_copy;
    // The rows shown, in order.
    QList<HistoryEntry> m_entries;
};

} // namespace wavelark
