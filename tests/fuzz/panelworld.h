#pragma once
// What the label-file harnesses share: an offscreen application, a scratch program folder and a
// design panel that read objects land on.
#include "design/toolpanel.h"
#include "objects/common/objectkinds.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QTemporaryDir>

struct TPanelWorld
{
    int argc = 1;
    char name[8] = "fuzzer";
    char *argv[2] = {name, nullptr};
    QApplication *app;
    QTemporaryDir scratch;
    QWidget owner;
    TZTessalyPanel32 *panel;

    TPanelWorld()
        : app((qputenv("QT_QPA_PLATFORM", "offscreen"), new QApplication(argc, argv))), panel(nullptr)
    {
        OverrideProgramFolder(scratch.path());
        RegisterLabelObjectClasses();
        panel = new TZTessalyPanel32(&owner);
        panel->resize(254, 96);
    }
};
