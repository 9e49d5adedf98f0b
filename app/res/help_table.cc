// Help table 99: the extended help panel of the main window and of each dialog.
#include "common/month_calendar_ids.h"
#include "events/event_browser_ids.h"
#include "events/event_files_ids.h"
#include "events/month_day_ids.h"
#include "events/new_event_ids.h"
#include "events/program_ids.h"
#include "events/queue_view_ids.h"
#include "events/reminder_ids.h"
#include "events/reminder_text_ids.h"
#include "events/repeat_ids.h"
#include "events/weekday_ids.h"
#include "main/logo_ids.h"
#include "main/missed_events_ids.h"
#include "phone/listing_ids.h"
#include "phone/phone_book_ids.h"
#include "phone/phone_list_ids.h"
#include "res/command_ids.h"
#include "res/help_ids.h"
#include "res_format.h"
#include "todo/date_prompt_ids.h"
#include "todo/event_choice_ids.h"
#include "todo/todo_ids.h"

// Pairs each window id, in the first column, with its help panel id, in the second. An all-zero
// pair marks the end, since the array carries no count. Each window appears only once, but
// MAIN_MENU_ID and LOGO_DIALOG_ID share HELP_PANEL_GENERAL, so a panel id may repeat. Every panel
// id used here has a TkHelpPanel whose name carries the same number.
extern "C" const TkHelpTableEntry TkHelpTable99[] = {
    {MAIN_MENU_ID, HELP_PANEL_GENERAL},
    {LOGO_DIALOG_ID, HELP_PANEL_GENERAL},
    {REMINDER_DIALOG_ID, HELP_PANEL_REMINDER},
    {QUEUE_VIEW_DIALOG_ID, HELP_PANEL_ALARMS},
    {MISSED_EVENTS_DIALOG_ID, HELP_PANEL_MISSED_EVENTS},
    {NEW_EVENT_DIALOG_ID, HELP_PANEL_NEW_EVENT},
    {REMINDER_TEXT_DIALOG_ID, HELP_PANEL_REMINDER_TEXT},
    {PROGRAM_DIALOG_ID, HELP_PANEL_PROGRAM},
    {REPEAT_DIALOG_ID, HELP_PANEL_REPEAT},
    {MONTH_DAY_DIALOG_ID, HELP_PANEL_MONTH_DAY},
    {WEEKDAY_DIALOG_ID, HELP_PANEL_WEEKDAYS},
    {CALENDAR_DIALOG_ID, HELP_PANEL_CALENDAR},
    {EVENT_BROWSER_DIALOG_ID, HELP_PANEL_EVENT_LIST},
    {EVENT_FILES_DIALOG_ID, HELP_PANEL_EVENT_FILES},
    {TODO_DIALOG_ID, HELP_PANEL_TODO},
    {DATE_PROMPT_DIALOG_ID, HELP_PANEL_TODO_DATE},
    {EVENT_CHOICE_DIALOG_ID, HELP_PANEL_TODO_EVENT_FILE},
    {PHONE_BOOK_DIALOG_ID, HELP_PANEL_PHONE_BOOK},
    {PHONE_VIEW_DIALOG_ID, HELP_PANEL_PHONE_ENTRY},
    {PHONE_LIST_DIALOG_ID, HELP_PANEL_PHONE_LIST},
    {LISTING_DIALOG_ID, HELP_PANEL_PHONE_LISTING},
    {0, 0},
};
