// Ids of dialog 1500, the missed-event view: its controls are those of the event form, read only.
#pragma once
#include "events/event_form_ids.h"

#define MISSED_EVENT_VIEW_ID 1500
