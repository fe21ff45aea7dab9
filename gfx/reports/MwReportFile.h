#pragma once
// The report file: the text of every report page of a project, each page followed by a form
// feed. The report families stand in the file in a fixed order (path performance, then the
// profile and reflection analysis pages, then link performance), each with all of its pages: both
// directions of every path and every leg, numbered as the reports number them.
//
// A family is one entry of the table in MwReportFile.cpp: its name (a --kind of sendivo-calc
// report) and the routine that writes all of its pages with MwGfxReport::WriteFilePage or
// WriteFilePages. A new family adds its row at its place in the file order. The profile and
// reflection analysis family ("profile") writes, leg by leg, the page of each of its four kinds
// before the next leg.
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class MwPreferences;
class MwProject;

struct MwReportFamily {
  const char* name;  // "path", "profile", "link"
  void (*writePages)(std::ostream& out, MwProject& project, const MwPreferences& preferences);
};

// Every family, in the order of the report file.
std::span<const MwReportFamily> MwReportFamilies();
// The family of that name, or null.
const MwReportFamily* FindReportFamily(std::string_view name);

// The pages of the families given by name (all when the list is empty), in the file's order
// whatever the order of the names. Throws XMsg when a page cannot be produced; the text written
// before stands in out.
void WriteReportFile(std::ostream& out, MwProject& project, const MwPreferences& preferences,
                     const std::vector<std::string>& families = {});
