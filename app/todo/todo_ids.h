// Ids of the to-do window (dialog 900), shared by its procedure and its template.
#pragma once

#define TODO_DIALOG_ID 900
#define TODO_ROWS 10
// Row r (0-9) of each column shows slot top + r.
#define TODO_HOUR_ID 910      // hour, 2 characters
#define TODO_MINUTE_ID 920    // minute, 2 characters
#define TODO_NOTE_ID 930      // note, 254 characters
#define TODO_CONTACT_ID 940   // check box: linked contact
#define TODO_ALARM_ID 950     // check box: the item has an alarm
#define TODO_PM_ID 960        // check box: afternoon hour; hidden in 24-hour mode
#define TODO_DONE_ID 970      // check box: finished
#define TODO_ALL_ID 980       // check box: alarm for all systems, in a chosen event file
#define TODO_PRIORITY_ID 990  // priority letter, 1 character
#define TODO_SCROLL_ID 901
#define TODO_FILE_NAME_ID 709
#define TODO_ARCHIVE_VIEW_ID 899
#define TODO_PM_CAPTION_ID 904
#define TODO_PM_CAPTION2_ID 905
#define TODO_TO_ARCHIVE_ID 909
#define TODO_CHOOSE_FILE_ID 1013
#define TODO_CLOSE_ID 1014
#define TODO_PLUS_30_ID 540
#define TODO_MINUS_30_ID 541
#define TODO_TODAY_ID 542
#define TODO_NEXT_DAY_ID 702
#define TODO_PREVIOUS_DAY_ID 703
#define TODO_VIEW_CONTACT_ID 902
#define TODO_SORT_PRIORITY_ID 906
#define TODO_SORT_DATE_ID 907
#define TODO_SORT_TIME_ID 908
