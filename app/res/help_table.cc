// Help table 99: the extended help panel of the main window and of the dialogs of the clock.
#include "res_format.h"

extern "C" const TkHelpTableEntry TkHelpTable99[] = {
    {99, 8026},    // main window
    {1700, 8026},  // product information
    {2100, 8100},  // reminder window
    {1800, 8101},  // today's alarms
    {2800, 8102},  // missed events question
    {900, 8300},   // to-do window
    {2000, 8301},  // to-do date prompt
    {2900, 8302},  // event file of a to-do alarm
    {0, 0},
};
