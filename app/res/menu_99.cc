// Menu 99, the main window's menu bar: Events, To-do, Phone book, Settings and Help.
#include "pm_win.h"
#include "res/command_ids.h"
#include "res_format.h"

namespace {

// The pull-downs carry the ids 103, 110, 111 and 121 that the system-menu commands open.
const TkMenuTemplate kEvents[] = {
    {MIS_TEXT, 0, 103, "~New event...\tCtrl+N", nullptr},
    {MIS_TEXT, 0, 104, "Event ~list...\tCtrl+L", nullptr},
    {MIS_TEXT, 0, 107, "Event ~calendar...", nullptr},
    {MIS_TEXT, 0, 127, "Today's ~alarms...\tCtrl+A", nullptr},
    {MIS_TEXT, 0, 134, "~Missed events...", nullptr},
    {MIS_SEPARATOR, 0, 0, "", nullptr},
    {MIS_TEXT, 0, 126, "Event ~files...", nullptr},
    {MIS_TEXT, 0, 123, "~Pack event file", nullptr},
    {MIS_TEXT, 0, CMD_EXPORT_ICS, "Export to i~Calendar...", nullptr},
    {MIS_TEXT, 0, CMD_IMPORT_ICS, "~Import from iCalendar...", nullptr},
    {MIS_SEPARATOR, 0, 0, "", nullptr},
    {MIS_TEXT, 0, 115, "E~xit\tF3", nullptr},
    {0, 0, 0, nullptr, nullptr},
};

const TkMenuTemplate kTodo[] = {
    {MIS_TEXT, 0, 117, "~Today's to-do list...\tCtrl+T", nullptr},
    {MIS_TEXT, 0, 118, "To-do for a ~date...", nullptr},
    {MIS_TEXT, 0, 119, "To-do ~calendar...", nullptr},
    {MIS_SEPARATOR, 0, 0, "", nullptr},
    {MIS_TEXT, 0, 124, "~Pack to-do file...", nullptr},
    {0, 0, 0, nullptr, nullptr},
};

const TkMenuTemplate kPhoneBook[] = {
    {MIS_TEXT, 0, 128, "~Phone book...\tCtrl+P", nullptr},
    {MIS_TEXT, 0, 129, "~Listing...", nullptr},
    {MIS_SEPARATOR, 0, 0, "", nullptr},
    {MIS_TEXT, 0, 125, "P~ack phone book", nullptr},
    {MIS_TEXT, 0, CMD_EXPORT_VCF, "~Export to vCard...", nullptr},
    {MIS_TEXT, 0, CMD_IMPORT_VCF, "~Import from vCard...", nullptr},
    {0, 0, 0, nullptr, nullptr},
};

const TkMenuTemplate kSettings[] = {
    {MIS_TEXT, 0, 114, "~Display...", nullptr},
    {MIS_TEXT, 0, 140, "~Alarm and lock...", nullptr},
    {MIS_TEXT, 0, 116, "Date and ~time...\tCtrl+D", nullptr},
    {MIS_TEXT, 0, 109, "~Frame controls\tCtrl+F", nullptr},
    {MIS_SEPARATOR, 0, 0, "", nullptr},
    {MIS_TEXT, 0, 141, "~Lock now", nullptr},
    {MIS_SEPARATOR, 0, 0, "", nullptr},
    {MIS_TEXT, 0, 102, "~Save settings\tCtrl+S", nullptr},
    {0, 0, 0, nullptr, nullptr},
};

const TkMenuTemplate kHelp[] = {
    {MIS_TEXT, 0, 9400, "Help ~index", nullptr},
    {MIS_TEXT, 0, 9200, "~General help", nullptr},
    {MIS_TEXT, 0, 9100, "~Using help", nullptr},
    {MIS_TEXT, 0, 9300, "~Keys help", nullptr},
    {MIS_SEPARATOR, 0, 0, "", nullptr},
    {MIS_TEXT, 0, 9600, "~Product information", nullptr},
    {0, 0, 0, nullptr, nullptr},
};

}  // namespace

extern "C" const TkMenuTemplate TkMenu99[] = {
    {MIS_SUBMENU, 0, 103, "~Events", kEvents},
    {MIS_SUBMENU, 0, 110, "~To-do", kTodo},
    {MIS_SUBMENU, 0, 111, "~Phone book", kPhoneBook},
    {MIS_SUBMENU, 0, 121, "~Settings", kSettings},
    {MIS_SUBMENU, 0, 9000, "~Help", kHelp},
    {0, 0, 0, nullptr, nullptr},
};
