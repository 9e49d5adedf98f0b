// Ids of the month calendar (template 500): the day cells and the month and year commands.
#pragma once

#define CALENDAR_DIALOG_ID 500
#define CALENDAR_FIRST_CELL_ID 501  // push buttons 501-537: weeks of seven days from Sunday
#define CALENDAR_LAST_CELL_ID 537
#define CALENDAR_NEXT_MONTH_ID 538
#define CALENDAR_PREVIOUS_MONTH_ID 539
#define CALENDAR_NEXT_YEAR_ID 540
#define CALENDAR_PREVIOUS_YEAR_ID 541
#define CALENDAR_TODAY_ID 542
#define CALENDAR_HELP_ID 599  // help push button (WM_HELP)
