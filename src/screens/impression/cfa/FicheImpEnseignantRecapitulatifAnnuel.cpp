#include "screens/impression/cfa/FicheImpEnseignantRecapitulatifAnnuel.h"

#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"

namespace orv {

TFicheImpEnseignantRecapitulatifAnnuel::TFicheImpEnseignantRecapitulatifAnnuel(IMondeImpressionCFA& AMonde,
                                                                               QWidget* AProprietaire)
    : TFicheImpressionCFA(AMonde,
                          {QStringLiteral("FicheImpEnseignantRecapitulatifAnnuel"),
                           TxtOuDefaut(u"EcrImpEnseignantRecapitulatifAnnuelTitreFenetre",
                                       QStringLiteral("Impression du récapitulatif annuel des enseignants")),
                           436, 2},
                          AProprietaire)
{
}

TFicheImpEnseignantRecapitulatifAnnuel::~TFicheImpEnseignantRecapitulatifAnnuel() = default;

void TFicheImpEnseignantRecapitulatifAnnuel::CreerImprimable(TRapportOldListeOV& ARapport)
{
    FImprimable = &ARapport.CreerImprimable<TImprimableRecapitulatifAnnuel>();
}

int32_t TFicheImpEnseignantRecapitulatifAnnuel::RemplirLignes(TypeChoixDonneesImp AChoix)
{
    FTable = FairePossede<TTableImpressionRecapitulatif>();
    RemplirTableRecapitulatifAnnuel(*FTable, MondeCFA(), AChoix);
    IMondeListesProfesseursCFA& listes = MondeCFA().Listes();
    FImprimable->Init(*FTable, ColonnesRecapitulatifAnnuel(listes.RecapitulatifAnnuel(), listes.ValeursActualisees()));
    return FTable->Nombre();
}

void TFicheImpEnseignantRecapitulatifAnnuel::LibererLignes()
{
    FTable.reset();
}

QString TFicheImpEnseignantRecapitulatifAnnuel::TitrePage() const
{
    return TxtOuDefaut(u"EcrImpEnseignantRecapitulatifAnnuelTitrePage", QStringLiteral("Récapitulatif annuel des enseignants"));
}

} // namespace orv
