// The graphic window base: paging, zoom with fit to window and actual size, scrolling, paper
// sizes, printing preparation, hint texts, the point transform, painting on other devices and
// a painting that fails; the QPainter canvas's units and upright text; the zoom dialog's reading.
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>

#include "WindowsTestSupport.h"
#include "gfx/windows/DlgZoom.h"
#include "gfx/windows/MwQtCanvas.h"

namespace {

using windows_test::PagedWindow;

class WindowBase : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(400, 300);
    window.show();
  }
  bool Scrolls() const {
    return window.horizontalScrollBar()->maximum() > 0 || window.verticalScrollBar()->maximum() > 0;
  }

  // Before the window: widgets need the application.
  struct Application {
    Application() { windows_test::EnsureApplication(); }
  } application;
  MwProject project;
  PagedWindow window{&project};
};

TEST_F(WindowBase, SetCurrentPageNoKeepsToThePagesThatExist) {
  const std::pair<int, int> cases[] = {{2, 2}, {3, 3}, {5, 3}, {0, 1}, {-2, 1}};
  for (const auto& [asked, page] : cases) {
    window.SetCurrentPageNo(asked);
    EXPECT_EQ(window.GetCurrentPage(), page) << asked;
  }
  window.pages = 0;
  window.SetCurrentPageNo(1);
  EXPECT_EQ(window.GetCurrentPage(), 0);
  EXPECT_FALSE(window.CeNextPage().enabled);
  EXPECT_FALSE(window.CePrevPage().enabled);
}

TEST_F(WindowBase, ActualSizeScrollsAndFitToWindowDoesNot) {
  window.CmFitToWindow();
  EXPECT_TRUE(window.IsFitToWindow());
  EXPECT_LT(window.GetZoom(), 1.0);
  EXPECT_FALSE(Scrolls());
  window.CmActualSize();
  EXPECT_FALSE(window.IsFitToWindow());
  EXPECT_EQ(window.GetZoom(), 1.0);
  EXPECT_TRUE(Scrolls()) << "a 200 x 280 mm sheet in a window of 400 x 300 pixels";
  EXPECT_TRUE(window.CeActualSize().checked);
  window.CmFitToWindow();
  EXPECT_FALSE(Scrolls());
  EXPECT_FALSE(window.CeActualSize().checked);
}

TEST_F(WindowBase, FitFollowsTheWindowsSize) {
  window.CmFitToWindow();
  const double small = window.GetZoom();
  window.resize(800, 600);
  QApplication::processEvents();
  EXPECT_NEAR(window.GetZoom() / small, 2.0, 0.05);
}

TEST_F(WindowBase, PrintingIsAtZoom1AndLeavesTheZoomAsItWas) {
  window.Scale(0.75);
  window.PreparePrinting();
  EXPECT_TRUE(window.IsPrinting());
  EXPECT_EQ(window.GetZoom(), 1.0);
  window.EndPrinting();
  EXPECT_FALSE(window.IsPrinting());
  EXPECT_EQ(window.GetZoom(), 0.75);
}

TEST(PaperSize, TheOrientationDecidesWhichSideIsTheWidth) {
  struct Case {
    double width, height;
    int orientation;
    int sheetWidth, sheetHeight;
  };
  const Case cases[] = {
      {210, 297, MwGfxWindow::kLandscape, 2970, 2100},
      {210, 297, MwGfxWindow::kPortrait, 2100, 2970},
      {297, 210, MwGfxWindow::kPortrait, 2100, 2970},
      {200, 280, MwGfxWindow::kPortrait, 2000, 2800},
  };
  for (const Case& c : cases) {
    int width = 0;
    int height = 0;
    MwGfxWindow::PaperSize(c.width, c.height, c.orientation, width, height);
    EXPECT_EQ(width, c.sheetWidth) << c.width << " x " << c.height << " in " << c.orientation;
    EXPECT_EQ(height, c.sheetHeight) << c.width << " x " << c.height << " in " << c.orientation;
  }
}

TEST_F(WindowBase, PointsOfTheWindowInPageUnits) {
  window.CmActualSize();
  const MwGfxPoint origin = window.TransformPoint(QPoint(0, 0));
  EXPECT_EQ(origin, (MwGfxPoint{0, 0}));
  const MwGfxPoint point{1000, -500};
  const MwGfxPoint back = window.TransformPoint(window.TransformLP2DP(point));
  EXPECT_NEAR(back.x, point.x, 3);
  EXPECT_NEAR(back.y, point.y, 3);
  window.verticalScrollBar()->setValue(100);
  EXPECT_LT(window.TransformPoint(QPoint(0, 0)).y, -200) << "scrolled down the sheet";
}

