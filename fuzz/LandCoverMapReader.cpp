// The land-cover map of the profile command on any bytes: a map or a message naming the line,
// and every class value the map answers with a terrain type 0..9.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "gis/LandCoverMap.h"
#include "platform/XMsg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    const sdgis::LandCoverMap map = sdgis::LandCoverMap::Read(in, "map.txt");
    for (const double value : {0.0, 10.0, 80.0, -1.0, 1e18, 0.5})
      if (map.TypeOf(value) < 0 || map.TypeOf(value) > 9) std::abort();
  } catch (const XMsg& error) {
    if (error.why().rfind("map.txt line ", 0) != 0) std::abort();
  }
  return 0;
}
