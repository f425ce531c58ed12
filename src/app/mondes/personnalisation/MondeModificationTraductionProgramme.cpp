#include "app/mondes/personnalisation/MondeModificationTraductionProgramme.h"

#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/acces/ServicesOV.h"
#include "platform/rtl/StatutException.h"
#include "runtime/application/Dialogues.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresModificationTraduction.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/parametres/EtatSession.h"

namespace orv {

TMondeModificationTraductionProgramme::TMondeModificationTraductionProgramme(TBaseXiOV& ABase,
                                                                             const TLibellesPersonnalisables& ALibelles)
    : FBase(ABase), FLibelles(ALibelles)
{
}

bool TMondeModificationTraductionProgramme::AvecRemplacement()
{
    const TParametresModificationTraduction* bloc = FBase.ParametresModificationTraduc();
    return !bloc || bloc->AvecRemplacement();
}

QString TMondeModificationTraductionProgramme::Traduction(const QString& AClef)
{
    const TParametresModificationTraduction* bloc = FBase.ParametresModificationTraduc();
    return bloc ? bloc->GetTraduction(AClef) : QString();
}

TStatut TMondeModificationTraductionProgramme::ModifierAvecRemplacement(bool AAvecRemplacement)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        DonnerServiceOV<IServiceModificationTraduction>(FBase.ListeProxies())->ModifierAvecRemplacement(AAvecRemplacement);
        return TStatut::Succes();
    });
}

TStatut TMondeModificationTraductionProgramme::ModifierOuAjouterTraductions(const QString& AClef, const QString& AValeur)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        DonnerServiceOV<IServiceModificationTraduction>(FBase.ListeProxies())->ModifierOuAjouterTraductions(AClef, AValeur);
        return TStatut::Succes();
    });
}

bool TMondeModificationTraductionProgramme::Consultation()
{
    return ModeAcces() == ModeAccesConsultation;
}

bool TMondeModificationTraductionProgramme::AdministrateurProfilServeur()
{
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
}

void TMondeModificationTraductionProgramme::Alerte(const QString& AMessage)
{
    (void)DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

bool TMondeModificationTraductionProgramme::SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                                        int32_t ALongueurMax, TypeToucheDeValidation& AToucheFinale,
                                                        QString& ATexte)
{
    return SaisirTexteDansCellule(AListe, ACol, ARow, ALongueurMax, true, true, nullptr, AToucheFinale, ATexte);
}

} // namespace orv
