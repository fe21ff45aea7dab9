// Stream bodies of the sites and their coordinates.
#include "objects/MwStreams.h"

// --- coordinates -----------------------------------------------------------------------------

void StreamTraits<MwDatum>::Write(ObjectWriter& out, const MwDatum& d) {
  out.WriteF64(d.semiMajorAxis);
  out.WriteF64(d.inverseFlattening);
  out.WriteString(d.datumName);
}

void StreamTraits<MwDatum>::Read(ObjectReader& in, MwDatum& d, std::int32_t) {
  d.semiMajorAxis = in.ReadF64();
  d.inverseFlattening = in.ReadF64();
  d.datumName = in.ReadString();
}

void StreamTraits<MwCoordinate>::Write(ObjectWriter& out, const MwCoordinate& c) {
  out.WriteF64(c.value);
  out.WriteI32(std::int32_t(c.kind));
}

void StreamTraits<MwCoordinate>::Read(ObjectReader& in, MwCoordinate& c, std::int32_t version) {
  c.value = in.ReadF64();
  if (version == 1) {
    in.SkipI32(2);
    in.SkipF64(2);
    in.SkipI32(2);
    in.SkipF64(1);
    c.kind = MwCoordinate().kind;
    return;
  }
  c.kind = std::uint32_t(in.ReadI32());
}

void StreamTraits<MwTransverseMercator>::Write(ObjectWriter& out, const MwTransverseMercator& t) {
  for (double v : {t.falseEasting, t.falseNorthing, t.scaleFactor, t.zoneWidth, t.firstCentralMeridian})
    out.WriteF64(v);
  out.WriteString(t.gridName);
}

void StreamTraits<MwTransverseMercator>::Read(ObjectReader& in, MwTransverseMercator& t, std::int32_t) {
  for (double* v : {&t.falseEasting, &t.falseNorthing, &t.scaleFactor, &t.zoneWidth, &t.firstCentralMeridian})
    *v = in.ReadF64();
  t.gridName = in.ReadString();
}

// The degree/minute/second form is never stored: it is derived from the decimal values.
void StreamTraits<MwPosition>::Write(ObjectWriter& out, const MwPosition& p) {
  out.WriteF64(p.latitude);
  out.WriteF64(p.longitude);
  writeRef(out, p.datum);
}

void StreamTraits<MwPosition>::Read(ObjectReader& in, MwPosition& p, std::int32_t version) {
  if (version == 1) {
    MwCoordinate latitude;
    MwCoordinate longitude;
    readRef(in, latitude);
    readRef(in, longitude);
    p.latitude = latitude.value;
    p.longitude = longitude.value;
  } else {
    p.latitude = in.ReadF64();
    p.longitude = in.ReadF64();
  }
  if (version <= 2) {
    p.datum.LogicalWindows();
  } else if (version == 3) {
    in.SkipI32(1);
    p.datum = MwPosition().datum;
  } else {
    readRef(in, p.datum);
  }
}

// --- sites -----------------------------------------------------------------------------------

void StreamTraits<MwSite>::Write(ObjectWriter& out, const MwSite& site) {
  writeBase<MwMwo>(out, site);
  out.WriteF64(site.altitude);
  writeRef(out, site.position);
  writeRef(out, site.terrainType);
}

void StreamTraits<MwSite>::Read(ObjectReader& in, MwSite& site, std::int32_t version) {
  readBase<MwMwo>(in, site);
  site.altitude = in.ReadF64();
  if (version == 1) {
    site.position = MwPosition();  // datum Logical Windows
    site.position.latitude = in.ReadF64();
    site.position.longitude = in.ReadF64();
  } else {
    readRef(in, site.position);
  }
  if (version >= 3)
    readRef(in, site.terrainType);
  else
    site.terrainType = FTerrainType();
  if (version == 4) in.SkipI32(1);
}

// Each site class keeps its own name in the file, so that its kind survives, and the body of MwSite.
#define SD_SITE_BODY(Class)                                                             \
  void StreamTraits<Class>::Write(ObjectWriter& out, const Class& site) {               \
    StreamTraits<MwSite>::Write(out, site);                                             \
  }                                                                                     \
  void StreamTraits<Class>::Read(ObjectReader& in, Class& site, std::int32_t version) { \
    StreamTraits<MwSite>::Read(in, site, version);                                      \
  }

SD_SITE_BODY(MwNormalSite)
SD_SITE_BODY(MwPassiveRepeaterSite)
SD_SITE_BODY(MwBackToBackSite)
SD_SITE_BODY(MwPlaneReflectorSite)

#undef SD_SITE_BODY
