// Checking that bytes are well-formed UTF-8, for the calendar and card readers.
#pragma once
#include <string>

// TRUE when text is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsUtf8(const std::string &text);

// Latin-1 (ISO-8859-1) bytes as UTF-8.
std::string Latin1ToUtf8(const std::string &text);
