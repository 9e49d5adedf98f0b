// Names of the menu command ids (menu 99, accelerator table 99, the main window's dispatch), in numeric order.
#pragma once

#define CMD_NEW_EVENT 103       // Events > New event: dialog 2600
#define CMD_EVENT_LIST 104      // Events > Event list: dialog 700
#define CMD_EVENT_CALENDAR 107  // Events > Event calendar: dialog 500 with the new-event action
#define CMD_TODO_TODAY 117      // To-do > Today: window 900 for today
#define CMD_TODO_DATE 118       // To-do > Other day: date prompt 2000, then window 900
#define CMD_TODO_CALENDAR 119   // To-do > Calendar: dialog 500 with the to-do action
#define CMD_PACK_EVENTS 123     // Events > Pack event file: progress dialog 3100 with job 2
#define CMD_PACK_TODO 124       // To-do > Pack: question 5634, then progress job 4 (Yes) or 3 (No)
#define CMD_PACK_PHONE_BOOK 125  // Phone book > Pack phone book: progress job 1
#define CMD_EVENT_FILES 126     // Events > Event files: dialog 800
#define CMD_PHONE_BOOK 128       // Phone book > Phone book: dialog 1000
#define CMD_PHONE_LISTING 129    // Phone book > Listing: dialog 1300
#define CMD_EXPORT_ICS 150       // Events > Export to iCalendar: file dialog, then the export
#define CMD_IMPORT_ICS 151       // Events > Import from iCalendar: file dialog, then the import
#define CMD_EXPORT_VCF 152       // Phone book > Export to vCard: file dialog, then the export
#define CMD_IMPORT_VCF 153       // Phone book > Import from vCard: file dialog, then the import
