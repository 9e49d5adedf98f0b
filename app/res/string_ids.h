// Ids of the string table's texts that the program loads by name (strings.cc holds the texts).
#pragma once

#define STR_NO_EVENTS 5024           // the event list opened a file without events
#define STR_LAST_EVENT_DELETED 5025  // the last event of the file was deleted in the event list
#define STR_SAVE_CHANGES 5031        // question: save the changed event before going on?
#define STR_DELETE_EVENT 5032        // question: delete the event shown?
#define STR_NO_TEXT 5037             // shown in place of an empty reminder text
#define STR_PACK_COPY_FAILED 5101    // the packed record file could not be put in place
#define STR_PACK_INDEX_FAILED 5102   // the packed index could not be put in place
#define STR_PACK_CHANGED 5104        // another program changed the event file during the pack
#define STR_PACK_SALVAGED 5105       // a damaged event file was repaired; "%s" events lost
#define STR_PACK_REPAIRED 5106       // a damaged event file was repaired without loss
#define STR_PROGRAM_FILE_UNSAFE 5107 // a program event of "%s" was not started: others may change the file
#define STR_SEARCH_FILE_UNSAFE 5108  // search file "%s" may be changed by others: its programs will not start
#define STR_MISSED_AFTER_JUMP 5109   // missed events: the computer slept or its clock was changed
#define STR_JOB_RUNNING 5110         // a background job still runs: wait for it
#define STR_INDEX_REBUILT 5111       // the event file's index was missing or damaged and was made again
