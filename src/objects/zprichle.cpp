/*
 * Edits a label's rich text on a page. The RTF is read into the QTextDocument of a text item in a
 * graphics scene, the toolbar merges character and paragraph formats into the selection, and Rtf
 * writes the document back out. SetDocument loads the text, sizes the page from twips and records
 * the starting zoom and area. SetZoom scales both from those recorded values. ShowCursorFormat
 * copies the format at the cursor into the toolbar without setting off the toolbar's own handlers.
 */
#include "objects/zprichle.h"

#include "platform/canvasobjects.h"
#include "platform/colorcombo.h"
#include "help/odshelp.h"
#include "platform/dialogbuttons.h"
#include "platform/helptopic.h"
#include "richtext/richtextengine.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QStyleOptionGraphicsItem>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
// The editable text of the page, without the dashed frame a focused text item draws: the page's
// own frame shows where the text ends.
class TPageText : public QGraphicsTextItem
{
public:
    using QGraphicsTextItem::QGraphicsTextItem;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        // A copy of the option is changed, so the option passed in stays as it was.
        QStyleOptionGraphicsItem plain(*option);
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QGraphicsTextItem::paint(painter, &plain, widget);
    }
};
} // namespace

TRichTextLabelEditor::TRichTextLabelEditor(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Rich Text Editor"));
    // The dialog gets a maximise button, so the page can be given more room.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(860, 460);
    auto *column = new QVBoxLayout(this);

    WPToolBar1 = new QToolBar(this);
    WPToolBar1->setObjectName(QStringLiteral("WPToolBar1"));
    FontName = new QFontComboBox(WPToolBar1);
    FontName->setObjectName(QStringLiteral("FontName"));
    FontName->setMaximumWidth(170);
    FontSize = new QComboBox(WPToolBar1);
    FontSize->setObjectName(QStringLiteral("FontSize"));
    FontSize->setEditable(true);
    // The size list is editable so other sizes can be typed; the handler below ignores anything
    // under 6 points.
    for (const int points : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        FontSize->addItem(QString::number(points));
    FontColor = new TColorCombo(WPToolBar1);
    FontColor->setObjectName(QStringLiteral("FontColor"));
    WPToolBar1->addWidget(FontName);
    WPToolBar1->addWidget(FontSize);
    WPToolBar1->addWidget(FontColor);
    WPToolBar1->addSeparator();
    // Adds a toolbar action with the given text and tooltip; only Bold, Italic and Underline can
    // be checked and hold a state.
    auto action = [this](const QString &text, const QString &tip, bool checkable) {
        QAction *a = WPToolBar1->addAction(text);
        a->setToolTip(tip);
        a->setCheckable(checkable);
        return a;
    };
    NormalAction = action(QStringLiteral("N"), QStringLiteral("Normal"), false);
    BoldAction = action(QStringLiteral("B"), QStringLiteral("Bold"), true);
    ItalicAction = action(QStringLiteral("I"), QStringLiteral("Italic"), true);
    UnderlineAction = action(QStringLiteral("U"), QStringLiteral("Underline"), true);
    QFont look = BoldAction->font();
    look.setBold(true);
    BoldAction->setFont(look);
    look.setBold(false);
    look.setItalic(true);
    ItalicAction->setFont(look);
    look.setItalic(false);
    look.setUnderline(true);
    UnderlineAction->setFont(look);
    WPToolBar1->addSeparator();
    AlignLeftAction = action(QStringLiteral("Left"), QStringLiteral("Align left"), false);
    AlignRightAction = action(QStringLiteral("Right"), QStringLiteral("Align right"), false);
    AlignJustifyAction = action(QStringLiteral("Justify"), QStringLiteral("Justify"), false);
    AlignCenterAction = action(QStringLiteral("Center"), QStringLiteral("Center"), false);
    WPToolBar1->addSeparator();
    CutAction = action(QStringLiteral("Cut"), QStringLiteral("Cut"), false);
    CopyAction = action(QStringLiteral("Copy"), QStringLiteral("Copy"), false);
    PasteAction = action(QStringLiteral("Paste"), QStringLiteral("Paste"), false);
    WPToolBar1->addSeparator();
    ZoomPlusButton = new QToolButton(WPToolBar1);
    ZoomPlusButton->setObjectName(QStringLiteral("ZoomPlusButton"));
    ZoomPlusButton->setText(QStringLiteral("+"));
    ZoomPlusButton->setToolTip(QStringLiteral("Zoom In"));
    ZoomMinusButton = new QToolButton(WPToolBar1);
    ZoomMinusButton->setObjectName(QStringLiteral("ZoomMinusButton"));
    ZoomMinusButton->setText(QStringLiteral("-"));
    ZoomMinusButton->setToolTip(QStringLiteral("Zoom Out"));
    WPToolBar1->addWidget(ZoomPlusButton);
    WPToolBar1->addWidget(ZoomMinusButton);
    column->addWidget(WPToolBar1);

    // The page: a white, framed area on a scrolling grey desk.
    auto *desk = new QScrollArea(this);
    desk->setObjectName(QStringLiteral("ScrollBox"));
    auto *holder = new QWidget;
    // The view has no layout and is placed by hand at 8,8 in a plain holder. SetZoom resizes it
    // and sets the holder's minimum size, and the desk scrolls over that minimum.
    WPPanel = new QGraphicsView(holder);
    WPPanel->setObjectName(QStringLiteral("WPPanel"));
    WPPanel->setFrameShape(QFrame::Box);
    // The view never scrolls itself: it is sized to the zoomed page, and the desk does the
    // scrolling.
    WPPanel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WPPanel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Top-left alignment keeps the page's origin in the view's corner at every zoom.
    WPPanel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    WPPanel->move(8, 8);
    auto *scene = new QGraphicsScene(WPPanel);
    WPPanel->setScene(scene);
    WPRichText1 = new TPageText;
    scene->addItem(WPRichText1);
    WPRichText1->setTextInteractionFlags(Qt::TextEditorInteraction);
    // With no margin, the text starts right at the page's edge.
    WPRichText1->document()->setDocumentMargin(0);
    desk->setWidget(holder);
    column->addWidget(desk, 1);

    const TDialogButtons buttons = AddDialogButtons(this, column, hcRichText);

    AttachWhatsThis(this, QStringLiteral("TRichTextLabelEditor"), buttons.row);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    // A new family is merged into the selection; size, colour and style stay as they were.
    connect(FontName, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
        QTextCharFormat format;
        format.setFontFamilies({font.family()});
        ApplyCharFormat(format);
    });
    connect(FontSize, &QComboBox::textActivated, this, [this](const QString &text) {
        const double points = text.toDouble();
        if (points < 6) return; // sizes start at 6 points
        QTextCharFormat format;
        format.setFontPointSize(points);
        ApplyCharFormat(format);
    });
    connect(FontColor, &TColorCombo::ColorChanged, this, [this](qint32 color) {
        QTextCharFormat format;
        format.setForeground(ToQColor(color));
        ApplyCharFormat(format);
    });
    // Normal clears bold, italic and underline together, but keeps family, size and colour.
    connect(NormalAction, &QAction::triggered, this, [this] {
        QTextCharFormat format;
        format.setFontWeight(QFont::Normal);
        format.setFontItalic(false);
        format.setFontUnderline(false);
        ApplyCharFormat(format);
    });
    // triggered carries the action's new checked state, so one click turns bold on and the next
    // turns it off.
    connect(BoldAction, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        ApplyCharFormat(format);
    });
    connect(ItalicAction, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontItalic(on);
        ApplyCharFormat(format);
    });
    connect(UnderlineAction, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontUnderline(on);
        ApplyCharFormat(format);
    });
    connect(AlignLeftAction, &QAction::triggered, this, [this] { ApplyAlignment(Qt::AlignLeft); });
    connect(AlignRightAction, &QAction::triggered, this, [this] { ApplyAlignment(Qt::AlignRight); });
    connect(AlignJustifyAction, &QAction::triggered, this, [this] { ApplyAlignment(Qt::AlignJustify); });
    connect(AlignCenterAction, &QAction::triggered, this, [this] { ApplyAlignment(Qt::AlignHCenter); });
    // Copy places both HTML and plain text on the clipboard, which takes ownership of the mime
    // data. Nothing is copied when there is no selection.
    connect(CopyAction, &QAction::triggered, this, [this] {
        const QTextCursor cursor = WPRichText1->textCursor();
        if (!cursor.hasSelection()) return;
        auto *data = new QMimeData;
        data->setHtml(cursor.selection().toHtml());
        data->setText(cursor.selection().toPlainText());
        QApplication::clipboard()->setMimeData(data);
    });
    // Copy runs first. With no selection both steps do nothing.
    connect(CutAction, &QAction::triggered, this, [this] {
        CopyAction->trigger();
        QTextCursor cursor = WPRichText1->textCursor();
        cursor.removeSelectedText();
        WPRichText1->setTextCursor(cursor);
    });
    // HTML is preferred, so pasted text keeps its formatting; otherwise plain text is inserted.
    // Setting the cursor back shows the new insertion point.
    connect(PasteAction, &QAction::triggered, this, [this] {
        const QMimeData *data = QApplication::clipboard()->mimeData();
        if (!data) return;
        QTextCursor cursor = WPRichText1->textCursor();
        if (data->hasHtml()) cursor.insertFragment(QTextDocumentFragment::fromHtml(data->html()));
        else cursor.insertText(data->text());
        WPRichText1->setTextCursor(cursor);
    });
    connect(ZoomPlusButton, &QToolButton::clicked, this, &TRichTextLabelEditor::ZoomIn);
    connect(ZoomMinusButton, &QToolButton::clicked, this, &TRichTextLabelEditor::ZoomOut);
    // After edits in the document, the toolbar is brought back in line with the format at the
    // cursor.
    connect(WPRichText1->document(), &QTextDocument::cursorPositionChanged, this, &TRichTextLabelEditor::ShowCursorFormat);
}

