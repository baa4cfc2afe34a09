#include "platform/colorcombo.h"

#include "platform/canvasobjects.h"
#include "platform/commondialogs.h"

#include <QIcon>
#include <QPixmap>

namespace {
// Marks the last item, which opens the colour dialog instead of being a colour.
constexpr int kPickerRole = Qt::UserRole + 1;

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
    addItem(QStringLiteral("Custom\u2026"));
    setItemData(count() - 1, true, kPickerRole);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (itemData(index, kPickerRole).toBool()) return; // the colour dialog decides, once activated
        chosenIndex_ = index;
        emit ColorChanged(Color());
    });
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!itemData(index, kPickerRole).toBool()) return;
        const std::optional<QColor> picked = ChooseColor(ToQColor(itemData(chosenIndex_).toInt()));
        if (picked) {
            SetColor(FromQColor(*picked));
        } else {
            const QSignalBlocker quiet(this); // cancelled: the colour stays, and nothing changed
            setCurrentIndex(chosenIndex_);
        }
    });
}

qint32 TColorCombo::Color() const
{
    return itemData(chosenIndex_).toInt();
}

void TColorCombo::SetColor(qint32 color)
{
    int index = findData(color);
    if (index < 0) {
        index = count() - 1; // before "Custom…"
        insertItem(index, Swatch(color), QStringLiteral("Custom"), color);
    }
    setCurrentIndex(index);
    chosenIndex_ = index; // also when the caller blocked the change signal
}
