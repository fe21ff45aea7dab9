#include "gis/GdalSession.h"

#include <cpl_error.h>
#include <gdal.h>
#include <ogr_api.h>

#include <mutex>

#include "platform/XMsg.h"

namespace sdgis {

void EnsureGdalRegistered() {
  static std::once_flag once;
  std::call_once(once, [] {
    // GDAL prints its errors on stderr unless told otherwise; ours reach the user as messages.
    CPLSetErrorHandler(CPLQuietErrorHandler);
    GDALAllRegister();
  });
}

std::string LastGdalError(const std::string& fallback) {
  const char* text = CPLGetLastErrorMsg();
  if (CPLGetLastErrorType() == CE_None || !text || !*text) return fallback;
  return text;
}

void ThrowGdalError(const std::string& context, const std::string& fallback) {
  throw XMsg(context + ": " + LastGdalError(fallback));
}

}  // namespace sdgis