void TRichTextLabelEditor::SetDocument(const QByteArray &rtf, QSize pageTwips, int zoomPercent, const QColor &background,
                                       QSize area)
{
    QTextDocument *document = WPRichText1->document();
    ReadRtf(rtf, *document);
    // The margin is set to zero again after reading, so the text keeps starting at the page's edge
    // whatever the RTF put there.
    document->setDocumentMargin(0);
    // Text wraps at the page width, which is converted from twips to pixels.
    WPRichText1->setTextWidth(TRichTextEngine::TwipsToPixels(pageTwips.width()));
    WPPanel->setBackgroundBrush(background);
    WPPanel->setSceneRect(0, 0, TRichTextEngine::TwipsToPixels(pageTwips.width()),
                          TRichTextEngine::TwipsToPixels(pageTwips.height()));
    // The starting zoom is held at 1 or more, because SetZoom divides by it.
    zoomAtStart_ = qMax(1, zoomPercent);
    areaAtStart_ = area;
    SetZoom(zoomPercent);
}

QByteArray TRichTextLabelEditor::Rtf() const
{
    return WriteRtf(*WPRichText1->document());
}

void TRichTextLabelEditor::ZoomIn()
{
    // Zoom In steps by ten only while the zoom is below 100. From 90 it goes to 100, and from 100
    // it does nothing.
    if (zoom_ < 100) SetZoom(zoom_ + 10);
}

