#include "app/DlgAbout.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/MwVersion.h"

DlgAbout::DlgAbout(QWidget* parent) : QDialog(parent) {
  setWindowTitle("About Sendivo");
  setObjectName(QString::number(kTemplate));
  auto* texts = new QVBoxLayout;
  const std::pair<int, QString> lines[] = {
      {kDescription, MwVersion::kFileDescription},
      {kVersion, QString("Version %1").arg(MwVersion::kFileVersion)},
      {kLegalNotice, MwVersion::kLegalCopyright},
      {kSpecialBuild, MwVersion::kSpecialBuild},
  };
  for (const auto& [id, text] : lines) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::number(id));
    texts->addWidget(label);
  }
  auto* picture = new QLabel(this);
  picture->setPixmap(QIcon(":/icons/sendivo.svg").pixmap(64, 64));
  auto* top = new QHBoxLayout;
  top->addWidget(picture, 0, Qt::AlignTop);
  top->addLayout(texts, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
}
