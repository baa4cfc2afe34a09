/*
 * Draws and edits a formatted text label kept as RTF in a TRtfText that the object creates as its
 * child. Painting loads that RTF into the window's rich text engine, puts the current record's
 * values in place of its fields when a record is being merged, and lays the text out on a page of
 * the object's size in twips at 100 %. Edit opens TRichTextLabelEditor on the same page, zoom and
 * background, and takes its RTF back only on OK. BuildMenuItems keeps the Transparent and Border
 * actions so that PopupOpening can tick them from the stored values.
 */
#include "objects/richtext/richlabel.h"

#include "design/designpanel.h"
#include "merge/currentrecord.h"
#include "objects/richtext/richtexteditor.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/numeric.h"
#include "platform/screen.h"
#include "richtext/richtextengine.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

TZPRichBaseLabel::TZPRichBaseLabel(QWidget *parent) : TZGraphicControl(parent), rtfText_(new TRtfText(this))
{
    resize(190, 33);
    // Any change to the held document repaints the object; qOverload picks the argument-free
    // update() among QWidget's overloads.
    connect(rtfText_, &TRtfText::Changed, this, qOverload<>(&QWidget::update));
}

void TZPRichBaseLabel::SetRTFText(TRtfText *text)
{
    // A null text empties the document rather than keeping the old one.
    rtfText_->SetRtf(text ? text->Rtf() : QByteArray());
    update();
    NotifyChanged();
}

QSize TZPRichBaseLabel::PageTwips() const
{
    const long double zoom = ZoomFactor(), ppi = ScreenPixelsPerInch();
    // For example, 190 pixels at zoom 1 and 96 pixels per inch give 190 / 96 * 1440 = 2850 twips;
    // at zoom 2 the object is 380 pixels wide and still gives 2850, so the page does not depend on
    // the zoom.
    return QSize(Trunc(Width() / zoom / ppi * 1440), Trunc(Height() / zoom / ppi * 1440));
}

void TZPRichBaseLabel::Loaded()
{
    TZGraphicControl::Loaded();
    // Set on load so that the design's edit command opens the editor; the panel argument is not
    // used.
    OnEditObject = [this](TZBasePanel *) { Edit(); };
}

namespace {
// A copy of the document with the current record's values in place of its fields, each in the
// format of its field's first character; nothing when it has no field to fill.
std::unique_ptr<QTextDocument> MergedDocument(const QTextDocument &document)
{
    // With no record being merged, or no "${" anywhere in the text, the engine's own document is
    // painted and no copy is made.
    if (!MergingRecord() || !document.toPlainText().contains(QStringLiteral("${"))) return nullptr;
    std::unique_ptr<QTextDocument> merged(document.clone());
    // Matches either the three characters "$${" or a "${" run up to the next closing brace; the
    // whole match goes to MergedText.
    static const QRegularExpression field(QStringLiteral("\\$\\$\\{|\\$\\{[^}]*\\}"));
    // Each search starts at the cursor that was just written through, which sits after the
    // inserted value, so a value that itself holds "${" is not searched again.
    for (QTextCursor found = merged->find(field); !found.isNull(); found = merged->find(field, found)) {
        QTextCursor first(merged.get());
        // A cursor's charFormat is that of the character before its position, so one past the
        // match start gives the format of the field's first character.
        first.setPosition(found.selectionStart() + 1);
        found.insertText(MergedText(found.selectedText()), first.charFormat());
    }
    return merged;
}
} // namespace

void TZPRichBaseLabel::PaintObject(QPainter &painter)
{
    const QRect area(0, 0, Width(), Height());
    if (!transparent_) painter.fillRect(area, ToQColor(bgColor_));
    TRichTextEngine *engine = TRichTextEngine::Master(this);
    QTextDocument &document = engine->Load(rtfText_->Rtf());
    const std::unique_ptr<QTextDocument> merged = MergedDocument(document);
    // The zoom reaches the engine as a whole percentage, e.g. 1.5 gives 150.
    engine->PaintFirstPage(painter, merged ? *merged : document, PageTwips(), Trunc(ZoomFactor() * 100.0L));
    if (borderStyle_ == bsSingle) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // Drawn after the text so the frame lies on top; a one-pixel pen covers one pixel more
        // than the rectangle, so right and bottom are pulled in to stay inside the object.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

bool TZPRichBaseLabel::Edit()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TRichTextLabelEditor editor;
    // A transparent label is edited on white; the editing area is one pixel larger than the object
    // each way.
    editor.SetDocument(rtfText_->Rtf(), PageTwips(), RoundHalfEven(ZoomFactor() * 100.0L),
                       transparent_ ? QColor(Qt::white) : ToQColor(bgColor_), size() + QSize(1, 1));
    QApplication::restoreOverrideCursor();
    // Cancel leaves the document and the design as they were.
    if (ExecDialog(editor) != QDialog::Accepted) return false;
    rtfText_->SetRtf(editor.Rtf());
    NotifyChanged();
    return true;
}

void TZPRichBaseLabel::EditAfterCreate()
{
    // An empty frame would print on every label; the object is deleted, so nothing may follow.
    if (!Edit() && Panel()) Panel()->ObjectCommand(this, TZBasePanel::DeleteCommand);
}

void TZPRichBaseLabel::BuildMenuItems(QMenu *menu)
{
    TZGraphicControl::BuildMenuItems(menu);
    menu->addSeparator();
    transparentItem_ = menu->addAction(QStringLiteral("Transparent"), this, [this] { SetTransparent(!transparent_); });
    transparentItem_->setCheckable(true);
    menu->addAction(QStringLiteral("Background Color"), this, [this] {
        // A chosen colour also makes the label opaque, since a transparent label does not fill its
        // background.
        if (const auto colour = ChooseColor(ToQColor(bgColor_))) {
            SetBGColor(FromQColor(*colour));
            SetTransparent(false);
        }
    });
    borderItem_ = menu->addAction(QStringLiteral("Border"), this, [this] {
        SetBorderStyle(borderStyle_ == bsSingle ? bsNone : bsSingle);
    });
    borderItem_->setCheckable(true);
    menu->addAction(QStringLiteral("Edit"), this, [this] { Edit(); });
}

void TZPRichBaseLabel::PopupOpening()
{
    TZGraphicControl::PopupOpening();
    // The actions are null until the menu has been built.
    if (transparentItem_) transparentItem_->setChecked(transparent_);
    if (borderItem_) borderItem_->setChecked(borderStyle_ == bsSingle);
}
