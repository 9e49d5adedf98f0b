// Ids of the event files dialog (template 800): the three search files and this system's name.
#pragma once

#define EVENT_FILES_DIALOG_ID 800
#define FILES_SEARCH1_ID 801  // entry field: search file 1 (802, 803: files 2 and 3)
#define FILES_SEARCH2_ID 802
#define FILES_SEARCH3_ID 803
#define FILES_BROWSE1_ID 804  // push button: browse for search file 1 (805, 806: files 2 and 3)
#define FILES_BROWSE2_ID 805
#define FILES_BROWSE3_ID 806
#define FILES_SYSTEM_ID 808   // entry field: this system's name
#define FILES_HELP_ID 899     // help push button (WM_HELP)
#define FILES_ACCEPT_ID 1014  // push button: accept
#define FILES_CANCEL_ID 1202  // push button: cancel
