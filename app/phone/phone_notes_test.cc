// Tests of the note files: the name rule, paths, new names, and reading and writing whole notes.
#include "phone/phone_notes.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "clock_hook.h"
#include "phone/phone_test_fixture.h"
#include "res/string_ids.h"
#include "test_temp_dir.h"

namespace {

TEST(NoteName, OnlyNamesTheProgramMakesCount) {
  struct Case {
    const char *name;
    bool note;
  } cases[] = {
      {"1a2b.NTE", true},   {"7FFF.nte", true},   {"0.NTE", true},    {"12345678.NTE", true}, {"123456789.NTE", false},
      {".NTE", false},      {"1g.NTE", false},    {"1a.NTEX", false}, {"1a.TXT", false},      {"../x", false},
      {"../1a.NTE", false}, {"1a.NTE/..", false}, {"", false},        {"/etc/1a.NTE", false}, {"1a .NTE", false},
  };
  for (const Case &c : cases) EXPECT_EQ(IsNoteName(c.name), c.note) << c.name;
}

TEST(NoteName, PathsLieInTheFolderOfTheRecordFile) {
  struct Case {
    const char *book;
    const char *note;
    const char *path;  // null: no path
  } cases[] = {
      {"/home/ann/tockley/PHONBOOK.PBD", "1a2b.NTE", "/home/ann/tockley/1a2b.NTE"},
      {"BOOK.PBD", "7f.NTE", "7f.NTE"},
      {"/home/ann/BOOK.PBD", "../../etc/passwd", nullptr},
      {"/home/ann/BOOK.PBD", "", nullptr},
  };
  for (const Case &c : cases) {
    // The buffer starts out holding text; when no path is expected, only the answer is checked and
    // never what the buffer holds.
    CHAR path[PATH_SIZE] = "unchanged";
    EXPECT_EQ(NotePath(c.book, c.note, path), c.path != nullptr) << c.note;
    if (c.path) {
      EXPECT_STREQ(path, c.path);
    }
  }
  // The folder "/ddd…d/" takes PATH_SIZE - 6 characters, so adding "1a2b.NTE" makes PATH_SIZE + 2
  // characters, which with its terminator cannot fit in a PATH_SIZE buffer.
  std::string deep = "/" + std::string(PATH_SIZE - 8, 'd') + "/BOOK.PBD";
  CHAR path[PATH_SIZE];
  EXPECT_FALSE(NotePath(deep.c_str(), "1a2b.NTE", path)) << "a path that does not fit is no path";
}

// Every name comes from the same clock second, and each one is written as a file before the next
// is asked for, so NewNoteName must find a name not yet in the book's folder rather than repeat
// one.
TEST(NoteName, NewNamesAreFreeInTheBooksFolder) {
  TempDir dir;
  TkFakeClockSetTo(2026, 3, 1, 9, 30, 0);  // the same second for every name below
  const std::string book = dir.file("PHONBOOK.PBD");
  std::string taken;
  for (int i = 0; i < 5; ++i) {
    CHAR name[NOTE_NAME_SIZE];
    ASSERT_TRUE(NewNoteName(book.c_str(), name));
    EXPECT_TRUE(IsNoteName(name)) << name;
    // The part before the dot must hold no upper-case hex digit, although IsNoteName would accept
    // one.
    const std::string digits = std::string(name).substr(0, std::string(name).find('.'));
    EXPECT_EQ(digits.find_first_of("ABCDEF"), std::string::npos) << "lower-case digits: " << name;
    EXPECT_NE(access(dir.file(name).c_str(), F_OK), 0) << name << " exists";
    // taken holds every name given so far, each followed by ';', so searching for "name;" finds a
    // repeat without matching a longer name that merely contains it.
    EXPECT_EQ(taken.find(std::string(name) + ";"), std::string::npos) << name << " given twice";
    taken += std::string(name) + ";";
    dir.write(name, "x");
  }
  TkFakeClockClear();
}

// The fixture's TearDown clears the immutable flag that makeReadOnly may have set, since a file
// with that flag cannot be deleted again.
class NoteFileTest : public testing::Test {
 protected:
  void TearDown() override {
    if (!immutable.empty()) SetImmutable(immutable, false);
  }
  // Makes a file read-only even for root: the immutable flag where it may be set, else mode 0444.
  void makeReadOnly(const std::string &file) {
    chmod(file.c_str(), 0444);
    if (SetImmutable(file, true)) immutable = file;
  }
  // Checks that reading succeeded, keeps exactly got bytes (an empty string when no buffer came
  // back) and frees the buffer ReadNoteFile handed over.
  std::string read(const std::string &file, ULONG *length = nullptr) {
    CHAR *text = nullptr;
    ULONG got = 0;
    USHORT failure = ReadNoteFile(file.c_str(), &text, &got);
    EXPECT_EQ(failure, 0) << file;
    std::string result = text ? std::string(text, got) : "";
    free(text);
    if (length) *length = got;
    return result;
  }

