// Names of the string-table ids the program loads, in numeric order; texts in app/res/strings.cc.
#pragma once

#define STR_NO_PROGRAM 5002               // program dialog accepted without a program
#define STR_NO_KIND 5003                  // new event: neither reminder nor program chosen
#define STR_NO_MEMORY 5004                // not enough memory to go on
#define STR_BAD_HOUR 5005                 // hour out of range
#define STR_BAD_MINUTE 5006               // minute above 59
#define STR_BAD_MONTH 5007                // month out of range
#define STR_BAD_DAY 5008                  // day not in the month, or day of the month not 1-31
#define STR_NAME_TOO_LONG 5013            // a file name too long for its field
#define STR_PROGRAM_NOT_STARTED 5016      // the program of an event could not be started
#define STR_TEXT_TOO_LONG 5020            // the text is too long for its field
#define STR_EMPTY_REMINDER 5021           // reminder saved without a text
#define STR_EVENT_CANCELLED 5022          // new event cancelled, nothing saved
#define STR_NO_EVENTS 5024                // the event list opened a file without events
#define STR_NO_ENTRIES 5024               // the file has no entries yet
#define STR_LAST_EVENT_DELETED 5025       // the last event of the file was deleted in the event list
#define STR_CAPTION 5027                  // "Tockley": title of the message boxes
#define STR_REMINDER_TITLE 5028           // "Tockley Reminder"
#define STR_SAVE_CHANGES 5031             // question: save the changed event before going on?
#define STR_DELETE_EVENT 5032             // question: delete the event shown?
#define STR_REPEAT_ONCE 5033              // + KEEP (0-3): the repetition labels once, yearly, monthly, weekly
#define STR_NO_TEXT 5037                  // shown in place of an empty reminder text
#define STR_REMINDER_KIND 5039            // kind label: a reminder
#define STR_PROGRAM_KIND 5040             // kind label: a program
#define STR_SUNDAY 5042                   // weekday names, Sunday to Saturday (5042-5048)
#define STR_JANUARY 5049                  // month names, January to December (5049-5060)
#define STR_MONTH_NAMES 5060              // + month (1-12): the month names 5061-5072 of the calendar title
#define STR_SYSMENU_EVENTS 5073           // "Events menu"; 5074-5078 the other added system menu items
#define STR_CATCH_UP_NOT_STARTED 5084     // the search for missed events could not be started
#define STR_HELP_LIBRARY 5091             // help file name
#define STR_HELP_TITLE 5094               // "Tockley Help"
#define STR_PAST_YEAR 5100                // year before the current one
#define STR_PACK_COPY_FAILED 5101         // the packed record file could not be put in place
#define STR_PACK_INDEX_FAILED 5102        // the packed index could not be put in place
#define STR_PAST_MOMENT 5103              // once-only event before now
#define STR_PACK_CHANGED 5104             // another program changed event file "%s" during the pack
#define STR_PACK_SALVAGED 5105            // a damaged event file was repaired; "%s" events lost
#define STR_PACK_REPAIRED 5106            // a damaged event file was repaired without loss
#define STR_PROGRAM_FILE_UNSAFE 5107      // a program event of "%s" was not started: others may change the file
#define STR_SEARCH_FILE_UNSAFE 5108       // search file "%s" may be changed by others: its programs will not start
#define STR_MISSED_AFTER_JUMP 5109        // missed events: the computer slept or its clock was changed
#define STR_JOB_RUNNING 5110              // a background job still runs: wait for it
#define STR_INDEX_REBUILT 5111            // the event file's index was missing or damaged and was made again
#define STR_EVENT_GONE 5112               // the event shown left the file (it fired, or was deleted elsewhere)
#define STR_DBERR_CODE_1 5200             // engine codes -1 to -7 (5200-5206)
#define STR_DBERR_CODE_10 5207            // engine codes -10 to -15 (5207-5212)
#define STR_DBERR_CODE_21 5213            // engine codes -21 to -27 (5213-5219)
#define STR_DBERR_CODE_100 5220           // engine codes -100 to -115 (5220-5235)
#define STR_DBERR_CODE_121 5236           // engine codes -121 to -128 (5236-5243)
#define STR_DBERR_CODE_130 5244           // engine codes -130 to -142 (5244-5256)
#define STR_DBERR_OTHER 5257              // any other engine code
#define STR_NOT_EVENT_FILE 5258           // a file of another kind stands where an event file or its index should be
#define STR_INDEX_WITHOUT_RECORDS 5259    // the event record file is missing while its index holds events
#define STR_EVENT_NOT_UPDATED 5260        // an alarm was given, but its event file could not be updated
#define STR_NOT_TODO_FILE 5261            // a file of another kind stands where a to-do file or its index should be
#define STR_NOTHING_TO_SAVE 5400          // phone book: save with nothing changed
#define STR_NOTHING_TO_UNDO 5401          // phone book: undo with nothing changed
#define STR_NOTE_OPEN_FAILED 5402         // a note file could not be opened
#define STR_NOTE_WRITE_FAILED 5403        // a note could not be written
#define STR_NOT_A_PHONE_BOOK 5404         // the file is of another layout than a phone book
#define STR_NOTE_TOO_LONG 5405            // the note is longer than a note file holds
#define STR_NO_PHONE_BOOK 5406            // no phone book is open
#define STR_PACK_RUNNING 5407             // the phone book is being packed
#define STR_LISTING_NOT_PRINTED 5408      // the phone book listing could not be printed
#define STR_NO_CONTACT 5500               // the to-do row has no linked contact
#define STR_NO_FOCUSED_ROW 5501           // no to-do row has the focus
#define STR_HELP_NOT_STARTED 5606         // help could not be started
#define STR_HELP_NAMES_MISSING 5607       // the help title or file name is missing
#define STR_HELP_FAILED 5609              // the help panel could not be shown
#define STR_JOB_NOT_STARTED 5617          // a background job could not be started
#define STR_QUEUE_FULL 5621               // today's alarm queue is full
#define STR_NO_MISSED_EVENTS 5622         // no missed events were found
#define STR_LISTING_TITLE 5625            // title of the phone book listing
#define STR_TODO_TITLE 5626               // "To-do list", before the date in the to-do window's title
#define STR_PRINT_MODULE_MISSING 5631     // TKPRINT is not loaded, so the screen lock cannot work
#define STR_PACK_TODO_QUESTION 5634       // question: move past to-do items to the archive before packing?
#define STR_PACKING_TODO 5635             // "Packing the to-do file..."
#define STR_PACKING_PHONE_BOOK 5636       // "Packing the phone book..."
#define STR_PACKING_EVENTS 5637           // "Packing the event file..."
#define STR_ARCHIVING_TODO 5638           // "Moving past to-do items to the archive..."
#define STR_NO_DATA_DIRECTORY 5639        // the data folder cannot be made or entered: no data file is opened
#define STR_LOCK_PASSWORD_LOST 5640       // the lock password could not be read back: the lock asks for none
#define STR_LOCK_BY_SESSION 5641          // the lock could not hold the keyboard: the session's own locker was asked
#define STR_LOCK_IMPOSSIBLE 5642          // the lock could not hold the keyboard and no session locker answered
#define STR_DATA_DIRECTORY_TOO_LONG 5643  // alarm settings: the data directory is longer than the record holds
#define STR_HOT_KEY_NOT_PRINTABLE 5644    // alarm settings: the hot key is not a printable character
#define STR_PASSWORD_NOT_SET 5645         // alarm settings: the new password could not be hashed
#define STR_CLOCK_NOT_PERMITTED 5646      // date and time: setting the clock was not permitted
#define STR_CLOCK_AUTOMATIC 5647          // date and time: automatic time synchronisation is on
#define STR_CLOCK_INVALID 5648            // date and time: the date or time was refused as invalid
#define STR_CLOCK_NOT_SET 5649            // date and time: the clock could not be set for another reason
#define STR_NOTIFY_SNOOZE 5650            // the Snooze action of a reminder's desktop notification
#define STR_NOTIFY_DISMISS 5651           // the Dismiss action of a reminder's desktop notification
#define STR_IDLE_LOCK_UNAVAILABLE 5652    // Wayland: no idle lock; Lock now and the hot key use the desktop's locker
#define STR_SESSION_LOCK_FAILED 5653      // Wayland: the desktop's screen locker did not lock the session
