// Names of the string-table ids the program loads, in numeric order; texts in app/res/strings.cc.
#pragma once

#define STR_NOT_EVENT_FILE 5258         // a file of another kind stands where an event file or its index should be
#define STR_INDEX_WITHOUT_RECORDS 5259  // the event record file is missing while its index holds events
#define STR_EVENT_NOT_UPDATED 5260      // an alarm was given, but its event file could not be updated
#define STR_NO_DATA_DIRECTORY 5639      // the data folder cannot be made or entered: no data file is opened
#define STR_LOCK_PASSWORD_LOST 5640     // the lock password could not be read back: the lock asks for none
#define STR_LOCK_BY_SESSION 5641        // the lock could not hold the keyboard: the session's own locker was asked
#define STR_LOCK_IMPOSSIBLE 5642        // the lock could not hold the keyboard and no session locker answered
