#include "app/mondes/demandes/ImpressionDemandes.h"

#include "app/mondes/demandes/MondeImpressionDemandesProgramme.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/demandes/FicheImpListeDemandes.h"
#include "screens/impression/demandes/Module.h"

#include <QStringList>

#include <utility>

namespace orv {

TImpressionDemandes::TImpressionDemandes(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                         std::function<TMondeListeDemandesProgramme*()> AListe,
                                         std::function<TMondeSuiviDemandesProgramme*()> ASuivi)
    : FRegistre(ARegistre),
      FMonde(FairePossede<TMondeImpressionDemandesProgramme>(std::move(AListe), std::move(ASuivi), ACatalogue))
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
    TMondeImpressionDemandesProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(liste, [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        return monde->Disponible() ? FairePossede<TFicheImpDemandeReservationListe>(*monde, AProprietaire).release() : nullptr;
    });
    FRegistre.Enregistrer(suivi, [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        return monde->Disponible() ? FairePossede<TFicheImpSuiviDeDemandeListe>(*monde, AProprietaire).release() : nullptr;
    });
}

TImpressionDemandes::~TImpressionDemandes()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpDemandeReservationListe));
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpSuiviDeDemandeListe));
}

} // namespace orv
