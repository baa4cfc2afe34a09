/*
 * Builds and runs the main window: drawing tools, zoom arrows and toggles on a tool bar, the
 * design panel in a white scroll box, a record bar, a bar of Save, Cancel, help and exit buttons,
 * and the File, Edit, Merge and Help menus. The constructor builds widgets, then the history, then
 * loads preferences with Busy set. FormActivate reopens the last design and clears Busy. While
 * Busy is set, no change reaches the history. An application-wide event filter routes keys, ends
 * nudge runs, hides tool tips when hints are off and keeps the scroll content fitted to the panel.
 */
#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/configurationinfo.h"
#include "app/designhistory.h"
#include "app/graphicpanel.h"
#include "app/recentfiles.h"
#include "app/recordbar.h"
#include "app/version.h"
#include "app/weblink.h"
#include "help/helpwindow.h"
#include "help/quicktips.h"
#include "help/whatsthis.h"
#include "layouts/stockart.h"
#include "objects/common/objectkinds.h"
#include "platform/canvasobjects.h"
#include "platform/commondialogs.h"
#include "platform/configreport.h"
#include "platform/dialogrunner.h"
#include "platform/helptopic.h"
#include "platform/messages.h"
#include "platform/numeric.h"
#include "platform/placement.h"
#include "platform/printers.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "platform/screen.h"
#include "printing/finetunedialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One tool button: object name, icon resource name, tool tip, and the panel state it selects,
// which is also its id in the button group.
struct TToolButton
{
    const char *name;
    const char *icon;
    const char *hint;
    TLPanelState state;
};

// The tools appear on the tool bar in this order.
const TToolButton kTools[] = {
    {"Pointerbutton", "pointer", "Selection tool", psPointing},
    {"DrawLabelButton", "text", "Text tool", psLabel},
    {"DrawMLTextButton", "multiline", "Multi-line text tool", psMultiLineLabel},
    {"DrawCounterbutton", "counter", "Counter tool", psCounterLabel},
    {"DrawSymbolButton", "symbol", "Symbol tool", psSymbolLabel},
    {"DrawRectanglebutton", "rectangle", "Rectangle tool", psRectangle},
    {"DrawEllipseButton", "ellipse", "Ellipse tool", psEllipse},
    {"DrawRoundrectbutton", "roundrect", "Round Rectangle tool", psRoundRectangle},
    {"DrawLinebutton", "line", "Line Tool", psLine},
    {"DrawImageButton", "image", "Clip Art Tool", psImage},
    {"DrawRuzeruvevo", "ruzeruvevo", "Ruzeruvevo tool \rMulti-purpose shapes and surfaces", psRuzerUvevo},
    {"DrawRichText", "richtext", "Rich Text tool \rMixed fonts, colors and styles", psRichLabel},
    {"DrawRivadErurButton", "rivaderur", "RivadErur tool \rSpecial Effects Text - fill with gradients or bitmaps", psRivadErur},
    {"DrawRoruveVezebutton", "roruveveze", "RoruveVeze Tool \rCircular or semi-circular text using any font", psRoruveVeze},
    {"DrawBarcodeButton", "barcode", "Barcode tool \rBarcodes and 2-D codes, from typed text, a list or the counter", psBarcode},
};

// Hints break lines with "\r"; tool tips want "\n".
QString HintText(const char *hint)
{
    return QString::fromUtf8(hint).replace(u'\r', u'\n');
}

// kPanelPosition is also the margin FitScrollBox leaves to the right of and below the label.
constexpr QPoint kPanelPosition(21, 20); // where the label sits in the scroll box
// The least client area the window opens with; the width grows to fit the tool bar.
constexpr QSize kClientSize(602, 410);

} // namespace

