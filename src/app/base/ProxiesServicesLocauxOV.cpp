/*
 * Builds the list of services that an open base calls locally. A static table fixes the rows and
 * their order, and two small templates turn a service class or a library's creator function into
 * the maker signature the rows share. TProxiesServicesLocauxOV::Creer walks the rows and hands
 * each maker the same list, base object and in-memory base. Makers return nothing: the list is
 * their one output, so a row can rely on what earlier rows registered. An exception from a maker
 * ends the walk and reaches the caller as an EExceptionNet.
 */
#include "app/base/ProxiesServicesLocauxOV.h"

#include "app/base/Messages.h"
#include "business/documents/ServicesDocuments.h"
#include "business/programmes/ServicesProgrammes.h"
#include "business/services/ServiceCours.h"
#include "business/services/ServiceModeleCours.h"
#include "business/services/ServicesRessources.h"
#include "core/serialisation/NetException.h"
#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesAbsences.h"
#include "data/acces/ServicesCursus.h"
#include "data/acces/ServicesEleves.h"
#include "data/acces/ServicesOV.h"
#include "data/acces/ServicesPersonnes.h"
#include "data/acces/ServicesReferentiels.h"
#include "data/base/OutilsErreurs.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "domain/referentiel/ServiceCivilite.h"
#include "operations/verification/ServiceTests.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ServicesAnnexes.h"
#include "services/absences/ImplServiceAbsenceEleve.h"
#include "services/base/ServiceOV.h"
#include "services/calendrier/ServicesCalendrierOV.h"
#include "services/copiesutilisateurs/CreationServicesCopies.h"
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/SuiviOperationsCours.h"
#include "services/cursus/ServicesCursusOV.h"
#include "services/messages/ServiceMailTypeOV.h"
#include "services/messages/ServicesMessagesOV.h"
#include "services/modeles/ImplServiceModeleCours.h"
#include "services/modeles/ImplServicePonderation.h"
#include "services/modeles/ImplServiceTypologieCours.h"
#include "services/personnes/ServicesPersonnesOV.h"
#include "services/programmes/CreationServicesProgrammes.h"
#include "services/referentiel/InterfacesParametres.h"
#include "services/referentiel/InterfacesReferentiel.h"
#include "services/referentiel/ServicesReferentielOV.h"
#include "services/reservations/ContexteDemandeReservation.h"
#include "services/reservations/ServicesReservationsOV.h"
#include "services/ressources/ServicesPartitions.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/ressources/ServicesVoisins.h"
#include "storage/cursus/ServiceMatiere.h"
#include "storage/messages/ServicesMessages.h"
#include "storage/publication/ServicePublicationSurInternet.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "users/fichierparametres/ServiceFichierParametreUtilisateur.h"

#include <exception>

