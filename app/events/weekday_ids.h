// Ids of the weekday dialog (template 400) of a weekly event: check boxes 401-407 of the event form.
#pragma once
#include "events/event_form_ids.h"

#define WEEKDAY_DIALOG_ID 400
#define WEEKDAY_HELP_ID 499  // help push button (WM_HELP)
