// Names of the menu command ids (menu 99, accelerator table 99, the main window's dispatch), in numeric order.
#pragma once

#define CMD_NEW_EVENT 103        // Events > New event: dialog 2600
#define CMD_EVENT_CALENDAR 107   // Events > Event calendar: dialog 500 with the new-event action
#define CMD_PACK_PHONE_BOOK 125  // Phone book > Pack phone book: progress job 1
#define CMD_PHONE_BOOK 128       // Phone book > Phone book: dialog 1000
#define CMD_PHONE_LISTING 129    // Phone book > Listing: dialog 1300
