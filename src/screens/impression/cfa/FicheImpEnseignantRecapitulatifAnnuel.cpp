#include "screens/impression/cfa/FicheImpEnseignantRecapitulatifAnnuel.h"

#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"

namespace orv {

TFicheImpEnseignantRecapitulatifAnnuel::TFicheImpEnseignantRecapitulatifAnnuel(IMondeImpressionCFA& AMonde,
                                                                               QWidget* AProprietaire)
    : TFicheImpRapportLignes(AMonde,
                             {QStringLiteral("ImpEnseignantRecapitulatifAnnuel"),
                              QStringLiteral("Impression du récapitulatif annuel des enseignants"),
                              QStringLiteral("Récapitulatif annuel des enseignants"), 436, 2},
                             AProprietaire),
      FMonde(AMonde)
{
    if (!CompterProfesseursCFA(FMonde, DecompteModifiable()))
        SignalerAucuneDonnee();
    TerminerPanneau();
}

void TFicheImpEnseignantRecapitulatifAnnuel::RemplirLignes(TTableImpressionRecapitulatif& ATable)
{
    RemplirTableRecapitulatifAnnuel(ATable, FMonde, QRVCLImprimante1->ChoixDonnees());
    IMondeListesProfesseursCFA& listes = FMonde.Listes();
    Imprimable()->Init(ATable, ColonnesRecapitulatifAnnuel(listes.RecapitulatifAnnuel(), listes.ValeursActualisees()));
}

} // namespace orv
