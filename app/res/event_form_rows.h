// The event form's time and date rows, laid out once for the new-event dialog and the event list.
#pragma once
#include "dlg_styles.h"
#include "events/event_form_ids.h"

// clang-format off
// Hour, minute and the A.M./P.M. group on the row whose fields stand at y (dialog units from the
// bottom), then month, day and year on the row 24 units below it.
#define EVENT_TIME_DATE_ROWS(y)                                                          \
  {WC_STATIC, "Hour:", dlg::kLabel, 0, 8, (y) + 1, 36, 10},                              \
  {WC_ENTRYFIELD, "", dlg::kField, EVENT_HOUR_ID, 46, (y), 18, 12},                      \
  {WC_STATIC, "Minute:", dlg::kLabel, 0, 72, (y) + 1, 36, 10},                           \
  {WC_ENTRYFIELD, "", dlg::kField, EVENT_MINUTE_ID, 110, (y), 18, 12},                   \
  {WC_STATIC, "", dlg::kGroupBox, EVENT_AMPM_GROUP_ID, 136, (y) - 6, 112, 24},           \
  {WC_BUTTON, "A.M.", dlg::kFirstRadio, EVENT_AM_ID, 144, (y), 46, 10},                  \
  {WC_BUTTON, "P.M.", dlg::kRadio, EVENT_PM_ID, 196, (y), 46, 10},                       \
  {WC_STATIC, "Month:", dlg::kLabel | WS_GROUP, 0, 8, (y) - 23, 36, 10},                 \
  {WC_ENTRYFIELD, "", dlg::kField, EVENT_MONTH_ID, 46, (y) - 24, 18, 12},                \
  {WC_STATIC, "Day:", dlg::kLabel, 0, 72, (y) - 23, 36, 10},                             \
  {WC_ENTRYFIELD, "", dlg::kField, EVENT_DAY_ID, 110, (y) - 24, 18, 12},                 \
  {WC_STATIC, "Year:", dlg::kLabel, 0, 136, (y) - 23, 24, 10},                           \
  {WC_ENTRYFIELD, "", dlg::kField, EVENT_YEAR_ID, 162, (y) - 24, 28, 12}
// clang-format on
