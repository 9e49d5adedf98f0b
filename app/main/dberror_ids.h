// Ids of dialog 1900, the database error dialog.
#pragma once

#define DBERROR_DIALOG_ID 1900
#define DBERROR_TEXT_ID 1901        // static text: the message for the engine's result code
#define DBERROR_FILE_ID 1902        // static text: the file concerned
#define DBERROR_FILE_LABEL_ID 1903  // static text: "File:"
