// Control ids of the event form shared by the new-event dialog, the event browser and the missed-event view.
#pragma once

#define EVENT_HOUR_ID 2601           // entry field: hour (1-12 in 12-hour mode, 0-23 in 24-hour mode)
#define EVENT_MINUTE_ID 2602         // entry field: minute
#define EVENT_MONTH_ID 2603          // entry field: month
#define EVENT_DAY_ID 2604            // entry field: day of the month (a monthly event's chosen day)
#define EVENT_YEAR_ID 2605           // entry field: year, 2 or 4 digits
#define EVENT_AM_ID 2606             // radio button A.M. (hidden in 24-hour mode)
#define EVENT_PM_ID 2607             // radio button P.M. (hidden in 24-hour mode)
#define EVENT_AMPM_GROUP_ID 701      // frame or label of the A.M./P.M. group (hidden in 24-hour mode)
#define EVENT_REMINDER_KIND_ID 2609  // new-event dialog: first of the kind group, a reminder
#define EVENT_PROGRAM_KIND_ID 2610   // new-event dialog: second of the kind group, a program
#define EVENT_ONCE_ID 2611           // new-event dialog: first of the repetition group, once
#define EVENT_REPEATING_ID 2612      // new-event dialog: second of the repetition group, repeating
#define EVENT_THIS_SYSTEM_ID 2613    // new-event dialog: for this system only
#define EVENT_ALL_SYSTEMS_ID 2614    // new-event dialog: for all systems
#define EVENT_SUNDAY_ID 401          // check boxes 401-407: weekdays Sunday to Saturday (DOW bits 1-64)
#define EVENT_SATURDAY_ID 407
#define EVENT_TEXT1_ID 2701       // entry field: reminder text, or the program's path
#define EVENT_TEXT2_ID 2702       // entry field: program parameters
#define EVENT_TEXT3_ID 2703       // entry field: working directory (reminder: linked phone book file)
#define EVENT_KIND_TEXT_ID 706    // static text: string 5039 reminder, 5040 program
#define EVENT_REPEAT_TEXT_ID 707  // static text: strings 5033-5036, once to weekly
#define EVENT_POSITION_ID 708     // static text: "%u : %u", position in the browser and total
#define EVENT_FILE_NAME_ID 709    // static text: name of the event file shown
#define EVENT_SYSNAME_ID 710      // static text: SYSNAME of the event shown
