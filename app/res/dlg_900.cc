// Dialog 900, the to-do window: ten rows of hour, minute, PM, note, priority and four check boxes,
// a scroll bar over the day's slots, and the day, sort, archive and file buttons.
#include <stddef.h>

#include <array>

#include "pm_win.h"
#include "res_format.h"
#include "todo/todo_ids.h"

namespace {

// Same flags as dlg::kLabel, dlg::kField and dlg::kButton in dlg_styles.h, and kBox equals
// dlg::kCheck; as local copies, a change to those shared styles does not reach this dialog.
const ULONG kLabel = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER;
const ULONG kField = WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_MARGIN;
const ULONG kBox = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
const ULONG kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// Column positions (dialog units) and the y of row 0; rows go down by kRowStep.
const SHORT kRowTop = 176, kRowStep = 14;

// Controls that do not move with the rows; headings without an id of their own carry 0. The column
// heads at y 196 sit just above row 0, whose fields span 176 to 186, and the sort buttons at y 6
// lie below the day buttons at 24.
const TkDlgItem kFixed[] = {
    {WC_STATIC, "File:", kLabel, 0, 8, 214, 24, 10},
    {WC_STATIC, "", kLabel, TODO_FILE_NAME_ID, 34, 214, 320, 10},
    {WC_STATIC, "Hour", kLabel, 0, 6, 196, 22, 10},
    {WC_STATIC, "Min", kLabel, 0, 29, 196, 17, 10},
    {WC_STATIC, "P.M.", kLabel, TODO_PM_CAPTION_ID, 48, 196, 18, 10},
    {WC_STATIC, "", kLabel, TODO_PM_CAPTION2_ID, 48, 188, 18, 8},
    {WC_STATIC, "To do", kLabel, 0, 70, 196, 180, 10},
    {WC_STATIC, "Pri", kLabel, 0, 254, 196, 14, 10},
    {WC_STATIC, "Cnt", kLabel, 0, 270, 196, 16, 10},
    {WC_STATIC, "Alm", kLabel, 0, 288, 196, 16, 10},
    {WC_STATIC, "All", kLabel, 0, 306, 196, 16, 10},
    {WC_STATIC, "Done", kLabel, 0, 322, 196, 24, 10},
    {WC_SCROLLBAR, "", WS_VISIBLE | SBS_VERT, TODO_SCROLL_ID, 346, kRowTop - 9 * kRowStep, 8, 10 * kRowStep - 4},
    {WC_BUTTON, "-30 days", kButton | WS_GROUP, TODO_MINUS_30_ID, 8, 24, 50, 14},
    {WC_BUTTON, "Previous day", kButton, TODO_PREVIOUS_DAY_ID, 62, 24, 60, 14},
    {WC_BUTTON, "Today", kButton, TODO_TODAY_ID, 126, 24, 50, 14},
    {WC_BUTTON, "Next day", kButton, TODO_NEXT_DAY_ID, 180, 24, 50, 14},
    {WC_BUTTON, "+30 days", kButton, TODO_PLUS_30_ID, 234, 24, 50, 14},
    {WC_BUTTON, "Contact", kButton, TODO_VIEW_CONTACT_ID, 288, 24, 66, 14},
    {WC_BUTTON, "By priority", kButton, TODO_SORT_PRIORITY_ID, 8, 6, 48, 14},
    {WC_BUTTON, "By date", kButton, TODO_SORT_DATE_ID, 58, 6, 40, 14},
    {WC_BUTTON, "By time", kButton, TODO_SORT_TIME_ID, 100, 6, 40, 14},
    {WC_BUTTON, "V~iew Archive", kButton, TODO_ARCHIVE_VIEW_ID, 142, 6, 56, 14},
    {WC_BUTTON, "To archive", kButton, TODO_TO_ARCHIVE_ID, 200, 6, 50, 14},
    {WC_BUTTON, "File...", kButton, TODO_CHOOSE_FILE_ID, 252, 6, 44, 14},
    {WC_BUTTON, "Close", kButton | BS_DEFAULT, TODO_CLOSE_ID, 298, 6, 56, 14},
};

const size_t kFixedCount = sizeof kFixed / sizeof kFixed[0];
// The loop writes exactly nine controls per row, so n ends at kCount with no slot left empty;
// kFixed has 26 entries, so with ten rows kCount is 26 + 90 = 116.
const size_t kCount = kFixedCount + 9 * TODO_ROWS;

// The rows come first, in tab order, then the fixed controls.
std::array<TkDlgItem, kCount> makeItems() {
  std::array<TkDlgItem, kCount> items{};
  size_t n = 0;
  for (SHORT r = 0; r < TODO_ROWS; ++r) {
    const SHORT y = kRowTop - r * kRowStep;
    const USHORT group = r == 0 ? WS_GROUP : 0;
    items[n++] = {WC_ENTRYFIELD, "", kField | group, (USHORT)(TODO_HOUR_ID + r), 8, y, 16, 10};
    items[n++] = {WC_ENTRYFIELD, "", kField, (USHORT)(TODO_MINUTE_ID + r), 28, y, 16, 10};
    items[n++] = {WC_BUTTON, "", kBox, (USHORT)(TODO_PM_ID + r), 50, y, 12, 10};
    items[n++] = {WC_ENTRYFIELD, "", kField, (USHORT)(TODO_NOTE_ID + r), 70, y, 180, 10};
    items[n++] = {WC_ENTRYFIELD, "", kField, (USHORT)(TODO_PRIORITY_ID + r), 254, y, 12, 10};
    items[n++] = {WC_BUTTON, "", kBox, (USHORT)(TODO_CONTACT_ID + r), 272, y, 12, 10};
    items[n++] = {WC_BUTTON, "", kBox, (USHORT)(TODO_ALARM_ID + r), 290, y, 12, 10};
    items[n++] = {WC_BUTTON, "", kBox, (USHORT)(TODO_ALL_ID + r), 308, y, 12, 10};
    items[n++] = {WC_BUTTON, "", kBox, (USHORT)(TODO_DONE_ID + r), 328, y, 12, 10};
  }
  for (const TkDlgItem &item : kFixed) items[n++] = item;
  return items;
}

// makeItems is not constexpr, so kItems is filled by dynamic initialisation when the program
// starts.
const std::array<TkDlgItem, kCount> kItems = makeItems();

}  // namespace

// extern gives this namespace-scope const external linkage, and extern "C" keeps its name
// unmangled. The width of 362 leaves 8 units to the right of x 354, where the file name, scroll
// bar, Contact and Close all end.
extern "C" const TkDlgTemplate TkDialog900 = {
    "To-do list", FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, FS_DLGBORDER, 0, 0, 362, 228, nullptr, (USHORT)kCount,
    kItems.data()};
