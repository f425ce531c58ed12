#include "screens/impression/cfa/FicheImpEnseignantBaseAnnuStat.h"

#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"

namespace orv {

TFicheImpEnseignantBaseAnnuStat::TFicheImpEnseignantBaseAnnuStat(IMondeImpressionCFA& AMonde, QWidget* AProprietaire)
    : TFicheImpRapportLignes(AMonde,
                             {QStringLiteral("ImpEnseignantBaseAnnuStat"),
                              QStringLiteral("Impression de la base annuelle statutaire des enseignants"),
                              QStringLiteral("Base annuelle statutaire des enseignants"), 436, 2},
                             AProprietaire),
      FMonde(AMonde)
{
    if (!CompterProfesseursCFA(FMonde, DecompteModifiable()))
        SignalerAucuneDonnee();
    TerminerPanneau();
}

void TFicheImpEnseignantBaseAnnuStat::RemplirLignes(TTableImpressionBaseAnnuStat& ATable)
{
    RemplirTableBaseAnnuStat(ATable, FMonde, QRVCLImprimante1->ChoixDonnees());
    Imprimable()->Init(ATable, ColonnesBaseAnnuStat(FMonde.Colonnes()));
}

} // namespace orv