void TRichTextLabelEditor::ZoomOut()
{
    // Zoom Out steps by ten only while the zoom is above 50.
    if (zoom_ > 50) SetZoom(zoom_ - 10);
}

void TRichTextLabelEditor::SetZoom(int percent)
{
    zoom_ = percent;
    WPPanel->setTransform(QTransform::fromScale(percent / 100.0, percent / 100.0));
    // The area grows and shrinks with the zoom from the size it had when the editor opened.
    const QSize area(int(std::lround(double(percent) * areaAtStart_.width() / zoomAtStart_)),
                     int(std::lround(double(percent) * areaAtStart_.height() / zoomAtStart_)));
    WPPanel->resize(area);
    WPPanel->parentWidget()->setMinimumSize(area + QSize(16, 16));
}

void TRichTextLabelEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The view takes focus first, so the scene is active when the text item then asks for focus.
    WPPanel->setFocus();
    WPRichText1->setFocus();
    // The cursor starts at the document's beginning, and the toolbar shows the format there.
    QTextCursor start(WPRichText1->document());
    WPRichText1->setTextCursor(start);
    ShowCursorFormat();
}

void TRichTextLabelEditor::ApplyCharFormat(const QTextCharFormat &format)
{
    QTextCursor cursor = WPRichText1->textCursor();
    // With no selection, the word under the cursor takes the format. Between spaces this may
    // select nothing, and then only the format for the next typing changes.
    if (!cursor.hasSelection()) cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    WPRichText1->textCursor().mergeCharFormat(format); // and what is typed next
    // Focus goes back to the text after a toolbar control has taken it.
    WPRichText1->setFocus();
}

void TRichTextLabelEditor::ApplyAlignment(Qt::Alignment alignment)
{
    QTextCursor cursor = WPRichText1->textCursor();
    QTextBlockFormat format;
    format.setAlignment(alignment);
    // The alignment goes to every paragraph the selection touches, or to the cursor's own
    // paragraph.
    cursor.mergeBlockFormat(format);
    WPRichText1->setTextCursor(cursor);
}

void TRichTextLabelEditor::ShowCursorFormat()
{
    const QTextCharFormat format = WPRichText1->textCursor().charFormat();
    // The blockers stop the combos' signals while they are set, so showing a format does not apply
    // it again.
    const QSignalBlocker names(FontName), sizes(FontSize);
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty()) FontName->setCurrentFont(QFont(families.first()));
    // A point size of 0 means the format sets none, and the size box then keeps its old text.
    if (format.fontPointSize() > 0) FontSize->setEditText(QString::number(format.fontPointSize()));
    // Any weight from Bold upwards checks the Bold button.
    BoldAction->setChecked(format.fontWeight() >= QFont::Bold);
    ItalicAction->setChecked(format.fontItalic());
    UnderlineAction->setChecked(format.fontUnderline());
}
