// Handlers that throw an exception of their own kind rather than ours: where the plot drops or shows its own errors,
// it does the same with theirs, and a destructor lets none out.
#include <stdexcept>

#include "PlotFixture.h"
#include "widgets/plot/editor/PlotEditor.h"

namespace {

struct PlotHandlerException : PlotFixture {
  template <class Event>
  void ThrowOn(Event event) {
    QObject::connect(&plot, event, &listener, [] { throw std::runtime_error("Foreign"); });
  }
};

TEST_F(PlotHandlerException, APaintShowsItAndAPaintIntoAnotherSurfaceDropsIt) {
  ThrowOn(&TPlotEvents::OnAfterPaint);
  EXPECT_GT(CountPixels(Render(plot), clBlack), 500 * 300 / 2) << "the picture of a failed paint";
  QImage surface(500, 300, QImage::Format_RGB32);
  QPainter painter(&surface);
  EXPECT_EQ(ErrorOf([&] { plot.iPaintToDC(0, 0, painter, false); }), "(no exception)");
}

TEST_F(PlotHandlerException, TheEditorCloses) {
  ThrowOn(&TPlotEvents::OnAfterCloseEditor);
  plot.SetEditorFormStyle(ipfsStayOnTop);
  plot.Master().EditProperties();
  const QPointer<TPlotEditorForm> editor = plot.EditorForm();
  ASSERT_TRUE(editor);
  editor->Close();
  EXPECT_TRUE(WaitFor([&] { return !editor; }));
}

}  // namespace
