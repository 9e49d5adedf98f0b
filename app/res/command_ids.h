// Names of the menu command ids (menu 99, accelerator table 99, the main window's dispatch), in numeric order.
#pragma once

#define CMD_NEW_EVENT 103       // Events > New event: dialog 2600
#define CMD_EVENT_LIST 104      // Events > Event list: dialog 700
#define CMD_EVENT_CALENDAR 107  // Events > Event calendar: dialog 500 with the new-event action
#define CMD_DISPLAY_SETTINGS 114  // Settings > Display: dialog 200
#define CMD_PACK_EVENTS 123     // Events > Pack event file: progress dialog 3100 with job 2
#define CMD_PACK_PHONE_BOOK 125  // Phone book > Pack phone book: progress job 1
#define CMD_EVENT_FILES 126     // Events > Event files: dialog 800
#define CMD_PHONE_BOOK 128       // Phone book > Phone book: dialog 1000
#define CMD_PHONE_LISTING 129    // Phone book > Listing: dialog 1300
#define CMD_ALARM_SETTINGS 140  // Settings > Alarm and lock: dialog 3000
#define CMD_LOCK_NOW 141         // Settings > Lock now: the lock window at once, installing the hook for it
