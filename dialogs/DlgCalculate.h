#pragma once
// The calculation status dialog: a thin view over the engine (calc/MwCalculation.h). Once it is
// on the screen it runs the calculation of the whole project, one path or one link, shows the
// step that runs, the path or link and the counters, and finally the status of the run; only
// then can it be closed with OK.
#include <QDialog>
#include <memory>

#include "calc/MwCalculation.h"

class QLabel;
class QPushButton;

class DlgCalculate : public QDialog, public MwCalculationObserver {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 4200;
  // Controls, by the numbers the dialog's texts are known by.
  static constexpr int kObjectName = 4300;
  static constexpr int kLinkNumber = 4301;
  static constexpr int kErrors = 4302;
  static constexpr int kStatus = 4303;
  static constexpr int kWarnings = 4304;
  static constexpr int kPathNumber = 4305;
  static constexpr int kOk = 1;
  static constexpr int kStartDelay = 50;  // ms after the dialog appeared

  // At most one of path and link; with neither the whole project. Empties the message list.
  // Throws XMsg "Received a NULL pointer" without a message list or a project.
  DlgCalculate(QWidget* parent, MessageList* errorList, MwProject* project, MwPath* path = nullptr,
               MwLink* link = nullptr);
  ~DlgCalculate() override;

  // The run; the dialog starts it by itself kStartDelay ms after it was shown.
  virtual void Calculate();
  // Errors or warnings were reported.
  bool Error() const { return engine->Error(); }
  bool Finished() const { return finished; }
  // The text of one of the controls above.
  QString ControlText(int id) const;

  void StatusText(const std::string& text) override;
  void ObjectName(const std::string& name) override;
  void PathNumber(const std::string& number) override;
  void LinkNumber(const std::string& number) override;
  void WarningCount(const std::string& count) override;
  void ErrorCount(const std::string& count) override;

 signals:
  // The run has ended and OK is enabled.
  void calculated();

 public slots:
  // Closing before the run has ended would leave the project half calculated.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* label(int id) const;
  // Shows the text at once: the run does not return to the event loop between its steps.
  void display(int id, const std::string& text);

  std::unique_ptr<MwCalculation> engine;
  QPushButton* ok;
  bool started = false;
  bool finished = false;
};
