// The profile sheet (samples and obstacles) and the optimal antenna height sheet, driven as the
// user drives them: selecting rows, typing into the edits, clicking radios, check boxes and buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <clocale>
#include <memory>

#include "SheetDriver.h"
#include "dialogs/DlgOptimumAntennaHeightPropertySheet.h"
#include "dialogs/DlgProfilePropertySheet.h"
#include "objects/MwPath.h"
#include "objects/MwProject.h"
#include "objects/MwSite.h"
#include "platform/XMsg.h"

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using sheet_test::SheetDriver;

using Page = DlgProfileSamplePropertyPage;
using Objects = DlgInsertObjectPropertyPage;
using Heights = DlgOptimumAntennaHeightPropertyPage;

// Oslo (100 m, meadows) - Drammen (50 m, sand) over 2 km at 7.5 GHz, antennas 10 m and 20 m; a
// back-to-back path Oslo - Jonsknuten (900 m) - Kongsberg with legs of 12 and 20 km.
class ProfileSheets : public SheetDriver {
 protected:
  void SetUp() override {
    SheetDriver::SetUp();
    project = std::make_unique<MwProject>();
    auto* oslo = new MwNormalSite("Oslo", 100.0, MwPosition());
    oslo->terrainType = FTerrainType(5);
    auto* drammen = new MwNormalSite("Drammen", 50.0, MwPosition());
    drammen->terrainType = FTerrainType(6);
    project->Add(oslo);
    project->Add(drammen);
    project->Add(new MwNormalSite("Kongsberg", 200.0, MwPosition()));
    project->Add(new MwBackToBackSite("Jonsknuten", 900.0, MwPosition()));
    auto* normal = new MwNormalPath;
    normal->siteAName = "Oslo";
    normal->siteBName = "Drammen";
    normal->geo.distance = 2.0;
    normal->system.frequency.bandFrequency = 7.5;
    normal->antennaA.height = 10.0;
    normal->antennaB.height = 20.0;
    project->Add(normal);
    auto* repeater = new MwBackToBackPath;
    repeater->siteAName = "Oslo";
    repeater->repeaterSiteName = "Jonsknuten";
    repeater->siteBName = "Kongsberg";
    repeater->geoA.distance = 12.0;
    repeater->geoB.distance = 20.0;
    project->Add(repeater);
    path = project->GetPath(0u);
  }

  FSampleList& Profile() { return path->geo.grazingAngle.profile; }
  // Opens the sheet on its page of that index.
  void Open(MwPropertySheet& sheet, int page = 0) {
    SheetDriver::Open(sheet);
    sheet.SelectPage(sheet.Pages()[std::size_t(page)]);
  }
  // The list's rows, their cells joined by " | ".
  QStringList Rows(QWidget* page, int number) {
    QStringList rows;
    const QAbstractItemModel* model = Control<QTreeView>(page, number)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < model->columnCount(); ++column)
        cells << model->data(model->index(row, column)).toString();
      rows << cells.join(" | ");
    }
    return rows;
  }
  // Clicks the rows, the first plainly, the others with Ctrl, as the user selects several.
  void Select(QWidget* page, int number, std::initializer_list<int> rows) {
    auto* list = Control<QTreeView>(page, number);
    Qt::KeyboardModifiers modifiers;
    if (rows.size() == 0) list->clearSelection();
    for (int row : rows) {
      const QRect rect = list->visualRect(list->model()->index(row, 0));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
      modifiers = Qt::ControlModifier;
    }
  }
  // Distance, height and terrain type of every sample, for the failure messages.
  std::vector<std::tuple<double, double, int>> Samples() {
    std::vector<std::tuple<double, double, int>> samples;
    for (unsigned i = 0; i < Profile().samples.size(); ++i) {
      const FSample& sample = *Profile().GetSample(i);
      samples.emplace_back(sample.distance, sample.height, sample.terrainType.type);
    }
    return samples;
  }

  std::unique_ptr<MwProject> project;
  MwPath* path = nullptr;
};

