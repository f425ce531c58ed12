/*
 * Reads label customisations straight from the open base's parameter block and sends changes
 * through the customisation service, without writing to the block itself. Nothing is cached here,
 * so each read asks the base for its block again.
 */
#include "app/mondes/personnalisation/MondeModificationTraductionProgramme.h"

#include "data/acces/ServicesOV.h"
#include "platform/rtl/StatutException.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresModificationTraduction.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"

namespace orv {

TMondeModificationTraductionProgramme::TMondeModificationTraductionProgramme(TBaseXiOV& ABase,
                                                                             const TLibellesPersonnalisables& ALibelles)
    : THoteEcranProgramme(ABase), FBase(ABase), FLibelles(ALibelles)
{
}

bool TMondeModificationTraductionProgramme::AvecRemplacement()
{
    const TParametresModificationTraduction* bloc = FBase.ParametresModificationTraduc();
    // Without a block the answer is true, so replacement counts as on until a stored block says
    // otherwise.
    return !bloc || bloc->AvecRemplacement();
}

QString TMondeModificationTraductionProgramme::Traduction(const QString& AClef)
{
    const TParametresModificationTraduction* bloc = FBase.ParametresModificationTraduc();
    return bloc ? bloc->GetTraduction(AClef) : QString();
}

TStatut TMondeModificationTraductionProgramme::ModifierAvecRemplacement(bool AAvecRemplacement)
{
    // Success is returned only once the service call has come back without throwing; an exception
    // leaves the lambda before that line and is left to StatutDeAppel.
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

bool TMondeModificationTraductionProgramme::AdministrateurProfilServeur()
{
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    // Without a rights object the answer is false, and the short circuit keeps the profile number
    // from being read through a null pointer.
    return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
}

} // namespace orv
