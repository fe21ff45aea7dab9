#pragma once
// The terrain type of each class of a land-cover raster, from a small text file:
//
//   # comment (also after an entry)
//   80   W        # class value, then the terrain type: a letter of the ASCII profile format
//   10   F        #   (W G F T M A S R B O) or the type's number 0..9
//   *    A        # the type of every class not listed, of no-data cells and of places outside
//                 #   the land cover (without this line: O, other reflective areas)
//
// Class values are whole numbers; each may be listed once.
#include <cstdint>
#include <istream>
#include <map>
#include <string>

namespace sdgis {

class LandCoverMap {
 public:
  // Throws XMsg "<source> line <n>: <what is wrong>".
  static LandCoverMap Read(std::istream& in, const std::string& source);
  static LandCoverMap Load(const std::string& file);

  // The terrain type (0..9) of a class value; the default for a value that is not listed or
  // not a whole number.
  std::int32_t TypeOf(double classValue) const;
  std::int32_t DefaultType() const { return _default; }
  std::size_t size() const { return _types.size(); }

 private:
  std::map<std::int64_t, std::int32_t> _types;
  std::int32_t _default = 9;
};

}  // namespace sdgis
