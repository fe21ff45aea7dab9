/*
 * Runs the print job from the command line. Run walks the arguments once, collecting the output
 * file, the project file and either the entire project or a list of parts, which ParseList turns
 * into a selection through MwPrintOut::ChoosePart. It then reads the preferences from the settings
 * store and the project through MwDocument::Read, hands the project to a document and paints the
 * job into the PDF. Prompts go to ConsolePrompts, which writes messages to the standard error and
 * answers every question negatively. Argument errors return 2 with the usage text; read and print
 * failures return 1.
 */
#include "app/MwPdfCommand.h"

#include <QSettings>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/MwDocument.h"
#include "app/MwPreferenceStore.h"
#include "app/MwPrintOut.h"
#include "app/MwPrompts.h"
#include "objects/MwPreferences.h"
#include "objects/MwProject.h"
#include "platform/MessageList.h"
#include "platform/XMsg.h"

namespace {

// Printed after the reason, by usage only; the part names must match those in kParts that
// ChoosePart accepts.
constexpr const char* kUsage =
    "usage: sendivo --pdf OUT.pdf [--entire | --specify LIST] FILE.mw\n"
    "  LIST: comma-separated parts of network-layout, profile, profile-analysis, reflection-tilted,\n"
    "        reflection-not-tilted, space-diversity, path-performance, link-layout, link-performance\n";

// Without a window nobody answers: messages go to the standard error, questions are answered No
// and file dialogs cancelled.
class ConsolePrompts : public MwPrompts {
 public:
  void Message(QWidget*, const QString& text, const QString& caption, QMessageBox::Icon) override {
    std::fprintf(stderr, "sendivo: %s: %s\n", qPrintable(caption), qPrintable(text));
  }
  // Both Question and OkCancel answer false, so any step that asks before acting takes its
  // negative branch.
  bool Question(QWidget* parent, const QString& text, const QString& caption) override {
    Message(parent, text, caption, QMessageBox::Question);
    return false;
  }
  bool OkCancel(QWidget* parent, const QString& text, const QString& caption) override {
    return Question(parent, text, caption);
  }
  // Cancel rather than No, so a three-way question abandons the step instead of going on.
  Answer YesNoCancel(QWidget* parent, const QString& text, const QString& caption) override {
    Message(parent, text, caption, QMessageBox::Question);
    return Answer::Cancel;
  }
  QString OpenFileName(QWidget*, const QString&, const QString&) override { return {}; }
  QString SaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
  QString Directory(QWidget*, const QString&, const QString&) override { return {}; }
  int Run(QDialog&) override { return 0; }
};

int fail(const std::string& why) {
  std::fprintf(stderr, "sendivo: %s\n", why.c_str());
  return 1;
}

int usage(const std::string& why) {
  std::fprintf(stderr, "sendivo: %s\n%s", why.c_str(), kUsage);
  return 2;
}

}  // namespace

namespace MwPdfCommand {

bool Requested(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--pdf") == 0) return true;
  return false;
}

// Each name sets one flag, and a repeated name sets the same flag again. An empty list or a
// trailing comma, as in "profile,", yields an empty name, which ChoosePart rejects, so the whole
// list fails.
std::optional<MwPrintSelection> ParseList(const QString& list, std::string& why) {
  // "Specify the printout" with none of the parts yet.
  MwPrintSelection selection{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (const QString& part : list.split(',')) {
    const std::string name = part.trimmed().toStdString();
    if (!MwPrintOut::ChoosePart(selection, name)) {
      why = name.empty() ? "an empty part in the list of --specify"
                         : "unknown part \"" + name + "\" in --specify";
      return std::nullopt;
    }
  }
  return selection;
}

int Run(const QStringList& arguments, QSettings& store) {
  QString out;
  QString project;
  // With entireProject set, the job switches every part on itself, so the other fields need no
  // value here; --specify replaces the whole selection.
  MwPrintSelection selection;
  selection.activePageOnly = 0;
  selection.entireProject = 1;
  bool modeGiven = false;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == "--pdf") {
      if (++i == arguments.size()) return usage("--pdf needs the name of the PDF file");
      out = arguments[i];
    } else if (argument == "--entire" || argument == "--specify") {
      // The two modes exclude each other and each may appear once, so "--entire --entire" is
      // refused too. A repeated --pdf keeps the last name.
      if (modeGiven) return usage("give one of --entire and --specify");
      modeGiven = true;
      if (argument == "--specify") {
        if (++i == arguments.size()) return usage("--specify needs a list of parts");
        std::string why;
        const std::optional<MwPrintSelection> parsed = ParseList(arguments[i], why);
        if (!parsed) return usage(why);
        selection = *parsed;
      }
    } else if (argument.startsWith("--")) {
      return usage("unknown option " + argument.toStdString());
    } else if (project.isEmpty()) {
      project = argument;
    } else {
      return usage("one project file only");
    }
  }
  if (out.isEmpty()) return usage("--pdf needs the name of the PDF file");
  if (project.isEmpty()) return usage("no project file given");

  MwPreferences preferences;
  std::string installDirectory;
  ReadPreferences(store, preferences, installDirectory);
  std::unique_ptr<MwProject> read;
  // The project is read before any document exists, so a file that cannot be opened or read ends
  // the command with 1 before anything is painted.
  switch (MwDocument::Read(project, preferences, read)) {
    case MwDocument::OpenResult::CannotOpen:
      return fail("cannot open " + project.toStdString());
    case MwDocument::OpenResult::ReadError:
      return fail("error reading data file " + project.toStdString());
    case MwDocument::OpenResult::Opened:
      break;
  }
  MessageList messages;
  ConsolePrompts prompts;
  MwDocument document(preferences, messages);
  document.Adopt(project, std::move(read));
  try {
    // Without an active view, the job makes a hidden view per chosen part to count its pages.
    // WritePdf throws XMsg on any failure, a job of no pages included, and leaves an existing
    // output file as it was.
    MwPrintOut job(document, preferences, prompts, selection);
    job.WritePdf(out, QPageSize(QPageSize::A4));
    std::printf("%s: %d pages\n", qPrintable(out), job.GetNumberOfPages());
  } catch (const XMsg& error) {
    return fail(error.why());
  }
  return 0;
}

}  // namespace MwPdfCommand
