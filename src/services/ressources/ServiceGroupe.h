#pragma once
// TServiceGroupe: the group service. Besides the shared resource operations it adds a component
// (a class, TD or option) to a group or takes one out, the group's courses following: each
// simple or child course of the group gains or loses the component through the course service.
//
//   IPtr<IServiceGroupe> s = DonnerServiceGroupe(liste);
//   s->AjouterComposante(classe6A, groupeLatin);   // 6A joins every course of the group
//
// The checks that the group's courses accept or release a component, and the adjustment of a
// protected course's family, belong to course editing: they are handed in
// (DefinirVerificationsGroupe); until then every component is accepted and released and no
// course counts as protected.
// Threads: the user-interface thread, one call at a time.
//
// The data services of the timetable base:
// **The resource services** (`services/ressources`): `TServiceRessource` writes the operations
// every kind of resource shares, by role in its files; `TServicePartition` the partitions;
// `CreerServicesRessources` creates both over a base's service list. The services they call are
// taken from the list at each call (`ServiceRecense`): the program's list holds them all (teachers'
// quotas, room labels, cursus, programmes, documents, students, letters and SMS, families); one a
// list does not hold (a test's, made of the services it needs) is a step left out.
// The interfaces of those not declared elsewhere (the sent letters' and SMS') are declared in
// `ServicesVoisins.h` with the operations called here (`IServiceRessourceCursus` is
// `data/acces/ServicesCursus.h`'s); `IServiceEleve` gained `RetirerDeLaRessource` with a body that
// reports the operation absent. The verdict on a part link comes from course editing when it is
// handed in (`DefinirVerdictLienPartie`); until then the kinds and the existence of the two ends
// decide. Whether a user group or user copy may protect a resource is read from the users base
// unless a test is handed in. **Decisions:** a duplication whose every copy name is refused ends
// with the last refusal and undoes everything (no step runs on article 0); a partition's
// duplication moves to the next numbered name only when the name is in use, any other refusal ends
// it; a copy's availabilities replace those it got from its genre's empty article instead of adding
// to them. A teacher's password is drawn by `TCustomCodage::GetRandomString` and never logged. The
// kind services (`TServiceProfesseur`, `TServiceClasse`, `TServiceTD`, `TServiceOption`) derive
// from `TServiceRessource` and are created beside it, so the cascades find them by GUID; so is
// `TServiceStatutProfesseur`, which answers the stored base's initial statuses. **Decisions:** a
// T1/T3 split whose `mulDiv` cannot be computed (zero divisor, overflow) stores 0; the split
// formulas are free functions (`RepartirSelonService`, `RepartirSelonT3`) tested on their own. A
// teacher-status deletion runs in one transaction, picks the replacement among the other statuses
// (nearest coefficient 0.4887) and refuses the deletion of a status in use when there is no other.
// A reception refusal returned by a single teacher counts as that teacher's failure in the array
// variants.
//
// **The room and site services** (`services/ressources`, `ServiceSalle`, `ServiceSite`):
// `TServiceSalle` derives from `TServiceRessource` and adds the number of rooms (refused by the
// code of `VerifierNombreSalles`, raised as `ResultatVerificationNombreSalles`), the member rooms
// of a group as resource relations group → room, the site of a room (in one transaction, reaching a
// group's member rooms each with its own checks), labels, the e-mail of the person in charge and
// the booking flag. The refresh of the courses that follow their room's site is handed in
// (`DefinirRafraichissementCours`) and left out until course editing hands it. `TServiceSite` keeps
// sites and travel entries (one per ordered pair of distinct sites, made at 0 with each new site)
// and forwards the site settings to the sites of the base it serves (`TSites`) as the service itself.
// **Decisions:** `IServiceSite` keeps the default flag of `Creer` and `CreerTrajet` the stored base
// needs for its initial default site and gains `ModifierSiteParDefaut`; whether the connected user
// administers the current server profile is a collaborator handed in (`DefinirAdministrateur`), by
// default the users base's rights. The sharing out of a room group's courses among its rooms
// (`GenererSallesDuGroupe`) is `TGenerationSallesGroupe`, the working state of one call (its own
// copy of the yearly grid, the chosen-room slot table `TTableauCardinaux` of `business/ressources`,
// the parents to finish); its weights and bounds are one record (`TPoidsGenerationSalles`).
// **Decisions:** the whole generation runs in one transaction of its own, rolled back on any
// refusal; a course no chosen room fits at its start is refused with its number and week (no range
// error after earlier courses changed); passes stop with a refusal after `PassesMax` instead of
// displacing courses back and forth without end. A site deletion whose courses the course service
// will not move ends with that refusal.
//
// **The group service** (`ServiceGroupe`): a component joins or leaves a group and the group's
// simple and child courses (never a parent) follow it through the course service. What course
// editing answers (whether the courses accept or release a component, whether a course is
// protected, the adjustment of a protected course's family) is one record of functions handed in
// (`DefinirVerificationsGroupe`); until it is, every component is accepted and released and no
// course counts as protected. The assignment of taught subjects leaves alone a subject the teacher
// holds already, so that it may run again without refusals.

#include "business/services/ServicesRessources.h"
#include "services/ressources/ServiceRessourceOV.h"

#include <functional>

namespace orv {

// What course editing answers about a group's courses.
struct TVerificationsGroupe
{
    // 0 when the component may join the group's courses, any other code refuses it.
    std::function<uint8_t(uint32_t ARessource, uint32_t AGroupe)> ComposanteAjoutable;
    // Whether the group's courses let the component go.
    std::function<bool(uint32_t ARessource, uint32_t AGroupe)> ComposanteRetirable;
    // Whether the course is protected against the connected user.
    std::function<bool(uint32_t ACours)> CoursProtege;
    // Adjusts the family of a protected course to its group's new components; false on failure.
    std::function<bool(uint32_t ACours)> AjusterFamilleDeCours;
};

class TServiceGroupe : public TServiceRessource, public virtual IServiceGroupe
{
public:
    using TServiceRessource::TServiceRessource;
    ORV_INTERFACES(TServiceRessource, IServiceGroupe)

    // A missing function keeps its default.
    void DefinirVerificationsGroupe(TVerificationsGroupe AVerifications) { FVerifications = std::move(AVerifications); }

    void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) override;
    void AjouterComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) override;
    void SoustraireComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) override;

protected:
    void DefinirProxies() override;

private:
    // The simple and child courses of the group, over every week, each once.
    std::vector<uint32_t> CoursDuGroupe(uint32_t ANumeroGroupe) const;
    bool CoursProtege(uint32_t ACours) const;
    bool AjusterFamille(uint32_t ACours) const;

    TVerificationsGroupe FVerifications;
};

} // namespace orv
