// The print job: its pages, their order and the paper orientation for each print selection, the
// pages it paints into a PDF file (read back with poppler's pdftotext), and the commands Print,
// Print Preview, Print Setup and Export PDF with their cancel and failure paths, and
// `sendivo --pdf`.
#include <QAbstractButton>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <clocale>
#include <initializer_list>

#include "AppFixture.h"
#include "app/MwCommands.h"
#include "app/MwPdfCommand.h"
#include "app/MwPrintOut.h"
#include "app/MwReportViews.h"
#include "controls/MwControl.h"
#include "objects/MwProjectFile.h"

namespace {

using namespace app_test;
using Item = MwPrintOut::Item;
using Page = MwPrintOut::Page;

// The pages of a PDF file as the file itself names them: the size of each (points) in order.
std::vector<QSizeF> PdfPages(const QString& file) {
  QFile pdf(file);
  if (!pdf.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromLatin1(pdf.readAll());
  std::vector<QSizeF> pages;
  static const QRegularExpression mediaBox(R"(/Type /Page\b[^s].*?/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])",
                                           QRegularExpression::DotMatchesEverythingOption);
  for (auto match = mediaBox.globalMatch(text); match.hasNext();) {
    const auto found = match.next();
    pages.emplace_back(found.captured(1).toDouble(), found.captured(2).toDouble());
  }
  return pages;
}

bool AllLandscape(const std::vector<QSizeF>& pages, bool landscape) {
  for (const QSizeF& page : pages)
    if ((page.width() > page.height()) != landscape) return false;
  return !pages.empty();
}

// The text of one page of a PDF file.
QString PdfText(const QString& file, int page) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), file, "-"});
  if (!pdftotext.waitForFinished(20000)) return "(pdftotext did not run)";
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// What a page of the print job shows, told by its text.
std::string KindOfPage(const QString& text) {
  if (text.contains("PATH PROFILE ANALYSIS")) return "profile-analysis";
  if (text.contains("PATH PROFILE:")) return "profile";
  if (text.contains("Optimum space diversity")) return "space-diversity";
  if (text.contains("(considering tilted terrain)")) return "reflection-tilted";
  if (text.contains("(no tilted terrain considered)")) return "reflection-not-tilted";
  if (text.contains("PATH PERFORMANCE AND UNAVAILABILITY")) return "path-performance";
  if (text.contains("OVERALL PERFORMANCE AND UNAVAILABILITY")) return "link-performance";
  // The link layout names its link in the title block; the network layout names none.
  if (text.contains("RADIO-RELAY PROJECT"))
    return text.contains("Oslo - Drammen") ? "link-layout" : "network-layout";
  return "unknown";
}

std::vector<Page> Pages(std::initializer_list<std::pair<Item, int>> parts) {
  std::vector<Page> pages;
  for (const auto& [item, count] : parts)
    for (int k = 1; k <= count; ++k) pages.push_back({item, k});
  return pages;
}

std::string PageList(const std::vector<Page>& pages) {
  std::string text;
  for (const Page& page : pages) text += MwPrintOut::Describe(page) + ", ";
  return text;
}

class PrintJob : public AppTest {
 protected:
  // Oslo - Drammen and the back-to-back path Kongsberg (Jonsknuten) Oslo: two paths of three
  // legs; one link over Oslo - Drammen.
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(app->NewDocument());
    AddSites();
    MwPath* path = AddPath("Oslo", "Drammen");
    path->system.frequency.bandFrequency = 7.5;
    AddRepeaterPath();
    AddLink(path);
    app->Document()->SetDirty(false);
    emit app->commandsChanged();
  }

  static MwPrintSelection Entire() {
    MwPrintSelection selection;
    selection.activePageOnly = 0;
    selection.entireProject = 1;
    return selection;
  }
  static MwPrintSelection Specify(std::initializer_list<std::int32_t MwPrintSelection::*> parts) {
    MwPrintSelection selection;
    selection.activePageOnly = 0;
    selection.specifyPrintout = 1;
    selection.pathPerformance = selection.linkPerformance = 0;
    for (auto part : parts) selection.*part = 1;
    return selection;
  }
  MwPrintOut Job(const MwPrintSelection& selection) {
    return MwPrintOut(*app->Document(), app->Preferences(), prompts, selection, app->ActiveView());
  }

  // The print setup dialog as the user answers it: "Specify the printout" and exactly the boxes
  // given (clicked on their marks), then OK.
  void AnswerSetup(std::initializer_list<int> chosen) {
    prompts.drive = [boxes = std::vector<int>(chosen)](QDialog& dialog) {
      if (!qobject_cast<SendivoPrintSetupDlg*>(&dialog)) return;
      auto click = [&dialog](int number) {
        auto* button = qobject_cast<QAbstractButton*>(MwControl::Find(&dialog, number));
        ASSERT_NE(button, nullptr) << number;
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
      };
      dialog.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
      click(SendivoPrintSetupDlg::kSpecifyPrintout);
      for (int number = SendivoPrintSetupDlg::kNetworkLayout; number <= SendivoPrintSetupDlg::kSpaceDiversity;
           ++number) {
        auto* button = qobject_cast<QAbstractButton*>(MwControl::Find(&dialog, number));
        const bool wanted = std::find(boxes.begin(), boxes.end(), number) != boxes.end();
        if (button->isChecked() != wanted) click(number);
      }
    };
  }
  QByteArray Bytes(const QString& file) {
    QFile read(file);
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
  }
  void WriteOld(const QString& file) {
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
};

