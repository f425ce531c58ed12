/*
 * Empties and appends rows through the table's Fenetre, the row being filled, which is completed
 * before Creer is called.
 */
#include "screens/impression/listecours/LignesImpressionCours.h"

namespace orv {

void ViderLigneImpressionCours(TypeImpressionCours& ALigne, bool AGarderDetails)
{
    const uint32_t numero = ALigne.NumeroLigne;
    if (!AGarderDetails) {
        ALigne = TypeImpressionCours{};
        ALigne.NumeroLigne = numero;
    }
    ALigne.ParLigne.Prof.clear();
    ALigne.ParLigne.Classe.clear();
    ALigne.ParLigne.Salle.clear();
    ALigne.TabColFontStyle.fill(0);
    ALigne.TabColFontCouleur.fill(CouleurNoireCours);
    // Needed even after a full reset, whose zero-filled colours would mean black backgrounds.
    ALigne.TabColFondCouleur.fill(CouleurBlancheCours);
}

void AjouterLigneVideCours(TTableImpressionCours& ATable)
{
    TypeImpressionCours& f = ATable.Fenetre();
    ViderLigneImpressionCours(f, false);
    f.NumeroLigne += 1;
    f.Marqueur = TypeMarqueurLigneCours::VIDE;
    ATable.Creer();
}

void AjouterLigneCumulCours(TTableImpressionCours& ATable, const QString& AIntitule)
{
    TypeImpressionCours& f = ATable.Fenetre();
    ViderLigneImpressionCours(f, false);
    f.NumeroLigne += 1;
    f.Marqueur = TypeMarqueurLigneCours::LIGNE_CUMUL;
    f.Intitule = AIntitule;
    ATable.Creer();
}

} // namespace orv
