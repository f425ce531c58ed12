#include "screens/impression/cfa/FicheImpEnseignantBaseAnnuStat.h"

#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"

namespace orv {

TFicheImpEnseignantBaseAnnuStat::TFicheImpEnseignantBaseAnnuStat(IMondeImpressionCFA& AMonde, QWidget* AProprietaire)
    : TFicheImpressionCFA(AMonde,
                          {QStringLiteral("FicheImpEnseignantBaseAnnuStat"),
                           TxtOuDefaut(u"EcrImpEnseignantBaseAnnuStatTitreFenetre",
                                       QStringLiteral("Impression de la base annuelle statutaire des enseignants")),
                           436, 2},
                          AProprietaire)
{
}

TFicheImpEnseignantBaseAnnuStat::~TFicheImpEnseignantBaseAnnuStat() = default;

void TFicheImpEnseignantBaseAnnuStat::CreerImprimable(TRapportOldListeOV& ARapport)
{
    FImprimable = &ARapport.CreerImprimable<TImprimableBaseAnnuStat>();
}

int32_t TFicheImpEnseignantBaseAnnuStat::RemplirLignes(TypeChoixDonneesImp AChoix)
{
    FTable = FairePossede<TTableImpressionBaseAnnuStat>();
    RemplirTableBaseAnnuStat(*FTable, MondeCFA(), AChoix);
    FImprimable->Init(*FTable, ColonnesBaseAnnuStat(MondeCFA().Colonnes()));
    return FTable->Nombre();
}

void TFicheImpEnseignantBaseAnnuStat::LibererLignes()
{
    FTable.reset();
}

QString TFicheImpEnseignantBaseAnnuStat::TitrePage() const
{
    return TxtOuDefaut(u"EcrImpEnseignantBaseAnnuStatTitrePage", QStringLiteral("Base annuelle statutaire des enseignants"));
}

} // namespace orv
