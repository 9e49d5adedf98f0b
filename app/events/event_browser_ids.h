// Ids of the event list (template 700): its own buttons; the other controls are the event form's.
#pragma once
#include "events/event_form_ids.h"

#define EVENT_BROWSER_DIALOG_ID 700
#define BROWSER_NEXT_ID 702      // push button: the next event (Page Down)
#define BROWSER_PREVIOUS_ID 703  // push button: the event before (Page Up)
#define BROWSER_DELETE_ID 704    // push button: delete the event shown
#define BROWSER_SAVE_ID 705      // push button: save the changes to the event shown
#define BROWSER_HELP_ID 799      // help push button (WM_HELP)
#define BROWSER_OPEN_ID 1013     // push button: open another event file
