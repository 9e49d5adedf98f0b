// Layout of the data in a resource module: each resource is one exported data symbol of the module.
#pragma once
#include "pmdef.h"

// Symbol names, looked up with DosQueryProcAddr on the module handle:
//   TkStringTable      the string table, an array of TkStringEntry ended by id 0
//   TkDialog<id>       a dialog template, e.g. TkDialog1900
//   TkMenu<id>, TkAccel<id>, TkHelpTable<id>, TkHelpPanel<id>, TkPointer<id>, TkIcon<id>
// Every symbol is declared extern "C" so its name is exactly the one above.

// One entry of the string table: texts are UTF-8.
typedef struct TkStringEntry {
  USHORT id;         // string id; 0 ends the table
  const char *text;  // the text
} TkStringEntry;
