// Help panels of the event list and the event files dialog, and of packing the event file.
#include "res_format.h"

// HELP_PANEL_EVENT_LIST, which help table 99 gives to EVENT_BROWSER_DIALOG_ID. The extension rule
// turns a chosen EVENTS.DAT into EVENTS.EVD: the name stays, the extension is replaced, and the
// file is made empty when none exists. Events > Pack event file names the ~Pack event file item of
// menu 99 with its ~ dropped. The rule that events of other systems cannot be changed here ties to
// the For choice that the new-event panel describes.
extern "C" const TkHelpPanel TkHelpPanel8120 = {
    "Event list",
    "<h2>Event list</h2>"
    "<p>The list shows the events of the current event file one at a time, earliest date first. "
    "<b>Event</b> tells which one you see and how many there are.</p>"
    "<ul><li><b>Next</b> (Page Down) and <b>Previous</b> (Page Up) step through the events.</li>"
    "<li>To change an event, type over its time, date or text and choose <b>Save</b>. A weekly "
    "event takes the weekdays you tick; for a monthly event the day is its day of the month, and "
    "the event moves to that day. What an event is (reminder or program), how it repeats and which "
    "system it belongs to cannot be changed here: delete it and make a new one. A change to an "
    "event due today takes effect at once.</li>"
    "<li><b>Delete</b> removes the event shown, after asking.</li>"
    "<li><b>Open file</b> makes another event file the current one; new events go there too. A "
    "file chosen without the extension .EVD stands for the event file of that name with .EVD "
    "(EVENTS.DAT for EVENTS.EVD), which is made empty when there is none.</li>"
    "<li><b>Close</b> ends the list. If you changed the event shown, Tockley first asks whether to "
    "save it; it asks the same before stepping to another event.</li></ul>"
    "<p>Events of other systems sharing the file are shown but cannot be changed or deleted here. "
    "A reminder's phone book link is shown in <b>Folder or phone book</b> and is kept as it is.</p>"
    "<p>Deleted events leave a gap in the file until it is packed with <b>Events &gt; Pack event "
    "file</b>, which makes the file as small as its events and puts right a file that was damaged: "
    "every event that can still be read is kept, and Tockley says how many could not be.</p>"};

// HELP_PANEL_EVENT_FILES, mapped to EVENT_FILES_DIALOG_ID. The limits of three search files and a
// system name of up to 12 characters, and the default of EVENT.EVD for an empty first file, are
// only stated here as text; this string enforces none of them. The system name set in this dialog
// is the one that the For choice of the new-event panel and the other-systems rule of the event
// list refer to.
extern "C" const TkHelpPanel TkHelpPanel8121 = {
    "Event files",
    "<h2>Event files</h2>"
    "<p>Tockley looks for due events in up to three <b>search files</b>. Several computers can "
    "share event files, for example in a shared folder; each event names the system it is for.</p>"
    "<ul><li><b>Search file 1</b> is your own event file. Left empty, it is EVENT.EVD in your data "
    "folder.</li>"
    "<li><b>Search file 2</b> and <b>Search file 3</b> are optional, for instance a file the whole "
    "family shares. Leave them empty when you have none.</li>"
    "<li><b>System name</b> (up to 12 characters) names this computer. Events made here for "
    "<i>this system</i> fire only on a computer of this name; events for all systems fire "
    "everywhere. Leave it empty when you do not share event files.</li></ul>"
    "<p><b>Browse</b> picks a file; a name without the extension .EVD gets it. Nothing is changed "
    "until you choose <b>OK</b>; <b>Cancel</b> leaves everything as it was. After OK the list of "
    "today's alarms is made again from the files.</p>"
    "<p>Events that start programs run those programs as you. They are started only from event "
    "files that are yours and that no one else may change; from a file other users may change, "
    "Tockley shows an error naming the file instead, while its reminders still show. Tockley warns "
    "you when you choose such a file.</p>"};
