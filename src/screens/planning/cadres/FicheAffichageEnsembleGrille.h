#pragma once
// TFicheAffichageEnsembleGrille: the base of a display that shows a set of course grids
// (`TFrameEnsembleGrille`) filling a panel over its whole client area: the panel and the set made
// and laid out again at each resize, the size asked of the display, its place in the main window.
// A display makes its set (`CreerEnsemble`) and its grid frame, and refreshes them.
//
//   TFicheAffichagePlanning::TFicheAffichagePlanning(QWidget* P, IMonde& M)
//       : TFicheAffichageEnsembleGrille(P, NomClasse, &FReglages.LargeursNecessaires) { CreerEnsemble(...); }
//
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "platform/rtl/Possede.h"

#include <array>
#include <cstdint>
#include <optional>

namespace orv {

class IMondeCadresGrille;
class TBaseXiOV;
class TFrameEnsembleGrille;
class TInfoCommuneGrilleCours;
class TParametresUtilisateur;

// The widths a display asks for, by screen-size class (640×480 to the largest).
using TLargeursNecessaires = std::array<int32_t, 7>;

class TFicheAffichageEnsembleGrille : public TImplFrameAffichageClientGraphique
{
public:
    QWidget* PanelGrille() const { return FPanelGrille; }
    TFrameEnsembleGrille* EnsembleFrameGrille() const { return FEnsembleFrameGrille; }

protected:
    // ALargeurs: the widths asked by screen-size class; none, a display of fixed size.
    TFicheAffichageEnsembleGrille(QWidget* AProprietaire, const char* ANomClasse,
                                  std::optional<TLargeursNecessaires> ALargeurs);

    // The panel and the set over AInfoCommune; APeindreFond: the panel paints the client area in
    // its parent's colour, so that nothing shows through around the grids.
    void CreerEnsemble(Possede<TInfoCommuneGrilleCours> AInfoCommune, TBaseXiOV& ABase,
                       TParametresUtilisateur& AParametres, IMondeCadresGrille& ACadres, bool APeindreFond);

    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override {}
    void Sortir() override {}
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    std::optional<TLargeursNecessaires> FLargeurs;
    QWidget* FPanelGrille = nullptr;
    TFrameEnsembleGrille* FEnsembleFrameGrille = nullptr;
};

} // namespace orv
