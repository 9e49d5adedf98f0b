// Internal: splitting a parameter string into words by shell-like quoting, without any expansion.
#pragma once
#include <string>
#include <vector>

// Words are separated by blanks (space, tab, newline). Inside single quotes every character is
// itself; inside double quotes a backslash escapes only '"' and '\'; elsewhere a backslash makes
// the next character itself. Quotes join the word they touch ("a"'b'c is one word abc), and ""
// is an empty word. No variable, glob, tilde or command expansion ever happens, and ';', '|',
// '&', '>' and the like are ordinary characters. False for an unterminated quote.
bool TkSplitWords(const char *text, std::vector<std::string> *words);
