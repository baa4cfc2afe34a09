// The main window's commands on the document as a whole: saving, opening, deleting, cancelling
// changes, and the recent-files list.
#include "app/mainwindow.h"
#include "app/designhistory.h"
#include "app/recentfiles.h"
#include "design/objectfiler.h"
#include "format/streamvalues.h"
#include "layouts/templatefile.h"
#include "platform/commondialogs.h"
#include "platform/messages.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QFileInfo>
#include <QToolButton>

namespace {

const QString kLabelFileFilter = QStringLiteral("QX File (*.QX *.qx)");

bool HasLabelFileExtension(const QString &path)
{
    // suffix() is the text after the last dot, compared in upper case: "sheet.v2.Qx" passes, while
    // a bare "qx" with no dot has an empty suffix and fails.
    return QFileInfo(path).suffix().toUpper() == QStringLiteral("QX");
}

} // namespace

bool TQXMainScreen::CheckSaveNeeded()
{
    // Answers whether the caller may go on: yes when nothing changed or the user chose not to
    // save, otherwise only when the save succeeds.
    if (!ChangesMade || !AskYesNo(QStringLiteral("Save changes?"), QStringLiteral("Save"))) return true;
    // An untitled design is saved through Save As, which also records the name it gets.
    if (CurrentFileName.isEmpty()) {
        // A save dialog left without saving stops the caller, so the changes are not lost.
        if (!mnuSaveAsClick()) return false;
        SetChangesMade(false);
        return true;
    }
    // A failed write returns false, so the caller stops and the changes stay on screen.
    if (!SaveLabelFile(CurrentFileName)) return false;
    ChangesMade = false;
    return true;
}

// Writes the panel after dropping objects that lie outside the label. A stream error is shown and
// gives false. Only a successful write marks the history's current state as the saved one.
bool TQXMainScreen::SaveLabelFile(const QString &path)
{
    bool saved = false;
    {
        TZoomOneGuard fullSize(*LabelPanel);
        LabelPanel->RemoveOutsideObjects();
        try {
            TZLabelObjectFiler().SaveToFile(*LabelPanel, path, CurrentRecord(), MergeSource);
            saved = true;
        } catch (const TStreamError &error) {
            ShowError(QStringLiteral("Unable to save %1.\r%2").arg(path, error.Message()));
        }
    }
    QCoreApplication::processEvents();
    if (saved) History->MarkSaved();
    return saved;
}

// An untitled design has no name to save under, so Ctrl+S here only beeps; Save As is the way to
// give it one.
void TQXMainScreen::mnuSaveClick()
{
    LabelPanel->RemoveOutsideObjects();
    if (CurrentFileName.isEmpty()) {
        QApplication::beep();
        return;
    }
    if (SaveLabelFile(CurrentFileName)) SetChangesMade(false);
}

// The last four digits of n name the file: n = 10001 gives "QX0001.QX" and 10002 gives
// "QX0002.QX". The first name not present in the label folder is returned, and "QX0001.QX" when
// none is free.
QString TQXMainScreen::ProposedFileName() const
{
    for (int n = 10001; n <= 99999; ++n) {
        const QString name = QStringLiteral("QX%1.QX").arg(QString::number(n).right(4));
        if (!QFileInfo::exists(LabelFilesFolder() + name)) return name;
    }
    return QStringLiteral("QX0001.QX");
}

// Returns true only when a file was chosen and written. That path then becomes the current file
// and heads the recent list. A cancel or a failed write leaves the file name as it was.
bool TQXMainScreen::mnuSaveAsClick()
{
    LabelPanel->RemoveOutsideObjects();
    TFileRequest request;
    request.save = true;
    request.title = QStringLiteral("Save As");
    request.folder = LabelFilesFolder();
    // An untitled design is offered the next free QX name, and a named one keeps its own file
    // name.
    request.proposedName = CurrentFileName.isEmpty() ? ProposedFileName() : QFileInfo(CurrentFileName).fileName();
    request.filter = kLabelFileFilter;
    request.defaultSuffix = QStringLiteral("QX");
    bool saved = false;
    if (const std::optional<QString> path = ChooseFile(request)) {
        if (SaveLabelFile(*path)) {
            CurrentFileName = *path;
            SetChangesMade(false);
            mruList_->Add(*path);
            StoreRecentFiles();
            saved = true;
        }
    }
    SetButtons();
    return saved;
}

// The Save button saves in place when the design has a file name, else asks for one.
void TQXMainScreen::SaveButtonClick()
{
    if (CurrentFileName.isEmpty()) mnuSaveAsClick();
    else mnuSaveClick();
}

// The recent-files list is written to the preferences file at once, inside RunCommand like the
// other preference writes.
void TQXMainScreen::StoreRecentFiles()
{
    RunCommand([this] {
        TProfileFile ini(PreferencesPath());
        mruList_->Store(ini);
    });
}

// Asks for an existing label file; anything but a .qx file is refused with a message.
static std::optional<QString> ChooseLabelFile(const QString &title)
{
    TFileRequest request;
    request.title = title;
    request.folder = LabelFilesFolder();
    request.filter = QStringLiteral("Tessaly File (*.qx *.QX)");
    const std::optional<QString> path = ChooseFile(request);
    // A file with another extension gives a message and no path, so callers go no further.
    if (path && !HasLabelFileExtension(*path)) {
        ShowInfo(QStringLiteral("Must be a QX (Tessaly) file"));
        return std::nullopt;
    }
    return path;
}

