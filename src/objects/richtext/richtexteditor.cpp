/*
 * Builds the rich text editing dialog: a tool bar of font, size, colour, style, alignment,
 * clipboard and zoom controls above a QGraphicsView that holds one editable text item sized to the
 * label's page. SetDocument must run before the dialog is shown; it reads the RTF into the item's
 * document, sets the page and background, and records the starting zoom and area that SetZoom
 * scales from. Each tool bar control merges a format into the item's cursor, and each scene event
 * on the item calls ShowCursorFormat, which sets the controls back from the caret with their
 * signals blocked so that showing a format does not apply it again. Rtf writes the edited document
 * back out.
 */
#include "objects/richtext/richtexteditor.h"

#include "help/whatsthis.h"
#include "objects/common/insertfield.h"
#include "platform/canvasobjects.h"
#include "platform/colorcombo.h"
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
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainterPath>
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
#include <functional>

namespace {
// The editable text of the page. It answers clicks anywhere on the page, below the last line too,
// so that the caret goes there instead of the focus going nowhere, and it reports every event
// that may have moved the caret or the selection, for the tool bar to follow. It draws no dashed
// frame when focused: the page's own frame shows where the text ends.
class TPageText : public QGraphicsTextItem
{
public:
    using QGraphicsTextItem::QGraphicsTextItem;
    // Called after every scene event the item handles; cleared by the editor's destructor.
    std::function<void()> CaretMayHaveMoved;

    void SetPage(const QSizeF &page)
    {
        // The bounding rectangle includes the page, so the scene must be told before the page
        // changes.
        prepareGeometryChange();
        page_ = QRectF(QPointF(0, 0), page);
    }
    // Covers the whole page even when the text is shorter, so the scene routes clicks below the
    // last line to this item.
    QRectF boundingRect() const override { return QGraphicsTextItem::boundingRect().united(page_); }
    // The shape is the full rectangle rather than the text's outline, so hit testing finds the
    // item anywhere on the page.
    QPainterPath shape() const override
    {
        QPainterPath path;
        path.addRect(boundingRect());
        return path;
    }
    bool contains(const QPointF &point) const override { return boundingRect().contains(point); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        QStyleOptionGraphicsItem plain(*option);
        // QGraphicsTextItem draws its dashed frame from these two states, so clearing them on a
        // copy of the option drops the frame and leaves the text drawing as it is.
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QGraphicsTextItem::paint(painter, &plain, widget);
    }

protected:
    bool sceneEvent(QEvent *event) override
    {
        // The base class runs first, so the caret has already moved when the callback reads it.
        const bool handled = QGraphicsTextItem::sceneEvent(event);
        if (CaretMayHaveMoved) CaretMayHaveMoved();
        return handled;
    }

private:
    // Empty until SetPage, when the item is only as large as its text.
    QRectF page_;
};
} // namespace

