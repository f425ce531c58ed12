#pragma once
// Accessors of the data services of a base. Screens and business objects never change tables
// themselves: they take a service interface from the base's service list by the interface's
// GUID and call it. One accessor exists per service interface:
//
//   IPtr<IServiceEleve> s = DonnerServiceEleve(base->ListeProxies());
//   s->ModifierNom(numero, nom);
//
// An accessor asks the list for the service (the implementing object in this process, or the
// proxy of a remote one), then for the interface by the same GUID; nothing is cached, every call
// looks up again. A GUID that the list does not hold raises "Service non recensé {GUID}", an
// object that does not implement the interface EInvalidCast.
//
// The interfaces below are those the client side reaches by accessor only; the services whose
// operations the client-side wrappers call are declared beside their wrappers. The layers
// that implement them complete each interface with its further operations, in slot order.
//
// Threads: the lists, the services and their accessors are used on the user-interface thread.
//
// Services and their client side:
// Screens reach services through `data/acces`: `DonnerServiceEleve(liste)` and its siblings look
// the interface up by GUID at every call (nothing is cached). The wrappers work on the base their
// caller hands in (`enveloppes::Modifier<IServiceEleve>(ABase, …)`: the base its screen shows),
// never on whatever base is open. A wrapper that makes a created article current finds its table
// in that base by class name (`TableParClasse(ABase, "TXiEleve")`, the class or one of its
// ancestors), since the domain tables live in a higher layer. The service
// interfaces are declared here with the operations the wrappers call, in the services' slot order;
// the layers that implement them complete them. The records the wrappers only pass through
// (`TypeResponsable`, `TypeLienParente`, `TypeProfession`) are forward-declared here and defined
// with their tables.
//
// What the client-side functions need of higher layers (the user's extracted modules, the current
// display, the user's visibility, questions on modules) are narrow interfaces of
// `data/acces/InterfacesClient.h`, registered by those layers in the extension registry; without a
// registration the functions do the least (nothing added, everything visible).
//
// The client side of a service is named in one pattern, whatever its floor:
//
// - `Services<Concept>.h` declares the service interfaces as the client calls them, with their
//   accessors (`DonnerService...`): `data/acces/ServicesEleves.h`, `ServicesCursus.h`,
//   `ServicesPersonnes.h`, `ServicesReferentiels.h`, `business/programmes/ServicesProgrammes.h`,
//   `business/documents/ServicesDocuments.h`, `business/services/ServicesRessources.h`; the one
//   interface the resource services share is `data/acces/ServiceRessource.h`;
//
// - `Enveloppes<Concept>.h/.cpp` hold the wrappers, one function per operation over the base handed in,
//   which turn a refused operation into a `TStatut` carrying the service's reason:
//   `data/acces/Enveloppes*.h`, `business/services/EnveloppesCours.h`, `EnveloppesRessources.h`
//   (written with the wrapper templates of `ModelesEnveloppes.h`),
//   `business/civilites/EnveloppesCivilites.h`;
//
// - a reference list whose client side also holds its look-ups, texts and confirmed deletion keeps
//   them, wrappers included, in the file named after the list in its own library
//   (`business/calendriers/Calendriers.h`, `business/familles/Familles.h`,
//   `presentation/ponderations/Ponderations.h`).

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "core/serialisation/Resultat.h"
#include "data/utilisateurs/GenreAutorisation.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "platform/rtl/Exception.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

struct TypeDomaine;
class TDateTime;
class TypeLoginCrypte;
class TypeMotDePasseCrypte;
enum class TypeGenreUtilisateur : uint8_t;
enum class TypeAppelObligTypologieCours : uint8_t;
enum class TypeDemandeurDemandeReservation : uint8_t;
enum class TypeEtatDemandeReservation : uint8_t;
enum class TypeEtatLorsDemande : uint8_t;
enum class TypeGenreCalendrier : uint8_t;
enum class TypePositionPlage : uint8_t;

// An operation that the service at hand does not offer (a partial service, such as a test's).
ORV_DECLARER_EXCEPTION(EServiceOperationAbsente, Exception)

// Raises EServiceOperationAbsente naming the interface and the operation: the body of the
// operations that a service interface declares beyond those every implementation writes.
[[noreturn]] void OperationServiceAbsente(const char* AInterface, const char* AOperation);

