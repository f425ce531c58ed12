#include "screens/impression/cfa/FicheImpEnseignantVisualisationTempsNonUtilise.h"

#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"

namespace orv {

TFicheImpEnseignantVisualisationTempsNonUtilise::TFicheImpEnseignantVisualisationTempsNonUtilise(
    IMondeImpressionCFA& AMonde, QWidget* AProprietaire)
    : TFicheImpRapportLignes(AMonde,
                             {QStringLiteral("ImpEnseignantVisualisationTempsNonUtilise"),
                              QStringLiteral("Impression du temps non utilisé des enseignants"),
                              QStringLiteral("Temps non utilisé des enseignants"), 436, 2},
                             AProprietaire),
      FMonde(AMonde)
{
    if (!CompterProfesseursCFA(FMonde, DecompteModifiable()))
        SignalerAucuneDonnee();
    TerminerPanneau();
}

void TFicheImpEnseignantVisualisationTempsNonUtilise::RemplirLignes(TTableImpressionTempsNonUtilise& ATable)
{
    RemplirTableTempsNonUtilise(ATable, FMonde, QRVCLImprimante1->ChoixDonnees());
    IMondeListesProfesseursCFA& l = FMonde.Listes();
    Imprimable()->Init(ATable, ColonnesTempsNonUtilise(l.RealiseSemaine(), l.VolumeRestant(), l.DomaineAffichage(),
                                                       [&l](uint32_t ASemaine) { return l.TexteDernierJourOuvre(ASemaine); }));
}

} // namespace orv
