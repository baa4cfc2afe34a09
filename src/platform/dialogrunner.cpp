#include "platform/dialogrunner.h"

#include "platform/placement.h"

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
    CentreDialog(&dialog);
    if (Driver()) {
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        Driver()(dialog);
        dialog.hide();
        return dialog.result();
    }
    return dialog.exec();
}