// The service of interface I from a base's service list.
template <class I>
IPtr<I> DonnerServiceOV(const TListeProxiesServicesInvocables* AListe)
{
    if (!AListe)
        throw EArgumentException(QStringLiteral("Aucune liste de services"));
    return AListe->DonnerInterface<I>();
}

struct IServiceSite : virtual IInterface
{
    ORV_INTERFACE("{F8DB0E44-8DD3-4447-A494-87C2F3E0A4D6}")
    // In a transaction of its own, creates a site with the table's defaults, that name, colour
    // (a TColor) and default flag; ANumero receives its number. Raises on failure.
    virtual void Creer(const QString& ANom, int32_t ACouleur, bool AEstParDefaut, uint32_t& ANumero) = 0;
    // In a transaction of its own, creates the travel entry from site ASiteA to site ASiteB with
    // that duration; ANumero receives its number. Raises on failure.
    virtual void CreerTrajet(uint32_t ASiteA, uint32_t ASiteB, int32_t ADuree, uint32_t& ANumero) = 0;
    // Each in a transaction of its own; each raises on failure or refusal.
    virtual void ModifierNom(uint32_t ANumeroSite, const QString& ANom) = 0;
    virtual void ModifierCouleur(uint32_t ANumeroSite, int32_t ACouleur) = 0;
    // Makes the site the default one, in place of the current default; only an administrator of
    // the current server profile may, and the current default site is refused.
    virtual void ModifierSiteParDefaut(uint32_t ANumeroSite) = 0;
    virtual void Supprimer(uint32_t ANumeroSite) = 0;
    virtual void ModifierDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet) = 0;
    // The site parameters of the base: activation genre (its ordinal), pauses 1 to 3, the
    // maximum changes a day of teachers and of students.
    virtual void ModifierActivation(uint8_t AGenreActivation) = 0;
    virtual void ModifierActivationPause(int32_t ANumeroPause, bool AActivation) = 0;
    virtual void ModifierPositionPause(int32_t ANumeroPause, uint32_t APlace) = 0;
    virtual void ModifierMaxChangementsProf(uint32_t AValeur) = 0;
    virtual void ModifierMaxChangementsEleves(uint32_t AValeur) = 0;
};

struct IServiceDemandeReservation : virtual IInterface
{
    ORV_INTERFACE("{37171724-D6A3-4923-8BB5-2DC4B572ABD8}")
    // Creates the course history of an answered request (duration in places, subject, course
    // type, place in the week grid); answers its number. Raises on failure.
    virtual uint32_t CreerHistoriqueCours(uint32_t ADureeDemande, uint32_t ANumeroMatiere, uint32_t ANumeroTypologie,
                                          uint32_t APlace) = 0;
    // Ties a resource to a course history over those weeks. Raises on failure.
    virtual void CreerRelationReservationHistoriqueCoursRessource(uint32_t ANumeroHistoriqueCours,
                                                                  uint32_t ANumeroRessource,
                                                                  const TypeDomaine& ADomaine) = 0;