TEST_F(WindowBase, TheScreenShowsTheHintTextAndLosingTheFocusClearsIt) {
  QSignalSpy hints(&window, &MwGfxWindow::hintText);
  window.SetCurrentPageNo(2);
  window.grab();
  ASSERT_FALSE(hints.isEmpty());
  EXPECT_EQ(hints.last().at(0).toString(), "Page No 2");
  window.SetHintText({});
  EXPECT_EQ(hints.last().at(0).toString(), "");
}

TEST_F(WindowBase, PaintsOnAPrinterPageWithoutAHint) {
  QSignalSpy hints(&window, &MwGfxWindow::hintText);
  QImage page(300, 400, QImage::Format_RGB32);
  page.fill(Qt::white);
  window.PaintOn(page, true);
  EXPECT_EQ(window.painted, 1);
  EXPECT_TRUE(window.paintedOnPrinter);
  EXPECT_TRUE(hints.isEmpty());
}

TEST_F(WindowBase, APaintingThatThrowsIsReported) {
  QSignalSpy failures(&window, &MwGfxWindow::paintFailed);
  window.fail = true;
  window.grab();
  ASSERT_EQ(failures.size(), 1);
  EXPECT_EQ(failures.front().at(0).toString(), "page not consistent");
}

TEST_F(WindowBase, NotificationsCleanTheProjectAndClampThePage) {
  QSignalSpy changed(&window, &MwGfxWindow::documentChanged);
  window.SetCurrentPageNo(3);
  window.pages = 2;
  window.VnInvalid();
  EXPECT_EQ(window.GetCurrentPage(), 3);
  EXPECT_TRUE(changed.isEmpty());
  window.VnUpdate();
  EXPECT_EQ(window.GetCurrentPage(), 2);
  EXPECT_EQ(changed.size(), 1);
}

TEST(QtCanvas, PageUnitsAreTenthsOfAMillimetreWithYUp) {
  windows_test::EnsureApplication();
  // 254 dots per inch: one pixel per page unit.
  QImage image(400, 400, QImage::Format_RGB32);
  image.setDotsPerMeterX(10000);
  image.setDotsPerMeterY(10000);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    MwQtCanvas canvas(painter, MwQtCanvas::SheetTransform(image));
    MwGfxDC dc(canvas);
    dc.Brush(MwBrush{{0, 0, 0}});
    dc.Rectangle(MwGfxRect{100, -100, 200, -200});
    dc.NormalFont("Arial", 40);
    dc.PrintText(100, 300, "HHHH", kAlignLeft);
  }
  EXPECT_EQ(image.pixelColor(150, 150), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(250, 150), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(150, 50), QColor(Qt::white));
  // Text hangs below its reference point (300 units below the top edge).
  int inkAbove = 0;
  int inkBelow = 0;
  for (int y = 250; y < 360; ++y)
    for (int x = 100; x < 220; ++x)
      if (image.pixelColor(x, y).lightness() < 128) (y < 300 ? inkAbove : inkBelow)++;
  EXPECT_EQ(inkAbove, 0);
  EXPECT_GT(inkBelow, 0);
}

TEST(QtCanvas, ThePenWidthIsInPageUnitsAndNeverBelowAPixel) {
  windows_test::EnsureApplication();
  QImage image(100, 100, QImage::Format_RGB32);
  image.setDotsPerMeterX(10000);
  image.setDotsPerMeterY(10000);
  QPainter painter(&image);
  MwQtCanvas canvas(painter, MwQtCanvas::SheetTransform(image).scale(0.1, 0.1));
  canvas.SetPen(MwPen{{0, 0, 0}, 1});
  EXPECT_TRUE(painter.pen().isCosmetic());
  canvas.SetPen(MwPen{{0, 0, 0}, 30});
  EXPECT_FALSE(painter.pen().isCosmetic());
  EXPECT_EQ(painter.pen().widthF(), 30.0);
}

TEST(ZoomDialog, ReadsTheLeadingNumberInPerCent) {
  const std::pair<const char*, double> cases[] = {
      {"75 %", 0.75}, {"150", 1.5}, {" 50%", 0.5}, {"12.5 %", 0.125}, {"abc", 0.0}, {"", 0.0}, {"% 80", 0.0},
  };
  for (const auto& [text, zoom] : cases) EXPECT_DOUBLE_EQ(DlgZoom::ReadZoom(text), zoom) << text;
}

}  // namespace
