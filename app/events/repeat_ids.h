// Ids of the repetition dialog (template 600): how often a repeating event comes.
#pragma once

#define REPEAT_DIALOG_ID 600
#define REPEAT_YEARLY_ID 601   // push button: every year (ends with 1)
#define REPEAT_MONTHLY_ID 602  // push button: every month, on the day chosen in 1600 (ends with 2)
#define REPEAT_WEEKLY_ID 603   // push button: on the weekdays chosen in 400 (ends with 3)
#define REPEAT_HELP_ID 699     // help push button (WM_HELP)
