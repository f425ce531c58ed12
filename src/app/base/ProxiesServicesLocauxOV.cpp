#include "app/base/ProxiesServicesLocauxOV.h"

#include "app/base/Messages.h"
#include "core/serialisation/NetException.h"
#include "data/acces/ServiceRessource.h"
#include "data/base/OutilsErreurs.h"
#include "platform/rtl/Format.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/SuiviOperationsCours.h"
#include "services/modeles/ImplServiceModeleCours.h"
#include "services/modeles/ImplServicePonderation.h"
#include "services/ressources/ServiceClasseOV.h"
#include "services/ressources/ServicePartitionOV.h"
#include "services/ressources/ServiceProfesseurOV.h"
#include "services/ressources/ServiceRessourceOV.h"
#include "services/ressources/ServiceSalle.h"
#include "services/ressources/ServiceSite.h"
#include "services/ressources/ServiceStatutProfesseurOV.h"
#include "services/ressources/ServiceTDOV.h"

#include <exception>

namespace orv {

namespace {

// The maker of a service of class T, created with the list, the base object and the in-memory
// base; it registers itself and its proxy keeps it.
template <class T>
TypeLigneServiceLocal Service(const char* AInterface)
{
    return {QString::fromLatin1(AInterface), [](TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                                TBaseXi* ABaseXi) { (void)CreerPartage<T>(AListe, ANetBase, ABaseXi); }};
}

// The resource service answers for the resource interface. The services of the kinds of
// resource, made before it, register that interface too while nobody serves it (so that each
// works alone): their entry gives way to this one.
TypeLigneServiceLocal ServiceRessource()
{
    return {QStringLiteral("IServiceRessource"),
            [](TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi) {
                AListe->DefinirProxy(IServiceRessource::IID, nullptr);
                (void)CreerPartage<TServiceRessource>(AListe, ANetBase, ABaseXi);
            }};
}

// A service not part of this build: skipped.
TypeLigneServiceLocal Absent(const char* AInterface)
{
    return {QString::fromLatin1(AInterface), nullptr};
}

} // namespace

const std::vector<TypeLigneServiceLocal>& LignesServicesLocauxOV()
{
    static const std::vector<TypeLigneServiceLocal> lignes = {
        Absent("IServiceParametresTaches"),
        Absent("IServiceParametresStatutProfesseur"),
        Absent("IServiceParametresConfiguration"),
        Absent("IServiceParametresTemps"),
        Absent("IServiceParametresEtablissementEntete"),
        Absent("IServiceLettreEnvoyeeOV"),
        Absent("IServiceLettreTypeOV"),
        Absent("IServiceMailTypeOV"),
        Absent("IServiceSMSEnvoyeOV"),
        Absent("IServiceSMSTypeOV"),
        Absent("IServiceAbsenceEleve"),
        Absent("IServiceAdministreUtilisateur"),
        Absent("IServiceAppel"),
        Absent("IServiceCalendrier"),
        Absent("IServiceCivilite"),
        Service<TServiceClasse>("IServiceClasse"),
        Absent("IServiceCopieGroupeUtilisateur"),
        Absent("IServiceCopieUtilisateur"),
        Service<TServiceCours>("IServiceCours"),
        Absent("IServiceCursus"),
        Absent("IServiceDemandeReservation"),
        Absent("IServiceDemiPension"),
        Absent("IServiceDocumentJoint"),
        Absent("IServiceEleve"),
        Absent("IServiceEtablissement"),
        Absent("IServiceFamille"),
        Absent("IServiceFormatImpression"),
        Absent("IServiceGenreEtablissement"),
        Absent("IServiceGroupe"),
        Absent("IServiceIncompatibiliteMatieres"),
        Absent("IServiceJourFerie"),
        Absent("IServiceLibelleHeure"),
        Absent("IServiceLienParente"),
        Absent("IServiceLieu"),
        Absent("IServiceMatiere"),
        Absent("IServiceMatiereCursus"),
        Absent("IServiceModaliteAdmission"),
        Service<TServiceModeleCours>("IServiceModeleCours"),
        Absent("IServiceModificationTraduction"),
        Absent("IServiceModule"),
        Service<TServiceOption>("IServiceOption"),
        Service<TServicePartition>("IServicePartition"),
        Absent("IServicePays"),
        Absent("IServicePointNet"),
        Service<TServicePonderation>("IServicePonderation"),
        Service<TServiceProfesseur>("IServiceProfesseur"),
        Absent("IServiceProfession"),
        Absent("IServiceProgramme"),
        Absent("IServiceProgrammeContenu"),
        Absent("IServiceProvince"),
        Absent("IServicePublicationSurInternet"),
        Absent("IServiceRegroupementCours"),
        Absent("IServiceRelationEleveResponsable"),
        Absent("IServiceResponsable"),
        ServiceRessource(),
        Absent("IServiceRessourceCursus"),
        Service<TServiceSalle>("IServiceSalle"),
        Service<TServiceSite>("IServiceSite"),
        Absent("IServiceSituation"),
        Absent("IServiceSousFamille"),
        Service<TServiceStatutProfesseur>("IServiceStatutProfesseur"),
        Service<TServiceTD>("IServiceTD"),
        Absent("IServiceTests"),
        Absent("IServiceTypologieCours"),
        Absent("IServiceFichierParametreUtilisateur"),
    };
    return lignes;
}

std::unique_ptr<TProxiesServicesLocauxOV> TProxiesServicesLocauxOV::Creer(TNetBase* ANetBase, TBaseXi* ABaseXi,
                                                                          const std::vector<TypeLigneServiceLocal>& ALignes)
{
    auto liste = std::make_unique<TProxiesServicesLocauxOV>();
    for (const TypeLigneServiceLocal& ligne : ALignes) {
        if (!ligne.Creer)
            continue;
        try {
            ligne.Creer(liste.get(), ANetBase, ABaseXi);
        } catch (...) {
            const QString message = base::MessageDeException(std::current_exception());
            // The services made so far go with the list: nothing of a half-made list stays.
            liste->Vider();
            liste.reset();
            base::LeverAvecErreur<EExceptionNet>(Format(appbase::MsgCreationServiceImpossible(), {ligne.Interface, message}));
        }
    }
    return liste;
}

} // namespace orv
