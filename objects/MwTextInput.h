#pragma once
// Text files of the imports (equipment text files, ASCII profiles, the DAZIZE exchange file):
// their bytes decoded to UTF-8, then read line by line or token by token. Old Windows tools wrote
// these files in Windows-1252, newer ones in UTF-8; both are read, byte by byte, so that a file
// mixing the two still gives every character.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// UTF-8 as it is; every byte that does not belong to a valid UTF-8 sequence is a Windows-1252
// character (the five bytes Windows-1252 leaves undefined become U+FFFD). A leading byte order
// mark is dropped. Text with the byte order mark of UTF-16 or UTF-32 (either byte order) is
// decoded from that form; code units that are no character there become U+FFFD.
std::string DecodeText(std::string_view bytes);

// The first `count` characters of a UTF-8 text: the "%.85s" of messages, never cut inside a
// character.
std::string LeftCharacters(std::string_view text, std::size_t count);

// A field that is one finite number and nothing else, apart from white space and the `unit` word
// that the format allows after it: "10,16", "37 x", "nan" and "forty-one" are no numbers, rather
// than 10, 37, NaN and 0.
std::optional<double> ParseNumberField(std::string_view text, std::string_view unit = {});
// A field that is one integer within the range of int and nothing else, likewise.
std::optional<int> ParseIntegerField(std::string_view text);

// Takes the next white-space separated token off the front of `text`, with the apostrophe rules
// of GetStringToken. Looks at the token's own characters only, so that taking every token of a
// long line stays linear.
std::string NextToken(std::string_view& text);

// Leading and trailing characters of `characters` removed.
std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n\v\f");

class MwTextInput {
 public:
  // Decodes the bytes (DecodeText).
  explicit MwTextInput(std::string_view bytes);

  bool AtEnd() const { return _pos == _text.size(); }
  // The next line without its line end ("\n" or "\r\n"); false at the end of the text.
  bool ReadLine(std::string& line);
  // Goes back to the start of the line that ReadLine read last, so that it is read again.
  void UnreadLine() { Return(_lastLine); }
  // The next token, across line ends (NextToken); empty at the end of the text.
  std::string ReadToken();
  // The rest of the current line with leading and trailing white space removed; the line end is
  // consumed.
  std::string ReadRestOfLine();

  // Number of the line that holds the last character read (1-based; 0 before the first read).
  unsigned LineNumber() const { return _line; }

  // A place to return to: readers that find the start of the next record stop in front of it.
  struct Mark {
    std::size_t pos;
    unsigned line;
    bool lineOpen;
  };
  Mark Here() const { return {_pos, _line, _lineOpen}; }
  void Return(const Mark& mark);

 private:
  void advance(std::size_t to);

  Mark _lastLine{0, 0, false};

  std::string _text;
  std::size_t _pos = 0;
  unsigned _line = 0;
  bool _lineOpen = false;  // a character of the current line has been read
};
