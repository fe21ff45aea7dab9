// File > Import > Sites... and File > Export > Map layers...: the exchange with GIS programs.
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "AppFixture.h"
#include "app/MwCommands.h"
#include "gis/MapExport.h"

namespace {

using app_test::AppTest;

// The entry `item` of the submenu `submenu` of the File menu, as the user finds it.
QAction* FileMenuEntry(MwFrame& frame, const QString& submenu, const QString& item) {
  for (QAction* top : frame.menuBar()->actions()) {
    if (top->text() != "&File") continue;
    for (QAction* entry : top->menu()->actions()) {
      if (entry->text() != submenu || !entry->menu()) continue;
      for (QAction* action : entry->menu()->actions())
        if (action->text() == item) return action;
    }
  }
  return nullptr;
}

TEST_F(AppTest, SitesAreImportedFromTheFileMenuAndTheRejectedOnesListed) {
  QAction* import = FileMenuEntry(app->Frame(), "&Import", "&Sites...");
  ASSERT_TRUE(import);
  app->Frame().UpdateCommands();
  EXPECT_FALSE(import->isEnabled()) << "no project open";

  ASSERT_TRUE(app->NewDocument());
  AddSites();
  QFile csv(File("masts.csv"));
  ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
  csv.write("name,lon,lat,altitude\nHorten,10.4853,59.4125,60\nOslo,10.7,59.9,20\n");
  csv.close();
  prompts.fileName = File("masts.csv");
  app->Frame().UpdateCommands();
  ASSERT_TRUE(import->isEnabled());
  import->trigger();

  ASSERT_TRUE(Project().GetSite("Horten")) << Listing();
  EXPECT_EQ(Project().GetSite("Horten")->altitude, 60.0);
  EXPECT_EQ(Project().GetNumberOfSites(), 4);
  EXPECT_EQ(Listing(),
            "Line 3 (Oslo): a site of that name is in the project already; skipped\n"
            "1 site added, 1 feature skipped\n");
  EXPECT_TRUE(app->Document()->IsDirty());
  EXPECT_EQ(ActiveWindowId(), MwView::kErrorList);

  // A file that is no map changes nothing and says why.
  prompts.fileName = File("missing.csv");
  import->trigger();
  EXPECT_EQ(Project().GetNumberOfSites(), 4);
  ASSERT_FALSE(prompts.shown.isEmpty());
  EXPECT_TRUE(prompts.shown.back().startsWith("Sendivo Message: Cannot read file"))
      << prompts.shown.back().toStdString();
}

TEST_F(AppTest, MapLayersAreExportedFromTheFileMenu) {
  QAction* exportLayers = FileMenuEntry(app->Frame(), "&Export", "&Map layers...");
  ASSERT_TRUE(exportLayers);
  ASSERT_TRUE(app->NewDocument());
  AddSites();
  AddLink(AddPath("Oslo", "Drammen"));
  app->Frame().UpdateCommands();
  ASSERT_TRUE(exportLayers->isEnabled());

  prompts.fileName = File("net.kml");
  exportLayers->trigger();
  QFile kml(File("net.kml"));
  ASSERT_TRUE(kml.open(QIODevice::ReadOnly));
  const QByteArray text = kml.readAll();
  EXPECT_TRUE(text.contains("<name>Kongsberg</name>"));
  EXPECT_TRUE(text.contains("<name>Oslo - Drammen</name>"));

  prompts.fileName = File("net.unknown");
  exportLayers->trigger();
  ASSERT_FALSE(prompts.shown.isEmpty());
  EXPECT_TRUE(prompts.shown.back().contains("no map format is known by the extension .unknown"))
      << prompts.shown.back().toStdString();
  EXPECT_FALSE(QFile::exists(File("net.unknown")));
}

}  // namespace