  TempDir dir;
  std::string immutable;
};

TEST_F(NoteFileTest, ANoteIsWrittenWithItsZeroByteAndReadWithoutIt) {
  const std::string note = dir.file("1a.NTE");
  // The 24 text bytes are given without a terminator; the file must hold 25, because the zero byte
  // is written too.
  ASSERT_EQ(WriteNoteFile(note.c_str(), "Call after 6\nAsk for Bob", 24), 0);
  EXPECT_EQ(dir.read("1a.NTE"), std::string("Call after 6\nAsk for Bob\0", 25));
  ULONG length = 0;
  EXPECT_EQ(read(note, &length), "Call after 6\nAsk for Bob");
  EXPECT_EQ(length, 24u);
  // A file with bytes after its first zero reads as the text up to that zero, "Kept", and the rest
  // is ignored.
  dir.write("2b.NTE", std::string("Kept\0left over bytes", 20));
  EXPECT_EQ(read(dir.file("2b.NTE")), "Kept");
  // The write goes by a temporary file named after the note plus ".new", which must be gone once
  // the write succeeds.
  EXPECT_EQ(access(dir.file("1a.NTE.new").c_str(), F_OK), -1) << "no temporary file stays";
}

TEST_F(NoteFileTest, AReadOnlyNoteLoads) {
  dir.write("3c.NTE", std::string("Read me\0", 8));
  // The file is read-only even for root, so the read must open it for reading only.
  makeReadOnly(dir.file("3c.NTE"));
  EXPECT_EQ(read(dir.file("3c.NTE")), "Read me");
}

TEST_F(NoteFileTest, AFailedWriteKeepsTheOldNote) {
  const std::string note = dir.file("4d.NTE");
  ASSERT_EQ(WriteNoteFile(note.c_str(), "old", 3), 0);
  ASSERT_EQ(mkdir(dir.file("4d.NTE.new").c_str(), 0700), 0);  // the temporary file cannot be made
  // The failure to make the temporary file is answered as STR_NOTE_OPEN_FAILED, and the old note
  // is left whole.
  EXPECT_EQ(WriteNoteFile(note.c_str(), "new text", 8), STR_NOTE_OPEN_FAILED);
  EXPECT_EQ(read(note), "old");
}

TEST_F(NoteFileTest, AnOverLongNoteIsRefusedNotCut) {
  const std::string note = dir.file("5e.NTE");
  // One byte over NOTE_TEXT_MAX is refused with STR_NOTE_TOO_LONG and no file is made; exactly
  // NOTE_TEXT_MAX bytes are written and read back whole.
  std::string text(NOTE_TEXT_MAX + 1, 'x');
  EXPECT_EQ(WriteNoteFile(note.c_str(), text.c_str(), (ULONG)text.size()), STR_NOTE_TOO_LONG);
  EXPECT_NE(access(note.c_str(), F_OK), 0);
  text.pop_back();
  ASSERT_EQ(WriteNoteFile(note.c_str(), text.c_str(), (ULONG)text.size()), 0);
  EXPECT_EQ(read(note).size(), (size_t)NOTE_TEXT_MAX);
}

TEST_F(NoteFileTest, AMissingNoteIsReportedAsNotOpened) {
  CHAR *text = nullptr;
  ULONG length = 0;
  EXPECT_EQ(ReadNoteFile(dir.file("6f.NTE").c_str(), &text, &length), STR_NOTE_OPEN_FAILED);
  // On failure the text pointer stays null, so the caller has nothing to free.
  EXPECT_EQ(text, nullptr);
}

}  // namespace
