// Help table 99: the extended help panel of the main window and of each dialog.
#include "res_format.h"

extern "C" const TkHelpTableEntry TkHelpTable99[] = {
    {99, 8026},    // main window
    {1700, 8026},  // product information
    {2100, 8100},  // reminder window
    {1800, 8101},  // today's alarms
    {2800, 8102},  // missed events question
    {2600, 8226},  // new event
    {300, 8203},   // reminder text
    {2700, 8227},  // program to start
    {600, 8206},   // repeating event
    {1600, 8216},  // day of the month
    {400, 8204},   // weekdays
    {500, 8205},   // calendar
    {700, 8120},   // event list
    {800, 8121},   // event files
    {900, 8300},   // to-do window
    {2000, 8301},  // to-do date prompt
    {2900, 8302},  // event file of a to-do alarm
    {1000, 8400},  // phone book
    {1100, 8401},  // phone book entry
    {1200, 8402},  // phone book list
    {1300, 8403},  // phone book listing
    {0, 0},
};
