// Measures the design panel with 1,000 mixed objects: a full repaint at 100 % and 150 % zoom,
// and a rubber-band selection of every object. Prints the median of several runs.
#include "benchtimer.h"
#include "design/toolpanel.h"
#include "objects/shapes/labelshapes.h"
#include "objects/shapes/lineshape.h"
#include "objects/text/textlabel.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Builds object i of a repeating cycle of four kinds chosen by i % 4; the fourth kind is a text
// label turned by 90 degrees. For example, i = 3 gives "Turned 3" at 90 degrees, and i = 5 gives a
// shape of type 5 % 6 = 5.
TZGraphicControl *MakeObject(int i)
{
    switch (i % 4) {
    case 0: {
        auto *label = new TZPLabel;
        label->SetCaption(QStringLiteral("Label %1").arg(i));
        label->SetDepthShadow(i % 3);
        return label;
    }
    case 1: {
        auto *shape = new TZLabelShapes;
        shape->SetShape(static_cast<TZLabelShapes::TShapeType>(i % 6));
        return shape;
    }
    case 2: {
        auto *line = new TZLineShape;
        line->SetLineStyle(static_cast<TZLineShape::TLineStyle>(i % 4));
        return line;
    }
    default: {
        auto *label = new TZPLabel;
        label->SetCaption(QStringLiteral("Turned %1").arg(i));
        label->SetAngle(90);
        return label;
    }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    OverrideProgramFolder(dir.path());

    QWidget host;
    host.resize(1200, 900);
    auto *panel = new TZTessalyPanel32(&host);
    panel->setGeometry(0, 0, 768, 576); // an 8 x 6 inch label
    panel->SetShowGrid(true);
    panel->SetDrawOutline(true);
    for (int i = 0; i < 1000; ++i) {
        TZGraphicControl *object = MakeObject(i);
        object->Loaded();
        // The same scattering as the file benchmark: for example, i = 20 is placed at (40, 460)
        // with size 60 by 20. Some objects reach past x = 767 (up to 699 + 99).
        panel->AddObject(object, QRect((i * 37) % 700, (i * 23) % 540, 60 + i % 40, 20 + i % 20));
    }
    // The host is shown and pending events are processed, so the panel is visible and laid out
    // before the first timed repaint; repaint() on a visible widget paints at once.
    host.show();
    QCoreApplication::processEvents();

    const double paint100 = MedianMs(15, [&] { panel->repaint(); });
    panel->SetZoom(1.5f);
    const double paint150 = MedianMs(15, [&] { panel->repaint(); });
    // Zoom is set back to 100 % so that the rubber-band points below are in unzoomed panel
    // coordinates.
    panel->SetZoom(1.0f);

    // Each run clears the selection first, so every run selects from nothing. It then drags from
    // the panel's top-left pixel to its bottom-right pixel.
    const double band = MedianMs(15, [&] {
        panel->Handle()->ClearSelection();
        panel->PanelMouseDown(QPoint(0, 0), Qt::LeftButton);
        panel->PanelMouseMove(QPoint(767, 575));
        panel->PanelMouseUp(QPoint(767, 575), Qt::LeftButton, {});
    });
    // The count is the selection left by the last run.
    const int selected = panel->Handle()->SelectedCount();

    std::printf("objects: %d\n", int(panel->Objects().size()));
    std::printf("repaint at 100 %%: %.1f ms\n", paint100);
    std::printf("repaint at 150 %%: %.1f ms\n", paint150);
    std::printf("rubber band over all (%d selected): %.1f ms\n", selected, band);
    return 0;
}
