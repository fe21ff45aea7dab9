#pragma once
// The About box: the program's description, version, legal notice and special build.
#include <QDialog>

class DlgAbout : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 22000;
  static constexpr int kVersion = 22001;
  static constexpr int kLegalNotice = 22002;
  static constexpr int kSpecialBuild = 22003;
  static constexpr int kDescription = 22005;

  explicit DlgAbout(QWidget* parent = nullptr);
};
