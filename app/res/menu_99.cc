// Menu 99, the main window's menu bar: Events, To-do, Phone book, Settings and Help.
#include "pm_win.h"
#include "res/command_ids.h"
#include "res_format.h"

namespace {

// The pull-downs carry the ids that the system menu's open commands select.
const TkMenuTemplate kEvents[] = {
    {MIS_TEXT, 0, CMD_NEW_EVENT, "~New event...\tCtrl+N", nullptr},
    {MIS_TEXT, 0, CMD_EVENT_LIST, "Event ~list...\tCtrl+L", nullptr},
    {MIS_TEXT, 0, CMD_EVENT_CALENDAR, "Event ~calendar...", nullptr},
    {MIS_TEXT, 0, CMD_TODAYS_ALARMS, "Today's ~alarms...\tCtrl+A", nullptr},
    {MIS_TEXT, 0, CMD_MISSED_EVENTS, "~Missed events...", nullptr},
    {MIS_SEPARATOR, 0, 0, "", nullptr},
    {MIS_TEXT, 0, CMD_EVENT_FILES, "Event ~files...", nullptr},
    {MIS_TEXT, 0, CMD_PACK_EVENTS, "~Pack event file", nullptr},
    {MIS_TEXT, 0, CMD_EXPORT_ICS, "Export to i~Calendar...", nullptr},
    {MIS_TEXT, 0, CMD_IMPORT_ICS, "~Import from iCalendar...", nullptr},
    {MIS_SEPARATOR, 0, 0, "", nullptr},
    {MIS_TEXT, 0, CMD_EXIT, "E~xit\tF3", nullptr},
    {0, 0, 0, nullptr, nullptr},
};

// Like every pull-down here, this one ends with an all-zero entry, which marks the end of the list
// because the arrays carry no count. In each label, ~ marks the mnemonic letter, and the text
// after \t is only shown as the shortcut; it binds no key by itself.
const TkMenuTemplate kTodo[] = {
    {MIS_TEXT, 0, CMD_TODO_TODAY, "~Today's to-do list...\tCtrl+T", nullptr},
    {MIS_TEXT, 0, CMD_TODO_DATE, "To-do for a ~date...", nullptr},
    {MIS_TEXT, 0, CMD_TODO_CALENDAR, "To-do ~calendar...", nullptr},
    {MIS_SEPARATOR, 0, 0, "", nullptr},
    {MIS_TEXT, 0, CMD_PACK_TODO, "~Pack to-do file...", nullptr},
    {0, 0, 0, nullptr, nullptr},
};

// Within this pull-down each mnemonic letter differs: P, L, a, E and I.
const TkMenuTemplate kPhoneBook[] = {
    {MIS_TEXT, 0, CMD_PHONE_BOOK, "~Phone book...\tCtrl+P", nullptr},
    {MIS_TEXT, 0, CMD_PHONE_LISTING, "~Listing...", nullptr},
    {MIS_SEPARATOR, 0, 0, "", nullptr},
    {MIS_TEXT, 0, CMD_PACK_PHONE_BOOK, "P~ack phone book", nullptr},
    {MIS_TEXT, 0, CMD_EXPORT_VCF, "~Export to vCard...", nullptr},
    {MIS_TEXT, 0, CMD_IMPORT_VCF, "~Import from vCard...", nullptr},
    {0, 0, 0, nullptr, nullptr},
};

// The separators split the dialogs from Lock now and Lock now from Save settings; Date and time
// and Frame controls carry the Ctrl+D and Ctrl+F labels that the keys help panel lists.
const TkMenuTemplate kSettings[] = {
    {MIS_TEXT, 0, CMD_DISPLAY_SETTINGS, "~Display...", nullptr},
    {MIS_TEXT, 0, CMD_ALARM_LOCK_SETTINGS, "~Alarm and lock...", nullptr},
    {MIS_TEXT, 0, CMD_DATE_TIME, "Date and ~time...\tCtrl+D", nullptr},
    {MIS_TEXT, 0, CMD_FRAME_CONTROLS, "~Frame controls\tCtrl+F", nullptr},
    {MIS_SEPARATOR, 0, 0, "", nullptr},
    {MIS_TEXT, 0, CMD_LOCK_NOW, "~Lock now", nullptr},
    {MIS_SEPARATOR, 0, 0, "", nullptr},
    {MIS_TEXT, 0, CMD_SAVE_SETTINGS, "~Save settings\tCtrl+S", nullptr},
    {0, 0, 0, nullptr, nullptr},
};

// The mnemonics i, G, U, K and P all differ within this pull-down, with Product information set
// apart by the separator.
const TkMenuTemplate kHelp[] = {
    {MIS_TEXT, 0, CMD_HELP_INDEX, "Help ~index", nullptr},
    {MIS_TEXT, 0, CMD_EXTENDED_HELP, "~General help", nullptr},
    {MIS_TEXT, 0, CMD_USING_HELP, "~Using help", nullptr},
    {MIS_TEXT, 0, CMD_KEYS_HELP, "~Keys help", nullptr},
    {MIS_SEPARATOR, 0, 0, "", nullptr},
    {MIS_TEXT, 0, CMD_ABOUT, "~Product information", nullptr},
    {0, 0, 0, nullptr, nullptr},
};

}  // namespace

// Each MIS_SUBMENU entry carries its pull-down's id and points at that pull-down's array, and each
// array is referenced only from its entry here. The five top-level mnemonics E, T, P, S and H all
// differ.
extern "C" const TkMenuTemplate TkMenu99[] = {
    {MIS_SUBMENU, 0, PULLDOWN_EVENTS, "~Events", kEvents},
    {MIS_SUBMENU, 0, PULLDOWN_TODO, "~To-do", kTodo},
    {MIS_SUBMENU, 0, PULLDOWN_PHONE_BOOK, "~Phone book", kPhoneBook},
    {MIS_SUBMENU, 0, PULLDOWN_SETTINGS, "~Settings", kSettings},
    {MIS_SUBMENU, 0, PULLDOWN_HELP, "~Help", kHelp},
    {0, 0, 0, nullptr, nullptr},
};
