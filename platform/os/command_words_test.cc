// Tests of splitting parameters into words: quoting rules, and that nothing is expanded.
#include "command_words.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

// Each case pairs a text with the exact words it must split into.
TEST(SplitWords, QuotingRules) {
  struct Case {
    const char *text;
    Words words;
  } cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"a  b\tc", {"a", "b", "c"}},
      {"\"hello world; rm -rf x\" next", {"hello world; rm -rf x", "next"}},
      {"'single \"keeps\" \\n'", {"single \"keeps\" \\n"}},
      {"\"a \\\"q\\\" \\\\ \\n\"", {"a \"q\" \\ \\n"}},
      {"three\\ four", {"three four"}},
      {"\"a\"'b'c", {"abc"}},
      {"\"\" ''", {"", ""}},
      {"$HOME ~ *.c `id` $(id) a|b>c&", {"$HOME", "~", "*.c", "`id`", "$(id)", "a|b>c&"}},
  };
  // Each text is printed with a failure so the failing case can be found.
  for (const Case &c : cases) {
    Words words;
    EXPECT_TRUE(TkSplitWords(c.text, &words)) << c.text;
    EXPECT_EQ(words, c.words) << c.text;
  }
  // One list is reused: every call clears it first, so the null call must still leave it empty.
  Words words;
  // Unterminated quotes fail, including one that opens after a complete word.
  for (const char *bad : {"\"open", "'open", "a \"b"}) EXPECT_FALSE(TkSplitWords(bad, &words)) << bad;
  EXPECT_TRUE(TkSplitWords(nullptr, &words));
  EXPECT_TRUE(words.empty());
}

}  // namespace