// --- opening on a leg -------------------------------------------------------------------------------------

TEST_F(ProfileSheets, EachLegOpensWithItsSitesAndAWrongLegOrSiteIsRefused) {
  MwPath* repeater = project->GetPath(1u);
  struct Case {
    MwPath* path;
    int leg;
    QString caption;
    QString endRow;  // the end sample: the leg's length, the end site's altitude and ground
  };
  const Case cases[] = {
      {path, 0, "Oslo - Drammen", "2.000 km | 50.0 m | Sand, gravel"},
      {repeater, 1, "Oslo - Jonsknuten", "12.000 km | 900.0 m | Other reflective areas"},
      {repeater, 2, "Jonsknuten - Kongsberg", "20.000 km | 200.0 m | Other reflective areas"},
  };
  for (const Case& c : cases) {
    DlgProfilePropertySheet sheet(nullptr, project.get(), c.path, c.leg);
    EXPECT_EQ(sheet.windowTitle(), "Profile Samples");
    Open(sheet);
    ASSERT_EQ(sheet.Pages().size(), 2u);
    EXPECT_EQ(sheet.Pages()[0]->Caption(), c.caption);
    EXPECT_EQ(sheet.Pages()[0]->TemplateNumber(), 6136);
    EXPECT_EQ(sheet.Pages()[1]->TemplateNumber(), 6135);
    const QStringList rows = Rows(sheet.Pages()[0], Page::kList);
    ASSERT_EQ(rows.size(), 2) << c.caption.toStdString();
    EXPECT_EQ(rows[1], c.endRow);
    sheet.reject();
  }
  EXPECT_THROW(DlgProfilePropertySheet(nullptr, project.get(), path, 1), XMsg)
      << "a normal path has no leg 1";
  EXPECT_THROW(DlgOptimumAntennaHeightPropertySheet(nullptr, project.get(), repeater, 0), XMsg);
  path->siteBName = "Hokksund";
  EXPECT_THROW(DlgProfilePropertySheet(nullptr, project.get(), path, 0), XMsg) << "no such site";
  path->siteBName = "Drammen";
  path->geo.distance = 0.0;
  EXPECT_THROW(DlgProfilePropertySheet(nullptr, project.get(), path, 0), XMsg) << "a leg without length";
  EXPECT_TRUE(Profile().samples.empty()) << "nothing left behind by a sheet that did not open";
}

// --- profile samples --------------------------------------------------------------------------------------

TEST_F(ProfileSheets, TheEndSamplesAreThereOnlyWhileThePageIsAndASampleAtTheirPointComesBack) {
  // An imported profile that starts at site A's own point, on rocks.
  Profile().Add(std::make_unique<FSample>(0.0, 100.0, FTerrainType(7)));
  Profile().Add(std::make_unique<FSample>(1.0, 110.0, FTerrainType(2)));
  const auto before = Samples();
  {
    DlgProfilePropertySheet sheet(nullptr, project.get(), path, 0);
    Open(sheet);
    EXPECT_EQ(Rows(sheet.Pages()[0], Page::kList),
              (QStringList{"0.000 km | 100.0 m | Not relevant", "1.000 km | 110.0 m | Forest",
                           "2.000 km | 50.0 m | Sand, gravel"}));
    sheet.reject();
  }
  EXPECT_EQ(Samples(), before);
}

