#pragma once
// sendivo --pdf OUT.pdf [--entire | --specify LIST] FILE.mw: the print job of a project into a
// PDF file, without a window.
//
// --entire (the default) prints the entire project; --specify takes the parts named in LIST,
// separated by commas, printed in the fixed order of the print job whatever the order of the
// list: network-layout, profile, profile-analysis, reflection-tilted, reflection-not-tilted,
// space-diversity, path-performance, link-layout, link-performance. The paper is A4. The
// preferences (company name, line widths) are those of the desktop program.
#include <QStringList>
#include <optional>
#include <string>

#include "dialogs/SendivoPrintSetupDlg.h"

class QSettings;

namespace MwPdfCommand {

// Whether the arguments (without the program's name) ask for a PDF.
bool Requested(int argc, char* argv[]);
// The selection of a comma-separated LIST of part names; none, with why, for an unknown or
// missing name.
std::optional<MwPrintSelection> ParseList(const QString& list, std::string& why);
// Runs the command: 0 when the PDF was written, 2 for arguments it does not understand, 1 for any
// other failure; the reason goes to the standard error. A QApplication must exist.
int Run(const QStringList& arguments, QSettings& store);

}  // namespace MwPdfCommand
