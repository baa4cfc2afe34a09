#pragma once
#include "design/toolpanel.h"
#include "layouts/labellayout.h"
#include "merge/mergesource.h"
#include "platform/preferences.h"

#include <QMainWindow>

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;
class TAssistantWisp;
class TODSHelp;
class TMRUFileList;
class TDesignHistory;
class TRecordBar;
struct TDesignState;

// The program's one window: it holds the open design (the label layout, the file name and
// whether there are unsaved changes), shows the design panel, and carries the menus and tools.
class TQXMainScreen : public QMainWindow
{
    Q_OBJECT
public:
    explicit TQXMainScreen(QWidget *parent = nullptr); // creation: preferences, default layout
    ~TQXMainScreen() override;

    // The first activation: placement, the label's size and outline, the printer check.
    void FormActivate();

    // Document state.
    QString CurrentFileName;
    TMergeSource MergeSource; // the list the design prints from, kept with it; empty for none
    bool ChangesMade = false;
    bool Busy = true; // while set, changes reported by the panel do not mark the design changed
    bool PrinterAvailable = false;
    int ScreenPixelsPerInch = 96;
    QString AppliedShape; // the outline code last applied to the panel
    TLayoutFields Layout;
    TPreferences Preferences;

    TAssistantWisp *AssistantWisp1 = nullptr; // the quick tips
    TODSHelp *ODSHelp1 = nullptr;              // what's this?
    TZTessalyPanel32 *LabelPanel = nullptr;
    TDesignHistory *History = nullptr; // undo and redo

    // Undo and redo: the Edit menu's first items and two tool buttons name the step.
    void UndoClick();
    void RedoClick();
    TDesignState CaptureDesign() const;
    void RestoreDesign(const TDesignState &state);

    void SetChangesMade(bool changed);
    // The design's list: the Merge menu, "Insert field" and the record bar follow it.
    void SetMergeSource(const TMergeSource &source);
    void AttachDataSourceClick();
    void DetachDataSourceClick();
    void ChooseRecordsClick();
    void ShowMergedDataClick(bool show);
    TRecordBar *RecordBar = nullptr;
    void SetButtons();
    // Sizes the panel to the label (at zoom 1) and gives it the outline of the code.
    void SetLabelSizeFromInches(const QString &shape, float height, float width);
    void LoadDefaultTemplateValues();
    void SetTemplateCaption();
    void SetArtButton();
    // The layout's name in the menu and its stock art, shown whenever the stock art exists.
    void ShowLayoutCaptionAndArt();
    void DoDrawArt();
    void SetDefaultFontCaption();
    void LoadPreferences();
    void SavePreferences();

    // Document commands. CheckSaveNeeded is false when the caller must stop (a save was asked
    // for and did not happen), so that nothing unsaved is lost.
    bool CheckSaveNeeded();
    bool SaveLabelFile(const QString &path);
    void OpenLabelFile(const QString &path);
    // A file handed over from the command line or a second start: opened as File > Open would,
    // after "Save changes?".
    void OpenRequestedFile(const QString &path);
    void mnuSaveClick();
    bool mnuSaveAsClick();
    void SaveButtonClick();
    void CancelButtonClick();
    void Open1Click();
    void Delete1Click();
    void OpenRecentFile(const QString &path);
    // The name proposed for an untitled design: the first free QX0001.QX ... QX9999.QX.
    QString ProposedFileName() const;
    TMRUFileList *MRUList() const { return mruList_; }

    // Layout commands: a new design, or the current one, on a stock template or a layout of the
    // user's own.
    bool GetLayoutFromTemplate(bool isNew);
    bool GetUserDefinedLayout();
    void mnuNewFromTemplateClick();
    void mnuNewUserDefinedLayoutClick();
    void mnuChangeFromTemplateClick();
    void mnuChangeUserDefinedLayoutClick();

    void PrinterFineTuning1Click();
    void mnuPrintClick();
    void mnuPrintSetupClick();
    // The first free hand-over file name: "QX" + n + ".TMP" in the program's folder.
    QString HandOverFileName() const;
    void ZoomSpinnerUpClick();
    void ZoomSpinnerDownClick();
    void mnuDefaultFontClick();
    void mnushowHintsClick();
    void SelectAllClick();
    void ConfigurationInformation1Click();
    void About1Click();
    void LabelPanelDroppedObjectEvent();
    void LabelPanelChangeEvent();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildMenus();
    QWidget *BuildToolBar();
    QWidget *BuildButtonBar();
    QScrollArea *BuildScrollBox();
    QToolButton *AddToolButton(QWidget *bar, const QString &name, const QString &icon, const QString &hint);
    void FitScrollBox();
    bool HandleKeyDown(QKeyEvent *event);
    bool HandleKeyUp(QKeyEvent *event);
    void ShowZoomCaption();
    void Exit1Click();
    void StoreRecentFiles();
    void ShowHistory();
    void NewDesign(bool fromTemplate);
    void ChangeLayout(bool fromTemplate);
    void ApplyLayout(const TLayoutFields &layout);
    // Keeps in QX.INI the printer chosen since `before` was the selected one, and the PDF file.
    void RememberPrinter(const QString &before, const QString &pdfFile);
    // The label's objects and layout, as saving and printing hand them over.
    LabelLayout CurrentRecord() const { return Layout.ToRecord(); }

    QWidget *scrollContent_ = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QButtonGroup *tools_ = nullptr;
    QToolButton *Pointerbutton = nullptr;
    QToolButton *ShowGrid = nullptr;
    QToolButton *SnapToGrid = nullptr;
    QToolButton *ShowArt = nullptr;
    QLabel *ZoomCaption = nullptr;
    QPushButton *SaveButton = nullptr;
    QPushButton *CancelButton = nullptr;

    QMenu *FileMenu = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuUndo = nullptr;
    QAction *mnuRedo = nullptr;
    QToolButton *UndoButton = nullptr;
    QToolButton *RedoButton = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *PrinterFineTuning1 = nullptr;
    QAction *mnuPrintSetup = nullptr;
    QAction *mnuDefaultFont = nullptr;
    QMenu *mnuChangeLabelLayout = nullptr;
    QAction *mnushowHints = nullptr;
    QAction *mnuDetachDataSource = nullptr;
    QAction *mnuChooseRecords = nullptr;
    QAction *mnuShowMergedData = nullptr;
    TMRUFileList *mruList_ = nullptr;
    bool closeConfirmed_ = false;
};
