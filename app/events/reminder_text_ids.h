// Ids of the reminder text dialog (template 300).
#pragma once

#define REMINDER_TEXT_DIALOG_ID 300
#define REMINDER_TEXT_FIELD_ID 301   // entry field: the reminder's text (TEXT1)
#define REMINDER_TEXT_PHONE_ID 2103  // push button: link a phone book entry (shown with the phone book)
#define REMINDER_TEXT_HELP_ID 399    // help push button (WM_HELP)

// Endings of the dialog.
#define REMINDER_TEXT_GIVEN 2
#define REMINDER_TEXT_EMPTY 3
#define REMINDER_TEXT_CANCELLED 4
