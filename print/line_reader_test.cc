// Printed lines of a text file (line ends, long lines, UTF-8 and Latin-1) and the UTF-8 reading of text.
#include "line_reader.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "test_temp_dir.h"

namespace {

// Writes the contents to a file of its own and takes every line with NextLine, checking that each
// reported length equals strlen, so no line holds a NUL before its end. Once NextLine answers
// FALSE, LinesAtEnd must agree.
std::vector<std::string> linesOf(const std::string &contents) {
  TempDir dir;
  dir.write("file.txt", contents);
  LINEREADER reader;
  EXPECT_TRUE(OpenLines(&reader, dir.file("file.txt").c_str()));
  std::vector<std::string> lines;
  // Exactly PRINT_LINE_MAX + 1 bytes, the smallest buffer NextLine may be given.
  char line[PRINT_LINE_MAX + 1];
  LONG length;
  while (NextLine(&reader, line, &length)) {
    EXPECT_EQ(size_t(length), strlen(line));
    lines.emplace_back(line, size_t(length));
  }
  EXPECT_TRUE(LinesAtEnd(&reader));
  CloseLines(&reader);
  return lines;
}

TEST(LineReader, LinesLoseOneLineEndAndLongLinesGoOnWithWholeCharacters) {
  // For 298 'y' followed by C3 A9, the scan stops at 299 bytes on C3. ValidUtf8 gives 298, and C3
  // needs 2 bytes but only 1 is inside, so the cut moves to 298 and the é starts the next line.
  // With E9 'z', E9 would need 3 bytes, but 'z' is no continuation byte, so the cut stays at 299.
  // For exactly 299 bytes followed by CR LF, the line end is still taken and makes no empty line.
  const std::string x299(299, 'x'), e = "\xC3\xA9";
  struct Case {
    const char *what;
    std::string contents;
    std::vector<std::string> lines;
  } cases[] = {
      {"line feeds", "one\ntwo\n", {"one", "two"}},
      {"carriage return and line feed", "one\r\ntwo\r\n", {"one", "two"}},
      {"a lone carriage return stays", "a\rb\n", {"a\rb"}},
      {"empty lines", "\n\n", {"", ""}},
      {"no line end at the end", "last", {"last"}},
      {"empty file", "", {}},
      {"400 characters", std::string(400, 'x') + "\n", {x299, std::string(101, 'x')}},
      {"exactly 299 and its line end", x299 + "\r\nnext", {x299, "next"}},
      {"a character the cut would split", std::string(298, 'y') + e + "z\n", {std::string(298, 'y'), e + "z"}},
      {"Latin-1 has nothing to split", std::string(298, 'y') + "\xE9z\n", {std::string(298, 'y') + "\xE9", "z"}},
      {"tabs and form feeds pass", "a\tb\fc\n", {"a\tb\fc"}},
  };
  for (const Case &c : cases) EXPECT_EQ(linesOf(c.contents), c.lines) << c.what;
}

// A missing name and a null name fail at fopen. For the folder, the first read sets the stream's
// error, which OpenLines checks after Refill.
TEST(LineReader, FilesThatCannotBeReadAreRefused) {
  TempDir dir;
  LINEREADER reader;
  EXPECT_FALSE(OpenLines(&reader, dir.file("missing.txt").c_str()));
  EXPECT_FALSE(OpenLines(&reader, dir.path().c_str())) << "a folder";
  EXPECT_FALSE(OpenLines(&reader, nullptr));
}

// A lone C3 needs two bytes but has one, so ValidUtf8 returns 0 and the byte is read as Latin-1:
// C3 becomes C3 83.
TEST(PrintableText, Utf8StaysAndOtherBytesAreLatin1) {
  struct Case {
    std::string bytes, text;
  } cases[] = {
      {"plain", "plain"},
      {"Gr\xC3\xBC\xC3\x9F"
       "e",
       "Gr\xC3\xBC\xC3\x9F"
       "e"},
      {"caf\xE9", "caf\xC3\xA9"},
      {"\xC3", "\xC3\x83"},  // half a character is not UTF-8
  };
  // A single scratch buffer grows across the cases and is reused, and it is freed once at the end.
  char *scratch = nullptr;
  size_t size = 0;
  for (const Case &c : cases) {
    // The length goes in as the byte count and comes back as the length of the returned text.
    LONG length = LONG(c.bytes.size());
    PCSZ text = PrintableText(c.bytes.c_str(), &length, &scratch, &size);
    EXPECT_EQ(std::string(text, size_t(length)), c.text);
  }
  free(scratch);
}

}  // namespace
