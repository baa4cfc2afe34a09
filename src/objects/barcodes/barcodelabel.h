#pragma once
#include "design/graphiccontrol.h"
#include "objects/barcodes/barcodesymbol.h"

struct TBarcodeLook;

// A barcode or 2-D code: the data (with fields of a list and the design's counter number as
// "${#}") encoded in a symbology and drawn as vectors, filling the object or at a fixed module
// width, turned by quarter turns.
class TZBarcodeLabel : public TZGraphicControl
{
    Q_OBJECT
    Q_CLASSINFO("default:ShowText", "True")
    Q_CLASSINFO("default:BarColor", "clBlack")
    Q_CLASSINFO("default:BackColor", "clWhite")
    Q_CLASSINFO("default:Transparent", "False")
    Q_CLASSINFO("default:CheckDigit", "False")
    Q_CLASSINFO("default:ErrorCorrection", "0")
    Q_CLASSINFO("default:SymbolSize", "0")
    Q_CLASSINFO("default:Angle", "0")
    Q_CLASSINFO("default:FitToObject", "True")
    Q_CLASSINFO("default:ModuleWidth", "330")
    Q_PROPERTY(QString Symbology READ Symbology WRITE SetSymbology)
    Q_PROPERTY(QString Data READ Data WRITE SetData)
    Q_PROPERTY(bool ShowText READ ShowText WRITE SetShowText)
    Q_PROPERTY(TFont *Font READ Font WRITE SetFont)
    Q_PROPERTY(TColor BarColor READ BarColor WRITE SetBarColor)
    Q_PROPERTY(TColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool CheckDigit READ CheckDigit WRITE SetCheckDigit)
    Q_PROPERTY(qint32 ErrorCorrection READ ErrorCorrection WRITE SetErrorCorrection)
    Q_PROPERTY(qint32 SymbolSize READ SymbolSize WRITE SetSymbolSize)
    Q_PROPERTY(qint32 Angle READ Angle WRITE SetAngle)
    Q_PROPERTY(bool FitToObject READ FitToObject WRITE SetFitToObject)
    Q_PROPERTY(qint32 ModuleWidth READ ModuleWidth WRITE SetModuleWidth)

public:
    Q_INVOKABLE explicit TZBarcodeLabel(QWidget *parent = nullptr);

    // Our identifier of the symbology; one this version does not know is kept as it is.
    QString Symbology() const { return symbology_; }
    void SetSymbology(const QString &id) { SetStored(symbology_, id, RepaintAndNotify); }
    QString Data() const { return data_; }
    void SetData(const QString &data) { SetStored(data_, data, RepaintAndNotify); }
    bool ShowText() const { return showText_; }
    void SetShowText(bool show) { SetStored(showText_, show, RepaintAndNotify); }
    TFont *Font() const { return font_; }
    void SetFont(TFont *font) { if (font) font_->Assign(*font); }
    TColor BarColor() const { return barColor_; }
    void SetBarColor(TColor color) { SetStored(barColor_, color, RepaintAndNotify); }
    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor color) { SetStored(backColor_, color, RepaintAndNotify); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { SetStored(transparent_, transparent, RepaintAndNotify); }
    bool CheckDigit() const { return checkDigit_; }
    void SetCheckDigit(bool add) { SetStored(checkDigit_, add, RepaintAndNotify); }
    // 0: automatic; n: the symbology's n-th error-correction level.
    qint32 ErrorCorrection() const { return errorCorrection_; }
    void SetErrorCorrection(qint32 level) { SetStored(errorCorrection_, level, RepaintAndNotify); }
    // 0: the smallest that holds the data; n: the symbology's n-th size or version.
    qint32 SymbolSize() const { return symbolSize_; }
    void SetSymbolSize(qint32 size) { SetStored(symbolSize_, size, RepaintAndNotify); }
    // 0, 90, 180 or 270 degrees, counter-clockwise; other values are not taken.
    qint32 Angle() const { return angle_; }
    void SetAngle(qint32 angle);
    bool FitToObject() const { return fitToObject_; }
    void SetFitToObject(bool fit) { SetStored(fitToObject_, fit, RepaintAndNotify); }
    // The width of the narrowest bar in micrometres, when the symbol does not fit the object.
    qint32 ModuleWidth() const { return moduleWidth_; }
    void SetModuleWidth(qint32 micrometres) { SetStored(moduleWidth_, micrometres, RepaintAndNotify); }

    // Takes every stored property of the other barcode.
    void CopyFrom(const TZBarcodeLabel &other);
    // The properties dialog; OK takes its values.
    void EditBarcode();
    void EditAfterCreate() override { EditBarcode(); }

    // The data as this label prints it: the counter number and the current record's fields in place.
    QString MergedData() const;
    // The symbol of the merged data; encoded again only when the request changes.
    std::shared_ptr<const TBarcodeSymbol> Symbol() const;
    // Why the label cannot show its symbol: the data's reason, or a fixed module width at
    // which the symbol is larger than the object. Empty when it can.
    QString Problem() const;
    // Whether the data waits for a record's fields (the design shows a stand-in until one is shown).
    bool AwaitsFields() const;

    // A barcode that cannot be encoded is left out of the label and named in the run's notes.
    void PrintTo(TReportPage &report, double top, double left) override;

protected:
    void PaintObject(QPainter &painter) override;
    void BuildMenuItems(QMenu *menu) override;

private:
    TBarcodeLook Look() const;
    // The symbology's name, or our identifier where this version does not know it.
    QString SymbologyName() const;
    QString CounterNumber() const;

    QString symbology_ = QStringLiteral("code128");
    QString data_;
    bool showText_ = true;
    TFont *font_;
    TColor barColor_ = clBlack;
    TColor backColor_ = clWhite;
    bool transparent_ = false;
    bool checkDigit_ = false;
    qint32 errorCorrection_ = 0;
    qint32 symbolSize_ = 0;
    qint32 angle_ = 0;
    bool fitToObject_ = true;
    qint32 moduleWidth_ = 330;

    mutable TBarcodeRequest encoded_;
    mutable std::shared_ptr<const TBarcodeSymbol> symbol_;
};
