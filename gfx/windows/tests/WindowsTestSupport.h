#pragma once
// Test support: one QApplication for the test program, a canvas that records the shapes' own
// primitives beside the common ones, and a window of a given number of pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "gfx/dc/MwRecordingCanvas.h"
#include "gfx/windows/MwGfxWindow.h"
#include "objects/MwProject.h"

namespace windows_test {

inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "sdgfx-windows-test";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

// Records like MwRecordingCanvas; an ellipse and a polygon as rectangles and polylines of their
// own lists; text 10 canvas units wide per character.
class ShapeRecorder : public MwShapeCanvas {
 public:
  void SetFont(const MwFont& font) override { common.SetFont(font); }
  void SetPen(const MwPen& pen) override {
    common.SetPen(pen);
    this->pen = pen;
  }
  void SetBrush(const MwBrush& brush) override {
    common.SetBrush(brush);
    this->brush = brush;
  }
  void Line(MwGfxPoint from, MwGfxPoint to) override { common.Line(from, to); }
  void Rectangle(const MwGfxRect& rect) override { common.Rectangle(rect); }
  void Polyline(const std::vector<MwGfxPoint>& points) override { common.Polyline(points); }
  void Text(MwGfxPoint at, const std::string& text, MwTextAlign align) override {
    common.Text(at, text, align);
  }
  void Ellipse(const MwGfxRect& box) override { ellipses.push_back({box, brush, pen}); }
  void Polygon(const std::vector<MwGfxPoint>& points) override { polygons.push_back(points); }
  double TextWidth(const std::string& text) override { return 10.0 * double(text.size()); }

  struct Filled {
    MwGfxRect box;
    MwBrush brush;
    MwPen pen;
  };
  MwRecordingCanvas common;
  std::vector<Filled> ellipses;
  std::vector<std::vector<MwGfxPoint>> polygons;
  MwPen pen;
  MwBrush brush;
};

// A window of `pages` pages that writes its page number on the sheet, or throws when told.
class PagedWindow : public MwGfxWindow {
 public:
  explicit PagedWindow(MwProject* project, int pages = 3) : MwGfxWindow(project), pages(pages) {}
  int GetMaxPage() const override { return pages; }

  int pages;
  bool fail = false;
  int painted = 0;
  bool paintedOnPrinter = false;

 protected:
  void Paint(MwWindowDC& dc) override {
    if (fail) throw std::runtime_error("page not consistent");
    ++painted;
    paintedOnPrinter = dc.IsPrinter();
    dc.PrintText(100, 100, "Page " + std::to_string(GetCurrentPage()), kAlignLeft);
  }
  std::string HintText() override { return "Page No " + std::to_string(GetCurrentPage()); }
};

}  // namespace windows_test
