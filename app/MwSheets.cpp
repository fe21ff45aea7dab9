#include "app/MwSheets.h"

#include <QDir>
#include <QFileInfo>

#include "app/MwCommands.h"
#include "app/MwDocument.h"
#include "app/MwFrame.h"
#include "app/MwLinkLayout.h"
#include "app/MwMessageTarget.h"
#include "app/MwNetwork.h"
#include "app/MwPrompts.h"
#include "app/mwApp.h"
#include "dialogs/DlgAllSiteDataPropertySheet.h"
#include "dialogs/DlgAntennaPropertySheet.h"
#include "dialogs/DlgEquipmentDataBase.h"
#include "dialogs/DlgLinkDataPropertySheet.h"
#include "dialogs/DlgPathPropertySheet.h"
#include "dialogs/DlgPreferencesPropertySheet.h"
#include "dialogs/DlgProjectPropertySheet.h"
#include "dialogs/DlgSitePropertySheet.h"
#include "dialogs/DlgSystemPropertySheet.h"
#include "objects/MwProjectFile.h"
#include "platform/XMsg.h"

namespace {

constexpr int kUpdate = 100;

// After OK the document changed; Cancel sends code 9, which no view handles.
bool finish(mwApp& app, bool ok) {
  if (!ok) return false;
  app.Document()->SetDirty(true);
  app.Document()->NotifyViews(kUpdate);
  emit app.commandsChanged();
  return true;
}

// Reflection analysis results that no longer fit the path's geometry.
void dropReflections(MwPath* path) {
  path->reflectionAnalysis.Flush();
  if (auto* repeater = dynamic_cast<MwRepeaterPath*>(path)) repeater->reflectionAnalysisB.Flush();
}

void projectSheet(mwApp& app) {
  auto* network = dynamic_cast<MwNetwork*>(app.FindView(MwView::kNetwork));
  DlgProjectPropertySheet sheet(&app.Frame(), &app.Document()->Project(), network && network->IsOptimize());
  finish(app, app.Prompts().Run(sheet) == QDialog::Accepted);
}

// Add, Delete and Change have changed the project even when the sheet is cancelled.
void allSitesSheet(mwApp& app) {
  DlgAllSiteDataPropertySheet sheet(&app.Frame(), &app.Document()->Project());
  const bool ok = app.Prompts().Run(sheet) == QDialog::Accepted;
  finish(app, ok || sheet.Changed());
}

void writeEquipment(mwApp& app) {
  const QString file = app.EquipmentFilePath();
  try {
    // The user's data folder does not exist before the first data base is written.
    QDir().mkpath(QFileInfo(file).absolutePath());
    SaveEquipment(app.Equipment(), file.toStdString());
  } catch (const XMsg& error) {
    app.Prompts().Message(nullptr,
                          "Error writing equipment data file\n\n" + QString::fromStdString(error.why()) +
                              "\n\nThe file is as it was before.",
                          "Sendivo Message", QMessageBox::Warning);
  }
}

// A data base sheet on a working copy of the list, which replaces the list after OK.
template <class Sheet, class... Scratch>
void runDataBaseSheet(mwApp& app, Scratch*... scratch) {
  MwEquipmentList copy = app.Equipment();
  Sheet sheet(&app.Frame(), scratch..., &copy);
  if (app.Prompts().Run(sheet) != QDialog::Accepted) return;
  app.Equipment().Clear();
  app.Equipment() = copy;
  writeEquipment(app);
}

}  // namespace