TEST_F(PrintJob, EntireProjectTakesEveryPageOfEveryPartInOrder) {
  const MwPrintOut job = Job(Entire());
  const std::vector<Page> expected = Pages({{Item::NetworkLayout, 1},
                                            {Item::Profile, 3},
                                            {Item::ProfileAnalysis, 3},
                                            {Item::ReflectionTilted, 3},
                                            {Item::ReflectionNotTilted, 3},
                                            {Item::SpaceDiversity, 3},
                                            {Item::PathPerformance, 2},
                                            {Item::LinkLayout, 1},
                                            {Item::LinkPerformance, 1}});
  EXPECT_EQ(job.Pages(), expected) << PageList(job.Pages());
  EXPECT_EQ(job.GetNumberOfPages(), 20);
  EXPECT_EQ(job.Orientation(), QPageLayout::Landscape);

  // With return paths the path performance report has two pages per path, all printed.
  Project().projectData.generateReturnPath = 1;
  const MwPrintOut both = Job(Entire());
  EXPECT_EQ(both.GetNumberOfPages(), 22);
  EXPECT_EQ(both.Pages()[16], (Page{Item::PathPerformance, 1}));
  EXPECT_EQ(both.Pages()[19], (Page{Item::PathPerformance, 4}));
}

TEST_F(PrintJob, EntireProjectPdfHoldsThePagesInTheirOrder) {
  const QString file = File("entire.pdf");
  MwPrintOut job = Job(Entire());
  job.WritePdf(file, QPageSize(QPageSize::A4));
  const std::vector<QSizeF> pages = PdfPages(file);
  ASSERT_EQ(pages.size(), 20u);
  EXPECT_TRUE(AllLandscape(pages, true));
  EXPECT_NEAR(pages.front().width(), 842, 1) << "A4 landscape";
  for (int p = 1; p <= 20; ++p) {
    const std::string kind = KindOfPage(PdfText(file, p));
    const std::string planned = MwPrintOut::Describe(job.Pages()[size_t(p - 1)]);
    EXPECT_EQ(kind, planned.substr(0, planned.find(' '))) << "page " << p;
  }
  EXPECT_FALSE(app->Document()->IsDirty()) << "printing changes nothing";
}

// The paper turns with the parts chosen: the sheets of the layouts and the profile are landscape,
// the reports portrait; a report wins over the link layout.
TEST_F(PrintJob, SpecifiedPartsDecideTheOrientation) {
  using S = MwPrintSelection;
  struct Case {
    const char* name;
    std::initializer_list<std::int32_t S::*> parts;
    int pages;
    QPageLayout::Orientation orientation;
  };
  const Case cases[] = {
      {"link layout", {&S::linkLayout}, 1, QPageLayout::Landscape},
      {"link layout and path performance", {&S::linkLayout, &S::pathPerformance}, 3, QPageLayout::Portrait},
      {"link performance", {&S::linkPerformance}, 1, QPageLayout::Portrait},
      {"profile and path performance", {&S::profile, &S::pathPerformance}, 5, QPageLayout::Landscape},
      {"network layout", {&S::networkLayout}, 1, QPageLayout::Landscape},
      {"space diversity and link layout", {&S::spaceDiversity, &S::linkLayout}, 4, QPageLayout::Portrait},
  };
  for (const Case& each : cases) {
    const QString file = File(QString("%1.pdf").arg(each.name).replace(' ', '-'));
    MwPrintOut job = Job(Specify(each.parts));
    EXPECT_EQ(job.GetNumberOfPages(), each.pages) << each.name;
    EXPECT_EQ(job.Orientation(), each.orientation) << each.name;
    job.WritePdf(file, QPageSize(QPageSize::A4));
    const std::vector<QSizeF> pages = PdfPages(file);
    EXPECT_EQ(int(pages.size()), each.pages) << each.name;
    EXPECT_TRUE(AllLandscape(pages, each.orientation == QPageLayout::Landscape)) << each.name;
  }
  // The link layout comes after the path performance whatever was chosen first.
  const MwPrintOut job = Job(Specify({&S::linkLayout, &S::pathPerformance}));
  EXPECT_EQ(job.Pages(), Pages({{Item::PathPerformance, 2}, {Item::LinkLayout, 1}})) << PageList(job.Pages());
}

