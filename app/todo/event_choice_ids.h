// Ids of the event-file choice (dialog 2900), shared by its procedure and its template.
#pragma once

#define EVENT_CHOICE_DIALOG_ID 2900
#define EVENT_CHOICE_FIRST_ID 2901  // choices 2901-2903: search files 1-3, showing their names
#define EVENT_CHOICE_MARK1_ID 2904  // marks beside the choices, disabled for an unused search file
#define EVENT_CHOICE_MARK2_ID 2905
#define EVENT_CHOICE_MARK3_ID 2906
#define EVENT_CHOICE_BROWSE_ID 1404  // choose another event file
