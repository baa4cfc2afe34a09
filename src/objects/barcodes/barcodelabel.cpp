/*
 * Implements a design object that stores barcode settings and merges its data with the counter
 * number and record fields. It encodes the merged data through EncodeBarcode, keeps the result,
 * and draws it on screen and on report pages with DrawBarcode. Symbol caches one encoded result,
 * keyed by the request built from the stored properties. Problem, which builds on Symbol, decides
 * in both painting and printing whether the symbol or a note appears. CopyFrom moves every
 * property this class declares, and the properties dialog relies on it.
 */
#include "objects/barcodes/barcodelabel.h"

#include "design/designpanel.h"
#include "merge/currentrecord.h"
#include "objects/barcodes/barcodedialog.h"
#include "objects/barcodes/barcodedrawing.h"
#include "objects/barcodes/symbologies.h"
#include "objects/text/counterlabel.h"
#include "platform/dialogrunner.h"
#include "platform/screen.h"
#include "printing/reportpage.h"

#include <QMenu>
#include <QMetaProperty>
#include <QPainter>

TZBarcodeLabel::TZBarcodeLabel(QWidget *parent) : TZGraphicControl(parent), font_(new TFont(this))
{
    font_->SetName(QStringLiteral("Arial"));
    font_->SetSize(8);
    font_->SetColor(clBlack);
    // SetStored does not cover changes made inside the font object, so this connection marks the
    // object changed and repaints it.
    connect(font_, &TFont::Changed, this, [this] {
        NotifyChanged();
        update();
    });
    resize(192, 96);
    OnEditObject = [this](TZBasePanel *) { EditBarcode(); };
}

void TZBarcodeLabel::SetAngle(qint32 angle)
{
    // Any other angle is ignored, and the stored angle stays as it was.
    if (angle != 0 && angle != 90 && angle != 180 && angle != 270) return;
    SetStored(angle_, angle, RepaintAndNotify);
}

QString TZBarcodeLabel::CounterNumber() const
{
    // The first counter found on the panel supplies the number; with no panel or no counter, the
    // token is left in place.
    if (const TZBasePanel *panel = Panel())
        for (TZGraphicControl *object : panel->Objects())
            if (const auto *counter = qobject_cast<TZCounterLabel *>(object))
                return TZCounterLabel::FormatNumber(counter->CurrentValue(), counter->LeadingZeros());
    return QStringLiteral("${#}"); // no counter: the token stays as typed
}

QString TZBarcodeLabel::MergedData() const
{
    // The counter number goes in before MergedText sees the data.
    const QString data = data_.contains(QStringLiteral("${#}")) ? WithCounterNumber(data_, CounterNumber()) : data_;
    return MergedText(data);
}

std::shared_ptr<const TBarcodeSymbol> TZBarcodeLabel::Symbol() const
{
    const TBarcodeRequest request{symbology_, MergedData(), showText_, checkDigit_, errorCorrection_, symbolSize_};
    // The cache is mutable so that const painting can fill it. The shared_ptr lets a caller keep
    // the symbol after a later request replaces it.
    if (!symbol_ || !(request == encoded_)) {
        symbol_ = EncodeBarcode(request);
        encoded_ = request;
    }
    return symbol_;
}

TBarcodeLook TZBarcodeLabel::Look() const
{
    const double pixelsPerInch = ScreenPixelsPerInch() * double(ZoomFactor());
    TBarcodeLook look;
    look.bars = ToQColor(barColor_);
    look.background = transparent_ ? QColor() : ToQColor(backColor_);
    look.font = font_->ToQFont(1.0f); // sized in screen pixels at zoom 1
    // The font is sized at zoom 1 and then scaled: 10 px at zoom 1.5 becomes 15 px, and never less
    // than 1.
    look.font.setPixelSize(qMax(1, qRound(look.font.pixelSize() * ZoomFactor())));
    look.textColor = ToQColor(font_->Color());
    // Micrometres to screen pixels: 330 / 25400 inch at 96 pixels per inch is about 1.25 px.
    look.moduleWidth = fitToObject_ ? 0 : moduleWidth_ / 25400.0 * pixelsPerInch;
    look.angle = angle_;
    return look;
}

