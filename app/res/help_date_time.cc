// Help panel of the date and time dialog.
#include "res_format.h"

// Adjacent string literals join into one body string at compile time. The year rule maps 80-99
// into the 1900s and 00-79 into the 2000s, so a typed 79 means 2079 and 80 means 1980. The number
// in its name is the value of HELP_PANEL_DATE_TIME.
extern "C" const TkHelpPanel TkHelpPanel8500 = {
    "Date and time",
    "<h2>Date and time</h2>"
    "<p>The dialog shows the time and the date as the clock runs. To change them, select a field: "
    "click it, or press <b>Tab</b> to move into the time or the date (its first field is selected "
    "and shown highlighted), and <b>Left</b> and <b>Right</b> to move between its fields.</p>"
    "<p>Change the selected field with <b>Up</b> and <b>Down</b>, with the small scroll bar beside it, "
    "or by typing its digits: one digit replaces the last digit, a second one makes the two-digit "
    "value. Years are typed with two digits (80-99 are 1980-1999, 00-79 are 2000-2079). Days stay "
    "within the month, so 31 March becomes 30 April a month on.</p>"
    "<p>Once you change a field, the time or the date it belongs to stops running with the clock. "
    "<b>OK</b> sets the date and time you see; your desktop may ask for your password first. If the "
    "clock cannot be set, Tockley tells you why, for example when automatic time synchronisation is "
    "on. <b>Cancel</b> leaves the clock as it is.</p>"};