    // A request per room to ask for, all for one new course placed at APlace on the requested
    // weeks (a teacher's); rooms the requester may take freely go straight into the course.
    // ANumeroCree: the smallest request made. Creates nothing when it raises.
    virtual void CreerSansCourExistant(TypeDemandeurDemandeReservation /*AGenreDemandeur*/, uint32_t /*ANumeroDemandeur*/,
                                       uint32_t /*ADureeDemande*/, const TypeDomaine& /*ADomaineDemande*/,
                                       uint32_t /*ANumeroMatiere*/, uint32_t /*ANumeroSite*/,
                                       uint32_t /*ANumeroCalendrier*/, TypeGenreCalendrier /*APeriodeCalendrier*/,
                                       uint32_t /*ANumeroTypologie*/, uint32_t /*AEffectif*/, uint32_t /*APlace*/,
                                       TypeEtatLorsDemande /*AEtatLorsDemande*/,
                                       const std::vector<uint32_t>& /*ATableauRessource*/,
                                       const std::vector<uint32_t>& /*ATableauRessourceProbleme*/,
                                       const std::vector<uint32_t>& /*ATableauSousFamille*/,
                                       const QString& /*ACommentaireDemandeur*/, uint32_t& /*ANumeroCoursCree*/,
                                       uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceDemandeReservation", "CreerSansCourExistant");
    }
    // One request for at most one room, tied to an existing course.
    virtual void CreerAvecCoursExistant(TypeDemandeurDemandeReservation /*AGenreDemandeur*/, uint32_t /*ANumeroDemandeur*/,
                                        uint32_t /*ANumeroCours*/, const TypeDomaine& /*ADomaineDemande*/,
                                        uint32_t /*ANumeroSite*/, uint32_t /*ANumeroCalendrier*/,
                                        TypeGenreCalendrier /*APeriodeCalendrier*/, uint32_t /*AEffectif*/,
                                        TypeEtatLorsDemande /*AEtatLorsDemande*/,
                                        const std::vector<uint32_t>& /*ATableauSalle*/,
                                        const std::vector<uint32_t>& /*ATableauSousFamille*/,
                                        const QString& /*ACommentaireDemandeur*/, uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceDemandeReservation", "CreerAvecCoursExistant");
    }
    // Recipients of pending requests, added or removed by ANumeroCopieUtilisateurConnecte acting
    // as one of their recipients; a request keeps at least one recipient.
    virtual IPtr<IResultat> AjouterDestinatairesTableau(const std::vector<uint32_t>& /*ATableauDemandeReservation*/,
                                                        const std::vector<uint32_t>& /*ATableauCopieUtilisateur*/,
                                                        const std::vector<uint32_t>& /*ATableauCopieGroupeUtilisateur*/,
                                                        uint32_t /*ANumeroCopieUtilisateurConnecte*/,
                                                        TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceDemandeReservation", "AjouterDestinatairesTableau");
    }
    virtual IPtr<IResultat> SupprimerDestinatairesTableau(const std::vector<uint32_t>& /*ATableauDemandeReservation*/,
                                                          const std::vector<uint32_t>& /*ATableauCopieUtilisateur*/,
                                                          const std::vector<uint32_t>& /*ATableauCopieGroupeUtilisateur*/,
                                                          uint32_t /*ANumeroCopieUtilisateurConnecte*/,
                                                          TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceDemandeReservation", "SupprimerDestinatairesTableau");
    }
    // Cancels, validates or refuses pending requests; ANombreCoursProbleme counts the cancelled
    // requests whose course could not be deleted.
    virtual IPtr<IResultat> ModifierEtatDemandeTableau(const std::vector<uint32_t>& /*ATableauDemandeReservation*/,
                                                       TypeEtatDemandeReservation /*AEtatDemande*/,
                                                       uint32_t /*ANumeroDemandeurProfesseur*/,
                                                       bool /*AAvecSupprDuCoursPourAnnulation*/,
                                                       int32_t& /*ANombreCoursProbleme*/, bool /*AOnForce*/,
                                                       TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceDemandeReservation", "ModifierEtatDemandeTableau");
    }
    // The rooms each pending request asks for, copied into its course on its weeks.
    virtual IPtr<IResultat> CopierSallesDansCoursAssociePourTableau(
        const std::vector<uint32_t>& /*ATableauDemandeReservation*/, TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceDemandeReservation", "CopierSallesDansCoursAssociePourTableau");
    }
    // Decided requests (any with AOnforce) with their links and snapshot.
    virtual IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& /*ATableauDemandeReservation*/,
                                             bool /*AOnforce*/, TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceDemandeReservation", "SupprimerTableau");
    }
    virtual void SupprimerDemandeReservationDestinataire(uint32_t /*ANumeroRelationDemandeReservationDestinataire*/)
    {
        OperationServiceAbsente("IServiceDemandeReservation", "SupprimerDemandeReservationDestinataire");
    }
    // The motif becomes AMotifTransfert with "<<CHAINEAREMPLACER>>" standing for the old motif.
    virtual IPtr<IResultat> ModifierMotifTransfertTableau(const std::vector<uint32_t>& /*ATableauDemandeReservation*/,
                                                          const QString& /*AMotifTransfert*/,
                                                          TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceDemandeReservation", "ModifierMotifTransfertTableau");
    }
    virtual IPtr<IResultat> AjouterSalleDansCoursAssocie(uint32_t /*ANumeroDemandeReservation*/, uint32_t /*ANumeroSalle*/,
                                                         const TypeDomaine& /*ADomaine*/, bool /*AAffectationPartielle*/)
    {
        OperationServiceAbsente("IServiceDemandeReservation", "AjouterSalleDansCoursAssocie");
    }
};