namespace MwSheets {

bool PathSheet(mwApp& app, MwMessageSheet kind, MwPath* path, QWidget* parent) {
  MwDocument* document = app.Document();
  if (!document || !path) return false;
  MwProject& project = document->Project();
  int result = QDialog::Rejected;
  switch (kind) {
    case MwMessageSheet::Path: {
      DlgPathPropertySheet sheet(parent, &project.projectData, path);
      result = app.Prompts().Run(sheet);
      break;
    }
    case MwMessageSheet::System: {
      DlgSystemPropertySheet sheet(parent, path, &project.projectData, &app.Equipment());
      result = app.Prompts().Run(sheet);
      break;
    }
    case MwMessageSheet::Antenna: {
      DlgAntennaPropertySheet sheet(parent, path, &app.Equipment());
      result = app.Prompts().Run(sheet);
      break;
    }
    case MwMessageSheet::SiteA:
      return SiteSheet(app, project.GetSite(path->siteAName), parent);
    case MwMessageSheet::SiteB:
      return SiteSheet(app, project.GetSite(path->siteBName), parent);
    default:
      return false;
  }
  if (result == QDialog::Accepted && kind != MwMessageSheet::System) dropReflections(path);
  return finish(app, result == QDialog::Accepted);
}

bool SiteSheet(mwApp& app, MwSite* site, QWidget* parent) {
  MwDocument* document = app.Document();
  if (!document || !site) return false;
  MwProject& project = document->Project();
  DlgSitePropertySheet sheet(parent, site, &project);
  if (app.Prompts().Run(sheet) != QDialog::Accepted) return false;
  for (unsigned i = 0; MwPath* path = project.GetPath(i); ++i)
    if (path->siteAName == site->name()) dropReflections(path);
  return finish(app, true);
}

bool Preferences(mwApp& app) {
  static constexpr int kLinkLineWidth = 1363;
  MwPrompts& prompts = app.Prompts();
  DlgPreferencesPropertySheet sheet(&app.Frame(), &app.Preferences(), {}, kLinkLineWidth,
                                    [&prompts](QWidget* parent, const QString& title, const QString& filter) {
                                      return prompts.OpenFileName(parent, title, filter);
                                    });
  if (prompts.Run(sheet) != QDialog::Accepted) return false;
  app.ReadEquipment();
  if (MwDocument* document = app.Document())
    document->Project().useFirstPathAsTemplate = app.Preferences().useDefaultPath != 0;
  app.WritePreferences();
  if (MwDocument* document = app.Document()) document->NotifyViews(kUpdate);
  emit app.commandsChanged();
  return true;
}

bool LinkDataSheet(mwApp& app, MwLink* link, QWidget* parent) {
  if (!app.Document() || !link) return false;
  DlgLinkDataPropertySheet sheet(parent, link);
  return finish(app, app.Prompts().Run(sheet) == QDialog::Accepted);
}

void Command(mwApp& app, int id) {
  MwDocument* document = app.Document();
  auto* path = document ? dynamic_cast<MwPath*>(document->Project().selectedMwo) : nullptr;
  switch (id) {
    case cm::ProjectSheet:
      if (document) projectSheet(app);
      break;
    case cm::AllSitesSheet:
      if (document) allSitesSheet(app);
      break;
    case cm::SiteSheet:
      if (document) SiteSheet(app, dynamic_cast<MwSite*>(document->Project().selectedMwo), &app.Frame());
      break;
    case cm::Preferences:
      Preferences(app);
      break;
    case cm::PathSheet:
      PathSheet(app, MwMessageSheet::Path, path, &app.Frame());
      break;
    case cm::SystemSheet:
      PathSheet(app, MwMessageSheet::System, path, &app.Frame());
      break;
    case cm::AntennaSheet:
      PathSheet(app, MwMessageSheet::Antenna, path, &app.Frame());
      break;
    case cm::LinkData:
      if (auto* layout = dynamic_cast<MwLinkLayout*>(app.ActiveView()))
        LinkDataSheet(app, layout->Link(), &app.Frame());
      break;
    case cm::AntennaFeederBase: {
      MwAntenna antenna;
      MwFeeder feeder;
      runDataBaseSheet<DlgAntennaFeederEqmPropertySheet>(app, &antenna, &feeder);
      break;
    }
    case cm::SystemBase: {
      MwNormalPath path;
      runDataBaseSheet<DlgSystemEquipmentPropertySheet>(app, static_cast<MwPath*>(&path));
      break;
    }
    default:
      break;
  }
}

}  // namespace MwSheets
