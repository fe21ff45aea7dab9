#pragma once
// Tokenizers of the text imports and the rounding of map scales.
#include <string>

// Takes the next whitespace-delimited token off the front of `text`. A token that starts with an
// apostrophe loses it, and loses the next apostrophe inside the same word with everything after
// it: 'alpha' gives alpha. Quotes do not protect blanks.
std::string GetStringToken(std::string& text);

// Takes the field before the first `separator` off the front of `text`, together with the first
// character of the separator, and strips blanks from both ends of the rest. Without a separator
// the whole text is returned and `text` stays as it is.
std::string GetSeperatedData(std::string& text, const std::string& separator);

// The first standard map scale denominator that is not smaller than n (10 000 ... 5 000 000),
// 7 500 000 above that.
unsigned StripToZerosAndRoundUp(unsigned n);