TRichTextLabelEditor::TRichTextLabelEditor(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Rich Text Editor"));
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
    // The usual point sizes; the box is editable, so other sizes can be typed in.
    for (const int points : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        FontSize->addItem(QString::number(points));
    FontColor = new TColorCombo(WPToolBar1);
    FontColor->setObjectName(QStringLiteral("FontColor"));
    WPToolBar1->addWidget(FontName);
    WPToolBar1->addWidget(FontSize);
    WPToolBar1->addWidget(FontColor);
    WPToolBar1->addSeparator();
    // Adds a text action to the tool bar with its tool tip; only the style actions are checkable,
    // as they show the caret's format.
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
    // Each style button shows its own style: one font is changed one attribute at a time, so each
    // button gets exactly one of bold, italic and underline.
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
    // The view sits at a fixed place in a plain widget with no layout; SetZoom sizes both, and the
    // scroll area scrolls the holder.
    auto *holder = new QWidget;
    WPPanel = new QGraphicsView(holder);
    WPPanel->setObjectName(QStringLiteral("WPPanel"));
    WPPanel->setFrameShape(QFrame::Box);
    // SetZoom resizes the view to the zoomed page, so the view itself does not scroll.
    WPPanel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WPPanel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WPPanel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    WPPanel->move(8, 8);
    auto *scene = new QGraphicsScene(WPPanel);
    WPPanel->setScene(scene);
    // Created without a parent; the scene owns it once it is added.
    auto *page = new TPageText;
    page->CaretMayHaveMoved = [this] { ShowCursorFormat(); };
    WPRichText1 = page;
    scene->addItem(WPRichText1);
    WPRichText1->setTextInteractionFlags(Qt::TextEditorInteraction);
    // No margin, so the text starts at the page's edge as the engine lays it out.
    WPRichText1->document()->setDocumentMargin(0);
    desk->setWidget(holder);
    column->addWidget(desk, 1);

    const TDialogButtons buttons = AddDialogButtons(this, column, hcRichText);
    AddInsertField(this, buttons.row);

    AttachWhatsThis(this, QStringLiteral("TRichTextLabelEditor"), buttons.row);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    // OK closes the dialog as accepted, which is when the caller reads Rtf.
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    connect(FontName, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
        QTextCharFormat format;
        // Only the family is changed; size, style and colour stay as they were.
        format.setFontFamilies({font.family()});
        ApplyCharFormat(format);
    });
    // Fires when a listed size is picked; a typed size is applied on Enter through eventFilter.
    connect(FontSize, &QComboBox::textActivated, this, &TRichTextLabelEditor::ApplySize);
    FontSize->lineEdit()->installEventFilter(this); // Enter there sets the size, it does not close the editor
    connect(FontColor, &TColorCombo::ColorChanged, this, [this](qint32 color) {
        QTextCharFormat format;
        format.setForeground(ToQColor(color));
        ApplyCharFormat(format);
    });
    // Clears bold, italic and underline only; font, size and colour stay.
    connect(NormalAction, &QAction::triggered, this, [this] {
        QTextCharFormat format;
        format.setFontWeight(QFont::Normal);
        format.setFontItalic(false);
        format.setFontUnderline(false);
        ApplyCharFormat(format);
    });
    // The argument is the action's new checked state.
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
    // Puts both HTML and plain text on the clipboard so that other programs can take either; with
    // no selection the clipboard is left as it is.
    connect(CopyAction, &QAction::triggered, this, [this] {
        const QTextCursor cursor = WPRichText1->textCursor();
        if (!cursor.hasSelection()) return;
        auto *data = new QMimeData;
        data->setHtml(cursor.selection().toHtml());
        data->setText(cursor.selection().toPlainText());
        QApplication::clipboard()->setMimeData(data);
    });
    connect(CutAction, &QAction::triggered, this, [this] {
        // Copies first, then removes the selection; with nothing selected, nothing is copied or
        // removed.
        CopyAction->trigger();
        QTextCursor cursor = WPRichText1->textCursor();
        cursor.removeSelectedText();
        WPRichText1->setTextCursor(cursor);
    });
    connect(PasteAction, &QAction::triggered, this, [this] {
        const QMimeData *data = QApplication::clipboard()->mimeData();
        if (!data) return;
        QTextCursor cursor = WPRichText1->textCursor();
        // HTML is preferred so that pasted text keeps its formatting.
        if (data->hasHtml()) cursor.insertFragment(QTextDocumentFragment::fromHtml(data->html()));
        else cursor.insertText(data->text());
        WPRichText1->setTextCursor(cursor);
    });
    connect(ZoomPlusButton, &QToolButton::clicked, this, &TRichTextLabelEditor::ZoomIn);
    connect(ZoomMinusButton, &QToolButton::clicked, this, &TRichTextLabelEditor::ZoomOut);
}

TRichTextLabelEditor::~TRichTextLabelEditor()
{
    // The page goes after the tool bar, and may still report a lost focus.
    static_cast<TPageText *>(WPRichText1)->CaretMayHaveMoved = nullptr;
}

bool TRichTextLabelEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FontSize->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ApplySize(FontSize->currentText());
            // The key is consumed, so the dialog does not see it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TRichTextLabelEditor::SetDocument(const QByteArray &rtf, QSize pageTwips, int zoomPercent, const QColor &background,
                                       QSize area)
{
    QTextDocument *document = WPRichText1->document();
    // The document's previous content is replaced by the read one.
    ReadRtf(rtf, *document);
    // Set again after reading, so the text starts at the page's edge whatever the read left in the
    // document.
    document->setDocumentMargin(0);
    const QSizeF page(TRichTextEngine::TwipsToPixels(pageTwips.width()), TRichTextEngine::TwipsToPixels(pageTwips.height()));
    // The text wraps at the page's width, so lines break at the same words as on the label.
    WPRichText1->setTextWidth(page.width());
    static_cast<TPageText *>(WPRichText1)->SetPage(page);
    WPPanel->setBackgroundBrush(background);
    // The scene stays the size of the page even when the text runs past it.
    WPPanel->setSceneRect(QRectF(QPointF(0, 0), page));
    // Kept at least 1 because SetZoom divides by it.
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
    // One step of 10 while below 100; at 100 or above nothing happens.
    if (zoom_ < 100) SetZoom(zoom_ + 10);
}

