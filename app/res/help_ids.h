// Ids of the main window's help table and of the help panels, in numeric order.
#pragma once

#define HELP_TABLE_ID 99                 // help table of the main window
#define HELP_PANEL_GENERAL 8026          // general help: the main window and product information
#define HELP_PANEL_REMINDER 8100         // the reminder window
#define HELP_PANEL_ALARMS 8101           // today's alarms
#define HELP_PANEL_MISSED_EVENTS 8102    // the missed-events question
#define HELP_PANEL_EVENT_LIST 8120       // the event list
#define HELP_PANEL_EVENT_FILES 8121      // the event files
#define HELP_PANEL_REMINDER_TEXT 8203    // a new reminder's text
#define HELP_PANEL_WEEKDAYS 8204         // the weekdays of a weekly event
#define HELP_PANEL_CALENDAR 8205         // the calendar
#define HELP_PANEL_REPEAT 8206           // a repeating event
#define HELP_PANEL_MONTH_DAY 8216        // the day of the month of a monthly event
#define HELP_PANEL_NEW_EVENT 8226        // a new event
#define HELP_PANEL_PROGRAM 8227          // the program an event starts
#define HELP_PANEL_TODO 8300             // the to-do window
#define HELP_PANEL_TODO_DATE 8301        // the to-do date prompt
#define HELP_PANEL_TODO_EVENT_FILE 8302  // the event file of a to-do alarm
#define HELP_PANEL_KEYS 8319             // keys help
#define HELP_PANEL_PHONE_BOOK 8400       // the phone book
#define HELP_PANEL_PHONE_ENTRY 8401      // a phone book entry
#define HELP_PANEL_PHONE_LIST 8402       // the phone book list
#define HELP_PANEL_PHONE_LISTING 8403    // the phone book listing
#define HELP_PANEL_DATE_TIME 8500        // the date and time dialog
