/*
 * Checks that EnsureGdalRegistered may be called more than once and still leaves every driver the
 * GIS commands use. It also checks that ThrowGdalError, after a failed GDALOpen, throws an XMsg
 * joining the caller's prefix with GDAL's message, which names the file.
 */
#include <gdal.h>
#include <gtest/gtest.h>

#include "gis/GdalSession.h"
#include "platform/XMsg.h"

TEST(GdalSession, RegistersTheDriversThatTheGisCommandsNeed) {
  sdgis::EnsureGdalRegistered();
  sdgis::EnsureGdalRegistered();
  for (const char* name : {"GTiff", "SRTMHGT", "VRT", "MEM", "GPKG", "GeoJSON", "KML", "CSV"})
    EXPECT_NE(GDALGetDriverByName(name), nullptr) << name;
}

TEST(GdalSession, AFailedOpenReportsGdalsTextNamingTheFile) {
  sdgis::EnsureGdalRegistered();
  // Clears any earlier GDAL error, so that the text checked below comes from this open.
  CPLErrorReset();
  GDALDatasetH dataset = GDALOpen("/nonexistent/sendivo-dem.tif", GA_ReadOnly);
  ASSERT_EQ(dataset, nullptr);
  try {
    sdgis::ThrowGdalError("Could not open elevation model", "unknown error");
    FAIL() << "no exception";
  } catch (const XMsg& e) {
    EXPECT_NE(e.why().find("Could not open elevation model: "), std::string::npos);
    EXPECT_NE(e.why().find("sendivo-dem.tif"), std::string::npos) << e.why();
  }
}
