#pragma once
// GDAL's drivers registered once per process, and GDAL's own error reports turned into the
// platform's message exception, so that every caller of the GIS library sees one kind of error.
#include <string>

namespace sdgis {

// Registers every raster and vector driver on the first call; later calls do nothing.
// Safe to call from any thread.
void EnsureGdalRegistered();

// The last error GDAL reported on this thread, or `fallback` when GDAL reported none.
std::string LastGdalError(const std::string& fallback);

// Throws XMsg with `context`, a colon and GDAL's last error text (or `fallback`).
[[noreturn]] void ThrowGdalError(const std::string& context, const std::string& fallback);

}  // namespace sdgis
