#pragma once
// The report file of a project's stored results, as sendivo-calc writes it.
#include <string>
#include <vector>

class MwProject;

// Writes the pages of the named report families (all when empty) to file, or to standard output
// when file is empty. The file is replaced only once the whole report is written. Throws XMsg
// when a page cannot be produced or the file cannot be written; then nothing is written.
void WriteReportOutput(MwProject& project, const std::string& file,
                       const std::vector<std::string>& families = {});
