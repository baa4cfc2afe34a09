#pragma once
#include <QDialog>

class QComboBox;
class QFrame;
class QPushButton;
class TZBaseLabel;
class TZPLabel;

// Edits a text label's shadow, highlight and font colour on a live sample, and copies them
// back on OK.
class TZFont3DEffects : public QDialog
{
    Q_OBJECT
public:
    explicit TZFont3DEffects(TZBaseLabel *label, QWidget *parent = nullptr);

    QComboBox *ShadowDirection;
    QComboBox *ShadowDepth;
    QComboBox *ShadowColorCombo;
    QComboBox *HighlightDirection;
    QComboBox *HighLightDepth;
    QComboBox *HighLightColorCombo;
    QComboBox *FontColorCombo;
    QFrame *Panel4;
    TZPLabel *Sample;
    QPushButton *OkButton;
    QPushButton *CancelButton;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QComboBox *ColorCombo(const QString &name);
    void SelectColor(QComboBox *combo, qint32 color);
    void ApplyToSample();

    TZBaseLabel *label_;
};
