// Names of the menu command ids (menu 99, accelerator table 99, the main window's dispatch), in numeric order.
#pragma once

#define CMD_NEW_EVENT 103       // Events > New event: dialog 2600
#define CMD_EVENT_CALENDAR 107  // Events > Event calendar: dialog 500 with the new-event action
