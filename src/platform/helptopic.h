#pragma once
#include <functional>

class QPushButton;
class QWidget;

// The help topics, by the context numbers the dialogs' "Help" buttons name.
enum THelpContext : int {
    hcContents = 0,
    hcFrequentlyAskedQuestions = 911,
    hcTechnicalSupport = 1015,
    hcPrintPreparation = 1019,
    hcTemplates = 1048,
    hcUserLayout = 1050,
    hcMainWindow = 1073,
    hcPreview = 1074,
    hcFineTuning = 1092,
    hcMultiLineText = 40001,
    hcClipArt = 40003,
    hcTextEntry = 40004,
    hcSymbol = 40005,
    hcCounter = 40006,
    hc3DEffects = 40008,
    hcShapeProperties = 40011,
    hcTextures = 40012,
    hcRichText = 40013,
    hcDisplayText = 40014,
    hcCircleText = 40017,
    hcPrintingFromList = 40020,
    hcBarcode = 40021,
};

// Opens the help at a topic. The help window registers itself as the one that shows topics;
// before it has, nothing opens.
void ShowHelpTopic(int context);
void SetHelpTopicShower(std::function<void(int context)> shower);

// Makes the button and F1 on the window open the topic.
void ConnectHelp(QPushButton *button, QWidget *window, int context);
