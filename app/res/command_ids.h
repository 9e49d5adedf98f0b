// Names of the menu command ids (menu 99, accelerator table 99, the main window's dispatch), in numeric order.
#pragma once

#define CMD_SAVE_SETTINGS 102        // Settings > Save settings
#define CMD_NEW_EVENT 103            // Events > New event: dialog 2600
#define CMD_EVENT_LIST 104           // Events > Event list: dialog 700
#define CMD_GENERAL_HELP 106         // system menu: help
#define CMD_EVENT_CALENDAR 107       // Events > Event calendar: dialog 500 with the new-event action
#define CMD_PRODUCT_INFO 108         // system menu: product information
#define CMD_FRAME_CONTROLS 109       // Settings > Frame controls: the next frame-control mode
#define CMD_DISPLAY_SETTINGS 114     // Settings > Display: dialog 200
#define CMD_EXIT 115                 // Events > Exit
#define CMD_DATE_TIME 116            // Settings > Date and time
#define CMD_TODO_TODAY 117           // To-do > Today: window 900 for today
#define CMD_TODO_DATE 118            // To-do > Other day: date prompt 2000, then window 900
#define CMD_TODO_CALENDAR 119        // To-do > Calendar: dialog 500 with the to-do action
#define CMD_PACK_EVENTS 123          // Events > Pack event file: progress dialog 3100 with job 2
#define CMD_PACK_TODO 124            // To-do > Pack: question 5634, then progress job 4 (Yes) or 3 (No)
#define CMD_PACK_PHONE_BOOK 125      // Phone book > Pack phone book: progress job 1
#define CMD_EVENT_FILES 126          // Events > Event files: dialog 800
#define CMD_TODAYS_ALARMS 127        // Events > Today's alarms
#define CMD_PHONE_BOOK 128           // Phone book > Phone book: dialog 1000
#define CMD_PHONE_LISTING 129        // Phone book > Listing: dialog 1300
#define CMD_MISSED_EVENTS 134        // Events > Missed events
#define CMD_OPEN_EVENTS_MENU 135     // system menu: open the Events pull-down
#define CMD_OPEN_TODO_MENU 136       // system menu: open the To-do pull-down
#define CMD_OPEN_PHONE_MENU 137      // system menu: open the Phone book pull-down
#define CMD_OPEN_SETTINGS_MENU 138   // system menu: open the Settings pull-down
#define CMD_ALARM_LOCK_SETTINGS 140  // Settings > Alarm and lock: dialog 3000
#define CMD_LOCK_NOW 141             // Settings > Lock now; also the lock's hot key
#define CMD_EXPORT_ICS 150           // Events > Export to iCalendar: file dialog, then the export
#define CMD_IMPORT_ICS 151           // Events > Import from iCalendar: file dialog, then the import
#define CMD_EXPORT_VCF 152           // Phone book > Export to vCard: file dialog, then the export
#define CMD_IMPORT_VCF 153           // Phone book > Import from vCard: file dialog, then the import
#define CMD_USING_HELP 9100          // Help > Using help
#define CMD_EXTENDED_HELP 9200       // Help > General help
#define CMD_KEYS_HELP 9300           // Help > Keys help
#define CMD_HELP_INDEX 9400          // Help > Help index
#define CMD_ABOUT 9600               // Help > Product information

// The menu bar and accelerator table (also the main frame's id), and its pull-downs (the items the
// system menu's open commands select).
#define MAIN_MENU_ID 99
#define PULLDOWN_EVENTS 103
#define PULLDOWN_TODO 110
#define PULLDOWN_PHONE_BOOK 111
#define PULLDOWN_SETTINGS 121
#define PULLDOWN_HELP 9000
