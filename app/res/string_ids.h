// Names of the string-table ids the program loads, in numeric order; texts in app/res/strings.cc.
#pragma once

#define STR_NO_PROGRAM 5002           // program dialog accepted without a program
#define STR_NO_KIND 5003              // new event: neither reminder nor program chosen
#define STR_NO_MEMORY 5004            // not enough memory to go on
#define STR_BAD_HOUR 5005             // hour out of range
#define STR_BAD_MINUTE 5006           // minute above 59
#define STR_BAD_MONTH 5007            // month out of range
#define STR_BAD_DAY 5008              // day not in the month, or day of the month not 1-31
#define STR_NAME_TOO_LONG 5013        // a file name too long for its field
#define STR_TEXT_TOO_LONG 5020        // the text is too long for its field
#define STR_EMPTY_REMINDER 5021       // reminder saved without a text
#define STR_EVENT_CANCELLED 5022      // new event cancelled, nothing saved
#define STR_NO_ENTRIES 5024           // the file has no entries yet
#define STR_MONTH_NAMES 5060          // + month (1-12): the month names 5061-5072 of the calendar title
#define STR_PAST_YEAR 5100            // year before the current one
#define STR_PACK_COPY_FAILED 5101     // the packed record file could not replace the database
#define STR_PACK_INDEX_FAILED 5102    // the packed index could not replace the database index
#define STR_PAST_MOMENT 5103          // once-only event before now
#define STR_NOTHING_TO_SAVE 5400      // phone book: save with nothing changed
#define STR_NOTHING_TO_UNDO 5401      // phone book: undo with nothing changed
#define STR_NOTE_OPEN_FAILED 5402     // a note file could not be opened
#define STR_NOTE_WRITE_FAILED 5403    // a note could not be written
#define STR_NOT_A_PHONE_BOOK 5404     // the file is of another layout than a phone book
#define STR_NOTE_TOO_LONG 5405        // the note is longer than a note file holds
#define STR_NO_PHONE_BOOK 5406        // no phone book is open
#define STR_PACK_RUNNING 5407         // the phone book is being packed
#define STR_JOB_NOT_STARTED 5617      // a background job could not be started
#define STR_QUEUE_FULL 5621           // today's alarm queue is full
#define STR_LISTING_TITLE 5625        // title of the phone book listing