TEST_F(ProfileSheets, AddRefusesDistancesOffThePathAndAcceptsBothEnds) {
  auto sheet = std::make_unique<DlgProfilePropertySheet>(nullptr, project.get(), path, 0);
  Open(*sheet);
  MwPropertyPage* page = sheet->Pages()[0];
  struct Case {
    const char* distance;
    const char* altitude;
    QString message;  // empty: added
    int rows;         // in the list afterwards
  };
  const Case cases[] = {
      {"-0.5", "80", "Notice: Sample distance is < than 0 km", 2},
      {"2.0005", "80", "Notice: Sample distance is > than path distance", 2},
      {"2", "60", "", 3},
      {"0", "95", "", 4},
      {"1.25", "120.04", "", 5},
      // The text is refused as it is typed; Add then finds the last good distance in the edit.
      {"nan", "70",
       "Sendivo message: \"nan\" is not a number. The field \"Sample distance\" keeps its value.", 6},
  };
  for (const Case& c : cases) {
    messages.clear();
    Type(page, Page::kDistance, c.distance);
    Type(page, Page::kAltitude, c.altitude);
    Click(page, Page::kAdd);
    EXPECT_EQ(messages.join("; "), c.message) << c.distance;
    EXPECT_EQ(Rows(page, Page::kList).size(), c.rows) << c.distance;
  }
  EXPECT_EQ(Rows(page, Page::kList),
            (QStringList{"0.000 km | 95.0 m | Other reflective areas", "0.000 km | 100.0 m | Not relevant",
                         "1.250 km | 70.0 m | Sand, gravel", "1.250 km | 120.0 m | Sand, gravel",
                         "2.000 km | 50.0 m | Sand, gravel", "2.000 km | 60.0 m | Sand, gravel"}))
      << "without a checked radio a sample takes the ground of the stretch it falls on";
  EXPECT_TRUE(Control<QPushButton>(page, Page::kAdd)->isDefault());
  sheet->reject();
  sheet.reset();
  EXPECT_EQ(Samples(), (std::vector<std::tuple<double, double, int>>{
                           {0.0, 95.0, 9}, {1.25, 70.0, 6}, {1.25, 120.0, 6}, {2.0, 60.0, 6}}))
      << "Cancel does not take the samples back; the end samples go";
}

TEST_F(ProfileSheets, ChangeAndDeleteWorkOnTheSelectedSamplesAndKeepTheEnds) {
  Profile().Add(std::make_unique<FSample>(0.5, 105.0, FTerrainType(7)));
  Profile().Add(std::make_unique<FSample>(1.0, 110.0, FTerrainType(7)));
  DlgProfilePropertySheet sheet(nullptr, project.get(), path, 0);
  Open(sheet);
  MwPropertyPage* page = sheet.Pages()[0];

  Click(page, Page::kChange);
  Select(page, Page::kList, {1, 2});
  Click(page, Page::kChange);
  EXPECT_EQ(messages, (QStringList{"Notice: No sample in the list is selected",
                                   "Notice: Only one sample in the list must be selected"}));

  // Selecting one row shows it; beyond the path the old sample stays.
  messages.clear();
  Select(page, Page::kList, {2});
  EXPECT_EQ(Text(page, Page::kDistance), "1.000 km");
  EXPECT_EQ(Text(page, Page::kAltitude), "110.0 m");
  EXPECT_TRUE(Checked(page, Page::kFirstTerrain + 7));
  Type(page, Page::kDistance, "2.5");
  Click(page, Page::kChange);
  EXPECT_EQ(messages, QStringList{"Notice: Sample distance is > than path distance"});
  EXPECT_EQ(Rows(page, Page::kList)[2], "1.000 km | 110.0 m | Rocks");

  // An inner sample moves and takes the checked ground.
  Type(page, Page::kDistance, "1.5");
  Type(page, Page::kAltitude, "90");
  Click(page, Page::kFirstTerrain + 0);
  Click(page, Page::kChange);
  EXPECT_EQ(Rows(page, Page::kList)[2], "1.500 km | 90.0 m | Sea, lake or river");

  // The start sample takes only the height; the end sample the height and the ground.
  Select(page, Page::kList, {0});
  Type(page, Page::kDistance, "0.7");
  Type(page, Page::kAltitude, "101.5");
  Click(page, Page::kFirstTerrain + 1);
  Click(page, Page::kChange);
  Select(page, Page::kList, {3});
  Type(page, Page::kDistance, "1.8");
  Type(page, Page::kAltitude, "55");
  Click(page, Page::kFirstTerrain + 7);
  Click(page, Page::kChange);
  EXPECT_EQ(Rows(page, Page::kList),
            (QStringList{"0.000 km | 101.5 m | Not relevant", "0.500 km | 105.0 m | Rocks",
                         "1.500 km | 90.0 m | Sea, lake or river", "2.000 km | 55.0 m | Rocks"}));

  // A terrain radio changes every selected sample.
  Select(page, Page::kList, {1, 2});
  Click(page, Page::kFirstTerrain + 8);
  EXPECT_EQ(Rows(page, Page::kList)[1], "0.500 km | 105.0 m | Build-up areas");
  EXPECT_EQ(Rows(page, Page::kList)[2], "1.500 km | 90.0 m | Build-up areas");

  // Delete with everything selected takes the inner samples only.
  Select(page, Page::kList, {0, 1, 2, 3});
  Click(page, Page::kDelete);
  EXPECT_EQ(Rows(page, Page::kList),
            (QStringList{"0.000 km | 101.5 m | Not relevant", "2.000 km | 55.0 m | Rocks"}));

  // OK gives the sites the heights of the ends and site B the ground of its end.
  QTest::mouseClick(sheet.findChild<QPushButton*>("1"), Qt::LeftButton);
  ASSERT_EQ(sheet.result(), QDialog::Accepted);
  EXPECT_EQ(project->GetSite("Oslo")->altitude, 101.5);
  EXPECT_EQ(project->GetSite("Oslo")->terrainType.type, 5) << "site A keeps its ground";
  EXPECT_EQ(project->GetSite("Drammen")->altitude, 55.0);
  EXPECT_EQ(project->GetSite("Drammen")->terrainType.type, 7);
}

