// Current data file names and the rule that derives them from the profile.
#include "common/current_files.h"

#include <stdio.h>
#include <string.h>

CHAR EventFile[EVENT_NAME_SIZE];
CHAR EventIndex[EVENT_NAME_SIZE];
CHAR SearchFile[SEARCH_SLOTS][EVENT_NAME_SIZE];
CHAR SearchIndex[SEARCH_SLOTS][EVENT_NAME_SIZE];
CHAR SystemName[EVENT_NAME_SIZE];

CHAR DataHome[PATH_SIZE];
BOOL32 NoDataDirectory;

CHAR PhoneBookFile[PATH_SIZE];
CHAR PhoneBookIndex[PATH_SIZE];
CHAR TodoFile[PATH_SIZE];
CHAR TodoIndex[PATH_SIZE];

BOOL32 IndexFileName(PCSZ recordFile, CHAR *index) {
  // strnlen caps the length at PATH_SIZE - 1, so a longer name is handled as its first PATH_SIZE -
  // 1 characters and the index still fits its PATH_SIZE bytes with room for the NUL.
  size_t length = strnlen(recordFile, PATH_SIZE - 1);
  // The index is cleared before either return, so a FALSE answer always leaves it empty.
  index[0] = '\0';
  if (length == 0 || recordFile[length - 1] == 'T' || recordFile[length - 1] == 't') return FALSE;
  memcpy(index, recordFile, length);
  const CHAR last = recordFile[length - 1];
  index[length - 1] = last >= 'a' && last <= 'z' ? 't' : 'T';
  index[length] = '\0';
  return TRUE;
}

void DeriveFilePair(PCSZ value, PCSZ marker, PCSZ dataDirectory, PCSZ defaultName, PCSZ defaultIndex, CHAR *recordFile,
                    CHAR *index) {
  // A value of its own is tried first; when its index cannot be derived, control falls through and
  // recordFile is overwritten below, either with the default or with an empty name.
  if (value[0] != '\0' && strcmp(value, marker) != 0) {
    snprintf(recordFile, PATH_SIZE, "%s", value);
    if (IndexFileName(recordFile, index)) return;
  }
  // A null defaultName marks a slot that has no default, such as a search slot past the first.
  if (defaultName == 0) {
    recordFile[0] = index[0] = '\0';
    return;
  }
  snprintf(recordFile, PATH_SIZE, "%s/%s", dataDirectory, defaultName);
  snprintf(index, PATH_SIZE, "%s/%s", dataDirectory, defaultIndex);
}
