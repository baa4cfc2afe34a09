#include "platform/colorcombo.h"

#include "platform/canvasobjects.h"

#include <QIcon>
#include <QPixmap>

namespace {
QIcon Swatch(qint32 color)
{
    QPixmap swatch(16, 12);
    swatch.fill(ToQColor(color));
    return QIcon(swatch);
}
} // namespace

TColorCombo::TColorCombo(QWidget *parent) : QComboBox(parent)
{
    for (const auto &[ident, value] : ColorIdentifiers()) {
        if (value & 0x80000000 || value == clNone) continue; // the named colours only
        addItem(Swatch(value), ident.mid(2), value);
    }
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit ColorChanged(Color()); });
}

void TColorCombo::SetColor(qint32 color)
{
    int index = findData(color);
    if (index < 0) {
        addItem(Swatch(color), QStringLiteral("Custom"), color);
        index = count() - 1;
    }
    setCurrentIndex(index);
}
