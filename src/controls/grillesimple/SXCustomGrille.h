#pragma once
// The simple day-by-time grid in the skin: the cell grid whose colours come from the skin, whose
// lines are drawn black when forced or without skin, and whose skinned scroll bars move it by
// whole columns and rows (free rooms, availabilities, the zoom grid).

#include "controls/anciens/CustomGrille.h"
#include "controls/skin/Skinnable.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace orv {

class TContexteGrille;
class TSXbsSkinData;
class TSXGrilleScrollBox;

enum class TSensGabarit : uint8_t { sgHaut, sgBas, sgGauche, sgDroite };

class TSXCustomGrille : public TCustomGrille, public TSkinnableParLien
{
public:
    using TClasseContexteGrille = std::function<Possede<TContexteGrille>(TSXCustomGrille& AGrille)>;

    explicit TSXCustomGrille(QWidget* AParent = nullptr);
    ~TSXCustomGrille() override;

    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }

    bool ForceLinesColor() const { return FForceLinesColor; }
    void SetForceLinesColor(bool AValeur);
    // Black when forced or without skin data, the skin's lightest colour otherwise.
    int32_t CouleurLignes() const;
    QColor GetCouleurSeparateur() const override;

    TSXGrilleScrollBox& ScrollBox() const { return *FScrollBox; }
    // A bar hidden here stays hidden through the layouts; shown again, the layout decides.
    void SetVisibiliteScrollBar(bool AHorz, bool AVisible);
    // Small change AValeur; large change the visible cells less one.
    void SetIncrementScrollBar(bool AHorz, int AValeur);
    // The cell at the view's top-left corner: the positions divided by the cell sizes.
    TGrilleCoord TopLeftCoord() const override;

    TContexteGrille* GetContexteGrille();
    // -1 without a display context.
    int GetContexteDAffichage();
    virtual bool AgrandissementGabaritPossible(TSensGabarit, bool) { return false; }

protected:
    // The class of the display context; none here.
    virtual TClasseContexteGrille GetClasseContexteGrille() const { return {}; }
    bool event(QEvent* AEvenement) override;
    bool BarreAutorisee(bool AHorz) const override { return !(AHorz ? FBarreHMasquee : FBarreVMasquee); }

private:
    void InitialiserSkin(TSXbsSkinData* ASkinData);
    void AppliquerCouleurLignes();

    TSXCustomSkinnable FSXSkinnable;
    bool FForceLinesColor = false;
    Possede<TContexteGrille> FContexteGrille;
    TSXGrilleScrollBox* FScrollBox;
    bool FBarreHMasquee = false;
    bool FBarreVMasquee = false;
};

} // namespace orv
