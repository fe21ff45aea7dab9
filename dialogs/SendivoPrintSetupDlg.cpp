#include "dialogs/SendivoPrintSetupDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/MwButtons.h"
#include "dialogs/DlgModule.h"

SendivoPrintSetupDlg::SendivoPrintSetupDlg(QWidget* parent, MwPrintSelection* selection)
    : MwDialog(parent, kTemplate, &DlgModule()) {
  setWindowTitle("Sendivo Print Setup");
  auto* columns = new QHBoxLayout(Body());

  // The radios have a parent of their own: one group.
  auto* modes = new QGroupBox("Print", Body());
  auto* modeColumn = new QVBoxLayout(modes);
  const std::pair<const char*, std::int32_t*> modeFields[] = {
      {"&Active page only", &selection->activePageOnly},
      {"&Entire project", &selection->entireProject},
      {"&Specify the printout", &selection->specifyPrintout}};
  int number = kActivePageOnly;
  for (const auto& [label, field] : modeFields) {
    auto* radio = new MwRadioButton(modes, number++, field, &DlgModule());
    radio->setText(label);
    modeColumn->addWidget(radio);
    connect(radio, &QAbstractButton::clicked, this, &SendivoPrintSetupDlg::enable);
    specify = radio;
  }
  modeColumn->addStretch(1);
  columns->addWidget(modes);

  auto* parts = new QGroupBox("Contents", Body());
  auto* partColumn = new QVBoxLayout(parts);
  const std::pair<const char*, std::int32_t*> partFields[] = {
      {"&Network layout", &selection->networkLayout},
      {"&Link layout", &selection->linkLayout},
      {"P&rofile", &selection->profile},
      {"&Path performance", &selection->pathPerformance},
      {"L&ink performance", &selection->linkPerformance},
      {"Pr&ofile analysis report", &selection->profileAnalysis},
      {"Re&flection analysis, tilted", &selection->reflectionTilted},
      {"Ref&lection analysis, not tilted", &selection->reflectionNotTilted},
      {"Effecti&veness of space diversity", &selection->spaceDiversity}};
  MwCheckBox** box = contents;
  for (const auto& [label, field] : partFields) {
    *box = new MwCheckBox(parts, number++, field, &DlgModule());
    (*box)->setText(label);
    partColumn->addWidget(*box++);
  }
  columns->addWidget(parts, 1);

  TransferData(MwTransfer::Set);
  enable();
}

void SendivoPrintSetupDlg::enable() {
  for (MwCheckBox* box : contents) box->setEnabled(specify->isChecked());
}
