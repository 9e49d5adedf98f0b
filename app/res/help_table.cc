// Help table 99: the extended help panel of the main window and of the dialogs of the clock.
#include "res_format.h"

extern "C" const TkHelpTableEntry TkHelpTable99[] = {
    {99, 8026},    // main window
    {1700, 8026},  // product information
    {2100, 8100},  // reminder window
    {1800, 8101},  // today's alarms
    {2800, 8102},  // missed events question
    {700, 8120},   // event list
    {800, 8121},   // event files
    {0, 0},
};