void TRichTextLabelEditor::ZoomOut()
{
    // One step of 10 while above 50; at 50 or below nothing happens.
    if (zoom_ > 50) SetZoom(zoom_ - 10);
}

void TRichTextLabelEditor::SetZoom(int percent)
{
    zoom_ = percent;
    // The view's transform scales the whole scene, text and page alike.
    WPPanel->setTransform(QTransform::fromScale(percent / 100.0, percent / 100.0));
    // The area grows and shrinks with the zoom from the size it had when the editor opened.
    const QSize area(int(std::lround(double(percent) * areaAtStart_.width() / zoomAtStart_)),
                     int(std::lround(double(percent) * areaAtStart_.height() / zoomAtStart_)));
    WPPanel->resize(area);
    // The holder keeps 8 pixels around the view on each side, matching where the view is placed,
    // so the scroll area shows the whole page. For example, an area of 191 by 34 opened at 100 %
    // becomes lround(95.5) = 96 by 17 at 50 %.
    WPPanel->parentWidget()->setMinimumSize(area + QSize(16, 16));
}

void TRichTextLabelEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    WPPanel->setFocus();
    // The view takes focus first so that key events go on to the text item.
    WPRichText1->setFocus();
    QTextCursor start(WPRichText1->document());
    // A new cursor at position 0 puts the caret at the start of the text.
    WPRichText1->setTextCursor(start);
    ShowCursorFormat();
}

void TRichTextLabelEditor::ApplyCharFormat(const QTextCharFormat &format)
{
    // On the selection; without one, on what is typed next.
    QTextCursor cursor = WPRichText1->textCursor();
    cursor.mergeCharFormat(format);
    // The item gets the cursor back so that, without a selection, the merged format is the one the
    // next typed characters take.
    WPRichText1->setTextCursor(cursor);
    // Focus returns from the tool bar to the text so typing goes on there.
    WPPanel->setFocus();
    WPRichText1->setFocus();
    ShowCursorFormat();
}

void TRichTextLabelEditor::ApplySize(const QString &text)
{
    bool number = false;
    const double points = text.toDouble(&number);
    // The upper bound is kMostRtfHalfPoints halved; a size out of range or not a number puts the
    // caret's own size back in the box.
    if (number && points >= 6 && points <= kMostRtfHalfPoints / 2.0) { // sizes start at 6 points
        QTextCharFormat format;
        format.setFontPointSize(points);
        ApplyCharFormat(format);
    } else {
        ShowCursorFormat();
    }
}

void TRichTextLabelEditor::ApplyAlignment(Qt::Alignment alignment)
{
    QTextCursor cursor = WPRichText1->textCursor();
    QTextBlockFormat format;
    format.setAlignment(alignment);
    // Merged into every paragraph the selection touches, or the caret's paragraph without one.
    cursor.mergeBlockFormat(format);
    WPRichText1->setTextCursor(cursor);
}

void TRichTextLabelEditor::ShowCursorFormat()
{
    // The format of the first selected character, or the one the caret types in.
    QTextCursor cursor = WPRichText1->textCursor();
    if (cursor.hasSelection()) {
        cursor.setPosition(cursor.selectionStart());
        // A cursor's charFormat is that of the character before it, so stepping one past the
        // selection start gives the first selected character's format.
        cursor.movePosition(QTextCursor::NextCharacter);
    }
    const QTextCharFormat format = cursor.charFormat();
    // Attributes the format leaves unset come from the document's default font.
    const QFont font = format.font().resolve(WPRichText1->document()->defaultFont());
    const QSignalBlocker names(FontName), sizes(FontSize), colours(FontColor);
    FontName->setCurrentFont(font);
    const QString points = QString::number(font.pointSizeF());
    // findText gives -1 for a size not in the list, which clears the pick; setEditText then still
    // shows the size, e.g. 13.
    FontSize->setCurrentIndex(FontSize->findText(points));
    FontSize->setEditText(points);
    // A format with no foreground brush is shown as black.
    FontColor->SetColor(FromQColor(format.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : format.foreground().color()));
    BoldAction->setChecked(font.bold());
    ItalicAction->setChecked(font.italic());
    UnderlineAction->setChecked(font.underline());
}