struct IServiceTypologieCours : virtual IInterface
{
    ORV_INTERFACE("{BDC05169-87FA-41E2-A393-8EBDA4D5FF31}")
    // In a transaction of its own, creates a course type with the table's defaults and that
    // name; ANumero receives its number. An empty name raises.
    virtual void Creer(const QString& ANom, uint32_t& ANumero) = 0;
    // The setters write the one field without a transaction of their own; ModifierNom and
    // ModifierAppelObligatoire refuse a type named "Aucun" in any case, ModifierDuree and
    // ModifierCouleur (a TColor) change it too. AAppelObligatoire: TypeAppelObligTypologieCours.
    virtual void ModifierNom(uint32_t /*ANumeroTypologieCours*/, const QString& /*ANom*/)
    {
        OperationServiceAbsente("IServiceTypologieCours", "ModifierNom");
    }
    virtual void ModifierDuree(uint32_t /*ANumeroTypologieCours*/, int32_t /*ADuree*/)
    {
        OperationServiceAbsente("IServiceTypologieCours", "ModifierDuree");
    }
    virtual void ModifierCouleur(uint32_t /*ANumeroTypologieCours*/, int32_t /*ACouleur*/)
    {
        OperationServiceAbsente("IServiceTypologieCours", "ModifierCouleur");
    }
    virtual void ModifierAppelObligatoire(uint32_t /*ANumeroTypologieCours*/,
                                          TypeAppelObligTypologieCours /*AAppelObligatoire*/)
    {
        OperationServiceAbsente("IServiceTypologieCours", "ModifierAppelObligatoire");
    }
    virtual IPtr<IResultat> ModifierAppelObligatoireTableau(const std::vector<uint32_t>& /*ATableauTypologieCours*/,
                                                            TypeAppelObligTypologieCours /*AAppelObligatoire*/,
                                                            TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceTypologieCours", "ModifierAppelObligatoireTableau");
    }
    // A type in use (a course, a cursus contribution, a template, a booking snapshot) and the
    // type named exactly "Aucun" are refused as a cancellation.
    virtual void Supprimer(uint32_t /*ANumeroTypologieCours*/)
    {
        OperationServiceAbsente("IServiceTypologieCours", "Supprimer");
    }
    virtual IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& /*ATableauTypologieCours*/,
                                             TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceTypologieCours", "SupprimerTableau");
    }
};

// The operations of IServiceTypologieCours in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceTypologieCours{"Creer", "ModifierNom", "ModifierDuree",
    "ModifierCouleur", "ModifierAppelObligatoire", "ModifierAppelObligatoireTableau", "Supprimer", "SupprimerTableau"};

struct IServicePonderation : virtual IInterface
{
    ORV_INTERFACE("{0BB5485B-A836-4E73-84C1-B1557F5E9B0A}")
    // In a transaction of its own, creates a weighting with the table's defaults and that value;
    // ANumero receives its number.
    virtual void Creer(uint32_t AValeur, uint32_t& ANumero) = 0;
    // Each raises on failure or refusal (a value already in the list, the default weighting).
    virtual void ModifierValeur(uint32_t /*ANumeroPonderation*/, uint32_t /*AValeur*/)
    {
        OperationServiceAbsente("IServicePonderation", "ModifierValeur");
    }
    virtual void Supprimer(uint32_t /*ANumeroPonderation*/)
    {
        OperationServiceAbsente("IServicePonderation", "Supprimer");
    }
    // Deletes the weightings of the array; the result lists those that could not go.
    virtual IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& /*ATableauPonderation*/,
                                             TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServicePonderation", "SupprimerTableau");
    }
};

// The operations of IServicePonderation in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServicePonderation{"Creer", "ModifierValeur", "Supprimer", "SupprimerTableau"};

