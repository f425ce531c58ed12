#pragma once
// TFicheAffichageGrilleIndispoBase: what both unavailability displays share: a panel filling the
// display, the set of grid frames laid on it over the open base (freed and made again when the
// display changes its grids), the widths asked by screen-size class.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/cadres/CadreLargeurParClasse.h"

#include <functional>
#include <memory>

namespace orv {

class IMondeAffichageIndispo;
class TFrameEnsembleGrille;
class TFrameGrille;
class TInfoCommuneGrilleCours;

// The widths the displays ask for, by screen-size class (640×480 to the largest).
struct TReglagesAffichageIndispo
{
    TLargeursParClasse LargeursNecessaires = KLargeursStandard;
};

class TFicheAffichageGrilleIndispoBase : public TCadreLargeurParClasse
{
public:
    using TFournisseurMonde = std::function<IMondeAffichageIndispo*()>;

    ~TFicheAffichageGrilleIndispoBase() override;

    QWidget* PanelGrille() const { return FPanelGrille; }
    TFrameEnsembleGrille* EnsembleFrameGrille() const { return FEnsembleFrameGrille; }
    TFrameGrille* Frame() const;

protected:
    TFicheAffichageGrilleIndispoBase(QWidget* AProprietaire, IMondeAffichageIndispo& AMonde,
                                     const TReglagesAffichageIndispo& AReglages);

    // The former set of frames freed, a new one on the grid panel over that shared information.
    void RemplacerEnsemble(Possede<TInfoCommuneGrilleCours> AInfoCommune);
    void LibererEnsemble();
    // Runs a refresh behind the endless waiting box, closed even when the refresh fails.
    void ActualiserAvecAttente(const std::function<void()>& AActualisation);
    // The grid panel fills the frame, the set of grid frames fills the panel.
    void Disposer() override;

    IMondeAffichageIndispo& FMonde;

private:
    QWidget* FPanelGrille = nullptr;
    TFrameEnsembleGrille* FEnsembleFrameGrille = nullptr;
};

} // namespace orv
