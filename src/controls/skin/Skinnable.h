#pragma once
// The skin link: how a skinned control reaches its skin data. Each skinned control owns a link
// and answers ISkinnable through it; a link without skin data takes, at the latest at the
// control's first paint, the skin data of its nearest initialised ancestor. Giving skin data to
// a form or a container hands it down to every skinned descendant not yet initialised; a reset
// with nothing clears the whole subtree.

#include <functional>

class QWidget;

namespace orv {

class TSXbsSkinData;

using TEventInitSkinData = std::function<void(TSXbsSkinData*)>;

class ISkinnable
{
public:
    virtual TSXbsSkinData* GetSXSkinData() const = 0;
    virtual void SetSXSkinData(TSXbsSkinData* ASkinData) = 0;
    virtual bool IsInitialized() const = 0;
    virtual TEventInitSkinData GetOnInitialiseSkinData() const = 0;
    virtual void SetOnInitialiseSkinData(TEventInitSkinData AEvent) = 0;
    virtual bool GetUseSkinFont() const = 0;
    virtual void SetUseSkinFont(bool AUseSkinFont) = 0;
    // ATraiteControleFils: the descendants are reset too (with the event); otherwise only the
    // link's own skin data is cleared.
    virtual void ResetSkinData(bool ATraiteControleFils) = 0;

protected:
    ~ISkinnable() = default;
};

// What a link needs of a control drawn by the skin engine: the skin data the control itself
// keeps, and the return to its unskinned look.
class IControleSkinPack
{
public:
    virtual TSXbsSkinData* SkinData() const = 0;
    virtual void SetSkinData(TSXbsSkinData* ASkinData) = 0;
    // Forgets the skin record read so far (the control falls back on its unskinned look).
    virtual void ReinitialiserElementSkin() = 0;

protected:
    ~IControleSkinPack() = default;
};

// The operations both links share.
class TLienSkin : public ISkinnable
{
public:
    explicit TLienSkin(QWidget* AControl) : FControl(AControl) {}
    virtual ~TLienSkin() = default;
    TLienSkin(const TLienSkin&) = delete;
    TLienSkin& operator=(const TLienSkin&) = delete;

    bool IsInitialized() const override { return GetSXSkinData() != nullptr; }
    TEventInitSkinData GetOnInitialiseSkinData() const override { return FOnInitialiseSkinData; }
    void SetOnInitialiseSkinData(TEventInitSkinData AEvent) override { FOnInitialiseSkinData = std::move(AEvent); }
    bool GetUseSkinFont() const override { return FUseSkinFont; }
    void SetUseSkinFont(bool AUseSkinFont) override { FUseSkinFont = AUseSkinFont; }

    // Takes the skin data of the nearest initialised ancestor; false when there is none.
    bool Init();
    void InitSiNecessaire();
    QWidget* Control() const { return FControl; }

protected:
    void DeclencherInitialisation(TSXbsSkinData* ASkinData) const;

    QWidget* FControl;
    TEventInitSkinData FOnInitialiseSkinData;
    bool FUseSkinFont = true;
};

// The link of the program's own controls: it keeps the skin data.
class TSXCustomSkinnable : public TLienSkin
{
public:
    using TLienSkin::TLienSkin;
    TSXbsSkinData* GetSXSkinData() const override { return FSXSkinData; }
    // Nothing for the same skin data; otherwise stored, handed down, and the event fired.
    void SetSXSkinData(TSXbsSkinData* ASkinData) override;
    void ResetSkinData(bool ATraiteControleFils) override;

private:
    TSXbsSkinData* FSXSkinData = nullptr;
};

// The link of the controls the skin engine draws: the skin data is the control's own. The event
// fires at every setting, changed or not.
class TSXBSCustomSkinnable : public TLienSkin
{
public:
    // AControl must implement IControleSkinPack.
    TSXBSCustomSkinnable(QWidget* AControl, IControleSkinPack& ASkinPack) : TLienSkin(AControl), FSkinPack(ASkinPack) {}
    TSXbsSkinData* GetSXSkinData() const override { return FSkinPack.SkinData(); }
    void SetSXSkinData(TSXbsSkinData* ASkinData) override;
    void ResetSkinData(bool ATraiteControleFils) override;

private:
    void AccederSkinDataControle(TSXbsSkinData* ASkinData, bool APropager);

    IControleSkinPack& FSkinPack;
};

// A control that answers ISkinnable by handing every operation to its link.
class TSkinnableParLien : public ISkinnable
{
public:
    virtual TLienSkin& SXSkinInformations() = 0;
    virtual const TLienSkin& SXSkinInformations() const = 0;

    TSXbsSkinData* GetSXSkinData() const override { return SXSkinInformations().GetSXSkinData(); }
    void SetSXSkinData(TSXbsSkinData* ASkinData) override { SXSkinInformations().SetSXSkinData(ASkinData); }
    bool IsInitialized() const override { return SXSkinInformations().IsInitialized(); }
    TEventInitSkinData GetOnInitialiseSkinData() const override { return SXSkinInformations().GetOnInitialiseSkinData(); }
    void SetOnInitialiseSkinData(TEventInitSkinData AEvent) override
    {
        SXSkinInformations().SetOnInitialiseSkinData(std::move(AEvent));
    }
    bool GetUseSkinFont() const override { return SXSkinInformations().GetUseSkinFont(); }
    void SetUseSkinFont(bool AUseSkinFont) override { SXSkinInformations().SetUseSkinFont(AUseSkinFont); }
    void ResetSkinData(bool ATraiteControleFils) override { SXSkinInformations().ResetSkinData(ATraiteControleFils); }

protected:
    ~TSkinnableParLien() = default;
};

class TOutilSkinnable
{
public:
    // The control's own skin data when its link is initialised, else its nearest initialised
    // ancestor's; false with nothing when there is none.
    static bool ChercherSkinData(QWidget* AControl, TSXbsSkinData*& ASkinData);
    static bool ChercherSkinDataDansParents(QWidget* AControl, TSXbsSkinData*& ASkinData);
    // Hands the skin data down: a skinned child takes it when not initialised yet (or when it is
    // nothing) and hands it further itself; other children are gone through.
    static void PropagerSkinData(QWidget* AControl, TSXbsSkinData* ASkinData);
};

} // namespace orv