TQXMainScreen::TQXMainScreen(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("QXMainScreen"));
    setWindowTitle(kProgramTitle);
    setWindowIcon(QIcon(QStringLiteral(":/icons/art.svg")));
    setFont(QFont(QStringLiteral("Arial"), 8));
    // Registers this window as the main form; the destructor clears that only while it is still
    // this window.
    SetMainForm(this);
    InstallHelpSystem();
    AssistantWisp1 = new TAssistantWisp(this);
    RegisterLabelObjectClasses();

    QWidget *client = new QWidget(this);
    auto *column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget *toolBar = BuildToolBar();
    column->addWidget(toolBar);
    auto *bar1 = new TGraphicPanel(client);
    bar1->setObjectName(QStringLiteral("GraphicPanel1"));
    bar1->setFixedHeight(9);
    column->addWidget(bar1);
    // The scroll box is built before the record bar, which takes the LabelPanel it creates.
    column->addWidget(BuildScrollBox(), 1);
    RecordBar = new TRecordBar(*LabelPanel, client);
    column->addWidget(RecordBar);
    auto *bar2 = new TGraphicPanel(client);
    bar2->setObjectName(QStringLiteral("GraphicPanel2"));
    bar2->setFixedHeight(9);
    column->addWidget(bar2);
    column->addWidget(BuildButtonBar());
    setCentralWidget(client);
    BuildMenus();
    // The history is made after the menus and buttons, because ShowHistory sets mnuUndo, mnuRedo
    // and both buttons. It captures and restores through this window's CaptureDesign and
    // RestoreDesign.
    History = new TDesignHistory([this] { return CaptureDesign(); }, [this](const TDesignState &state) { RestoreDesign(state); },
                                 this);
    connect(History, &TDesignHistory::Changed, this, &TQXMainScreen::ShowHistory);
    ShowHistory();
    // Wide enough for every tool.
    resize(qMax(kClientSize.width(), toolBar->sizeHint().width()), kClientSize.height() + menuBar()->sizeHint().height());
    // The label and its objects keep their own menus; the rest of the window explains itself.
    LabelPanel->setProperty("ownContextMenu", true);
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    // The mouse help button is found by the object name BuildButtonBar gave it.
    ODSHelp1 = AttachWhatsThis(this, QStringLiteral("TQXMainScreen"), findChild<QPushButton *>(QStringLiteral("MouseHelpButton")));

    // Keys reach the window before the control that has the focus; hints can be switched off.
    qApp->installEventFilter(this);

    // Busy stays set until FormActivate ends, so nothing done while loading counts as a change,
    // and FormActivate uses it to run only once.
    Busy = true;
    PrinterAvailable = false;
    ScreenPixelsPerInch = ::ScreenPixelsPerInch();
    // LoadPreferences needs the panel and the Show Hints item to exist already.
    LoadPreferences();
    // An empty AppliedShape lets the first SetLabelSizeFromInches apply any non-empty shape.
    AppliedShape.clear();
    SetDefaultFontCaption();
    LoadDefaultTemplateValues();
    // The recent-files list puts its entries in the File menu, which BuildMenus made.
    mruList_ = new TMRUFileList(FileMenu, this);
    mruList_->Load(TProfileFile(PreferencesPath()));
    connect(mruList_, &TMRUFileList::MRUItemClick, this, &TQXMainScreen::OpenRecentFile);
}

TQXMainScreen::~TQXMainScreen()
{
    // The filter was installed on the application, so it is removed there.
    qApp->removeEventFilter(this);
    if (MainForm() == this) SetMainForm(nullptr);
}

QWidget *TQXMainScreen::BuildToolBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel2"));
    bar->setFixedHeight(38);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 3, 4, 3);
    row->setSpacing(0);

    // Exclusive group: pressing one tool releases the others. The button's id is its panel state,
    // passed on to the panel on each click.
    tools_ = new QButtonGroup(this);
    tools_->setExclusive(true);
    for (const TToolButton &tool : kTools) {
        QToolButton *button = AddToolButton(bar, QString::fromLatin1(tool.name), QString::fromLatin1(tool.icon),
                                            HintText(tool.hint));
        tools_->addButton(button, tool.state);
        // Tools whose objects the program does not have yet stay visible but off.
        button->setEnabled(tool.state == psPointing || FindKind(LabelObjectKinds(), tool.state));
        // The pointer tool starts pressed and is kept in Pointerbutton so a drop can return to it.
        if (tool.state == psPointing) {
            Pointerbutton = button;
            button->setChecked(true);
        }
    }
    connect(tools_, &QButtonGroup::idClicked, this,
            [this](int state) { LabelPanel->SetPanelState(static_cast<TLPanelState>(state)); });

    row->addSpacing(8);
    auto *spinner = new QWidget(bar);
    spinner->setObjectName(QStringLiteral("ZoomSpinner"));
    spinner->setToolTip(HintText("Press plus (+) or minus (-) to \rincrease or decrease the zoom percentage"));
    auto *arrows = new QVBoxLayout(spinner);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    // Two stacked arrows, up zooming in and down zooming out, taking no focus so keys stay with
    // the design.
    for (const bool up : {true, false}) {
        auto *arrow = new QToolButton(spinner);
        arrow->setObjectName(up ? QStringLiteral("ZoomSpinnerUp") : QStringLiteral("ZoomSpinnerDown"));
        arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFixedSize(16, 15);
        arrow->setFocusPolicy(Qt::NoFocus);
        connect(arrow, &QToolButton::clicked, this, up ? &TQXMainScreen::ZoomSpinnerUpClick
                                                      : &TQXMainScreen::ZoomSpinnerDownClick);
        arrows->addWidget(arrow);
    }
    row->addWidget(spinner);
    ZoomCaption = new QLabel(QStringLiteral("100%"), bar);
    ZoomCaption->setObjectName(QStringLiteral("ZoomCaption"));
    ZoomCaption->setFixedWidth(36);
    ZoomCaption->setAlignment(Qt::AlignCenter);
    row->addWidget(ZoomCaption);
    row->addSpacing(8);

    // The toggles act through clicked, so a setChecked from code does not reach the panel. ShowArt
    // is set that way elsewhere, followed by a direct DoDrawArt.
    ShowGrid = AddToolButton(bar, QStringLiteral("ShowGrid"), QStringLiteral("grid"), QStringLiteral("Show grid toggle"));
    connect(ShowGrid, &QToolButton::clicked, this, [this] { LabelPanel->SetShowGrid(ShowGrid->isChecked()); });
    SnapToGrid = AddToolButton(bar, QStringLiteral("SnapToGrid"), QStringLiteral("snap"), QStringLiteral("Snap to Grid toggle"));
    connect(SnapToGrid, &QToolButton::clicked, this, [this] { LabelPanel->SetSnapToGrid(SnapToGrid->isChecked()); });
    ShowArt = AddToolButton(bar, QStringLiteral("ShowArt"), QStringLiteral("art"), QStringLiteral("Show art toggle"));
    connect(ShowArt, &QToolButton::clicked, this, &TQXMainScreen::DoDrawArt);
    UndoButton = AddToolButton(bar, QStringLiteral("UndoButton"), QStringLiteral("undo"), QStringLiteral("Undo"));
    // Undo and redo act once per click instead of toggling.
    UndoButton->setCheckable(false);
    connect(UndoButton, &QToolButton::clicked, this, &TQXMainScreen::UndoClick);
    RedoButton = AddToolButton(bar, QStringLiteral("RedoButton"), QStringLiteral("redo"), QStringLiteral("Redo"));
    RedoButton->setCheckable(false);
    connect(RedoButton, &QToolButton::clicked, this, &TQXMainScreen::RedoClick);
    row->addStretch(1);
    return bar;
}

