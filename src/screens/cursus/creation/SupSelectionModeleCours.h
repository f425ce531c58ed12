#pragma once
// The choice of one course template in the shared selection box: a first row that stands for
// no template, then the templates the user copy may apply, by name, those hidden by the user's
// data filtering left out.
//
//   uint32_t modele = 0;
//   if (ChoisirModeleCours(base, copie, filtre, modele)) ligne.NumeroModeleCours = modele;
//
// Threads: the user-interface thread only.

#include "controls/selection/ContenuSelec.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

// Whether the user's data filtering shows a template; empty: every template.
using TFiltreModelesCours = std::function<bool(uint32_t ANumeroModele)>;

class TContenuSelecModeleCours : public TContenuSelec
{
public:
    TContenuSelecModeleCours(TBaseXiOV& ABase, uint32_t ACopieUtilisateur, TFiltreModelesCours AFiltre);

    bool RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                         int32_t& ANbChoix, bool AConserverSelection) override;
    QString GetTexte(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush,
                     QRect& ARect, uint32_t& AFormat, int32_t ANoGroupeColonnes) override;
    bool ValiderSelection(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                          const TTableauEntiers& ASelectionMoins) override;

    // The chosen template's number, 0 for none.
    uint32_t Selection() const { return FSelection; }
    // Row to template: row 0 holds 0.
    const std::vector<uint32_t>& NumerosModelesCours() const { return FNumerosModelesCours; }

private:
    TBaseXiOV& FBase;
    uint32_t FCopieUtilisateur;
    TFiltreModelesCours FFiltre;
    uint32_t FSelection = 0;
    std::vector<uint32_t> FNumerosModelesCours;
};

// Shows the choice modally; true with the chosen number (0 for none) when validated, false
// (ANumeroModeleCours 0) otherwise.
bool ChoisirModeleCours(TBaseXiOV& ABase, uint32_t ACopieUtilisateur, const TFiltreModelesCours& AFiltre,
                        uint32_t& ANumeroModeleCours);

} // namespace orv
