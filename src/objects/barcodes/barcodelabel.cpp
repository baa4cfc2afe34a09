#include "objects/barcodes/barcodelabel.h"

#include "design/designpanel.h"
#include "merge/currentrecord.h"
#include "objects/barcodes/barcodedialog.h"
#include "objects/barcodes/barcodedrawing.h"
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
    connect(font_, &TFont::Changed, this, [this] {
        NotifyChanged();
        update();
    });
    resize(192, 96);
    OnEditObject = [this](TZBasePanel *) { EditBarcode(); };
}

void TZBarcodeLabel::SetAngle(qint32 angle)
{
    if (angle != 0 && angle != 90 && angle != 180 && angle != 270) return;
    SetStored(angle_, angle, RepaintAndNotify);
}

QString TZBarcodeLabel::CounterNumber() const
{
    if (const TZBasePanel *panel = Panel())
        for (TZGraphicControl *object : panel->Objects())
            if (const auto *counter = qobject_cast<TZCounterLabel *>(object))
                return TZCounterLabel::FormatNumber(counter->CurrentValue(), counter->LeadingZeros());
    return QStringLiteral("${#}"); // no counter: the token stays as typed
}

QString TZBarcodeLabel::MergedData() const
{
    const QString data = data_.contains(QStringLiteral("${#}")) ? WithCounterNumber(data_, CounterNumber()) : data_;
    return MergedText(data);
}

std::shared_ptr<const TBarcodeSymbol> TZBarcodeLabel::Symbol() const
{
    const TBarcodeRequest request{symbology_, MergedData(), showText_, checkDigit_, errorCorrection_, symbolSize_};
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
    look.font.setPixelSize(qMax(1, qRound(look.font.pixelSize() * ZoomFactor())));
    look.textColor = ToQColor(font_->Color());
    look.moduleWidth = fitToObject_ ? 0 : moduleWidth_ / 25400.0 * pixelsPerInch;
    look.angle = angle_;
    return look;
}

void TZBarcodeLabel::PaintObject(QPainter &painter)
{
    const QRectF box(0, 0, Width(), Height());
    const std::shared_ptr<const TBarcodeSymbol> symbol = Symbol();
    if (symbol->problem.isEmpty()) DrawBarcode(painter, box, *symbol, Look());
    else DrawBarcodeProblem(painter, box, symbol->problem);
}

void TZBarcodeLabel::PrintTo(TReportPage &report, double top, double left)
{
    const std::shared_ptr<const TBarcodeSymbol> symbol = Symbol();
    if (!symbol->problem.isEmpty()) {
        report.NoteProblem(symbol->problem);
        return;
    }
    const TBarcodeLook look = Look();
    report.DrawInto(InchRect(top, left), QSizeF(Width(), Height()), [&](QPainter &painter) {
        DrawBarcode(painter, QRectF(0, 0, Width(), Height()), *symbol, look);
    });
}

void TZBarcodeLabel::CopyFrom(const TZBarcodeLabel &other)
{
    const QMetaObject &meta = staticMetaObject;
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