// The time grid's first date, locked weeks and their automatic closing.
struct IServiceParametresTemps : virtual IInterface
{
    ORV_INTERFACE("{E0D90961-E1A0-41D0-9355-705986110B28}")
    // A new school year: the locked weeks emptied, the holidays, the students' memberships cut
    // to it and every booking request deleted, all in one transaction.
    virtual void ModifierPremiereDate(const TDateTime& /*ADate*/)
    {
        OperationServiceAbsente("IServiceParametresTemps", "ModifierPremiereDate");
    }
    virtual void ModifierDomaineVerrouillage(const TypeDomaine& /*ADomaine*/)
    {
        OperationServiceAbsente("IServiceParametresTemps", "ModifierDomaineVerrouillage");
    }
    virtual void ModifierClotureAutomatique(bool /*AClotureAutomatique*/)
    {
        OperationServiceAbsente("IServiceParametresTemps", "ModifierClotureAutomatique");
    }
    // Locks the weeks before the current one (at most weeks 1 to 52).
    virtual void CloturerLesSemainesEcoulees()
    {
        OperationServiceAbsente("IServiceParametresTemps", "CloturerLesSemainesEcoulees");
    }
};

// The hour labels at the start and end of each place of the day and whether each shows on
// screen grids and on printouts. The array forms take parallel arrays, each at least as long as
// the places; the flags' array holds the start flags of the places, then their end flags.
struct IServiceLibelleHeure : virtual IInterface
{
    ORV_INTERFACE("{CD0B359F-5476-4F45-80D4-4CC031882542}")
    virtual void ModifierHoraire(TypePositionPlage APosition, uint32_t APlace, const QString& ATexte) = 0;
    virtual void ModifierVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AVisible) = 0;
    virtual void ModifierVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AVisible) = 0;
    virtual void ModifierTableauHoraire(const std::vector<uint32_t>& APlaces, const QStringList& ADebuts,
                                        const QStringList& AFins) = 0;
    virtual void ModifierTableauVisibleEcran(const std::vector<uint32_t>& APlaces, const std::vector<bool>& AVisibles) = 0;
    virtual void ModifierTableauVisibleImpression(const std::vector<uint32_t>& APlaces,
                                                  const std::vector<bool>& AVisibles) = 0;
};

// The named course groupings that courses point to.
struct IServiceRegroupementCours : virtual IInterface
{
    ORV_INTERFACE("{A9AA6288-26C4-43BF-BE7E-E79E042BC4C3}")
    // A grouping named ANom cut to its first 8 characters.
    virtual void Creer(const QString& ANom, uint32_t& ANumeroCree) = 0;
    // Refused while a course points to it.
    virtual void Supprimer(uint32_t ANumeroRegroupementCours) = 0;
};

// The users-base service of assignments: one user in one group for one server profile. Each
// operation raises on failure or refusal and opens no transaction of its own.
struct IServiceAffectationUtilisateur : virtual IInterface
{
    ORV_INTERFACE("{C6BA8A4C-97B3-4F82-9057-4BC9C5B9449B}")
    virtual void Creer(uint32_t /*ANumeroProfilServeur*/, uint32_t /*ANumeroUtilisateur*/, uint32_t /*ANumeroGroupe*/,
                       uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceAffectationUtilisateur", "Creer");
    }
    virtual void ModifierGroupe(uint32_t /*ANumeroAffectation*/, uint32_t /*ANumeroGroupe*/)
    {
        OperationServiceAbsente("IServiceAffectationUtilisateur", "ModifierGroupe");
    }
    virtual void Supprimer(uint32_t /*ANumeroAffectation*/)
    {
        OperationServiceAbsente("IServiceAffectationUtilisateur", "Supprimer");
    }
};

// The users-base services of user groups and of users (the users base's own service list).
// Each operation runs in a transaction of its own and raises on failure or refusal.
struct IServiceGroupeUtilisateurs : virtual IInterface
{
    ORV_INTERFACE("{CB0D3342-BFD7-4E40-BF10-0431D89D0CD8}")
    // ADroits: the 32-byte rights set; ANumero receives the new group's number.
    virtual void Creer(const QString& ANom, TypeGenreAutorisation AAutorisations, const std::vector<uint8_t>& ADroits,
                       uint32_t& ANumero) = 0;
    virtual void ModifierNom(uint32_t ANumeroGroupe, const QString& ANom) = 0;
    virtual void ModifierAutorisations(uint32_t ANumeroGroupe, TypeGenreAutorisation AAutorisations) = 0;
    virtual void ModifierDroits(uint32_t ANumeroGroupe, const std::vector<uint8_t>& ADroits) = 0;
    virtual void ModifierOptionsDeconnexionAutomatique(uint32_t ANumeroGroupe, bool ADeconnexionAuto,
                                                       uint32_t ADelai) = 0;
    virtual void Supprimer(uint32_t ANumeroGroupe) = 0;
};

