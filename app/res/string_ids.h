// Names of the string-table ids the program loads (texts in strings.cc), in numeric order.
#pragma once

#define STR_NO_MEMORY 5004            // not enough memory to finish
#define STR_FILE_NAME_TOO_LONG 5013   // the file name is too long
#define STR_TEXT_TOO_LONG 5020        // the text is too long for its field
#define STR_NO_ENTRIES 5024           // the file has no entries yet
#define STR_PACK_COPY_FAILED 5101     // the packed record file could not replace the database
#define STR_PACK_INDEX_FAILED 5102    // the packed index could not replace the database index
#define STR_NOTHING_TO_SAVE 5400      // phone book: save with nothing changed
#define STR_NOTHING_TO_UNDO 5401      // phone book: undo with nothing changed
#define STR_NOTE_OPEN_FAILED 5402     // a note file could not be opened
#define STR_NOTE_WRITE_FAILED 5403    // a note could not be written
#define STR_NOT_A_PHONE_BOOK 5404     // the file is of another layout than a phone book
#define STR_NOTE_TOO_LONG 5405        // the note is longer than a note file holds
#define STR_NO_PHONE_BOOK 5406        // no phone book is open
#define STR_PACK_RUNNING 5407         // the phone book is being packed
#define STR_JOB_NOT_STARTED 5617      // a background job could not be started
#define STR_LISTING_TITLE 5625        // title of the phone book listing