// --- obstacles --------------------------------------------------------------------------------------------

TEST_F(ProfileSheets, TheObjectPageInsertsEachKindWithItsFields) {
  DlgProfilePropertySheet sheet(nullptr, project.get(), path, 0);
  Open(sheet, 1);
  MwPropertyPage* page = sheet.Pages()[1];
  EXPECT_EQ(page->Caption(), "Oslo - Drammen");
  EXPECT_TRUE(Checked(page, Objects::kBuilding));
  EXPECT_EQ(Text(page, Objects::kHeight), "20.0 m");
  EXPECT_EQ(Text(page, Objects::kWidth), "10.0 m");
  EXPECT_EQ(Text(page, Objects::kTo), "0.10 km");

  struct Case {
    int radio;
    bool single;
    std::vector<std::pair<int, const char*>> typed;
  };
  const Case cases[] = {
      {Objects::kBuilding,
       true,
       {{Objects::kDistance, "0.3"}, {Objects::kWidth, "25"}, {Objects::kHeight, "30"}}},
      {Objects::kBuildUpArea,
       false,
       {{Objects::kFrom, "0.5"}, {Objects::kTo, "0.8"}, {Objects::kHeight, "12"}}},
      {Objects::kForest, false, {{Objects::kFrom, "1.1"}, {Objects::kTo, "1.5"}, {Objects::kHeight, "18"}}},
      {Objects::kTree, true, {{Objects::kDistance, "1.7"}, {Objects::kWidth, "8"}, {Objects::kHeight, "15"}}},
  };
  for (const Case& c : cases) {
    Click(page, c.radio);
    for (int number : {Objects::kDistance, Objects::kWidth})
      EXPECT_EQ(Control(page, number)->isEnabled(), c.single) << c.radio << " " << number;
    EXPECT_EQ(Control(page, Objects::kDistance)->isVisible(), c.single) << c.radio;
    for (int number : {Objects::kFrom, Objects::kTo}) {
      EXPECT_EQ(Control(page, number)->isEnabled(), !c.single) << c.radio << " " << number;
      EXPECT_EQ(Control(page, number)->isVisible(), !c.single) << c.radio << " " << number;
    }
    for (const auto& [number, text] : c.typed) Type(page, number, text);
    Click(page, Objects::kAdd);
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
  EXPECT_EQ(
      Rows(page, Objects::kList),
      (QStringList{"Building | 0.30 km | 0.025 km | 30.0 m", "Build-up areas | 0.50 km | 0.300 km | 12.0 m",
                   "Forest | 1.10 km | 0.400 km | 18.0 m", "Tree | 1.70 km | 0.008 km | 15.0 m"}));
  struct Stored {
    double distance, width, height;
    bool single;
    int type;
  };
  const Stored stored[] = {{0.3, 0.025, 30, true, 8},
                           {0.5, 0.3, 12, false, 8},
                           {1.1, 0.4, 18, false, 2},
                           {1.7, 0.008, 15, true, 2}};
  ASSERT_EQ(Profile().objects.size(), 4u);
  for (unsigned i = 0; i < 4; ++i) {
    const FSampleObject& object = *Profile().GetSampleObject(i);
    EXPECT_DOUBLE_EQ(object.distance, stored[i].distance) << i;
    EXPECT_DOUBLE_EQ(object.width, stored[i].width) << i;
    EXPECT_EQ(object.objectHeight, stored[i].height) << i;
    EXPECT_EQ(object.single, stored[i].single) << i;
    EXPECT_EQ(object.terrainType.type, stored[i].type) << i;
    EXPECT_EQ(object.height, 0.0) << i;
  }

  // A selected object shows its kind and values; Change replaces it, Delete takes the selection.
  Select(page, Objects::kList, {1});
  EXPECT_TRUE(Checked(page, Objects::kBuildUpArea));
  EXPECT_EQ(Text(page, Objects::kFrom), "0.50 km");
  EXPECT_EQ(Text(page, Objects::kTo), "0.80 km");
  EXPECT_EQ(Text(page, Objects::kWidth), "300.0 m");
  EXPECT_TRUE(Control(page, Objects::kFrom)->isVisible());
  Type(page, Objects::kTo, "0.9");
  Click(page, Objects::kChange);
  EXPECT_EQ(Rows(page, Objects::kList)[1], "Build-up areas | 0.50 km | 0.400 km | 12.0 m");
  Select(page, Objects::kList, {0, 3});
  Click(page, Objects::kDelete);
  EXPECT_EQ(Rows(page, Objects::kList), (QStringList{"Build-up areas | 0.50 km | 0.400 km | 12.0 m",
                                                     "Forest | 1.10 km | 0.400 km | 18.0 m"}));
  EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
}

TEST_F(ProfileSheets, AnObjectOffTheLegOrOverAnotherIsRefusedAndNothingIsAdded) {
  path->geo.distance = 2.005;
  Profile().Add(std::make_unique<FSampleObject>(1.0, 0.2, 15.0, false, FTerrainType(2)));
  DlgProfilePropertySheet sheet(nullptr, project.get(), path, 0);
  Open(sheet, 1);
  MwPropertyPage* page = sheet.Pages()[1];
  struct Case {
    int radio;
    std::vector<std::pair<int, const char*>> typed;
    QString message;
    int focus;  // the edit that has the focus afterwards
  };
  const Case cases[] = {
      {Objects::kBuilding,
       {{Objects::kHeight, "0"}},
       "Height is less than or equal to 0 m",
       Objects::kHeight},
      {Objects::kBuilding,
       {{Objects::kHeight, "20"}, {Objects::kWidth, "2006"}},
       "Width is greater than distance of path",
       Objects::kWidth},
      {Objects::kBuilding,
       {{Objects::kWidth, "-5"}, {Objects::kDistance, "0.5"}},
       "Width is less than 0 m",
       Objects::kWidth},
      {Objects::kBuilding,
       {{Objects::kWidth, "10"}, {Objects::kDistance, "0"}},
       "Distance is less thar 0 km",
       Objects::kDistance},
      {Objects::kBuilding,
       {{Objects::kDistance, "2"}},
       "Distance and width is greater than path distance",
       Objects::kDistance},
      {Objects::kTree,
       {{Objects::kDistance, "1.19"}},
       "The object overlaps an object in the list",
       Objects::kDistance},
      {Objects::kForest, {{Objects::kFrom, "0"}, {Objects::kTo, "0.5"}}, "Invalid interval", Objects::kFrom},
      {Objects::kForest,
       {{Objects::kFrom, "0.6"}, {Objects::kTo, "0.5"}},
       "Invalid interval",
       Objects::kFrom},
      {Objects::kBuildUpArea,
       {{Objects::kFrom, "1.5"}, {Objects::kTo, "2.01"}},
       "Invalid interval",
       Objects::kFrom},
      {Objects::kBuildUpArea,
       {{Objects::kFrom, "0.5"}, {Objects::kTo, "1.0"}},
       "The object overlaps an object in the list",
       Objects::kFrom},
  };
  for (const Case& c : cases) {
    messages.clear();
    Click(page, c.radio);
    for (const auto& [number, text] : c.typed) Type(page, number, text);
    Click(page, Objects::kAdd);
    EXPECT_EQ(messages, QStringList{"Notice: " + c.message});
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::number(c.focus)) << c.message.toStdString();
    EXPECT_EQ(Profile().objects.size(), 1u) << c.message.toStdString();
  }
  // Change keeps the object when the edited values are refused, and may overlap the object itself.
  Select(page, Objects::kList, {0});
  Type(page, Objects::kTo, "2.1");
  messages.clear();
  Click(page, Objects::kChange);
  EXPECT_EQ(messages, QStringList{"Notice: Invalid interval"});
  EXPECT_EQ(Rows(page, Objects::kList), QStringList{"Forest | 1.00 km | 0.200 km | 15.0 m"});
  Type(page, Objects::kTo, "1.3");
  Click(page, Objects::kChange);
  EXPECT_EQ(Rows(page, Objects::kList), QStringList{"Forest | 1.00 km | 0.300 km | 15.0 m"});
  messages.clear();
  Select(page, Objects::kList, {});
  Click(page, Objects::kChange);
  EXPECT_EQ(messages, QStringList{"Notice: No object in the list is selected"});
}

