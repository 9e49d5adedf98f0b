// Ids of dialog 2100, the reminder window.
#pragma once

#define REMINDER_DIALOG_ID 2100
#define REMINDER_TEXT_ID 2101    // static text: the reminder's text
#define REMINDER_SNOOZE_ID 2102  // push button: snooze
#define REMINDER_PHONE_ID 2103   // push button: the linked phone book entry
