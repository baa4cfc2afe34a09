#include "platform/dialogrunner.h"

#include "platform/placement.h"
#include "platform/useraction.h"

#include <QDialog>

namespace {
std::function<void(QDialog &)> &Driver()
{
    static std::function<void(QDialog &)> driver;
    return driver;
}
} // namespace

void SetDialogDriver(std::function<void(QDialog &dialog)> driver)
{
    Driver() = std::move(driver);
}

int ExecDialog(QDialog &dialog)
{
    const TUserAction action; // what the dialog changes is one step
    // Centring needs the dialog's real size, which its layout gives only once asked. A dialog
    // that chose no size of its own takes that of its content (not the default 640 x 480).
    if (dialog.testAttribute(Qt::WA_Resized)) dialog.resize(dialog.size().expandedTo(dialog.sizeHint()));
    else dialog.adjustSize();
    CentreDialog(&dialog);
    if (Driver()) {
        dialog.setResult(QDialog::Rejected);
        // Modal as under exec, so that a test meets the windows it blocks as a user would.
        if (dialog.windowModality() == Qt::NonModal) dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        Driver()(dialog);
        dialog.hide();
        return dialog.result();
    }
    return dialog.exec();
}
