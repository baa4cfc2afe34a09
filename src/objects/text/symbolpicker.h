#pragma once
#include <QDialog>
#include <QFont>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// The symbol picker: every character of a symbol font from code 32 to 255 in a grid, the font's
// name to choose from, and a sample of the chosen character in the chosen font.
class TGetSymbol : public QDialog
{
    Q_OBJECT
public:
    explicit TGetSymbol(QWidget *parent = nullptr);

    QListWidget *SymbolList;    // item index = code - 32
    QComboBox *FontName;        // the Windows symbol fonts and the installed ones
    QWidget *SelectedChar;      // the sample
    QPushButton *Fontbutton;
    QPushButton *OkButton;
    QPushButton *CancelButton;

    // The sample's font (the label takes it on OK) and the grid's (its name and style).
    QFont SampleFont() const { return sampleFont_; }
    void SetSampleFont(const QFont &font);
    QFont GridFont() const { return gridFont_; }
    void SetGridFont(const QFont &font);
    // Columns of the grid for the grid font's point size.
    static int ColumnsForPointSize(int points);
    int SelectedCode() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ChooseFamily(const QString &family);
    void ShowFontCaption();

    QFont sampleFont_;
    QFont gridFont_;
};