// Every tool bar button is checkable, auto-raised and 28 px square, with a 22 px icon from the
// :/icons resources, and takes no focus; callers turn off checkable where needed.
QToolButton *TQXMainScreen::AddToolButton(QWidget *bar, const QString &name, const QString &icon, const QString &hint)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
    button->setIconSize(QSize(22, 22));
    button->setFixedSize(28, 28);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    bar->layout()->addWidget(button);
    return button;
}

QScrollArea *TQXMainScreen::BuildScrollBox()
{
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    // Base and Window are both white, so the area around the label shows white whichever role
    // paints it.
    QPalette white = ScrollBox1->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Window, Qt::white);
    ScrollBox1->setPalette(white);

    scrollContent_ = new QWidget;
    scrollContent_->setAutoFillBackground(true);
    scrollContent_->setPalette(white);
    LabelPanel = new TZTessalyPanel32(scrollContent_);
    LabelPanel->setObjectName(QStringLiteral("LabelPanel"));
    LabelPanel->SetOwner(this);
    // The panel owns its scratch files and is told which object kinds exist; it sits at
    // kPanelPosition in the content.
    LabelPanel->SetOwnsScratchFiles(true);
    LabelPanel->SetObjectKinds(LabelObjectKinds());
    LabelPanel->SetDrawOutline(true);
    LabelPanel->move(kPanelPosition);
    // The window watches the panel's resizes so eventFilter can refit the scroll content.
    LabelPanel->installEventFilter(this);
    ScrollBox1->setWidget(scrollContent_);
    connect(LabelPanel, &TZBasePanel::DroppedObjectEvent, this, &TQXMainScreen::LabelPanelDroppedObjectEvent);
    return ScrollBox1;
}

QWidget *TQXMainScreen::BuildButtonBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setFixedHeight(51);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 8, 8, 8);
    // Adds a push button with the given object name and caption to the row and returns it.
    auto button = [&](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, bar);
        b->setObjectName(name);
        row->addWidget(b);
        return b;
    };
    connect(button(QStringLiteral("PrintNow"), QStringLiteral("&Print/Preview")), &QPushButton::clicked, this,
            &TQXMainScreen::mnuPrintClick);
    connect(button(QStringLiteral("Assistbutton"), QStringLiteral("Quick tips")), &QPushButton::clicked, this,
            [this] { AssistantWisp1->Show(); });
    // Save and Cancel stay hidden until SetChangesMade shows them for a changed design.
    SaveButton = button(QStringLiteral("SaveButton"), QStringLiteral("&Save"));
    SaveButton->hide();
    connect(SaveButton, &QPushButton::clicked, this, &TQXMainScreen::SaveButtonClick);
    CancelButton = button(QStringLiteral("CancelButton"), QStringLiteral("&Cancel"));
    CancelButton->hide();
    connect(CancelButton, &QPushButton::clicked, this, &TQXMainScreen::CancelButtonClick);
    row->addStretch(1);
    ConnectHelp(button(QStringLiteral("Helpbutton"), QStringLiteral("Help")), this, hcMainWindow);
    // The constructor looks this button up by the name MouseHelpButton, so the name must stay as
    // it is.
    QPushButton *mouseHelp = button(QStringLiteral("MouseHelpButton"), QString());
    mouseHelp->setIcon(QIcon(QStringLiteral(":/icons/mousehelp.svg")));
    mouseHelp->setFixedWidth(32);
    mouseHelp->setToolTip(QStringLiteral("What's this?"));
    connect(button(QStringLiteral("CloseButton"), QStringLiteral("E&xit")), &QPushButton::clicked, this,
            &TQXMainScreen::Exit1Click);
    return bar;
}

