#pragma once
#include "objects/common/baselabel.h"

// One character of a symbol font, picked from a grid of the font's characters. Its size always
// follows the glyph, and the panel's Font command leaves it alone.
class TZSymbolLabel : public TZBaseLabel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TZSymbolLabel(QWidget *parent = nullptr);

    // The caption's code in the stored code page (32 ... 255 for the picker's characters).
    int CharacterCode() const;
    // Sizes the object to 110 % of the glyph plus its shadow and highlight offsets.
    void FitToGlyph();
    // The picker; OK takes its font and character.
    void EditSymbol();
    void EditAfterCreate() override { EditSymbol(); }

    void Loaded() override;
    void CheckBoundsChanged() override;
    void ApplyFont(const QFont &font) override;

protected:
    QString DisplayText() const override;
    QFont DisplayFont(float zoom) const override;
    void CaptionChanged() override;
    void BuildMenuItems(QMenu *menu) override;

private:
    bool fitting_ = false;
};
