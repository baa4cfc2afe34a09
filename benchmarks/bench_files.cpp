// Measures writing and reading back a label file of 1,000 mixed objects, through the program's
// own writer and reader. Prints the median of several runs.
#include "benchtimer.h"
#include "design/objectfiler.h"
#include "design/toolpanel.h"
#include "objects/common/objectkinds.h"
#include "objects/shapes/labelshapes.h"
#include "objects/shapes/lineshape.h"
#include "objects/text/textlabel.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Builds object i of a repeating cycle of three kinds chosen by i % 3 (text label, shape, line),
// with further remainders setting shadow depth, shape type, pen width and line style so the file
// holds varied properties. For example, i = 7 gives a shape (7 % 3 = 1) with shape type 7 % 6 = 1
// and pen width 1 + 7 % 5 = 3.
TZGraphicControl *MakeObject(int i)
{
    switch (i % 3) {
    case 0: {
        auto *label = new TZPLabel;
        label->SetCaption(QStringLiteral("Label %1").arg(i));
        label->SetDepthShadow(i % 4);
        return label;
    }
    case 1: {
        auto *shape = new TZLabelShapes;
        shape->SetShape(static_cast<TZLabelShapes::TShapeType>(i % 6));
        shape->Pen()->SetWidth(1 + i % 5);
        return shape;
    }
    default: {
        auto *line = new TZLineShape;
        line->SetLineStyle(static_cast<TZLineShape::TLineStyle>(i % 4));
        return line;
    }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Points the program folder at the temporary directory for the length of the run.
    OverrideProgramFolder(dir.path());
    RegisterLabelObjectClasses();

    QWidget owner;
    auto *panel = new TZTessalyPanel32(&owner);
    panel->resize(768, 576);
    for (int i = 0; i < 1000; ++i) {
        TZGraphicControl *object = MakeObject(i);
        object->Loaded();
        // The modulo positions scatter the objects over the 768 x 576 panel. For example, i = 20
        // is placed at x = 740 % 700 = 40 and y = 460, with size 60 + 0 by 20 + 0, that is 60 by
        // 20.
        panel->AddObject(object, QRect((i * 37) % 700, (i * 23) % 540, 60 + i % 40, 20 + i % 20));
    }
    const QString path = dir.filePath(QStringLiteral("big.qx"));
    const LabelLayout layout = DefaultLayout().ToRecord();

    // Each of the nine runs overwrites the same file, and the median reported is the fifth fastest
    // run.
    const double write = MedianMs(9, [&] { TZLabelObjectFiler().SaveToFile(*panel, path, layout); });
    QWidget readOwner;
    auto *readPanel = new TZTessalyPanel32(&readOwner);
    const double read = MedianMs(9, [&] {
        // Clearing at the start of each run means every read begins on an empty panel, so the
        // object count printed afterwards comes from the last read alone.
        readPanel->ClearAllObjects();
        LabelLayout readLayout;
        TZLabelObjectFiler().LoadFromFile(&readOwner, *readPanel, readLayout, path);
    });

    // QFileInfo::size() is a 64-bit value, hence %lld.
    std::printf("file: %lld bytes, %d objects read back\n", QFileInfo(path).size(), int(readPanel->Objects().size()));
    std::printf("write 1,000 objects: %.1f ms\n", write);
    std::printf("read 1,000 objects: %.1f ms\n", read);
    return 0;
}
