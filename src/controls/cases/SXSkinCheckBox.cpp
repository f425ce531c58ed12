/*
 * Hooks the check box to its skin link: paint and parent-change events initialise the link, whose
 * callback copies the colours and font.
 */
#include "controls/cases/SXSkinCheckBox.h"

#include "controls/cases/internal/SkinCBRB.h"
#include "controls/skin/SXbsSkinData.h"

#include <QEvent>

namespace orv {

TSXSkinCheckBox::TSXSkinCheckBox(QWidget* AParent) : TSXCustomCheckBox(AParent), FSXSkinnable(this)
{
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { AppliquerSkin(ASkinData); });
}

TSXSkinCheckBox::~TSXSkinCheckBox()
{
    FSXSkinnable.ResetSkinData(false);
}

bool TSXSkinCheckBox::event(QEvent* AEvent)
{
    // Done before the base class sees the event, so a first paint already draws with what the
    // callback set.
    if (AEvent->type() == QEvent::Paint || AEvent->type() == QEvent::ParentChange)
        FSXSkinnable.InitSiNecessaire();
    return TSXCustomCheckBox::event(AEvent);
}

void TSXSkinCheckBox::AppliquerSkin(TSXbsSkinData* ASkinData)
{
    if (ASkinData)
        AppliquerSkinCBRB(*this, *ASkinData, EnumModeleFont::MF_CHECKBOX, true, FSXSkinnable.GetUseSkinFont());
}

} // namespace orv
