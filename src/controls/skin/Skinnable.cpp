/*
 * Hands skin data down a widget tree, and finds it by climbing the same tree. Setting a link
 * stores the pointer and offers it to the children; a skinned child that takes it does the same
 * through its own link. An empty link asks its ancestors instead. The pointers are not owned here,
 * so skin data must stay alive while a link holds it.
 */
#include "controls/skin/Skinnable.h"

#include <QWidget>

namespace orv {

bool TLienSkin::Init()
{
    TSXbsSkinData* skinData = nullptr;
    if (!TOutilSkinnable::ChercherSkinDataDansParents(FControl, skinData))
        return false;
    // Goes through the virtual setter, so that the descendants and the event follow as for a
    // direct setting.
    SetSXSkinData(skinData);
    return true;
}

void TLienSkin::InitSiNecessaire()
{
    if (!IsInitialized())
        Init();
}

void TLienSkin::DeclencherInitialisation(TSXbsSkinData* ASkinData) const
{
    if (ASkinData && FOnInitialiseSkinData)
        FOnInitialiseSkinData(ASkinData);
}

void TSXCustomSkinnable::SetSXSkinData(TSXbsSkinData* ASkinData)
{
    if (ASkinData == FSXSkinData)
        return;
    // Stored first, so that a call back with the same pointer ends at the test above. The event
    // comes last, once the descendants have been offered the data.
    FSXSkinData = ASkinData;
    TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
    DeclencherInitialisation(ASkinData);
}

void TSXCustomSkinnable::ResetSkinData(bool ATraiteControleFils)
{
    if (ATraiteControleFils)
        SetSXSkinData(nullptr);
    else
        FSXSkinData = nullptr;
}

void TSXBSCustomSkinnable::AccederSkinDataControle(TSXbsSkinData* ASkinData, bool APropager)
{
    if (FSkinPack.SkinData() == ASkinData)
        return;
    FSkinPack.SetSkinData(ASkinData);
    if (!ASkinData)
        FSkinPack.ReinitialiserElementSkin();
    else if (APropager)
        TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
}

void TSXBSCustomSkinnable::SetSXSkinData(TSXbsSkinData* ASkinData)
{
    AccederSkinDataControle(ASkinData, true);
    DeclencherInitialisation(ASkinData);
}

void TSXBSCustomSkinnable::ResetSkinData(bool ATraiteControleFils)
{
    if (ATraiteControleFils)
        SetSXSkinData(nullptr);
    else
        AccederSkinDataControle(nullptr, false);
}

bool TOutilSkinnable::ChercherSkinDataDansParents(QWidget* AControl, TSXbsSkinData*& ASkinData)
{
    ASkinData = nullptr;
    for (QWidget* parent = AControl ? AControl->parentWidget() : nullptr; parent; parent = parent->parentWidget()) {
        // Casts across from QWidget to the separate ISkinnable base; an unskinned parent gives
        // null and is passed over.
        const auto* skinnable = dynamic_cast<const ISkinnable*>(parent);
        if (skinnable && skinnable->IsInitialized()) {
            ASkinData = skinnable->GetSXSkinData();
            return true;
        }
    }
    return false;
}

bool TOutilSkinnable::ChercherSkinData(QWidget* AControl, TSXbsSkinData*& ASkinData)
{
    if (const auto* skinnable = dynamic_cast<const ISkinnable*>(AControl); skinnable && skinnable->IsInitialized()) {
        ASkinData = skinnable->GetSXSkinData();
        return true;
    }
    return ChercherSkinDataDansParents(AControl, ASkinData);
}

void TOutilSkinnable::PropagerSkinData(QWidget* AControl, TSXbsSkinData* ASkinData)
{
    if (!AControl)
        return;
    for (QObject* objet : AControl->children()) {
        auto* enfant = qobject_cast<QWidget*>(objet);
        if (!enfant)
            continue;
        auto* skinnable = dynamic_cast<ISkinnable*>(enfant);
        // A child that already has skin data keeps it, and its subtree is not visited, unless null
        // is being handed down.
        if (!skinnable)
            PropagerSkinData(enfant, ASkinData);
        else if (!skinnable->IsInitialized() || !ASkinData)
            skinnable->SetSXSkinData(ASkinData);
    }
}

} // namespace orv
