// Names of the menu command ids the main window dispatches (menu 99, accelerator table 99), in numeric order.
#pragma once

#define CMD_PACK_PHONE_BOOK 125  // pack the phone book (progress job 1)
#define CMD_PHONE_BOOK 128       // the phone book dialog
#define CMD_PHONE_LISTING 129    // the phone book listing
