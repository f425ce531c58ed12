#include "display/principal/groupes/MondeArbrePrincipalProgramme.h"

#include "domain/parametres/ParametresConfiguration.h"
#include "runtime/application/ApplicationOV.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"

namespace orv {

namespace {

// Nil while no base is open.
const TParametresConfiguration* Configuration(const std::function<TBaseXiOV*()>& ABase)
{
    const TBaseXiOV* base = ABase ? ABase() : nullptr;
    return base ? base->ParametresConfiguration() : nullptr;
}

} // namespace

bool TMondeArbrePrincipalProgramme::GestionParEleves() const
{
    const TParametresConfiguration* c = Configuration(FBase);
    return c && c->FGestionParEleves;
}

bool TMondeArbrePrincipalProgramme::ModulesEtCursusActives() const
{
    const TParametresConfiguration* c = Configuration(FBase);
    return c && c->FModulesEtCursusActives;
}

bool TMondeArbrePrincipalProgramme::CFAActive() const
{
    const TParametresConfiguration* c = Configuration(FBase);
    return c && c->FActivationCFA;
}

bool TMondeArbrePrincipalProgramme::Droit(TypeDroitArbre ADroit) const
{
    switch (ADroit) {
    case TypeDroitArbre::EnseignantsConsult:
        return DroitUtilisateurEnseignantsConsult();
    case TypeDroitArbre::EnseignantsOccConsult:
        return DroitUtilisateurEnseignantsOccConsult();
    case TypeDroitArbre::CoursConsult:
        return DroitUtilisateurCoursConsult();
    case TypeDroitArbre::ServicesProfsConsult:
        return DroitUtilisateurServicesProfsConsult();
    case TypeDroitArbre::ServicesClassesConsult:
        return DroitUtilisateurServicesClassesConsult();
    case TypeDroitArbre::ServicesMatiereConsult:
        return DroitUtilisateurServicesMatiereConsult();
    case TypeDroitArbre::ServicesSallesConsult:
        return DroitUtilisateurServicesSallesConsult();
    case TypeDroitArbre::ActivationImpressions:
        return DroitUtilisateurActivationImpressions();
    case TypeDroitArbre::ActivationEnvoiMails:
        return DroitUtilisateurActivationEnvoiMails();
    case TypeDroitArbre::ActivationEmissionSMS:
        return DroitUtilisateurActivationEmissionSMS();
    case TypeDroitArbre::ReservationDeSalle:
        return DroitUtilisateurReservationDeSalle();
    case TypeDroitArbre::RechercheDeSalle:
        return DroitUtilisateurRechercheDeSalle();
    case TypeDroitArbre::AutoriserAccesAbsences:
        return DroitUtilisateurAutoriserAccesAbsences();
    }
    return false;
}

bool TMondeArbrePrincipalProgramme::GestionDemandeReservation() const
{
    TApplicationOV* application = DonnerApplicationOV();
    const bool edition = application && application->GetFonctionnaliteOV().FGestionDemandeReservation;
    return edition || OptionsDebug().AvecDemandeReservation;
}

bool TMondeArbrePrincipalProgramme::AncienneGrilleVisible() const
{
    return OptionsDebug().AncienneGrilleVisible;
}

} // namespace orv
