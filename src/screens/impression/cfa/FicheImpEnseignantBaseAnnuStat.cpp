#include "screens/impression/cfa/FicheImpEnseignantBaseAnnuStat.h"

#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"

namespace orv {

TFicheImpEnseignantBaseAnnuStat::TFicheImpEnseignantBaseAnnuStat(IMondeImpressionCFA& AMonde, QWidget* AProprietaire)
    : TFicheImpressionSansColonnes(AMonde, {QStringLiteral("FicheImpEnseignantBaseAnnuStat"), 436, 6, 2}, AProprietaire), FMonde(AMonde)
{
    SetCaption(TxtOuDefaut(u"EcrImpEnseignantBaseAnnuStatTitreFenetre", QStringLiteral("Impression de la base annuelle statutaire des enseignants")));
    if (!CompterProfesseursCFA(FMonde, DecompteModifiable()))
        SignalerAucuneDonnee();
    TerminerPanneau();
}

TFicheImpEnseignantBaseAnnuStat::~TFicheImpEnseignantBaseAnnuStat() = default;

TImprimable& TFicheImpEnseignantBaseAnnuStat::CreerImprimable(TRapportListeOV& ARapport)
{
    FImprimable = &ARapport.CreerImprimable<TImprimableBaseAnnuStat>();
    return *FImprimable;
}

bool TFicheImpEnseignantBaseAnnuStat::PreparerLignes()
{
    const TypeChoixDonneesImp choix = QRVCLImprimante1->ChoixDonnees();
    FTable = FairePossede<TTableImpressionBaseAnnuStat>();
    RemplirTableBaseAnnuStat(*FTable, FMonde, choix);
    FImprimable->Init(*FTable, ColonnesBaseAnnuStat(FMonde.Colonnes()));
    return true;
}

int32_t TFicheImpEnseignantBaseAnnuStat::NombreLignes() const
{
    return FTable ? FTable->Nombre() : 0;
}

void TFicheImpEnseignantBaseAnnuStat::ApresImpression()
{
    FTable.reset();
}

QString TFicheImpEnseignantBaseAnnuStat::TitrePage() const
{
    return TxtOuDefaut(u"EcrImpEnseignantBaseAnnuStatTitrePage", QStringLiteral("Base annuelle statutaire des enseignants"));
}

} // namespace orv
