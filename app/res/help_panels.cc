// Help panels of the main window: general help, keys help, and the reminder, alarm and missed-event windows.
#include "res_format.h"

// HELP_PANEL_GENERAL, which help table 99 gives to both MAIN_MENU_ID and LOGO_DIALOG_ID, the only
// panel listed there twice. The menu paths Settings > Display, Settings > Alarm and lock and
// Settings > Save settings are items of menu 99 with their ~ marks dropped, so renaming one of
// those items leaves this text out of step. The default snooze of 5 minutes given here is the
// figure the reminder panel relies on.
extern "C" const TkHelpPanel TkHelpPanel8026 = {
    "Tockley",
    "<h2>Tockley</h2>"
    "<p>Tockley is an alarm clock and personal organiser. Its window shows the time as an analog "
    "clock or as a digital display, and its title bar shows today's date.</p>"
    "<h3>Events</h3>"
    "<p>An event is a reminder that pops up a text, or a program that is started, at a given minute "
    "of a given date. Events happen once, or repeat every year, every month or on chosen weekdays. "
    "Create them with <b>Events &gt; New event</b>, browse them with <b>Event list</b>, and see the "
    "alarms still to come today with <b>Today's alarms</b>. When a reminder is due, its window "
    "appears and beeps; choose <b>Close</b> to dismiss it or <b>Snooze</b> to have it come back after "
    "the snooze time (5 minutes unless you change it in <b>Settings &gt; Alarm and lock</b>).</p>"
    "<p>Events that fell due while Tockley was not running are offered when it starts: you can go "
    "through them, or later choose <b>Events &gt; Missed events</b>.</p>"
    "<h3>To-do list and phone book</h3>"
    "<p>The <b>To-do</b> menu keeps a list of things to do for each day, with a time, a priority and "
    "an optional alarm. The <b>Phone book</b> menu keeps names, addresses and telephone numbers.</p>"
    "<h3>The clock window</h3>"
    "<p>Drag the clock with the left mouse button to move it. Double-click it to hide the menu bar "
    "and buttons, double-click again to hide the title bar too, so that only the clock face stays "
    "on the desktop, and once more to bring everything back. Without its title bar the clock can "
    "still be moved, sized and closed from its window menu (Alt+Space).</p>"
    "<p>Colours, the clock style and the date format are in <b>Settings &gt; Display</b>. "
    "<b>Settings &gt; Save settings</b> keeps the window's place, the clock style and your files "
    "for the next start; Tockley also saves them when you log out.</p>"
    "<p>Start Tockley with the argument <code>iconic</code> to have it start minimized. Only one copy "
    "runs at a time; starting a second copy does nothing.</p>"};

// HELP_PANEL_KEYS. Its first nine rows, Ctrl+N through Ctrl+S and then F3, repeat the shortcut
// labels that follow the tab in menu 99's items, so a shortcut changed there must also be changed
// here.
extern "C" const TkHelpPanel TkHelpPanel8319 = {
    "Tockley keys",
    "<h2>Keys</h2>"
    "<table>"
    "<tr><td><b>Ctrl+N</b></td><td>New event</td></tr>"
    "<tr><td><b>Ctrl+L</b></td><td>Event list</td></tr>"
    "<tr><td><b>Ctrl+A</b></td><td>Today's alarms</td></tr>"
    "<tr><td><b>Ctrl+T</b></td><td>Today's to-do list</td></tr>"
    "<tr><td><b>Ctrl+P</b></td><td>Phone book</td></tr>"
    "<tr><td><b>Ctrl+D</b></td><td>Date and time</td></tr>"
    "<tr><td><b>Ctrl+F</b></td><td>Show or hide the menu bar, buttons and title bar</td></tr>"
    "<tr><td><b>Ctrl+S</b></td><td>Save settings</td></tr>"
    "<tr><td><b>F3</b></td><td>Exit Tockley</td></tr>"
    "<tr><td><b>Alt+Space</b></td><td>Window menu: move, size, close, and the Tockley menus</td></tr>"
    "<tr><td><b>Ctrl+Alt+L</b></td><td>Lock the screen now, when the screen lock is on "
    "(the letter can be changed in Settings &gt; Alarm and lock)</td></tr>"
    "</table>"
    "<p>In dialogs, Tab and the arrow keys move between fields, Enter chooses the default button "
    "and Esc cancels.</p>"};

// HELP_PANEL_REMINDER, for REMINDER_DIALOG_ID. By the midnight rule, a reminder at 23:58 snoozed
// for the default 5 minutes would fall at 00:03 the next day, so it does not come back.
extern "C" const TkHelpPanel TkHelpPanel8100 = {
    "Reminder",
    "<h2>Reminder</h2>"
    "<p>This window shows the text of an event that is due now.</p>"
    "<ul><li><b>Close</b> dismisses the reminder.</li>"
    "<li><b>Snooze</b> closes it and shows it again after the snooze time set in "
    "<b>Settings &gt; Alarm and lock</b>.</li>"
    "<li><b>Phone book</b> shows the phone book entry linked to the event; the button is there only "
    "when the event has one.</li></ul>"
    "<p>Snoozing goes no further than midnight: a reminder snoozed past the end of the day does not "
    "come back.</p>"};

// HELP_PANEL_ALARMS, which help table 99 gives to QUEUE_VIEW_DIALOG_ID; the list is described as
// rebuilt at midnight and whenever events for today are added, so this text must change if that
// rule does.
extern "C" const TkHelpPanel TkHelpPanel8101 = {
    "Today's alarms",
    "<h2>Today's alarms</h2>"
    "<p>The list shows every event that Tockley will still deliver today, with its time, whether it is "
    "a reminder or starts an application, and its text or program. A snoozed reminder shows its new "
    "time. The list is made again at midnight and whenever events are added for today.</p>"};

// HELP_PANEL_MISSED_EVENTS, for MISSED_EVENTS_DIALOG_ID; Show and Not now are the button labels it
// refers to, and the later route it gives is the ~Missed events item of menu 99.
extern "C" const TkHelpPanel TkHelpPanel8102 = {
    "Missed events",
    "<h2>Missed events</h2>"
    "<p>Some events fell due while Tockley was not running, or while the computer was asleep or its "
    "clock was set forward. Choose <b>Show</b> to see them one by "
    "one; afterwards once-only events that were missed are removed and repeating events move on to "
    "their next date. Choose <b>Not now</b> to leave them as they are; you can go through them later "
    "with <b>Events &gt; Missed events</b>.</p>"};