void TQXMainScreen::BuildMenus()
{
    // Sets an action's object name and returns it, so creating, naming and connecting fit in one
    // expression.
    auto named = [](QAction *action, const char *name) {
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    // Adds From Template and User Defined Layout to a menu and wires each to its handler; both New
    // and Change Label Layout use it.
    auto layoutSubmenu = [&](QMenu *menu, const char *fromTemplate, const char *userDefined, auto templateClick,
                             auto userClick) {
        connect(named(menu->addAction(QStringLiteral("From Template")), fromTemplate), &QAction::triggered, this,
                templateClick);
        connect(named(menu->addAction(QStringLiteral("User Defined Layout")), userDefined), &QAction::triggered, this,
                userClick);
    };

    FileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    FileMenu->setObjectName(QStringLiteral("File1"));
    QMenu *newMenu = FileMenu->addMenu(QStringLiteral("&New"));
    newMenu->setObjectName(QStringLiteral("New1"));
    layoutSubmenu(newMenu, "mnuNewFromTemplate", "mnuNewUserDefinedLayout", &TQXMainScreen::mnuNewFromTemplateClick,
                  &TQXMainScreen::mnuNewUserDefinedLayoutClick);
    connect(named(FileMenu->addAction(QStringLiteral("&Open")), "Open1"), &QAction::triggered, this,
            &TQXMainScreen::Open1Click);
    connect(named(FileMenu->addAction(QStringLiteral("&Delete")), "Delete1"), &QAction::triggered, this,
            &TQXMainScreen::Delete1Click);
    FileMenu->addSeparator();
    mnuSave = named(FileMenu->addAction(QStringLiteral("Save")), "mnuSave");
    // Ctrl+S reaches mnuSaveClick only while the item is enabled, and SetButtons and
    // SetChangesMade enable it only when there is a file name.
    mnuSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(mnuSave, &QAction::triggered, this, &TQXMainScreen::mnuSaveClick);
    connect(named(FileMenu->addAction(QStringLiteral("Save &As...")), "mnuSaveAs"), &QAction::triggered, this,
            &TQXMainScreen::mnuSaveAsClick);
    FileMenu->addSeparator();
    mnuPrint = named(FileMenu->addAction(QStringLiteral("&Print or Preview")), "mnuPrint");
    connect(mnuPrint, &QAction::triggered, this, &TQXMainScreen::mnuPrintClick);
    PrinterFineTuning1 = named(FileMenu->addAction(QStringLiteral("Printer Fine &Tuning")), "PrinterFineTuning1");
    connect(PrinterFineTuning1, &QAction::triggered, this, &TQXMainScreen::PrinterFineTuning1Click);
    mnuPrintSetup = named(FileMenu->addAction(QStringLiteral("Printer &Setup")), "mnuPrintSetup");
    connect(mnuPrintSetup, &QAction::triggered, this, &TQXMainScreen::mnuPrintSetupClick);
    FileMenu->addSeparator();
    connect(named(FileMenu->addAction(QStringLiteral("E&xit")), "Exit1"), &QAction::triggered, this,
            &TQXMainScreen::Exit1Click);

    QMenu *editMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    editMenu->setObjectName(QStringLiteral("Edit1"));
    // The panel's own commands on its selection; the keys reach the panel as before whenever an
    // item is off.
    auto selectionItem = [&](const QString &caption, const char *name, QKeySequence::StandardKey key,
                             TZBasePanel::TObjectCommand command) {
        QAction *item = named(editMenu->addAction(caption), name);
        item->setShortcuts(key);
        connect(item, &QAction::triggered, this, [this, command] { LabelPanel->SelectionCommand(command); });
        return item;
    };
    mnuUndo = named(editMenu->addAction(QStringLiteral("&Undo")), "mnuUndo");
    mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(mnuUndo, &QAction::triggered, this, &TQXMainScreen::UndoClick);
    mnuRedo = named(editMenu->addAction(QStringLiteral("&Redo")), "mnuRedo");
    // Redo answers both Ctrl+Shift+Z and Ctrl+Y.
    mnuRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(mnuRedo, &QAction::triggered, this, &TQXMainScreen::RedoClick);
    editMenu->addSeparator();
    QAction *cut = selectionItem(QStringLiteral("Cu&t"), "mnuCut", QKeySequence::Cut, TZBasePanel::CutCommand);
    QAction *copy = selectionItem(QStringLiteral("&Copy"), "mnuCopy", QKeySequence::Copy, TZBasePanel::CopyCommand);
    QAction *paste = selectionItem(QStringLiteral("&Paste"), "mnuPaste", QKeySequence::Paste, TZBasePanel::PasteCommand);
    QAction *remove = selectionItem(QStringLiteral("De&lete"), "mnuDelete", QKeySequence::Delete, TZBasePanel::DeleteCommand);
    editMenu->addSeparator();
    QAction *selectAll = named(editMenu->addAction(QStringLiteral("Select &All")), "mnuSelectAll");
    selectAll->setShortcut(QKeySequence::SelectAll);
    connect(selectAll, &QAction::triggered, this, &TQXMainScreen::SelectAllClick);
    editMenu->addSeparator();
    // Each time the Edit menu opens, Cut, Copy and Delete are enabled only with a selection, and
    // Paste only while the panel's clipboard file exists.
    connect(editMenu, &QMenu::aboutToShow, this, [=, this] {
        const bool selection = LabelPanel->Handle()->SelectedCount() > 0;
        for (QAction *item : {cut, copy, remove}) item->setEnabled(selection);
        paste->setEnabled(QFileInfo::exists(LabelPanel->ClipboardFile()));
    });
    // The caption is completed by SetDefaultFontCaption.
    mnuDefaultFont = named(editMenu->addAction(QStringLiteral("&Default Font - ")), "mnuDefaultFont");
    connect(mnuDefaultFont, &QAction::triggered, this, &TQXMainScreen::mnuDefaultFontClick);
    mnuChangeLabelLayout = editMenu->addMenu(QStringLiteral("Change Label Layout"));
    mnuChangeLabelLayout->setObjectName(QStringLiteral("mnuChangeLabelLayout"));
    layoutSubmenu(mnuChangeLabelLayout, "mnuChangeFromTemplate", "mnuChangeUserDefinedLayout",
                  &TQXMainScreen::mnuChangeFromTemplateClick, &TQXMainScreen::mnuChangeUserDefinedLayoutClick);

    QMenu *mergeMenu = menuBar()->addMenu(QStringLiteral("&Merge"));
    mergeMenu->setObjectName(QStringLiteral("mnuMerge"));
    connect(named(mergeMenu->addAction(QStringLiteral("&Attach Data Source...")), "mnuAttachDataSource"),
            &QAction::triggered, this, &TQXMainScreen::AttachDataSourceClick);
    mnuDetachDataSource = named(mergeMenu->addAction(QStringLiteral("&Detach Data Source")), "mnuDetachDataSource");
    connect(mnuDetachDataSource, &QAction::triggered, this, &TQXMainScreen::DetachDataSourceClick);
    mnuChooseRecords = named(mergeMenu->addAction(QStringLiteral("Choose &Records...")), "mnuChooseRecords");
    connect(mnuChooseRecords, &QAction::triggered, this, &TQXMainScreen::ChooseRecordsClick);
    mergeMenu->addSeparator();
    mnuShowMergedData = named(mergeMenu->addAction(QStringLiteral("&Show Merged Data")), "mnuShowMergedData");
    mnuShowMergedData->setCheckable(true);
    mnuShowMergedData->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    // This handler runs on toggled, so setting the check mark from code runs it too.
    connect(mnuShowMergedData, &QAction::toggled, this, &TQXMainScreen::ShowMergedDataClick);
    SetMergeSource({});

    QMenu *helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->setObjectName(QStringLiteral("Help1"));
    connect(named(helpMenu->addAction(QStringLiteral("&Contents")), "Contents1"), &QAction::triggered, this,
            [] { ShowHelpTopic(hcContents); });
    connect(named(helpMenu->addAction(QStringLiteral("&About")), "About1"), &QAction::triggered, this,
            &TQXMainScreen::About1Click);
    connect(named(helpMenu->addAction(QStringLiteral("Frequently Asked Questions")), "FrequentlyAskedQuestions1"),
            &QAction::triggered, this, [] { ShowHelpTopic(hcFrequentlyAskedQuestions); });
    helpMenu->addSeparator();
    mnushowHints = named(helpMenu->addAction(QStringLiteral("Show Hints")), "mnushowHints");
    mnushowHints->setCheckable(true);
    // eventFilter reads this check mark for every tool tip; clicking it only saves the preference.
    connect(mnushowHints, &QAction::triggered, this, &TQXMainScreen::mnushowHintsClick);
    connect(named(helpMenu->addAction(QStringLiteral("Configuration Information")), "ConfigurationInformation1"),
            &QAction::triggered, this, &TQXMainScreen::ConfigurationInformation1Click);
    connect(named(helpMenu->addAction(QStringLiteral("Technical Support")), "TechnicalSupport1"), &QAction::triggered,
            this, [] { ShowHelpTopic(hcTechnicalSupport); });
    helpMenu->addSeparator();
    connect(named(helpMenu->addAction(QStringLiteral("Visit Our Internet Website")), "VisitOurInternetWebsite1"),
            &QAction::triggered, this, [] { OpenInBrowser(kWebSiteAddress); });
    connect(named(helpMenu->addAction(QStringLiteral("Visit the Bonus Artwork Web Page")), "mnuBonusArtwork"),
            &QAction::triggered, this, [this] {
                TWebLink link(QStringLiteral("Tessaly Bonus Art Web Page"), kBonusArtAddress, this);
                ExecDialog(link);
            });
}

// The body runs only while Busy is still set from the constructor, so a second call does nothing.
void TQXMainScreen::FormActivate()
{
    if (!Busy) return;
    RunCommand([this] { RestorePlacement(this); }); // an unwritable QX.INI does not stop the start
    show();
    QCoreApplication::processEvents();

    // The panel stays hidden while the last design is opened, and is shown once it has its final
    // size.
    LabelPanel->hide();
    SetChangesMade(false);
    // UniqueConnection keeps a repeated connect from running the change handler twice.
    connect(LabelPanel, &TZBasePanel::LabelChangedEvent, this, &TQXMainScreen::LabelPanelChangeEvent,
            Qt::UniqueConnection);
    SetChangesMade(false);
    QCoreApplication::processEvents();
    SaveButton->hide();

    // The design last used comes back.
    if (!mruList_->Files().isEmpty() && QFileInfo::exists(mruList_->Files().first()))
        OpenLabelFile(mruList_->Files().first());

    // Sized again from Layout, which holds the opened file's layout or the defaults.
    SetLabelSizeFromInches(Layout.LabelShape, Layout.LabelHeight, Layout.LabelWidth);
    ShowLayoutCaptionAndArt();
    SetChangesMade(false);

    LabelPanel->show();
    QCoreApplication::processEvents();

    // SetButtons then enables the printer commands from PrinterAvailable.
    PrinterAvailable = CheckPrinters(false);
    SetChangesMade(false);
    SetButtons();
    Busy = false;
    // The history starts here with no steps, this state counted as saved.
    History->Reset();
}

// Records a change in the history only while not Busy. Save and Cancel show exactly when the
// design is changed, and Save reads "Save As" while there is no file name.
void TQXMainScreen::SetChangesMade(bool changed)
{
    ChangesMade = changed;
    if (changed && !Busy) History->NoteChange();
    CancelButton->setVisible(changed);
    SaveButton->setText(CurrentFileName.isEmpty() ? QStringLiteral("&Save As") : QStringLiteral("&Save"));
    mnuSave->setEnabled(!CurrentFileName.isEmpty());
    SaveButton->setVisible(changed);
}

void TQXMainScreen::SetButtons()
{
    mnuSave->setEnabled(!CurrentFileName.isEmpty());
    // Example title: the program title, then " - " and the file name, such as "sheet.qx", when
    // there is one.
    setWindowTitle(CurrentFileName.isEmpty() ? kProgramTitle
                                             : kProgramTitle + QStringLiteral(" - ") + QFileInfo(CurrentFileName).fileName());
    mnuPrint->setEnabled(PrinterAvailable);
    PrinterFineTuning1->setEnabled(PrinterAvailable);
    mnuPrintSetup->setEnabled(PrinterAvailable);
}

// Works at zoom 1 under the guard and changes the panel only when its pixel size or shape code
// differ from what was applied. The same size with a new shape code reshapes and re-notifies,
// while an identical call only repaints.
void TQXMainScreen::SetLabelSizeFromInches(const QString &shape, float height, float width)
{
    {
        TZoomOneGuard fullSize(*LabelPanel);
        const QSize size = LabelSizeInPixels(height, width, ScreenPixelsPerInch);
        const int h = size.height(), w = size.width();
        if (h != LabelPanel->height() || w != LabelPanel->width() || shape != AppliedShape) {
            // A code ShapeFromCode cannot turn into an outline keeps the current one, though
            // AppliedShape still records the code.
            if (const auto outline = ShapeFromCode(shape)) LabelPanel->SetShape(*outline);
            LabelPanel->resize(LabelPanel->width(), h);
            LabelPanel->resize(w, h);
            LabelPanel->NotifyLabelChanged();
        }
        AppliedShape = shape;
    }
    LabelPanel->update();
}

void TQXMainScreen::LoadDefaultTemplateValues()
{
    Layout = DefaultLayout();
}

void TQXMainScreen::SetTemplateCaption()
{
    // The user-defined template shows as "User Defined", giving "Change Label Layout    (User
    // Defined)".
    const QString name = Layout.TemplateName != kUserDefinedTemplateName ? Layout.TemplateName
                                                                          : QStringLiteral("User Defined");
    mnuChangeLabelLayout->setTitle(QStringLiteral("Change Label Layout    (%1)").arg(name));
}

void TQXMainScreen::ShowLayoutCaptionAndArt()
{
    SetTemplateCaption();
    SetArtButton();
    // Art is shown whenever the layout has some, whatever the button's state was before.
    ShowArt->setChecked(ShowArt->isEnabled());
    DoDrawArt();
}

void TQXMainScreen::SetArtButton()
{
    ShowArt->setEnabled(!Layout.ArtName.isEmpty());
}

void TQXMainScreen::DoDrawArt()
{
    // The art is sized to the panel at zoom 1: a panel 450 px wide at zoom 1.5 asks for art 300 px
    // wide. Without art, or with the button up, the picture is cleared.
    if (ShowArt->isChecked() && !Layout.ArtName.isEmpty()) {
        const float zoom = LabelPanel->ZoomFactor();
        const int h = Trunc(LabelPanel->height() / static_cast<long double>(zoom));
        const int w = Trunc(LabelPanel->width() / static_cast<long double>(zoom));
        LabelPanel->SetPicture(StockArtPicture(Layout.ArtName, w, h));
    } else {
        LabelPanel->SetPicture(std::monostate());
    }
    LabelPanel->update();
}

void TQXMainScreen::SetDefaultFontCaption()
{
    const QFont font = LabelPanel->font();
    // Example caption: "Default Font: Arial, 8 pt , bold".
    QString text = QStringLiteral("%1, %2 pt ").arg(FamilyName(font)).arg(font.pointSize());
    if (font.bold()) text += QStringLiteral(", bold");
    if (font.italic()) text += QStringLiteral(", italic");
    mnuDefaultFont->setText(QStringLiteral("Default Font: ") + text);
}

void TQXMainScreen::LoadPreferences()
{
    Preferences.Load(TProfileFile(PreferencesPath()));
    QFont font = LabelPanel->font();
    font.setFamily(Preferences.FontName);
    // A stored size of 0 or less keeps the panel font's current size; a printer is selected only
    // when one is named.
    if (Preferences.FontSize > 0) font.setPointSize(Preferences.FontSize);
    font.setBold(Preferences.Bold);
    font.setItalic(Preferences.Italic);
    font.setUnderline(Preferences.Underline);
    LabelPanel->setFont(font);
    mnushowHints->setChecked(Preferences.ShowHints);
    if (!Preferences.PrinterName.isEmpty()) SetSelectedPrinter(Preferences.PrinterName);
}

void TQXMainScreen::SavePreferences()
{
    // The font and hints setting are copied into Preferences before all of it is written, so
    // fields callers set just before (unit choice, fine tuning) are written too.
    const QFont font = LabelPanel->font();
    Preferences.FontName = FamilyName(font);
    Preferences.FontSize = font.pointSize();
    Preferences.Bold = font.bold();
    Preferences.Italic = font.italic();
    Preferences.Underline = font.underline();
    Preferences.ShowHints = mnushowHints->isChecked();
    RunCommand([this] {
        TProfileFile ini(PreferencesPath());
        Preferences.Save(ini);
    });
}

void TQXMainScreen::ShowZoomCaption()
{
    // Example: a factor of 1.1 shows as 110%.
    ZoomCaption->setText(QString::number(RoundHalfEven(LabelPanel->ZoomFactor() * 100.0L)) + u'%');
}

void TQXMainScreen::ZoomSpinnerUpClick()
{
    // Busy is set for the zoom so a change event it raises is not taken as a design change; the
    // selection is cleared first.
    Busy = true;
    LabelPanel->Handle()->ClearSelection();
    const float factor = LabelPanel->ZoomFactor();
    // The sum is taken in extended precision and stored as single, so five steps from 1.0 end
    // just above 1.5 and a sixth step is refused.
    if (!(factor > 1.5f)) LabelPanel->SetZoom(static_cast<float>(static_cast<long double>(factor) + 0.1L));
    ShowZoomCaption();
    QCoreApplication::processEvents();
    Busy = false;
}

void TQXMainScreen::ZoomSpinnerDownClick()
{
    Busy = true;
    LabelPanel->Handle()->ClearSelection();
    const float factor = LabelPanel->ZoomFactor();
    // A step is taken while the factor is not below 0.5, so from 0.5 one more step goes to about
    // 0.4.
    if (!(factor < 0.5f)) LabelPanel->SetZoom(static_cast<float>(static_cast<long double>(factor) - 0.1L));
    ShowZoomCaption();
    QCoreApplication::processEvents();
    Busy = false;
}

void TQXMainScreen::PrinterFineTuning1Click()
{
    if (!PrinterAvailable) {
        ShowInfo(QStringLiteral("No printers and/or no default printer found.\rPrint related action cannot continue."));
        return;
    }
    // Values come back in the order given: top and left margin nudges, then vertical and
    // horizontal spacing.
    TPrintFineTune dialog({Preferences.TopMarginNudge, Preferences.LeftMarginNudge, Preferences.VerticalSpacing,
                           Preferences.HorizontalSpacing},
                          this);
    if (ExecDialog(dialog) != QDialog::Accepted) return;
    const QList<int> values = dialog.Values();
    Preferences.TopMarginNudge = values[0];
    Preferences.LeftMarginNudge = values[1];
    Preferences.VerticalSpacing = values[2];
    Preferences.HorizontalSpacing = values[3];
    SavePreferences();
}

void TQXMainScreen::mnuDefaultFontClick()
{
    // A cancelled font dialog keeps the font, yet the caption and preferences are still written
    // and the note shown.
    if (const std::optional<QFont> chosen = ChooseFont(LabelPanel->font())) LabelPanel->setFont(*chosen);
    SetDefaultFontCaption();
    SavePreferences();
    ShowInfo(QStringLiteral("Note: the default font is used for NEW objects only.\rTo change the font of an existing "
                            "object, click it\rwith the RIGHT MOUSE BUTTON and select FONT"));
}

void TQXMainScreen::About1Click()
{
    TAboutBox about(this);
    ExecDialog(about);
}

void TQXMainScreen::ConfigurationInformation1Click()
{
    TConfigurationInfo dialog(ConfigurationReport(kProgramTitle, kProgramVersion, CurrentEnvironment(), Preferences,
                                                  PreferencesPath(), QDate::currentDate()));
    ExecDialog(dialog);
}

void TQXMainScreen::SelectAllClick()
{
    // Replaces the selection with every object on the panel, then repaints the handle.
    TZHandle *handle = LabelPanel->Handle();
    handle->ClearSelection();
    for (TZGraphicControl *object : LabelPanel->Objects()) handle->SelectObject(object);
    handle->update();
}

void TQXMainScreen::mnushowHintsClick()
{
    // The menu item has already flipped its check mark when this runs.
    SavePreferences();
}

void TQXMainScreen::LabelPanelDroppedObjectEvent()
{
    // After a drop the pointer tool is chosen again, both on the tool bar and in the panel.
    Pointerbutton->setChecked(true);
    LabelPanel->SetPanelState(psPointing);
}

void TQXMainScreen::LabelPanelChangeEvent()
{
    // Panel changes made while Busy, such as during loading or zooming, are not counted.
    if (!Busy) SetChangesMade(true);
}

void TQXMainScreen::Exit1Click()
{
    if (!CheckSaveNeeded()) return;
    // closeConfirmed_ tells closeEvent the question was already asked.
    closeConfirmed_ = true;
    close();
}

// Both Exit and the window's close box end here; every accepted close saves the preferences and
// the window placement.
void TQXMainScreen::closeEvent(QCloseEvent *event)
{
    // Closing by the window's close box asks about unsaved changes too.
    if (!closeConfirmed_ && !CheckSaveNeeded()) {
        event->ignore();
        return;
    }
    // Cleared so a later close through the close box asks again.
    closeConfirmed_ = false;
    SavePreferences();
    RunCommand([this] { SavePlacement(this); });
    event->accept();
}

void TQXMainScreen::FitScrollBox()
{
    const QRect panel = LabelPanel->geometry();
    // The content reaches past the panel by kPanelPosition: a panel at (21, 20) sized 300 by 200
    // has right 320 and bottom 219, giving content 342 by 240.
    scrollContent_->resize(panel.right() + 1 + kPanelPosition.x(), panel.bottom() + 1 + kPanelPosition.y());
}

bool TQXMainScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees events for every object in the application, not only this window's.
    if (watched == LabelPanel && event->type() == QEvent::Resize) FitScrollBox();
    // Tool tips are swallowed everywhere while Show Hints is unchecked.
    if (event->type() == QEvent::ToolTip && !mnushowHints->isChecked()) return true;
    // A mouse press ends a run of arrow-key nudges, so the next nudge starts a new step.
    if (event->type() == QEvent::MouseButtonPress) History->EndNudges();
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // Only keys meant for this window, once each (the filter sees them at every widget).
        auto *widget = qobject_cast<QWidget *>(watched);
        // A key typed in a dialog belongs to another window and passes on untouched.
        if (!widget || widget->window() != this || (widget != QApplication::focusWidget() && widget != this))
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Releases go only to HandleKeyUp, for the keypad zoom.
        if (event->type() == QEvent::KeyRelease) return HandleKeyUp(key);
        // Arrow keys nudge the selection: a run of them is one step to undo.
        const int k = key->key();
        if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) History->NoteNudge();
        else History->EndNudges();
        // The window's own keys come first; a key HandleKeyDown leaves goes to the panel.
        if (HandleKeyDown(key)) return true;
        // Every other key goes to the design panel, unless it is on its way there already.
        if (widget == LabelPanel || widget == LabelPanel->Handle()) return false;
        // The panel's answer decides whether the key is consumed or goes on to the focus widget.
        return LabelPanel->KeyDown(key);
    }
    return QMainWindow::eventFilter(watched, event);
}

// PageUp and PageDown move the vertical scroll bar one single step, and Home and End to its ends.
// Return and Escape act as Save and Cancel only while those buttons are visible, that is while the
// design is changed.
bool TQXMainScreen::HandleKeyDown(QKeyEvent *event)
{
    QScrollBar *bar = ScrollBox1->verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); return true;
    case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!SaveButton->isVisible()) return false;
        SaveButtonClick();
        return true;
    case Qt::Key_Escape:
        if (!CancelButton->isVisible()) return false;
        CancelButtonClick();
        return true;
    default: return false; // the design panel handles the rest
    }
}

bool TQXMainScreen::HandleKeyUp(QKeyEvent *event)
{
    // Only keypad plus and minus zoom, once per release; auto-repeated releases and the main
    // keyboard's keys are left alone.
    if (!(event->modifiers() & Qt::KeypadModifier) || event->isAutoRepeat()) return false;
    if (event->key() == Qt::Key_Plus) {
        ZoomSpinnerUpClick();
        return true;
    }
    if (event->key() == Qt::Key_Minus) {
        ZoomSpinnerDownClick();
        return true;
    }
    return false;
}
