/*
 * Drives a real list view with simulated mouse and key input and checks when StationList runs its
 * handler. The fixture's handler notes the selected row at each run, and the test compares those
 * notes, the selected row and the view's own highlight with the case. Selecting by code must stay
 * silent, while a drag counts once, on release.
 */
#include "stations/station_list.h"

#include <QListView>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace wavelark;

namespace {

// One user action on the list: a mouse press on the first row of the path, moves over the
// others and the release on the last (one row: a click), or a key press when the path is empty.
struct Gesture
{
    std::vector<int> path;
    Qt::Key key = Qt::Key_unknown;
};

Gesture mouse(std::vector<int> path)
{
    return {std::move(path)};
}
// The empty path is what makes perform send a key press.
Gesture key(Qt::Key key)
{
    return {{}, key};
}

struct SelectionCase
{
    const char* title;
    int selectedBefore; // selected by code; -1: none
    std::vector<Gesture> gestures;
    std::vector<int> tuned; // the selected row at each run of the handler
    int selectedAfter;
};

// GoogleTest finds this by the argument's type and prints the title in place of the raw bytes.
void PrintTo(const SelectionCase& c, std::ostream* os)
{
    *os << c.title;
}

class StationListTest : public testing::TestWithParam<SelectionCase>
{
protected:
    StationListTest()
    {
        view.resize(200, 100);
        // The handler reads the member when it runs, not when it is made; the pointer is still
        // null until the constructor of StationList has returned.
        stations = new StationList(view, 1, [this] { tuned.push_back(stations->selectedRow()); });
        stations->setNames({"Alpha", "Beta", "Gamma"});
        view.show();
    }

    QPoint centre(int row) const { return view.visualRect(view.model()->index(row, 0)).center(); }

    void perform(const Gesture& gesture)
    {
        if (gesture.path.empty()) {
            QTest::keyClick(&view, gesture.key);
            return;
        }
        // Item views take mouse input on their viewport, and visualRect gives its coordinates;
        // keys go to the view itself.
        QWidget* viewport = view.viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, centre(gesture.path.front()));
        for (int row : gesture.path)
            QTest::mouseMove(viewport, centre(row));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(gesture.path.back()));
    }

    QListView view;
    StationList* stations = nullptr;
    std::vector<int> tuned;
};

TEST_P(StationListTest, EveryChangeOfSelectionTunesTheHighlightedRowOnce)
{
    const SelectionCase& c = GetParam();
    // The notes are not cleared afterwards, so a run caused by this call would fail the comparison
    // below.
    if (c.selectedBefore >= 0)
        stations->selectRow(c.selectedBefore);
    for (const Gesture& gesture : c.gestures)
        perform(gesture);
    EXPECT_EQ(tuned, c.tuned);
    EXPECT_EQ(stations->selectedRow(), c.selectedAfter);
    // Read from the view's selection model, so a highlight that differs from selectedRow, or
    // covers several rows, is noticed.
    std::vector<int> highlighted;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        highlighted.push_back(index.row());
    EXPECT_EQ(highlighted, c.selectedAfter < 0 ? std::vector<int>{} : std::vector{c.selectedAfter});
}

// In KeysAfterADrag the drag from 2 to 0 tunes 0, and Down then tunes 1, so keys go on from the
// row released on. The titles become test names and must be unique, without blanks.
INSTANTIATE_TEST_SUITE_P(
    Gestures, StationListTest,
    testing::Values(
        SelectionCase{"SelectingByCodeTunesNothing", 1, {}, {}, 1},
        SelectionCase{"ClickTunes", -1, {mouse({1})}, {1}, 1},
        SelectionCase{"ClickOnTheSelectedRowTunesAgain", 1, {mouse({1}), mouse({1})}, {1, 1}, 1},
        SelectionCase{"DragTunesTheRowReleasedOn", 1, {mouse({1, 0})}, {0}, 0},
        SelectionCase{"DragOverRowsTunesOnceOnRelease", -1, {mouse({0, 1, 2})}, {2}, 2},
        SelectionCase{"DragBackToThePressedRowIsAClick", 1, {mouse({1, 2, 1})}, {1}, 1},
        SelectionCase{"KeysTuneEachMove", 0, {key(Qt::Key_Down), key(Qt::Key_End)}, {1, 2}, 2},
        SelectionCase{"KeyThatMovesNothingTunesNothing", 2, {key(Qt::Key_Down)}, {}, 2},
        SelectionCase{"KeysAfterADrag", 2, {mouse({2, 0}), key(Qt::Key_Down)}, {0, 1}, 1},
        SelectionCase{"ClickAfterKeys", 0, {key(Qt::Key_Down), mouse({0})}, {1, 0}, 0}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return info.param.title; });

} // namespace
