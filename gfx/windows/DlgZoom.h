#pragma once
// The zoom dialog of the graphic windows: one field with the zoom in per cent.
#include <QDialog>
#include <string>

class QLineEdit;

class DlgZoom : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 3200;
  static constexpr int kZoomEdit = 3014;

  // zoom: the window's zoom, shown as "%.0f %%" of zoom x 100.
  explicit DlgZoom(double zoom, QWidget* parent = nullptr);

  // The zoom typed: the leading number of the text x 0.01 (the "%" is ignored); 0 for a text
  // without a leading number.
  double Zoom() const;
  static double ReadZoom(const std::string& text);

 private:
  QLineEdit* edit;
};
