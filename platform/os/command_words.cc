// Internal: splitting a parameter string into words by shell-like quoting, without any expansion.
#include "command_words.h"

bool TkSplitWords(const char *text, std::vector<std::string> *words) {
  words->clear();
  // A null text is no error and leaves the list empty.
  if (!text) return true;
  std::string word;
  // Any quote sets this, so "" or '' still ends up as an empty word.
  bool inWord = false;
  for (const char *p = text; *p; ++p) {
    char c = *p;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (inWord) words->push_back(word);
      word.clear();
      inWord = false;
    } else if (c == '\'') {
      inWord = true;
      for (++p; *p && *p != '\''; ++p) word += *p;
      // The text ended before the closing quote; words pushed before it stay in the list.
      if (!*p) return false;
    } else if (c == '"') {
      inWord = true;
      for (++p; *p && *p != '"'; ++p) {
        // Any other backslash is kept literally, so \n stays two characters.
        if (*p == '\\' && (p[1] == '"' || p[1] == '\\')) ++p;
        word += *p;
      }
      if (!*p) return false;
    } else if (c == '\\') {
      inWord = true;
      if (p[1]) word += *++p;
    } else {
      inWord = true;
      word += c;
    }
  }
  if (inWord) words->push_back(word);
  return true;
}
