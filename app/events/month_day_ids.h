// Ids of the day-of-the-month dialog (template 1600) of a monthly event.
#pragma once

#define MONTH_DAY_DIALOG_ID 1600
#define MONTH_DAY_FIELD_ID 1601  // entry field: the day of the month, 1-31
#define MONTH_DAY_HELP_ID 1699   // help push button (WM_HELP)