TEST_F(PrintJob, ActivePageOnlyPrintsTheActiveViewsPageAndLeavesItsZoom) {
  MwView* view = app->ShowView(MwView::kPathPerformance);
  ASSERT_NE(view, nullptr);
  MwGfxWindow& window = *view->GfxWindow();
  window.SetCurrentPageNo(2);
  window.Scale(0.75);
  MwPrintOut job = Job(MwPrintSelection());
  EXPECT_EQ(job.Pages(), (std::vector<Page>{{Item::Active, 2}}));
  EXPECT_EQ(job.Orientation(), QPageLayout::Portrait);
  const QString file = File("active.pdf");
  job.WritePdf(file, QPageSize(QPageSize::A4));
  EXPECT_EQ(PdfPages(file).size(), 1u);
  EXPECT_TRUE(PdfText(file, 1).contains("Kongsberg - Oslo")) << "the second path's page";
  EXPECT_EQ(window.GetZoom(), 0.75);
  EXPECT_EQ(window.GetCurrentPage(), 2);
  EXPECT_FALSE(window.IsPrinting());

  // The layouts and the profile are printed in landscape, on a sheet of the job's paper; the
  // window gets its own sheet back afterwards.
  for (int windowId : {MwView::kNetwork, MwView::kLinkLayout, MwView::kProfileAnalysis}) {
    MwGfxWindow& shown = *app->ShowView(windowId)->GfxWindow();
    EXPECT_EQ(Job(MwPrintSelection()).Orientation(), QPageLayout::Landscape) << windowId;
    const QSize before(shown.GetPaperWidth(), shown.GetPaperHeight());
    shown.PreparePrinting(QSizeF(210, 297));
    EXPECT_EQ(QSize(shown.GetPaperWidth(), shown.GetPaperHeight()), QSize(2970, 2100)) << windowId;
    shown.EndPrinting();
    EXPECT_EQ(QSize(shown.GetPaperWidth(), shown.GetPaperHeight()), before) << windowId;
  }
}

TEST_F(PrintJob, ExportPdfWritesWhatTheSetupDialogChose) {
  AnswerSetup({SendivoPrintSetupDlg::kNetworkLayout + 1});  // the link layout alone
  prompts.fileName = File("links");
  app->Command(cm::ExportPdf);
  EXPECT_TRUE(prompts.shown.contains("save: Export PDF")) << prompts.shown.join("\n").toStdString();
  const std::vector<QSizeF> pages = PdfPages(File("links.pdf"));
  EXPECT_EQ(pages.size(), 1u) << "the suffix .pdf is added";
  EXPECT_TRUE(AllLandscape(pages, true));
  EXPECT_EQ(app->PrintSelection().specifyPrintout, 1);
  EXPECT_EQ(app->PrintSelection().linkLayout, 1);
  EXPECT_EQ(app->PrintSelection().pathPerformance, 0);
  EXPECT_FALSE(app->Document()->IsDirty());
}

