// Help panels of the to-do window, its date prompt and the event-file choice of an item's alarm.
#include "res_format.h"

extern "C" const TkHelpPanel TkHelpPanel8300 = {
    "To-do list",
    "<h2>To-do list</h2>"
    "<p>The window shows the things to do of one day, ten rows at a time; scroll for up to 100. "
    "On today's list, unfinished items of earlier days come first, their text in red.</p>"
    "<p>Type a note, and if you like a time (hour and minute; tick <b>P.M.</b> for the afternoon "
    "unless the clock shows 24 hours) and a priority: <b>C</b>ritical, <b>H</b>igh, <b>M</b>edium or "
    "<b>L</b>ow. A note without a priority gets Low.</p>"
    "<p>Tick <b>Alm</b> to have the item's time sound as a reminder; tick <b>All</b> first to choose "
    "which event file takes the alarm. Tick <b>Cnt</b> to link a phone book contact and "
    "<b>Contact</b> (Alt+V) to show it. Tick <b>Done</b> when the item is finished. Ctrl+S shows the "
    "day an item is scheduled on, Ctrl+F the day it was finished.</p>"
    "<p>The day buttons move by a day or 30 days, or back to today; the sort buttons order the list "
    "by priority, date or time. Your changes are saved when you move to another day, change files or "
    "close the window (Close, Escape or the close box).</p>"
    "<p><b>To archive</b> moves finished items of earlier days into the archive file; unfinished ones "
    "are copied there and stay on your list. <b>View Archive</b> shows the archive; "
    "<b>Finished</b> returns to your list.</p>"};

extern "C" const TkHelpPanel TkHelpPanel8301 = {
    "To-do list for a date",
    "<h2>To-do list for a date</h2>"
    "<p>Type the month, day and year of the day whose to-do list you want, then choose <b>OK</b>.</p>"};

// HELP_PANEL_TODO_EVENT_FILE, for EVENT_CHOICE_DIALOG_ID; the search files it offers are the up to
// three set in the event files panel, and it is the choice that the to-do panel says the All box
// opens.
extern "C" const TkHelpPanel TkHelpPanel8302 = {
    "Event file of the alarm",
    "<h2>Event file of the alarm</h2>"
    "<p>Choose which of your search files takes the item's alarm; such an alarm sounds on every system "
    "that reads the file. <b>Other file</b> picks another event file; its alarm is stored there but not "
    "added to today's alarms.</p>"};