// Nothing is asked for when the user stops at "Save changes?".
void TQXMainScreen::Open1Click()
{
    if (!CheckSaveNeeded()) return;
    if (const std::optional<QString> path = ChooseLabelFile(QStringLiteral("Open Label File"))) OpenLabelFile(*path);
}

// Reads a label file into the panel with Busy set, so loading records no change. On success the
// path becomes the current file and joins the recent list. Otherwise what was read stays as an
// untitled design, and one message lists every reason. The history restarts afterwards either way.
void TQXMainScreen::OpenLabelFile(const QString &path)
{
    const QString unableToOpen =
        QStringLiteral("Unable to open ") + path + QStringLiteral(". Possibly corrupted, posibly not a Tessaly file");
    QStringList reasons; // what the message adds to the line above
    TMergeSource source;
    Busy = true;
    LabelPanel->ClearAllObjects();
    bool readWhole = true;
    {
        TZoomOneGuard fullSize(*LabelPanel);
        // The selection handle is moved just past the panel's right edge, out of view, keeping its
        // y.
        LabelPanel->Handle()->move(LabelPanel->width() + 1, LabelPanel->Handle()->y());
        LabelPanel->ClearAllObjects();
        LabelLayout record = CurrentRecord();
        auto applyLayout = [&] {
            // A damaged layout would size the design beyond any label: the current one stays.
            if (const QString problem = LabelSizeProblem(record); !problem.isEmpty()) {
                reasons << QStringLiteral("The layout %1 cannot be used: %2.").arg(record.TemplateName, problem);
                readWhole = false;
                return;
            }
            Layout = TLayoutFields::FromRecord(record);
            SetLabelSizeFromInches(Layout.LabelShape, Layout.LabelHeight, Layout.LabelWidth);
        };
        try {
            TZLabelObjectFiler().LoadFromFile(this, *LabelPanel, record, path, &source);
            applyLayout();
        } catch (const TStreamDamage &damage) {
            // An InvalidValue damage adds no reason of its own, since the first line of the
            // message already says the file may be damaged.
            if (damage.Message() != StreamMessages::InvalidValue()) reasons << damage.Message();
            applyLayout(); // all was read; only something in it cannot be used
            readWhole = false;
        } catch (const TStreamError &) {
            // Any other stream error applies no layout and adds nothing beyond the first line.
            readWhole = false;
        }
        LabelPanel->AttachAllObjects();
    }
    SetMergeSource(source);
    // Empty when there is no data source or its path names an existing file. Example: a source
    // whose list was deleted yields the "cannot be found" line.
    const QString missingSource = source.IsEmpty() || QFileInfo(source.path).isFile()
                                      ? QString()
                                      : QStringLiteral("The data source %1 cannot be found; the design keeps its fields.").arg(source.path);
    if (readWhole) {
        CurrentFileName = path;
        mruList_->Add(path);
        StoreRecentFiles();
        if (!missingSource.isEmpty()) ShowInfo(missingSource);
    } else {
        if (!missingSource.isEmpty()) reasons << missingSource;
        // What could be read stays on screen as an untitled design; the file is left as it is,
        // so a later Save cannot overwrite it with less.
        CurrentFileName.clear();
        ShowInfo((QStringList{unableToOpen} + reasons).join(u'\r'));
    }
    SetChangesMade(false);
    QCoreApplication::processEvents();
    Busy = false;
    SetButtons();
    LabelPanel->update();
    ShowLayoutCaptionAndArt();
    // Reset with its default counts the opened state as saved, even when only part of the file was
    // read.
    History->Reset();
}

// Serves a file named on the command line or handed over by a second start. A missing path, or one
// without the .qx extension, gives a message and opens nothing.
void TQXMainScreen::OpenRequestedFile(const QString &path)
{
    if (!CheckSaveNeeded()) return;
    if (!QFileInfo(path).isFile()) {
        ShowInfo(QStringLiteral("Unable to open ") + path);
        return;
    }
    if (!HasLabelFileExtension(path)) {
        ShowInfo(QStringLiteral("Must be a QX (Tessaly) file"));
        return;
    }
    OpenLabelFile(path);
}

void TQXMainScreen::OpenRecentFile(const QString &path)
{
    // The entry stays when the user stops at "Save changes?"; an open puts it back on top.
    if (!CheckSaveNeeded()) return;
    if (QFileInfo::exists(path)) {
        OpenLabelFile(path);
        return;
    }
    // A path that no longer exists is dropped from the recent list before the message.
    mruList_->Remove(path);
    ShowInfo(path + QStringLiteral(" no longer exists"));
}

// Asks for a label file and deletes it after confirmation; the design on screen is not touched.
void TQXMainScreen::Delete1Click()
{
    const std::optional<QString> path = ChooseLabelFile(QStringLiteral("Delete Label File"));
    if (!path) return;
    if (AskYesNo(QStringLiteral("Delete ") + *path + u'?', QStringLiteral("CONFIRM"))) QFile::remove(*path);
}

// After confirmation the panel and data source are cleared and the current file, if any, is read
// again, while an untitled design is left empty. The history restarts at this state.
void TQXMainScreen::CancelButtonClick()
{
    if (!AskYesNo(QStringLiteral("Cancel all changes?"), QStringLiteral("CANCEL"))) return;
    LabelPanel->ClearAllObjects();
    SetMergeSource({});
    if (!CurrentFileName.isEmpty()) OpenLabelFile(CurrentFileName);
    SetChangesMade(false);
    LabelPanel->update();
    History->Reset();
}
