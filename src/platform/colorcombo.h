#pragma once
#include <QComboBox>

// A colour drop-down: the named colours, each with its swatch; a colour without a name is added
// as "Custom" when it is chosen from code.
class TColorCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit TColorCombo(QWidget *parent = nullptr);

    qint32 Color() const { return currentData().toInt(); }
    void SetColor(qint32 color);

signals:
    void ColorChanged(qint32 color);
};
