// Accelerator table 99 of the main window: shortcut keys of the most used menu commands.
#include "pm_win.h"
#include "res_format.h"

extern "C" const TkAccelEntry TkAccel99[] = {
    {AF_CHAR | AF_CONTROL, 'n', 103},  // new event
    {AF_CHAR | AF_CONTROL, 'l', 104},  // event list
    {AF_CHAR | AF_CONTROL, 'a', 127},  // today's alarms
    {AF_CHAR | AF_CONTROL, 't', 117},  // today's to-do list
    {AF_CHAR | AF_CONTROL, 'p', 128},  // phone book
    {AF_CHAR | AF_CONTROL, 'd', 116},  // date and time
    {AF_CHAR | AF_CONTROL, 'f', 109},  // frame controls
    {AF_CHAR | AF_CONTROL, 's', 102},  // save settings
    {AF_VIRTUALKEY, VK_F3, 115},       // exit
    {0, 0, 0},
};
