// Tests of the current file names derived from profile values.
#include "common/current_files.h"

#include <gtest/gtest.h>

namespace {

// Each case takes one path through DeriveFilePair: the marker or an empty value gives the default
// in the directory, and a "/" directory gives "//" because the join always adds "/". A null
// default empties both names, and a name ending in T or t falls back to the default or to empty.
TEST(CurrentFiles, DerivedFromProfileValues) {
  struct Case {
    const char *value, *marker, *dir, *defaultName, *defaultIndex, *record, *index;
  } cases[] = {
      {"EVENT", "EVENT", "/data", "EVENT.EVD", "EVENT.EVT", "/data/EVENT.EVD", "/data/EVENT.EVT"},
      {"", "EVENT", "/data", "EVENT.EVD", "EVENT.EVT", "/data/EVENT.EVD", "/data/EVENT.EVT"},
      {"EVENT", "EVENT", "/", "EVENT.EVD", "EVENT.EVT", "//EVENT.EVD", "//EVENT.EVT"},
      {"event.evd", "EVENT", "/d", "EVENT.EVD", "EVENT.EVT", "event.evd",
       "event.evt"},  // markers are case-sensitive; the index follows the name's case
      {"/d/data/WORK.EVD", "EVENT", "/x", "EVENT.EVD", "EVENT.EVT", "/d/data/WORK.EVD", "/d/data/WORK.EVT"},
      {"1", "1", "/d", "EVENT.EVD", "EVENT.EVT", "/d/EVENT.EVD", "/d/EVENT.EVT"},
      {"2", "2", "/d", nullptr, nullptr, "", ""},
      {"", "2", "/d", nullptr, nullptr, "", ""},
      {"/d/b.EVD", "3", "/d", nullptr, nullptr, "/d/b.EVD", "/d/b.EVT"},
      {"PHONBOOK", "PHONBOOK", "/h", "PHONBOOK.PBD", "PHONBOOK.PBT", "/h/PHONBOOK.PBD", "/h/PHONBOOK.PBT"},
      // A name ending in T would be its own index: it is not taken.
      {"/d/x.EVT", "EVENT", "/d", "EVENT.EVD", "EVENT.EVT", "/d/EVENT.EVD", "/d/EVENT.EVT"},
      {"/d/x.evt", "2", "/d", nullptr, nullptr, "", ""},
  };
  for (const Case &c : cases) {
    // The "junk" fill shows that both buffers are overwritten on every path, the empty-slot one
    // included.
    CHAR record[PATH_SIZE] = "junk", index[PATH_SIZE] = "junk";
    DeriveFilePair(c.value, c.marker, c.dir, c.defaultName, c.defaultIndex, record, index);
    EXPECT_STREQ(record, c.record) << c.value;
    EXPECT_STREQ(index, c.index) << c.value;
  }
}

// The record is cut by snprintf to PATH_SIZE - 1 characters. The index, bounded the same way by
// strnlen, has that length too, with its last character at PATH_SIZE - 2 turned from 'A' into 'T'.
TEST(CurrentFiles, OverlongNameIsCutToItsBuffer) {
  std::string longName(400, 'A');
  CHAR record[PATH_SIZE], index[PATH_SIZE];
  DeriveFilePair(longName.c_str(), "EVENT", "/d", "EVENT.EVD", "EVENT.EVT", record, index);
  EXPECT_EQ(strlen(record), (size_t)PATH_SIZE - 1);
  EXPECT_EQ(strlen(index), (size_t)PATH_SIZE - 1);
  EXPECT_EQ(index[PATH_SIZE - 2], 'T');
}

}  // namespace
