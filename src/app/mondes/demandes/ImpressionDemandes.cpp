#include "app/mondes/demandes/ImpressionDemandes.h"

#include "app/mondes/demandes/MondeImpressionDemandesProgramme.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/demandes/FicheImpListeDemandes.h"
#include "screens/impression/demandes/Module.h"

#include <QStringList>

#include <utility>

namespace orv {

TImpressionDemandes::TImpressionDemandes(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                         std::function<TMondeListeDemandesProgramme*()> AListe,
                                         std::function<TMondeSuiviDemandesProgramme*()> ASuivi)
    : FMonde(FairePossede<TMondeImpressionDemandesProgramme>(std::move(AListe), std::move(ASuivi), ACatalogue)),
      FInscriptions(ARegistre)
{
    InitialiserModule_screens_impression_demandes();
    const QString liste = QString::fromLatin1(NomClasseFicheImpDemandeReservationListe);
    const QString suivi = QString::fromLatin1(NomClasseFicheImpSuiviDeDemandeListe);
    if (ACatalogue) {
        ACatalogue->AjouterImpression(liste, {QStringLiteral("DEMANDE"), QStringLiteral("LISTE")},
                                      QStringLiteral("ImpDemandeReservationListe"));
        ACatalogue->AjouterImpression(suivi, {QStringLiteral("DEMANDE"), QStringLiteral("HISTORIQUE")},
                                      QStringLiteral("ImpSuiviDeDemandesListe"));
    }
    FInscriptions.Inscrire(NomClasseFicheImpDemandeReservationListe, FabriqueFiche<TFicheImpDemandeReservationListe>(*FMonde));
    FInscriptions.Inscrire(NomClasseFicheImpSuiviDeDemandeListe, FabriqueFiche<TFicheImpSuiviDeDemandeListe>(*FMonde));
}

TImpressionDemandes::~TImpressionDemandes() = default;

} // namespace orv
