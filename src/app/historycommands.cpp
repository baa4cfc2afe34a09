// The main window's undo and redo: what a state of the design holds, and putting one back.
#include "app/designhistory.h"
#include "app/mainwindow.h"

#include "design/graphiccontrol.h"
#include "design/objectfiler.h"
#include "design/selection.h"
#include "format/streamvalues.h"

#include <QAction>
#include <QToolButton>

// Builds the state the history compares. Each object is written alone through ObjectListBytes and
// cut into pieces, so an unchanged object yields the same pieces as before. Its class name, object
// name and bounds go with it.
TDesignState TQXMainScreen::CaptureDesign() const
{
    TDesignState state;
    TZoomOneGuard fullSize(*LabelPanel); // objects store their bounds at zoom 1
    const QList<TZGraphicControl *> objects = LabelPanel->Objects();
    for (TZGraphicControl *object : objects)
        state.objects.append({QString::fromLatin1(object->metaObject()->className()), object->objectName(),
                              object->BoundsRect(), CutIntoPieces(TZLabelObjectFiler::ObjectListBytes({object}))});
    // The selection is kept as positions in Objects() order. An object missing from that list
    // gives -1, which RestoreDesign skips.
    for (TZGraphicControl *selected : LabelPanel->Handle()->Selection())
        state.selected.append(int(objects.indexOf(selected)));
    state.layout = Layout;
    state.source = MergeSource;
    return state;
}

// Busy is held for the rebuild so no new step is recorded, then put back as it was rather than
// cleared, so a restore inside a busy command stays busy.
void TQXMainScreen::RestoreDesign(const TDesignState &state)
{
    const bool wasBusy = Busy;
    Busy = true;
    {
        TZoomOneGuard fullSize(*LabelPanel);
        LabelPanel->ClearAllObjects();
        TZLabelObjectFiler filer;
        for (const TObjectForm &form : state.objects) {
            TStreamReader reader(form.Bytes());
            // Every object a form's bytes read into gets that form's stored name back.
            for (TZGraphicControl *object : filer.ReadObjectList(reader, this, *LabelPanel)) object->setObjectName(form.name);
        }
        LabelPanel->AttachAllObjects();
    }
    // Layout and data source are applied only when they differ, sparing a resize and art redraw on
    // most steps.
    if (!(state.layout == Layout)) {
        ApplyLayout(state.layout);
        ShowLayoutCaptionAndArt();
    }
    if (!(state.source == MergeSource)) SetMergeSource(state.source);
    const QList<TZGraphicControl *> objects = LabelPanel->Objects();
    // Selection follows AttachAllObjects, by index into the rebuilt list; an index outside it,
    // such as -1, is skipped.
    for (const int index : state.selected)
        if (index >= 0 && index < objects.size()) LabelPanel->Handle()->SelectObject(objects[index]);
    LabelPanel->update();
    Busy = wasBusy;
}

// Save and Cancel follow whether the state reached is the one last saved.
void TQXMainScreen::UndoClick()
{
    History->Undo();
    SetChangesMade(!History->AtSaved());
}

void TQXMainScreen::RedoClick()
{
    History->Redo();
    SetChangesMade(!History->AtSaved());
}

// The menu reads "&Undo Move" when the step has a name and "&Undo" otherwise; the button's tool
// tip is that text without the "&".
void TQXMainScreen::ShowHistory()
{
    const QString undo = History->UndoName(), redo = History->RedoName();
    mnuUndo->setEnabled(History->CanUndo());
    mnuUndo->setText(undo.isEmpty() ? QStringLiteral("&Undo") : QStringLiteral("&Undo %1").arg(undo));
    mnuRedo->setEnabled(History->CanRedo());
    mnuRedo->setText(redo.isEmpty() ? QStringLiteral("&Redo") : QStringLiteral("&Redo %1").arg(redo));
    UndoButton->setEnabled(History->CanUndo());
    UndoButton->setToolTip(mnuUndo->text().remove(u'&'));
    RedoButton->setEnabled(History->CanRedo());
    RedoButton->setToolTip(mnuRedo->text().remove(u'&'));
}