QString TZBarcodeLabel::Problem() const
{
    const std::shared_ptr<const TBarcodeSymbol> symbol = Symbol();
    // When the symbol fills the object it is scaled to fit, so only the encoder's problem can
    // apply.
    if (!symbol->problem.isEmpty() || fitToObject_) return symbol->problem;
    // At a fixed module width a symbol larger than its object would be cut off: unreadable.
    const bool across = angle_ == 90 || angle_ == 270;
    // Millimetres per pixel: at 96 ppi and zoom 1, a 192-pixel width is 50.8 mm. 100 modules at
    // 0.330 mm take 33 mm and fit.
    const double millimetres = 25.4 / (ScreenPixelsPerInch() * double(ZoomFactor()));
    const double boxWidth = (across ? Height() : Width()) * millimetres;
    const double boxHeight = (across ? Width() : Height()) * millimetres;
    const double module = moduleWidth_ / 1000.0;
    const double width = symbol->size.width() * module, height = symbol->size.height() * module;
    if (width > boxWidth + 0.01)
        return QStringLiteral("%1 at %2 mm a module is %3 mm wide, more than the object's %4 mm")
            .arg(SymbologyName(), QString::number(module, 'f', 3), QString::number(width, 'f', 1),
                 QString::number(boxWidth, 'f', 1));
    // Only fixed-ratio symbols are checked for height, because linear ones are stretched to the
    // object's height.
    if (symbol->fixedRatio && height > boxHeight + 0.01)
        return QStringLiteral("%1 at %2 mm a module is %3 mm high, more than the object's %4 mm")
            .arg(SymbologyName(), QString::number(module, 'f', 3), QString::number(height, 'f', 1),
                 QString::number(boxHeight, 'f', 1));
    return {};
}

QString TZBarcodeLabel::SymbologyName() const
{
    const TSymbology *symbology = FindSymbology(symbology_);
    return symbology ? symbology->name : symbology_;
}

bool TZBarcodeLabel::AwaitsFields() const
{
    // While a record is being merged, or when the data has no "${", nothing is waiting.
    if (MergingRecord() || !data_.contains(QStringLiteral("${"))) return false;
    return !FieldsUsed(WithCounterNumber(data_, CounterNumber())).isEmpty();
}

void TZBarcodeLabel::PaintObject(QPainter &painter)
{
    const QRectF box(0, 0, Width(), Height());
    if (AwaitsFields()) {
        DrawBarcodeStandIn(painter, box, SymbologyName(), data_);
        return;
    }
    // A problem note takes the place of the symbol, so a barcode that cannot be read is never
    // drawn.
    if (const QString problem = Problem(); !problem.isEmpty()) DrawBarcodeProblem(painter, box, problem);
    else DrawBarcode(painter, box, *Symbol(), Look());
}

void TZBarcodeLabel::PrintTo(TReportPage &report, double top, double left)
{
    // On paper a problem is reported in the run's notes and nothing is drawn.
    if (const QString problem = Problem(); !problem.isEmpty()) {
        report.NoteProblem(problem);
        return;
    }
    const std::shared_ptr<const TBarcodeSymbol> symbol = Symbol();
    const TBarcodeLook look = Look();
    // The same look as on screen is used, so the symbol is drawn in the object's own units of
    // Width() by Height().
    report.DrawInto(InchRect(top, left), QSizeF(Width(), Height()), [&](QPainter &painter) {
        DrawBarcode(painter, QRectF(0, 0, Width(), Height()), *symbol, look);
    });
}

void TZBarcodeLabel::CopyFrom(const TZBarcodeLabel &other)
{
    const QMetaObject &meta = staticMetaObject;
    // Starting at propertyOffset copies only the properties this class declares, not those of the
    // base class, such as position and size. The Font property goes through SetFont, which assigns
    // into this label's own font.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) meta.property(i).write(this, meta.property(i).read(&other));
}

void TZBarcodeLabel::EditBarcode()
{
    TBarcodeProperties dialog(*this);
    if (ExecDialog(dialog) != QDialog::Accepted) return;
    CopyFrom(*dialog.Sample);
}

void TZBarcodeLabel::BuildMenuItems(QMenu *menu)
{
    TZGraphicControl::BuildMenuItems(menu);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Barcode Properties"), this, [this] { EditBarcode(); });
}
