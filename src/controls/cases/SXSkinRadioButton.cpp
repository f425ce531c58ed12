/*
 * Hooks the radio button to its skin link: paint and parent-change events initialise the link,
 * whose callback copies the colours and font.
 */
#include "controls/cases/SXSkinRadioButton.h"

#include "controls/cases/internal/SkinCBRB.h"
#include "controls/skin/SXbsSkinData.h"

#include <QEvent>

namespace orv {

TSXSkinRadioButton::TSXSkinRadioButton(QWidget* AParent) : TSXCustomRadioButton(AParent), FSXSkinnable(this)
{
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { AppliquerSkin(ASkinData); });
}

TSXSkinRadioButton::~TSXSkinRadioButton()
{
    FSXSkinnable.ResetSkinData(false);
}

bool TSXSkinRadioButton::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::Paint || AEvent->type() == QEvent::ParentChange)
        FSXSkinnable.InitSiNecessaire();
    return TSXCustomRadioButton::event(AEvent);
}

void TSXSkinRadioButton::AppliquerSkin(TSXbsSkinData* ASkinData)
{
    // Null skin data leaves the button as it looks now; the false argument means that no pressed
    // colour is copied.
    if (ASkinData)
        AppliquerSkinCBRB(*this, *ASkinData, EnumModeleFont::MF_RADIO, false, FSXSkinnable.GetUseSkinFont());
}

} // namespace orv
