// Dialog 500, the month calendar: weeks of day cells from Sunday, and the month and year buttons.
#include <array>

#include "common/month_calendar_ids.h"
#include "dlg_styles.h"

namespace {

using namespace dlg;

// The cell count is inclusive of both ends, hence the +1. It sizes the item array and bounds the
// cell loop.
constexpr int kCells = CALENDAR_LAST_CELL_ID - CALENDAR_FIRST_CELL_ID + 1;
// The heads start at Sunday to match column 0 of the cells, because both take their column from c
// and k % 7. The literals have static storage, so the items can point at them.
constexpr const char *kWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Each column is 30 wide: the 28-wide cells leave a 2-unit gap, and column 6 ends at 8 + 180 + 28
// = 216, inside the 228-wide frame. The rows step down 18 from y 136.
constexpr SHORT kLeft = 8, kColumn = 30, kTopRow = 136, kRow = 18;

// Both button rows begin with WS_GROUP, which also closes the cells' group. The buttons keep their
// order here as they come after the cells.
const TkDlgItem kButtons[] = {
    {WC_BUTTON, "Last year", kButton | WS_GROUP, CALENDAR_PREVIOUS_YEAR_ID, 8, 26, 40, 14},
    {WC_BUTTON, "Last month", kButton, CALENDAR_PREVIOUS_MONTH_ID, 51, 26, 40, 14},
    {WC_BUTTON, "Today", kButton, CALENDAR_TODAY_ID, 94, 26, 40, 14},
    {WC_BUTTON, "Next month", kButton, CALENDAR_NEXT_MONTH_ID, 137, 26, 40, 14},
    {WC_BUTTON, "Next year", kButton, CALENDAR_NEXT_YEAR_ID, 180, 26, 40, 14},
    {WC_BUTTON, "Close", kButton | WS_GROUP, DID_CANCEL, 8, 8, 56, 14},
    {WC_BUTTON, "Help", kHelp, CALENDAR_HELP_ID, 164, 8, 56, 14},
};
// This count fixes the array size and the copy loop, so a button added above is picked up in both.
constexpr int kButtonCount = sizeof kButtons / sizeof kButtons[0];

// The weekday heads, the 37 cells (one group, tab stop at the first; the arrows move between
// days), then the buttons.
constexpr std::array<TkDlgItem, 7 + kCells + kButtonCount> items() {
  // Value-initialised first; the three loops then write each of its 7 + kCells + kButtonCount
  // slots.
  std::array<TkDlgItem, 7 + kCells + kButtonCount> all{};
  // The heads sit on a row at y 154, above the top row of cells.
  for (int c = 0; c < 7; ++c)
    all[c] = {WC_STATIC, kWeekdays[c], WS_VISIBLE | SS_TEXT | DT_CENTER, 0, SHORT(kLeft + c * kColumn), 154, 28, 10};
  // Cell k goes in column k % 7 and row k / 7. For example, k = 8 gives x = 8 + 30 = 38 and y =
  // 136 - 18 = 118, and the 37th cell (k = 36) gives row 5 at y 46, just above the button row that
  // ends at 40. The casts are needed because brace-initialising SHORT or USHORT from a
  // non-constant int is a narrowing error.
  for (int k = 0; k < kCells; ++k)
    all[7 + k] = {WC_BUTTON,
                  "",
                  ULONG(WS_VISIBLE | BS_PUSHBUTTON | (k == 0 ? WS_GROUP | WS_TABSTOP : 0)),
                  USHORT(CALENDAR_FIRST_CELL_ID + k),
                  SHORT(kLeft + k % 7 * kColumn),
                  SHORT(kTopRow - k / 7 * kRow),
                  28,
                  16};
  // The buttons follow the cells, so their creation order is the order of kButtons.
  for (int b = 0; b < kButtonCount; ++b) all[7 + kCells + b] = kButtons[b];
  return all;
}
// Built once by the constexpr function, so the template can point into it.
const auto kItems = items();

}  // namespace

// The count is the array's size narrowed to USHORT; with the 37 cells it is 7 + 37 + 7 = 51.
extern "C" const TkDlgTemplate TkDialog500 = {
    "Calendar", kFrame, FS_DLGBORDER, 0, 0, 228, 170, nullptr, USHORT(kItems.size()), kItems.data()};
