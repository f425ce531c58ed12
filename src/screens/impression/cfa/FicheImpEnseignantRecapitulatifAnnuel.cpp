#include "screens/impression/cfa/FicheImpEnseignantRecapitulatifAnnuel.h"

#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"

namespace orv {

TFicheImpEnseignantRecapitulatifAnnuel::TFicheImpEnseignantRecapitulatifAnnuel(IMondeImpressionCFA& AMonde,
                                                                               QWidget* AProprietaire)
    : TFicheImpressionSansColonnes(AMonde, {QStringLiteral("FicheImpEnseignantRecapitulatifAnnuel"), 436, 6, 2}, AProprietaire), FMonde(AMonde)
{
    SetCaption(TxtOuDefaut(u"EcrImpEnseignantRecapitulatifAnnuelTitreFenetre", QStringLiteral("Impression du récapitulatif annuel des enseignants")));
    if (!CompterProfesseursCFA(FMonde, DecompteModifiable()))
        SignalerAucuneDonnee();
    TerminerPanneau();
}

TFicheImpEnseignantRecapitulatifAnnuel::~TFicheImpEnseignantRecapitulatifAnnuel() = default;

TImprimable& TFicheImpEnseignantRecapitulatifAnnuel::CreerImprimable(TRapportListeOV& ARapport)
{
    FImprimable = &ARapport.CreerImprimable<TImprimableRecapitulatifAnnuel>();
    return *FImprimable;
}

bool TFicheImpEnseignantRecapitulatifAnnuel::PreparerLignes()
{
    const TypeChoixDonneesImp choix = QRVCLImprimante1->ChoixDonnees();
    FTable = FairePossede<TTableImpressionRecapitulatif>();
    RemplirTableRecapitulatifAnnuel(*FTable, FMonde, choix);
    IMondeListesProfesseursCFA& listes = FMonde.Listes();
    FImprimable->Init(*FTable, ColonnesRecapitulatifAnnuel(listes.RecapitulatifAnnuel(), listes.ValeursActualisees()));
    return true;
}

int32_t TFicheImpEnseignantRecapitulatifAnnuel::NombreLignes() const
{
    return FTable ? FTable->Nombre() : 0;
}

void TFicheImpEnseignantRecapitulatifAnnuel::ApresImpression()
{
    FTable.reset();
}

QString TFicheImpEnseignantRecapitulatifAnnuel::TitrePage() const
{
    return TxtOuDefaut(u"EcrImpEnseignantRecapitulatifAnnuelTitrePage", QStringLiteral("Récapitulatif annuel des enseignants"));
}

} // namespace orv