// Logins and passwords are passed enciphered, as the screens enciphered what the user typed.
struct IServiceUtilisateur : virtual IInterface
{
    ORV_INTERFACE("{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}")
    // The user and his assignments, in one transaction.
    virtual void Supprimer(uint32_t ANumeroUtilisateur) = 0;
    virtual void Creer(const QString& /*ANom*/, const TypeLoginCrypte& /*ALogin*/, TypeGenreUtilisateur /*AGenre*/,
                       uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceUtilisateur", "Creer");
    }
    virtual void ModifierNom(uint32_t /*ANumeroUtilisateur*/, const QString& /*ANom*/)
    {
        OperationServiceAbsente("IServiceUtilisateur", "ModifierNom");
    }
    virtual void ModifierLogin(uint32_t /*ANumeroUtilisateur*/, const TypeLoginCrypte& /*ALogin*/)
    {
        OperationServiceAbsente("IServiceUtilisateur", "ModifierLogin");
    }
    virtual void ModifierMotDePasse(uint32_t /*ANumeroUtilisateur*/, const TypeMotDePasseCrypte& /*AMotDePasse*/)
    {
        OperationServiceAbsente("IServiceUtilisateur", "ModifierMotDePasse");
    }
    virtual void ModifierAdminPotentiel(uint32_t /*ANumeroUtilisateur*/, bool /*AAdminPotentiel*/)
    {
        OperationServiceAbsente("IServiceUtilisateur", "ModifierAdminPotentiel");
    }
    virtual void ModifierMDPModifiable(uint32_t /*ANumeroUtilisateur*/, bool /*AMDPModifiable*/)
    {
        OperationServiceAbsente("IServiceUtilisateur", "ModifierMDPModifiable");
    }
    virtual void ModifierEmail(uint32_t /*ANumeroUtilisateur*/, const QString& /*AEmail*/)
    {
        OperationServiceAbsente("IServiceUtilisateur", "ModifierEmail");
    }
    virtual void ModifierIdentifiantLDAP(uint32_t /*ANumeroUtilisateur*/, const QString& /*AIdentifiantLDAP*/)
    {
        OperationServiceAbsente("IServiceUtilisateur", "ModifierIdentifiantLDAP");
    }
};

// The users-base service of server profiles. AIdentConnexion names the connection the call came
// from; IdentConnexionLocale is the caller inside this process.
struct IServiceProfilServeur : virtual IInterface
{
    ORV_INTERFACE("{3EFE287E-A0DB-49B0-AC54-F5AD6AF3D4C0}")
    static constexpr int32_t IdentConnexionLocale = 2147483647;

    virtual void Creer(const QString& ANom, const QString& APortTcp, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroProfilServeur, const QString& ANom) = 0;
    virtual void ModifierPortTcp(uint32_t ANumeroProfilServeur, const QString& APortTcp) = 0;
    virtual void SupprimerAssociationPosteHote(uint32_t ANumeroProfilServeur) = 0;
    virtual void ModifierBaseAssociee(uint32_t ANumeroProfilServeur, int32_t AIdentConnexion, const QString& ANomBase,
                                      bool APourCopiePlanning) = 0;
    virtual void ModifierPlanningCharge(uint32_t ANumeroProfilServeur, int32_t AIdentConnexion, bool ACharge,
                                        const QString& ANomPosteHote) = 0;
    virtual void ModifierPlanningEnService(uint32_t ANumeroProfilServeur, int32_t AIdentConnexion, bool AEnService) = 0;
    // The profile and its assignments, in one transaction.
    virtual void Supprimer(uint32_t ANumeroProfilServeur) = 0;
};

// The public holidays, kept as disjoint ranges of whole days (both dates included).
struct IServiceJourFerie : virtual IInterface
{
    ORV_INTERFACE("{3FBD2345-6E7B-4F1E-8220-54629E40AB6E}")
    // The holiday ADebut..AFin joined with every holiday it overlaps or touches; ANumeroCree the
    // holiday that results.
    virtual void Ajouter(const TDateTime& /*ADebut*/, const TDateTime& /*AFin*/, uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceJourFerie", "Ajouter");
    }
    virtual void Supprimer(uint32_t /*ANumeroJourFerie*/) { OperationServiceAbsente("IServiceJourFerie", "Supprimer"); }
    // Takes the days ADebut..AFin out of the holidays (a holiday around them becomes two).
    virtual void SupprimerPeriode(const TDateTime& /*ADebut*/, const TDateTime& /*AFin*/)
    {
        OperationServiceAbsente("IServiceJourFerie", "SupprimerPeriode");
    }
    // Keeps only the days ADebut..AFin of the holidays (the school year).
    virtual void SupprimerHorsDates(const TDateTime& /*ADebut*/, const TDateTime& /*AFin*/)
    {
        OperationServiceAbsente("IServiceJourFerie", "SupprimerHorsDates");
    }
};