// --- optimal antenna height -------------------------------------------------------------------------------

class AntennaHeights : public ProfileSheets {
 protected:
  void SetUp() override {
    ProfileSheets::SetUp();
    sheet = std::make_unique<DlgOptimumAntennaHeightPropertySheet>(nullptr, project.get(), path, 0);
    Open(*sheet);
    page = sheet->Pages()[0];
  }
  void TearDown() override {
    sheet.reset();
    ProfileSheets::TearDown();
  }
  std::unique_ptr<DlgOptimumAntennaHeightPropertySheet> sheet;
  MwPropertyPage* page = nullptr;
};

TEST_F(AntennaHeights, TheCheckedSitesHeightClearsTheHighestPointByBothCriteria) {
  EXPECT_EQ(sheet->windowTitle(), "Optimal Antenna Height");
  EXPECT_EQ(Control<QAbstractButton>(page, Heights::kStartSite)->text(), "Oslo");
  EXPECT_EQ(Control<QLabel>(page, 6137)->text(), "Spacing &at Drammen   ");
  // A hill of 110 m at 1 km; the ends at the sites' 100 m and 50 m; cut into 0.5 km pieces:
  // 0: 100, 0.5: 105, 1.0: 110, 1.5: 80, 2.0: 50 m.
  Profile().Add(std::make_unique<FSample>(1.0, 110.0));
  Click(page, Heights::kStartSite);
  EXPECT_FALSE(Control(page, Heights::kStartHeight)->isEnabled());
  Click(page, Heights::kCalculate);
  // By hand, antenna at Oslo (X) over Drammen (Y: 50 m ground, 20 m antenna), D = 2 km, 7.5 GHz,
  // for the point at 1.0 km from Oslo, d1 = 1.0 km from Drammen, d2 = 1.0 km:
  //   Fresnel zone F1 = 17.3 * sqrt(d1 * d2 / (D * f)) = 17.3 * sqrt(1 / 15) = 4.46684 m
  //   k = 1.33, 100 %: bulge = d1 * d2 / (2 * 6370 * 1.33) * 1000 = 0.05902 m
  //     the line must pass 110 + 0.05902 + 4.46684 = 114.52586 m at d1, so at Oslo
  //     (114.52586 * 2 - 1.0 * (50 + 20)) / 1.0 - 100 = 59.05172 m
  //   k = 0.6, 60 %: bulge 0.13082 m, 2.68010 m: (112.81092 * 2 - 70) - 100 = 55.62185 m
  // The points at 0.5 km (21.88 m) and 1.5 km (25.65 m) from Oslo ask for less.
  EXPECT_NEAR(path->antennaA.height, 59.05172, 5e-5);
  EXPECT_EQ(Text(page, Heights::kStartHeight), "59.1 m");
  EXPECT_EQ(path->antennaB.height, 20.0);
  EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
}

