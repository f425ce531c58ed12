#pragma once
// TFicheImpEleveFicheIdent: the dialog that prints the information sheets of students, one page
// each, for the students of the panel's data choice in the students list's order; its option
// group (at the top of the panel's first page) chooses between the history of changes and the
// list of assignments, saved as "HistoriqueChangement" (true by default).
//
//   TFicheImpEleveFicheIdent fiche(monde, fenetre);
//   fiche.Init({"ETUDIANTS", "IDENTITE"}, reglages, nullptr, QStringLiteral("ImpEleveFicheIdent"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/FicheImpFicheIdent.h"

namespace orv {

class TSXSkinGroupBox;
class TSXSkinRadioButton;

inline constexpr char NomClasseFicheImpEleveFicheIdent[] = "TFicheImpEleveFicheIdent";

class TFicheImpEleveFicheIdent : public TFicheImpFicheIdent
{
public:
    // The world outlives the dialog.
    explicit TFicheImpEleveFicheIdent(IMondeImpressionFichesRenseignement& AMonde, QWidget* AProprietaire = nullptr);

    // Both radio buttons: the choice follows the history's button.
    void RBHistoriqueClick();

    TSXSkinGroupBox* GroupBoxOption = nullptr;
    TSXSkinRadioButton* RBHistorique = nullptr;
    TSXSkinRadioButton* RBListeAffectation = nullptr;

protected:
    bool HistoriqueChangement() const override { return FHistoriqueChangement; }
    void ReglagesLus() override;
    void EcrireOptionsFiche(TProprietes& AReglages) override;

private:
    bool FHistoriqueChangement = true;
};

} // namespace orv
