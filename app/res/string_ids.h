// Names of the string-table ids the program loads, in numeric order; texts in app/res/strings.cc.
#pragma once

#define STR_NO_PROGRAM 5002       // program dialog accepted without a program
#define STR_NO_KIND 5003          // new event: neither reminder nor program chosen
#define STR_NO_MEMORY 5004        // not enough memory to go on
#define STR_BAD_HOUR 5005         // hour out of range
#define STR_BAD_MINUTE 5006       // minute above 59
#define STR_BAD_MONTH 5007        // month out of range
#define STR_BAD_DAY 5008          // day not in the month, or day of the month not 1-31
#define STR_NAME_TOO_LONG 5013    // a file name too long for its field
#define STR_EMPTY_REMINDER 5021   // reminder saved without a text
#define STR_EVENT_CANCELLED 5022  // new event cancelled, nothing saved
#define STR_MONTH_NAMES 5060      // + month (1-12): the month names 5061-5072 of the calendar title
#define STR_PAST_YEAR 5100        // year before the current one
#define STR_PAST_MOMENT 5103      // once-only event before now
#define STR_NOT_EVENT_FILE 5258         // a file of another kind stands where an event file or its index should be
#define STR_INDEX_WITHOUT_RECORDS 5259  // the event record file is missing while its index holds events
#define STR_EVENT_NOT_UPDATED 5260      // an alarm was given, but its event file could not be updated
#define STR_QUEUE_FULL 5621       // today's alarm queue is full
#define STR_NO_DATA_DIRECTORY 5639      // the data folder cannot be made or entered: no data file is opened
