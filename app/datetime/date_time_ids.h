// Ids of the date and time dialog: its template and controls.
#pragma once

#define DATE_TIME_DIALOG_ID 2300
#define DATE_TIME_TIME_AREA_ID 2301    // focusable area showing hours, minutes, seconds
#define DATE_TIME_TIME_SCROLL_ID 2302  // steps the time field up and down
#define DATE_TIME_DATE_AREA_ID 2303    // focusable area showing the date in the national order
#define DATE_TIME_DATE_SCROLL_ID 2304  // steps the date field up and down