TEST_F(AntennaHeights, TerrainFarBelowTheBeamGivesFiveMetres) {
  Profile().Add(std::make_unique<FSample>(1.0, 0.0));
  Click(page, Heights::kEndSite);
  Click(page, Heights::kCalculate);
  EXPECT_EQ(path->antennaB.height, Heights::kLowest);
  EXPECT_EQ(Text(page, Heights::kEndHeight), "5.0 m");
  EXPECT_EQ(path->antennaA.height, 10.0);
}

TEST_F(AntennaHeights, TheSiteBoxesExcludeEachOtherAndItuSetsTheSecondK) {
  Click(page, Heights::kCalculate);
  EXPECT_EQ(messages,
            QStringList{"Notice: One of the sites must be checked in order to perform a calculation"});
  Click(page, Heights::kStartSite);
  Click(page, Heights::kEndSite);
  EXPECT_FALSE(Checked(page, Heights::kStartSite));
  EXPECT_TRUE(Control(page, Heights::kStartHeight)->isEnabled());
  EXPECT_FALSE(Control(page, Heights::kEndHeight)->isEnabled());
  Click(page, Heights::kEndSite);
  EXPECT_TRUE(Control(page, Heights::kEndHeight)->isEnabled());

  Type(page, Heights::kClearance1, "90");
  Click(page, Heights::kItu);
  EXPECT_FALSE(Control(page, Heights::kKFactor2)->isEnabled());
  EXPECT_EQ(Text(page, Heights::kKFactor2), "0.580 ");
  EXPECT_EQ(path->geo.grazingAngle.profileAnalysis.kFactor2, 0.58) << "a path up to 20 km";
  EXPECT_EQ(path->geo.grazingAngle.profileAnalysis.clearance1, 90.0) << "read before";
  Click(page, Heights::kItu);
  EXPECT_TRUE(Control(page, Heights::kKFactor2)->isEnabled());
  EXPECT_FALSE(Control(page, Heights::kSpacingA)->isEnabled()) << "no space diversity";
  path->system.configSpaceDiversity = 1;
  DlgOptimumAntennaHeightPropertySheet spaced(nullptr, project.get(), path, 0);
  Open(spaced);
  for (int number : {Heights::kSpacingA, Heights::kSpacingB})
    EXPECT_TRUE(Control(spaced.Pages()[0], number)->isEnabled()) << number;
}

TEST_F(AntennaHeights, ACriterionTheFormulaCannotUseLeavesTheHeight) {
  Profile().Add(std::make_unique<FSample>(1.0, 110.0));
  Click(page, Heights::kEndSite);
  Type(page, Heights::kKFactor1, "0");
  Click(page, Heights::kCalculate);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("Notice: ")) << messages[0].toStdString();
  EXPECT_EQ(path->antennaB.height, 20.0);

  messages.clear();
  Type(page, Heights::kKFactor1, "1.33");
  path->system.frequency.bandFrequency = 0.0;
  Click(page, Heights::kCalculate);
  EXPECT_EQ(messages, QStringList{"Notice: No frequency given for path"});
  EXPECT_EQ(path->antennaB.height, 20.0);
}

}  // namespace
