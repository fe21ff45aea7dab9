#pragma once
// The message exception of the platform layer: a text for the user and an optional numeric id.
// The model, the file streams, the converters and the shell throw it; the formula exceptions
// derive from it.
#include <exception>
#include <string>

class XMsg : public std::exception {
 public:
  explicit XMsg(std::string text, unsigned id = 0) : _text(std::move(text)), _id(id) {}

  const std::string& why() const noexcept { return _text; }
  unsigned id() const noexcept { return _id; }
  const char* what() const noexcept override { return _text.c_str(); }

 private:
  std::string _text;
  unsigned _id;
};
