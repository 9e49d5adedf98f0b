// Accelerator table 99 of the main window: shortcut keys of the most used menu commands.
#include "pm_win.h"
#include "res/command_ids.h"
#include "res_format.h"

extern "C" const TkAccelEntry TkAccel99[] = {
    {AF_CHAR | AF_CONTROL, 'n', CMD_NEW_EVENT},
    {AF_CHAR | AF_CONTROL, 'l', CMD_EVENT_LIST},
    {AF_CHAR | AF_CONTROL, 'a', CMD_TODAYS_ALARMS},
    {AF_CHAR | AF_CONTROL, 't', CMD_TODO_TODAY},
    {AF_CHAR | AF_CONTROL, 'p', CMD_PHONE_BOOK},
    {AF_CHAR | AF_CONTROL, 'd', CMD_DATE_TIME},
    {AF_CHAR | AF_CONTROL, 'f', CMD_FRAME_CONTROLS},
    {AF_CHAR | AF_CONTROL, 's', CMD_SAVE_SETTINGS},
    {AF_VIRTUALKEY, VK_F3, CMD_EXIT},
    {0, 0, 0},
};
