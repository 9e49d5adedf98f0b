// Ids of the new-event dialog (template 2600): its controls are those of the event form.
#pragma once
#include "events/event_form_ids.h"

#define NEW_EVENT_DIALOG_ID 2600
#define NEW_EVENT_HELP_ID 2699  // help push button (WM_HELP)