TEST_F(PrintJob, CancelOrFailureLeavesProgramProjectAndFilesAsTheyWere) {
  // Cancel in the setup dialog: no file dialog, the selection as it was.
  prompts.drive = [](QDialog& dialog) { dialog.reject(); };
  app->Command(cm::ExportPdf);
  EXPECT_FALSE(prompts.shown.contains("save: Export PDF"));
  EXPECT_EQ(app->PrintSelection().activePageOnly, 1);

  // Cancel in the file dialog.
  AnswerSetup({SendivoPrintSetupDlg::kNetworkLayout});
  prompts.fileName.clear();
  app->Command(cm::ExportPdf);
  EXPECT_TRUE(prompts.shown.contains("save: Export PDF"));

  // Cancel in the printer dialog prints nothing.
  const QString printed = File("printed.pdf");
  app->Printer().setOutputFileName(printed);
  prompts.drive = [](QDialog& dialog) {
    if (qobject_cast<QPrintDialog*>(&dialog)) dialog.reject();
  };
  app->Command(cm::Print);
  EXPECT_FALSE(QFile::exists(printed));

  // A PDF that cannot be written: the old file keeps its bytes and the user is told.
  const QString old = File("old.pdf");
  WriteOld(old);
  QFile::setPermissions(old, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  prompts.shown.clear();
  prompts.drive = {};
  prompts.fileName = old;
  app->Command(cm::ExportPdf);
  EXPECT_EQ(Bytes(old), "old");
  ASSERT_EQ(prompts.shown.size(), 2) << prompts.shown.join("\n").toStdString();
  EXPECT_TRUE(prompts.shown[1].startsWith("Sendivo Message: Cannot write file"))
      << prompts.shown[1].toStdString();

  prompts.shown.clear();
  prompts.fileName = File("no-such-folder/out.pdf");
  app->Command(cm::ExportPdf);
  EXPECT_FALSE(QFile::exists(prompts.fileName));
  EXPECT_EQ(prompts.shown.size(), 2) << prompts.shown.join("\n").toStdString();

  // Nothing chosen: nothing to print, no file dialog.
  AnswerSetup({});
  prompts.shown.clear();
  app->Command(cm::ExportPdf);
  EXPECT_EQ(prompts.shown, QStringList{"Sendivo Message: There is nothing to print"});

  EXPECT_FALSE(app->Document()->IsDirty());
  EXPECT_EQ(Project().GetNumberOfPaths(), 2);
}

TEST_F(PrintJob, PrintGoesToThePrinterChosenInItsDialog) {
  const QString printed = File("printed.pdf");
  app->Printer().setOutputFormat(QPrinter::PdfFormat);
  app->Printer().setOutputFileName(printed);
  AnswerSetup({SendivoPrintSetupDlg::kNetworkLayout, SendivoPrintSetupDlg::kNetworkLayout + 3});
  app->Command(cm::Print);
  // The network layout and the two path performance pages, in landscape for the network.
  const std::vector<QSizeF> pages = PdfPages(printed);
  EXPECT_EQ(pages.size(), 3u);
  EXPECT_TRUE(AllLandscape(pages, true));
}

TEST_F(PrintJob, PrintPreviewPaintsTheJob) {
  AnswerSetup({SendivoPrintSetupDlg::kNetworkLayout + 1});
  int previews = 0;
  auto setup = prompts.drive;
  prompts.drive = [&](QDialog& dialog) {
    if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog)) {
      auto* pages = preview->findChild<QPrintPreviewWidget*>();
      ASSERT_NE(pages, nullptr);
      previews = pages->pageCount();
      preview->reject();
      return;
    }
    setup(dialog);
  };
  app->Command(cm::PrintPreview);
  EXPECT_EQ(previews, 1) << "the link layout's one page";
  EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join("\n").toStdString();
}

TEST_F(PrintJob, PrintCommandsNeedAView) {
  for (int id : {cm::Print, cm::PrintPreview, cm::PrintSetup, cm::ExportPdf}) EXPECT_TRUE(Enabled(id)) << id;
  ASSERT_TRUE(app->CloseDocument());
  for (int id : {cm::Print, cm::PrintPreview, cm::PrintSetup, cm::ExportPdf}) EXPECT_FALSE(Enabled(id)) << id;
}

// sendivo --pdf: the exit code, the pages written, and an old PDF kept whenever it fails. Run
// under a locale with a decimal comma: the pages keep their decimal point.
TEST_F(PrintJob, PdfCommandWithoutAWindow) {
  const QString project = File("two-paths.mw");
  SaveProject(Project(), project.toStdString());
  const QString out = File("command.pdf");
  struct Case {
    QStringList arguments;
    int exitCode;
    int pages;  // 0: the old file stays
  };
  const Case cases[] = {
      {{"--pdf", out, "--entire", project}, 0, 20},
      {{"--pdf", out, project}, 0, 20},
      {{"--pdf", out, "--specify", "link-layout", project}, 0, 1},
      {{"--pdf", out, "--specify", "path-performance, link-layout", project}, 0, 3},
      {{"--pdf", out, "--specify", "link-layout,bogus", project}, 2, 0},
      {{"--pdf", out, "--specify", "", project}, 2, 0},
      {{"--pdf", out, "--entire", "--specify", "profile", project}, 2, 0},
      {{"--pdf", out}, 2, 0},
      {{"--pdf", out, File("missing.mw")}, 1, 0},
      {{"--pdf", out, File("settings.ini")}, 1, 0},
  };
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  for (const Case& each : cases) {
    const std::string name = each.arguments.join(' ').toStdString();
    WriteOld(out);
    EXPECT_EQ(MwPdfCommand::Run(each.arguments, *store), each.exitCode) << name;
    if (each.pages == 0)
      EXPECT_EQ(Bytes(out), "old") << name;
    else
      EXPECT_EQ(int(PdfPages(out).size()), each.pages) << name;
  }
  ASSERT_EQ(MwPdfCommand::Run({"--pdf", out, "--specify", "path-performance", project}, *store), 0);
  const QString text = PdfText(out, 1);
  EXPECT_TRUE(text.contains("0.0 dB") && !text.contains("0,0")) << text.toStdString();
  std::setlocale(LC_ALL, "C");
}

}  // namespace
