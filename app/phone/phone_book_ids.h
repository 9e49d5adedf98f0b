// Ids of the phone book dialog (1000) and the entry view (1100), which share the entry's controls.
#pragma once

#define PHONE_BOOK_DIALOG_ID 1000
#define PHONE_VIEW_DIALOG_ID 1100

// The entry's controls, in the order of the fields NAME ... PHN2, and the note.
#define PHONE_NAME_ID 1001     // entry field, 30 bytes
#define PHONE_CONTACT_ID 1002  // entry field, 30 bytes
#define PHONE_ADD1_ID 1003     // entry field, 30 bytes
#define PHONE_ADD2_ID 1004     // entry field, 30 bytes
#define PHONE_CITY_ID 1005     // entry field, 30 bytes
#define PHONE_STATE_ID 1006    // entry field, 2 bytes
#define PHONE_ZIP_ID 1007      // entry field, 9 bytes
#define PHONE_PHN1_ID 1008     // entry field, 15 bytes
#define PHONE_PHN2_ID 1009     // entry field, 15 bytes
#define PHONE_NOTE_ID 1015     // multi-line edit: the note

// Phone book dialog only.
#define PHONE_FILE_ID 709  // static text: the phone book's record file name
#define PHONE_SAVE_ID 705
#define PHONE_UNDO_ID 1010
#define PHONE_NEW_ID 1011
#define PHONE_FIND_ID 1012
#define PHONE_OPEN_ID 1013
#define PHONE_CLOSE_ID 1014
