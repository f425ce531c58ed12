/*
 * Answers the main tree's yes/no questions without keeping any answer: FBase is called again at
 * each question that concerns the base, so a base opened, closed or switched in between counts at
 * once. The configuration switches go through one helper that yields nil when there is no base,
 * while the rights pass the base itself to the users' functions. Booking requests and the old grid
 * do not consult the base.
 */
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
    // The source is tested before it is called, because calling an empty std::function throws
    // std::bad_function_call.
    const TBaseXiOV* base = ABase ? ABase() : nullptr;
    return base ? base->ParametresConfiguration() : nullptr;
}

} // namespace

bool TMondeArbrePrincipalProgramme::GestionParEleves() const
{
    const TParametresConfiguration* c = Configuration(FBase);
    // The nil test comes first and short-circuits, so without a configuration the answer is false
    // and the field is not read.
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
    const TBaseXiOV* base = FBase ? FBase() : nullptr;
    if (!base)
        return false;
    // Each case returns, so only a value outside the listed rights reaches the final refusal. A
    // new right needs its own case here, or it reads as denied.
    switch (ADroit) {
    case TypeDroitArbre::EnseignantsConsult:
        return DroitUtilisateurEnseignantsConsult(*base);
    case TypeDroitArbre::EnseignantsOccConsult:
        return DroitUtilisateurEnseignantsOccConsult(*base);
    case TypeDroitArbre::CoursConsult:
        return DroitUtilisateurCoursConsult(*base);
    case TypeDroitArbre::ServicesProfsConsult:
        return DroitUtilisateurServicesProfsConsult(*base);
    case TypeDroitArbre::ServicesClassesConsult:
        return DroitUtilisateurServicesClassesConsult(*base);
    case TypeDroitArbre::ServicesMatiereConsult:
        return DroitUtilisateurServicesMatiereConsult(*base);
    case TypeDroitArbre::ServicesSallesConsult:
        return DroitUtilisateurServicesSallesConsult(*base);
    case TypeDroitArbre::ActivationImpressions:
        return DroitUtilisateurActivationImpressions(*base);
    case TypeDroitArbre::ActivationEnvoiMails:
        return DroitUtilisateurActivationEnvoiMails(*base);
    case TypeDroitArbre::ActivationEmissionSMS:
        return DroitUtilisateurActivationEmissionSMS(*base);
    case TypeDroitArbre::ReservationDeSalle:
        return DroitUtilisateurReservationDeSalle(*base);
    case TypeDroitArbre::RechercheDeSalle:
        return DroitUtilisateurRechercheDeSalle(*base);
    case TypeDroitArbre::AutoriserAccesAbsences:
        return DroitUtilisateurAutoriserAccesAbsences(*base);
    }
    return false;
}

bool TMondeArbrePrincipalProgramme::GestionDemandeReservation() const
{
    TApplicationOV* application = DonnerApplicationOV();
    const bool edition = application && application->GetFonctionnaliteOV().FGestionDemandeReservation;
    // The debug option can only add the feature: with the edition's switch on, turning the option
    // off changes nothing. Without an application object, the option alone decides.
    return edition || OptionsDebug().AvecDemandeReservation;
}

bool TMondeArbrePrincipalProgramme::AncienneGrilleVisible() const
{
    return OptionsDebug().AncienneGrilleVisible;
}

} // namespace orv
