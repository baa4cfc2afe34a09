#pragma once
#include "layouts/labellayout.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The catalogue of stock templates: filtered by product type, printer type and region, found by
// typing the start of a name, described before choosing.
class TSelectTemplate : public QDialog
{
    Q_OBJECT
public:
    explicit TSelectTemplate(QWidget *parent = nullptr);

    // What the caller tells before showing the dialog.
    QString CurrentTemplateName, CurrentPrinterType, CurrentCategory, CurrentPaperSize;
    bool IsNew = false;
    // The template chosen with OK.
    LabelLayout Result;

    QButtonGroup *rProductType;
    QButtonGroup *rPrintertype;
    QButtonGroup *rRegion;
    QLineEdit *TypeAhead;
    QListWidget *TemplateListBox;
    QPlainTextEdit *LabelDesc;
    QPushButton *OKButton;
    QPushButton *Cancelbutton;

    // The templates read from the catalogue file, in file order.
    const QList<LabelLayout> &Templates() const { return templates_; }
    void FilterTemplates();
    void ShowDescript();
    // The description lines of a template.
    static QStringList Description(const LabelLayout &layout);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormActivate();
    void FillArray();
    void TypeAheadChange(const QString &text);
    void OKButtonClick();

    bool firstActivation_ = true;
    QList<LabelLayout> templates_;
};
