// Help panels of the new-event dialogs and the month calendar.
#include "res_format.h"

// HELP_PANEL_NEW_EVENT, which help table 99 gives to NEW_EVENT_DIALOG_ID. The entity &gt; stands
// for the > of menu paths because the body is markup; Events > Event files names the Event ~files
// item of menu 99 without its ~.
extern "C" const TkHelpPanel TkHelpPanel8226 = {
    "New event",
    "<h2>New event</h2>"
    "<p>An event shows a reminder or starts a program at a minute you choose.</p>"
    "<ul><li><b>Hour</b> and <b>Minute</b>: when it comes. With the 12-hour clock enter 1 to 12 and choose "
    "<b>A.M.</b> or <b>P.M.</b>; with the 24-hour clock enter 0 to 23.</li>"
    "<li><b>Month</b>, <b>Day</b> and <b>Year</b>: the date of an event that comes once or every year. "
    "Leave the year empty for this year; two digits mean this century (27 is 2027).</li>"
    "<li><b>Kind</b>: a <b>Reminder</b> pops up a text; a <b>Program</b> is started.</li>"
    "<li><b>Repeat</b>: <b>Once</b>, or <b>Repeating</b> every year, every month on a day, or on chosen "
    "weekdays; you are asked which when you choose OK.</li>"
    "<li><b>For</b>: when several computers share an event file, an event can be for <b>this system</b> only "
    "or for <b>all systems</b>. Without a system name (set in <b>Events &gt; Event files</b>) it is for all.</li>"
    "</ul>"
    "<p>Choose <b>OK</b> to give the reminder text or the program; the event is then saved. An event for "
    "today is added to today's alarms at once.</p>"
    "<h3>Keys</h3>"
    "<table><tr><td><b>Ctrl+D</b></td><td>puts in today's date</td></tr>"
    "<tr><td><b>Ctrl+P</b></td><td>a quick reminder: today, once, for this system; you are asked for its "
    "text</td></tr></table>"};

// HELP_PANEL_REMINDER_TEXT, mapped to REMINDER_TEXT_DIALOG_ID; of the new-event panels, only this
// one and the program panel say that Cancel drops the whole event.
extern "C" const TkHelpPanel TkHelpPanel8203 = {
    "Reminder text",
    "<h2>Reminder text</h2>"
    "<p>Type the text the reminder window shows when the event comes, up to 256 characters (fewer when "
    "they are accented or from other alphabets). A reminder without a text is saved too; it pops up "
    "empty.</p>"
    "<p><b>Cancel</b> drops the whole event: nothing is saved.</p>"};

// HELP_PANEL_PROGRAM, mapped to PROGRAM_DIALOG_ID; each list item opens with the field's label in
// bold, the same layout the new-event panel uses.
extern "C" const TkHelpPanel TkHelpPanel8227 = {
    "Program to start",
    "<h2>Program to start</h2>"
    "<ul><li><b>Program</b>: the program to start; <b>Browse</b> picks it with the file dialog.</li>"
    "<li><b>Parameters</b>: what the program is given on its command line.</li>"
    "<li><b>Working folder</b>: the folder it starts in; empty for Tockley's own.</li></ul>"
    "<p>A program must be given; <b>Cancel</b> drops the whole event.</p>"};

// HELP_PANEL_REPEAT, for REPEAT_DIALOG_ID. The monthly and weekly items lead to the panels that
// follow, 8216 and 8204; by the month-end rule, a day of 31 falls on 30 April.
extern "C" const TkHelpPanel TkHelpPanel8206 = {
    "Repeating event",
    "<h2>Repeating event</h2>"
    "<ul><li><b>Every year</b>: on the date given in the event, each year.</li>"
    "<li><b>Every month</b>: on a day of the month you give next, starting this month. In a month without "
    "that day (the 31st in April) it comes on the month's last day.</li>"
    "<li><b>Every week</b>: on the weekdays you tick next. With no day ticked it comes a week from today, "
    "and every week after.</li></ul>"};

// HELP_PANEL_MONTH_DAY, mapped to MONTH_DAY_DIALOG_ID; the range of 1 to 31 is the same for every
// month, and the shortening for short months is told in the repeat panel.
extern "C" const TkHelpPanel TkHelpPanel8216 = {"Every month",
                                                "<h2>Every month</h2>"
                                                "<p>Enter the day of the month the event comes on, 1 to 31.</p>"};

// HELP_PANEL_WEEKDAYS, for WEEKDAY_DIALOG_ID. A worked case of its rule: if only today is ticked
// and the time has already passed, the event first comes a week later.
extern "C" const TkHelpPanel TkHelpPanel8204 = {
    "Every week",
    "<h2>Every week</h2>"
    "<p>Tick the days of the week the event comes on. It first comes on the next of them, today "
    "included while its time is still to come.</p>"};

// HELP_PANEL_CALENDAR, for CALENDAR_DIALOG_ID from common/month_calendar_ids.h. Each row of the
// key table holds the key in its first cell and the action in its second; Shift widens a month
// step to a year.
extern "C" const TkHelpPanel TkHelpPanel8205 = {
    "Calendar",
    "<h2>Calendar</h2>"
    "<p>Pick a day to work with it: from <b>Events &gt; Event calendar</b> a new event for that day opens "
    "while the calendar stays open; pick another day and the open event takes that date. Closing the calendar "
    "closes its new event too.</p>"
    "<h3>Keys</h3>"
    "<table><tr><td><b>Page Up</b>, <b>Page Down</b></td><td>next month, last month</td></tr>"
    "<tr><td><b>Shift+Page Up</b>, <b>Shift+Page Down</b></td><td>next year, last year</td></tr>"
    "<tr><td><b>Home</b></td><td>back to today</td></tr>"
    "<tr><td>Arrow keys</td><td>move between the days</td></tr>"
    "<tr><td><b>Enter</b></td><td>picks the day</td></tr></table>"};
