#pragma once
// The part every control drawn by the skin engine shares, over its Qt widget: the skin data it
// keeps, the record of its kind read once per skin data, and its skin link, initialised at the
// latest at the first paint (or when the control is given a parent).

#include "controls/skin/SXbsSkinData.h"
#include "controls/skin/Skinnable.h"

#include <QEvent>
#include <QString>

namespace orv {

template <class TBase>
class TControleSkinPack : public TBase, public TSkinnableParLien, public IControleSkinPack
{
public:
    // AGenre: the kind of control in the skin ("button", "gauge"...).
    explicit TControleSkinPack(const QString& AGenre, QWidget* AParent = nullptr)
        : TBase(AParent), FGenre(AGenre), FLien(this, *this)
    {
    }
    ~TControleSkinPack() override { FLien.ResetSkinData(false); }

    TSXBSCustomSkinnable& SXSkinInformations() override { return FLien; }
    const TSXBSCustomSkinnable& SXSkinInformations() const override { return FLien; }

    TSXbsSkinData* SkinData() const override { return FSkinData; }
    void SetSkinData(TSXbsSkinData* ASkinData) override
    {
        if (ASkinData == FSkinData)
            return;
        FSkinData = ASkinData;
        ReinitialiserElementSkin();
        ChangeSkinData();
    }
    void ReinitialiserElementSkin() override
    {
        FEnregistrementLu = false;
        FEnregistrement = nullptr;
        this->update();
    }

    // The record of the control's kind in the current skin data, read once per skin data; nothing
    // without skin data or when the skin has no such record.
    const TEnregistrementSkin* Enregistrement()
    {
        if (!FEnregistrementLu) {
            FEnregistrementLu = true;
            FEnregistrement = FSkinData ? FSkinData->Enregistrement(FGenre) : nullptr;
            if (FEnregistrement)
                LireEnregistrement(*FEnregistrement);
        }
        return FEnregistrement;
    }
    // The picture of the control's kind in the current skin.
    const QImage* ImageSkin()
    {
        const TEnregistrementSkin* e = Enregistrement();
        return e ? FSkinData->ImageActive(e->Image) : nullptr;
    }

protected:
    // The control reads the values of its record it needs.
    virtual void LireEnregistrement(const TEnregistrementSkin&) {}
    // After a change of skin data.
    virtual void ChangeSkinData() {}

    bool event(QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::Paint || AEvent->type() == QEvent::ParentChange)
            FLien.InitSiNecessaire();
        return TBase::event(AEvent);
    }

private:
    QString FGenre;
    TSXbsSkinData* FSkinData = nullptr;
    const TEnregistrementSkin* FEnregistrement = nullptr;
    bool FEnregistrementLu = false;
    TSXBSCustomSkinnable FLien;
};

} // namespace orv
