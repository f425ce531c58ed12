#pragma once
// Boxes that close themselves after a delay: the delay counts from its setting (not from the
// showing); when it runs out the box closes with the modal result 1 and no button clicked. The
// timer goes on ticking until the delay is set to 0.

#include "controls/dialogues/BoitesNCheckBox.h"

#include <cstdint>

class QDialog;
class QTimer;

namespace orv {

class IDelai
{
public:
    virtual uint32_t GetDelai() const = 0;
    // 0 stops the timer; any other value starts it again from now.
    virtual void SetDelai(uint32_t ADelaiMs) = 0;
    virtual void FermerSurDelai() = 0;

protected:
    ~IDelai() = default;
};

class TSXCustomDelai : public IDelai
{
public:
    // AParent: the box to close.
    explicit TSXCustomDelai(QDialog* AParent) : FParent(AParent) {}
    ~TSXCustomDelai();
    TSXCustomDelai(const TSXCustomDelai&) = delete;
    TSXCustomDelai& operator=(const TSXCustomDelai&) = delete;

    uint32_t GetDelai() const override;
    void SetDelai(uint32_t ADelaiMs) override;
    void FermerSurDelai() override;

private:
    QDialog* FParent;
    // Owned by the box (its Qt parent), forgotten at 0.
    QTimer* FTimer = nullptr;
};

// A box that has a delay.
class IAvecDelai
{
public:
    virtual IDelai& Delai() = 0;

protected:
    ~IAvecDelai() = default;
};

// One of the boxes with choices, with a delay.
template <class TBoite>
class TAvecDelai : public TBoite, public IAvecDelai
{
public:
    using TBoite::TBoite;
    IDelai& Delai() override { return FDelai; }

private:
    TSXCustomDelai FDelai{this};
};

using TSXSkinBoiteDeDialogueNCheckBoxAvecDelai = TAvecDelai<TSXSkinBoiteDeDialogueNCheckBox>;
using TSXConfirmationNCheckBoxAvecDelai = TAvecDelai<TSXConfirmationNCheckBox>;
using TSXInformationNCheckBoxAvecDelai = TAvecDelai<TSXInformationNCheckBox>;
using TSXMrFicheNCheckBoxAvecDelai = TAvecDelai<TSXMrFicheNCheckBox>;

} // namespace orv