struct TypeInfosLogo;

// The school header of printouts; each operation hands its value to the block's setter, which
// sends one order when the value changes. Lines are numbered from 1 (texts 1 to 5, fonts 1 to 2).
struct IServiceParametresEtablissementEntete : virtual IInterface
{
    ORV_INTERFACE("{CC7CC440-A62E-4DF0-B9E7-3AA78EB33819}")
    virtual void ModifierAffichageDuLogo(bool AAfficherLeLogo) = 0;
    virtual void ModifierTailleVerticale(uint32_t ATailleVerticale) = 0;
    virtual void ModifierTailleHorizontale(uint32_t ATailleHorizontale) = 0;
    virtual void ModifierAfficherLeTexte(bool AAfficherLeTexte) = 0;
    virtual void ModifierProportions(bool AProportions) = 0;
    virtual void ModifierAffichageADroite(bool AAffichageADroite) = 0;
    virtual void ModifierAffichageCadre(bool AAffichageCadre) = 0;
    // 0 left, 1 centre, 2 right.
    virtual void ModifierAlignementTexte(uint8_t AAlignementTexte) = 0;
    virtual void ModifierTexte(uint32_t ALigne, const QString& ATexte) = 0;
    virtual void ModifierAutorisationTexte(uint32_t ALigne, bool AAutorisationTexte) = 0;
    virtual void ModifierPolice(uint32_t APolice, const QString& ANomPolice) = 0;
    virtual void ModifierHeight(uint32_t ALigne, uint16_t AHeight) = 0;
    virtual void ModifierStyle(uint32_t ALigne, uint16_t AStyle) = 0;
    virtual void ModifierCouleur(uint32_t ALigne, int32_t ACouleur) = 0;
    // The picture's bytes (any format Qt reads); empty bytes give the default logo. Always sent.
    virtual void ModifierBitmapLogo(const QByteArray& ABitmapLogo) = 0;
    virtual void ModifierInfosLogo(const TypeInfosLogo& AInfosLogo) = 0;
};

inline IPtr<IServiceSite> DonnerServiceSite(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceSite>(AListe);
}
inline IPtr<IServiceDemandeReservation> DonnerServiceDemandeReservation(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceDemandeReservation>(AListe);
}
inline IPtr<IServiceTypologieCours> DonnerServiceTypologieCours(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceTypologieCours>(AListe);
}
inline IPtr<IServicePonderation> DonnerServicePonderation(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServicePonderation>(AListe);
}
inline IPtr<IServiceParametresTemps> DonnerServiceParametresTemps(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceParametresTemps>(AListe);
}
inline IPtr<IServiceLibelleHeure> DonnerServiceLibelleHeure(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceLibelleHeure>(AListe);
}
inline IPtr<IServiceRegroupementCours> DonnerServiceRegroupementCours(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceRegroupementCours>(AListe);
}
inline IPtr<IServiceAffectationUtilisateur>
DonnerServiceAffectationUtilisateur(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceAffectationUtilisateur>(AListe);
}
inline IPtr<IServiceGroupeUtilisateurs> DonnerServiceGroupeUtilisateurs(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceGroupeUtilisateurs>(AListe);
}
inline IPtr<IServiceUtilisateur> DonnerServiceUtilisateur(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceUtilisateur>(AListe);
}
inline IPtr<IServiceProfilServeur> DonnerServiceProfilServeur(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceProfilServeur>(AListe);
}
inline IPtr<IServiceJourFerie> DonnerServiceJourFerie(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceJourFerie>(AListe);
}
inline IPtr<IServiceParametresEtablissementEntete>
DonnerServiceParametresEtablissementEntete(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceParametresEtablissementEntete>(AListe);
}

} // namespace orv
