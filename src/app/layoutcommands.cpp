// The main window's layout commands: new designs and layout changes, from the template
// catalogue or from a layout the user types in.
#include "app/mainwindow.h"

#include "app/designhistory.h"
#include "layouts/templatechooser.h"
#include "layouts/userlayoutdialog.h"
#include "platform/dialogrunner.h"

#include <QRadioButton>
#include <QToolButton>

// Stores the layout and sizes the panel to its label size and shape; callers redraw the art
// themselves.
void TQXMainScreen::ApplyLayout(const TLayoutFields &layout)
{
    Layout = layout;
    SetLabelSizeFromInches(Layout.LabelShape, Layout.LabelHeight, Layout.LabelWidth);
}

// The dialog opens on the current template, printer type, category and paper size. A cancel leaves
// Layout untouched and returns false.
bool TQXMainScreen::GetLayoutFromTemplate(bool isNew)
{
    TSelectTemplate dialog(this);
    dialog.CurrentTemplateName = Layout.TemplateName;
    dialog.CurrentPrinterType = Layout.PrinterType;
    dialog.CurrentCategory = Layout.Category;
    dialog.CurrentPaperSize = Layout.PaperSize;
    dialog.IsNew = isNew;
    if (ExecDialog(dialog) != QDialog::Accepted) return false;
    ApplyLayout(TLayoutFields::FromRecord(dialog.Result));
    // The art button is enabled and pressed only when the new layout names art.
    ShowArt->setEnabled(!Layout.ArtName.isEmpty());
    ShowArt->setChecked(ShowArt->isEnabled());
    DoDrawArt();
    // NewDesign sets its own change state afterwards, so only a layout change marks the design
    // changed here.
    if (!isNew) SetChangesMade(true);
    return true;
}

bool TQXMainScreen::GetUserDefinedLayout()
{
    // Preferences are reloaded first, so the unit choice the dialog shows is the one on file.
    LoadPreferences();
    TUserEditLabelLayout dialog(this);
    dialog.MMButton->setChecked(Preferences.UseMM);
    dialog.LabelHeight = Layout.LabelHeight;
    dialog.LabelWidth = Layout.LabelWidth;
    dialog.NumberAcross = Layout.NumberAcross;
    dialog.NumberDown = Layout.NumberDown;
    dialog.TopMargin = Layout.TopMargin;
    dialog.LeftMargin = Layout.LeftMargin;
    dialog.HorizontalPitch = Layout.HorizontalPitch;
    dialog.VerticalPitch = Layout.VerticalPitch;
    dialog.PageWidth = Layout.PageWidth;
    dialog.PageHeight = Layout.PageHeight;
    // The paper size is cut to the width the layout record holds.
    dialog.PaperSize = Layout.PaperSize.left(LabelLayout::PaperSizeWidth);
    dialog.LabelShape = Layout.LabelShape;
    const bool ok = ExecDialog(dialog) == QDialog::Accepted;
    if (ok) {
        TLayoutFields layout = Layout;
        layout.LabelHeight = dialog.LabelHeight;
        layout.LabelWidth = dialog.LabelWidth;
        layout.NumberAcross = dialog.NumberAcross;
        layout.NumberDown = dialog.NumberDown;
        layout.TopMargin = dialog.TopMargin;
        layout.LeftMargin = dialog.LeftMargin;
        layout.HorizontalPitch = dialog.HorizontalPitch;
        layout.VerticalPitch = dialog.VerticalPitch;
        layout.PageWidth = dialog.PageWidth;
        layout.PageHeight = dialog.PageHeight;
        layout.PaperSize = dialog.PaperSize;
        layout.LabelShape = dialog.LabelShape;
        // A typed layout drops everything tied to a template: the name becomes the user-defined
        // one, printer type, category and art are cleared, and both gutters become 0.
        layout.TemplateName = kUserDefinedTemplateName;
        layout.PrinterType.clear();
        layout.Category.clear();
        layout.ArtName.clear();
        layout.HorizontalGutter = layout.VerticalGutter = 0;
        ApplyLayout(layout);
        ShowArt->setChecked(false);
        ShowArt->setEnabled(false);
        DoDrawArt();
        SetChangesMade(true);
    }
    // The unit choice is kept even when the dialog is cancelled.
    Preferences.UseMM = dialog.MMButton->isChecked();
    // SavePreferences writes what the window holds; the unit choice is part of it.
    SavePreferences();
    return ok;
}

void TQXMainScreen::NewDesign(bool fromTemplate)
{
    // A new design would drop the current one: ask first, as Open does.
    if (!CheckSaveNeeded()) return;
    // A template chosen for a blank page loses nothing when dropped: no question on leaving.
    const bool blank = !ChangesMade && LabelPanel->Objects().isEmpty();
    // Whether art was showing is taken before the dialog, so it can be shown again when the new
    // layout has art too.
    const bool artWasDown = ShowArt->isChecked();
    if (!(fromTemplate ? GetLayoutFromTemplate(true) : GetUserDefinedLayout())) return;
    CurrentFileName.clear();
    SetMergeSource({});
    LabelPanel->ClearAllObjects();
    SetArtButton();
    if (artWasDown && ShowArt->isEnabled()) {
        ShowArt->setChecked(true);
        DoDrawArt();
    }
    SetTemplateCaption();
    // Example: a template chosen on a blank, unchanged page leaves ChangesMade false, and the
    // history starts as saved. A typed layout, or a template replacing a design with objects,
    // starts changed and not saved.
    SetChangesMade(!(fromTemplate && blank));
    SetButtons();
    History->Reset(!ChangesMade);
}

// Keeps the objects and calls PullObjectsInside on them. The layout dialogs have already marked
// the change, so the step reaches the history through SetChangesMade.
void TQXMainScreen::ChangeLayout(bool fromTemplate)
{
    const bool artWasDown = ShowArt->isChecked();
    if (!(fromTemplate ? GetLayoutFromTemplate(false) : GetUserDefinedLayout())) return;
    LabelPanel->PullObjectsInside();
    SetArtButton();
    if (artWasDown && ShowArt->isEnabled()) {
        ShowArt->setChecked(true);
        DoDrawArt();
    }
    SetTemplateCaption();
    SetButtons();
}

void TQXMainScreen::mnuNewFromTemplateClick()
{
    NewDesign(true);
}

void TQXMainScreen::mnuNewUserDefinedLayoutClick()
{
    NewDesign(false);
}

void TQXMainScreen::mnuChangeFromTemplateClick()
{
    ChangeLayout(true);
}

void TQXMainScreen::mnuChangeUserDefinedLayoutClick()
{
    ChangeLayout(false);
}