namespace orv {

namespace {

using TypeFabrique = std::function<void(TListeProxiesServicesInvocables*, TNetBase*, TBaseXi*)>;

// The maker of a service of class T, created with the list, the base object and the in-memory
// base; it registers itself and its proxy keeps it.
template <class T>
TypeFabrique Service()
{
    // The lambda captures nothing, T being fixed at compile time, so the table can keep it for the
    // whole run. T needs a constructor taking these three pointers, and that constructor must do
    // the registering: the pointer returned here is dropped at the end of the statement.
    return [](TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi) {
        // Cannot be lost: the service registers itself with the list, which keeps it.
        (void)CreerPartage<T>(AListe, ANetBase, ABaseXi);
    };
}

// The creator of a library's services with the connected user's rights and the open base.
template <void (*ACreateur)(TListeProxiesServicesInvocables*, TNetBase*, TBaseXi*, IPtr<ISourceDroitsUtilisateur>)>
TypeFabrique Bibliotheque()
{
    // The creator is a template argument, so a function fits only if it takes exactly these four
    // parameters. Default arguments are lost through a function pointer, which is why the rights
    // source is written out, here as an empty pointer.
    return [](TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi) {
        ACreateur(AListe, ANetBase, ABaseXi, {});
    };
}

} // namespace

// To add a service, extend the row of its library or insert a row after those its constructor
// depends on. Creer does not read Interfaces: a GUID listed there is served only if the row's
// maker registers it. The test expects each GUID once and 65 in all, so its count changes with the
// table.
const std::vector<TypeLigneServiceLocal>& LignesServicesLocauxOV()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The rows are const; a caller wanting a selection copies the rows it needs, as the
    // test does with four of them.
    static const std::vector<TypeLigneServiceLocal> lignes = {
        {QStringLiteral("IServiceCours"), {IServiceCours::IID}, Service<TServiceCours>()},
        {QStringLiteral("IServiceModeleCours"), {IServiceModeleCours::IID}, Service<TServiceModeleCours>()},
        {QStringLiteral("IServicePonderation"), {IServicePonderation::IID}, Service<TServicePonderation>()},
        // The resource service first: the services of the kinds of resource register its
        // interface too while nobody serves it, and give way to it.
        {QStringLiteral("IServiceRessource"),
         {IServiceRessource::IID, IServicePartition::IID, IServiceSalle::IID, IServiceSite::IID, IServiceProfesseur::IID,
          IServiceClasse::IID, IServiceGroupe::IID, IServiceTD::IID, IServiceOption::IID,
          IServiceStatutProfesseur::IID},
         Bibliotheque<&CreerServicesRessources>()},
        {QStringLiteral("IServiceCivilite"),
         {IServiceCivilite::IID, IServicePays::IID, IServiceProvince::IID, IServiceLieu::IID, IServiceProfession::IID,
          IServiceSituation::IID, IServiceLienParente::IID, IServiceModaliteAdmission::IID,
          IServiceGenreEtablissement::IID, IServiceSousFamille::IID, IServiceIncompatibiliteMatieres::IID,
          IServicePublicationSurInternet::IID, IServicePointNet::IID, IServiceFamille::IID, IServiceMatiere::IID,
          IServiceEtablissement::IID, IServiceFormatImpression::IID, IServiceParametresConfiguration::IID,
          IServiceParametresEtablissementEntete::IID, IServiceParametresStatutProfesseur::IID,
          IServiceParametresTaches::IID, IServiceDemiPension::IID, IServiceModificationTraduction::IID},
         Bibliotheque<&CreerServicesReferentiel>()},
        {QStringLiteral("IServiceEleve"),
         {IServiceEleve::IID, IServiceResponsable::IID, IServiceRelationEleveResponsable::IID},
         Bibliotheque<&CreerServicesPersonnes>()},
        {QStringLiteral("IServiceLettreTypeOV"),
         {IServiceLettreTypeOV::IID, IServiceLettreEnvoyeeOV::IID, IServiceMailTypeOV::IID, IServiceSMSTypeOV::IID,
          IServiceSMSEnvoyeOV::IID},
         [](TListeProxiesServicesInvocables* AListe, TNetBase*, TBaseXi* ABaseXi) {
             // This creator is called without the base object or a rights source, so Bibliotheque
             // does not fit and the row has its own lambda.
             CreerServicesMessages(AListe, ABaseXi);
         }},
        {QStringLiteral("IServiceMatiereCursus"),
         {IServiceMatiereCursus::IID, IServiceRessourceCursus::IID, IServiceCursus::IID, IServiceModule::IID},
         Bibliotheque<&CreerServicesCursus>()},
        {QStringLiteral("IServiceProgramme"),
         {IServiceProgramme::IID, IServiceProgrammeContenu::IID, IServiceDocumentJoint::IID},
         Bibliotheque<&CreerServicesProgrammes>()},
        {QStringLiteral("IServiceAppel"),
         {IServiceAppel::IID, IServiceCalendrier::IID, IServiceJourFerie::IID, IServiceParametresTemps::IID,
          IServiceLibelleHeure::IID, IServiceRegroupementCours::IID},
         Bibliotheque<&CreerServicesCalendrier>()},
        {QStringLiteral("IServiceAdministreUtilisateur"),
         {IServiceAdministreUtilisateur::IID, IServiceCopieUtilisateur::IID, IServiceCopieGroupeUtilisateur::IID},
         [](TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi) {
             // Called with three arguments and no rights source, hence a lambda instead of
             // Bibliotheque.
             CreerServicesCopiesUtilisateurs(AListe, ANetBase, ABaseXi);
         }},
        // The booking requests drive the course service, made above.
        {QStringLiteral("IServiceDemandeReservation"), {IServiceDemandeReservation::IID},
         [](TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi) {
             CreerServicesReservations(AListe, ANetBase, ABaseXi);
         }},
        {QStringLiteral("IServiceTypologieCours"), {IServiceTypologieCours::IID}, Service<TServiceTypologieCours>()},
        {QStringLiteral("IServiceAbsenceEleve"), {IServiceAbsenceEleve::IID}, Service<TServiceAbsenceEleve>()},
        {QStringLiteral("IServiceFichierParametreUtilisateur"), {IServiceFichierParametreUtilisateur::IID},
         Service<TServiceFichierParametreUtilisateur>()},
        {QStringLiteral("IServiceTests"), {IServiceTests::IID}, Service<TServiceTests>()},
    };
    return lignes;
}

// The caller owns the result, which is never null: the call either returns the list or raises. An
// empty ALignes gives an empty list. ANetBase and ABaseXi go to the makers unchecked; the tests
// pass a null ANetBase with rows that can do without it.
Possede<TProxiesServicesLocauxOV> TProxiesServicesLocauxOV::Creer(TNetBase* ANetBase, TBaseXi* ABaseXi,
                                                                  const std::vector<TypeLigneServiceLocal>& ALignes)
{
    auto liste = FairePossede<TProxiesServicesLocauxOV>();
    for (const TypeLigneServiceLocal& ligne : ALignes) {
        // Calling an empty std::function throws std::bad_function_call, which the handler below
        // would turn into a failed opening, so a row without maker is passed over first.
        if (!ligne.Creer)
            continue;
        // The try block sits inside the loop so that the handler still knows which row failed.
        // With the rows IServiceCompte, IServiceEnPanne, IServiceCompte, the first makes its
        // service, the second throws and the third is never reached.
        try {
            ligne.Creer(liste.get(), ANetBase, ABaseXi);
        } catch (...) {
            // The text is taken inside the handler, where std::current_exception still refers to
            // the failure, and before the cleanup starts.
            const QString message = base::MessageDeException(std::current_exception());
            // The services made so far go with the list: nothing of a half-made list stays.
            liste->Vider();
            // The list itself is destroyed before the new exception is raised, so the caller finds
            // nothing alive when it catches it.
            liste.reset();
            // This call must not return: liste is null by now, and the loop would pass that null
            // to the next maker. For a row IServiceEnPanne that throws "table absente", the
            // message reads "Le service IServiceEnPanne n'a pas pu être créé : table absente".
            base::LeverAvecErreur<EExceptionNet>(Format(appbase::MsgCreationServiceImpossible(), {ligne.Interface, message}));
        }
    }
    return liste;
}

} // namespace orv
