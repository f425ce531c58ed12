#pragma once
// TSites: the sites of one base, read through it: a view built over the base in hand
// (TSites(ABase)), holding nothing but that base — every answer reads the base's tables, its
// grid for the durations, its site parameters, its current course and room as they stand at the
// call. Building one costs nothing, so each caller builds it over the base it works on:
//
//   TSites sites(ABase);
//   TypeDureeTrajetSite d = sites.GetDureeTrajetEntreSites(1, 2);
//
// Beyond the travel times it answers the catalogue of sites (in name order), the texts and
// choice lists of travel durations, and the site parameters of the base; every change goes
// through the site service of that base (IServiceSite). A change of a site or a travel
// or of a site parameter answers a TStatut whose failure carries the service's reason for the page
// to tell. Nothing is shown here.
//
// Travel durations: n > 0 minutes, 0 none, -1 / -2 / -N not before the next day, the day after
// next, N days; the three reserved values not before the next week, fortnight, month.
//
// Threads: the user-interface thread only.

#include "data/sql/Couleur.h"
#include "domain/enums/Enumerations.h"
#include "domain/referentiel/Site.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/tables/DureeTrajetSite.h"

#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;
class TUsedSites;
class TXiSite;
class TXiTrajetSite;

class TSites
{
public:
    explicit TSites(TBaseXiOV& ABase) : FBase(ABase) {}

    // The base's tables, as it holds them now (none when it has no such table).
    TXiSite* TableSite() const;
    TXiTrajetSite* TableTrajetSite() const;
    // The stored duration of a travel-time entry; 0 for no entry.
    int32_t GetDureeTrajet(uint32_t ANumeroTrajetSite) const;
    // The names of the departure and arrival sites of an entry; empty for no entry.
    QString GetNomSiteA(uint32_t ANumeroTrajetSite) const;
    QString GetNomSiteB(uint32_t ANumeroTrajetSite) const;
    // The duration from the departure site to the arrival site on the base's grid (minutes
    // become places at its places per hour, rounded up); cDureeAucune when no entry joins them
    // in that direction.
    TypeDureeTrajetSite GetDureeTrajetEntreSites(uint32_t ASiteDepart, uint32_t ASiteArrivee) const;
    // Whether one entry at least has a negative duration (a distant site).
    bool BaseContientSiteLointain() const;
    // The base the object stands over.
    TBaseXiOV& Base() const { return FBase; }

    static constexpr int32_t TailleMaxNomSite = 30;

    // ---- catalogue
    uint32_t GetNombreSites() const;
    // The site at a 1-based rank in name order (0 beyond).
    uint32_t GetNumeroSite(uint32_t AOrdreTri) const;
    // The rank of a site in name order; GetNombreSites() + 1 for a missing site.
    uint32_t GetOrdreDansTri(uint32_t ANumeroSite) const;
    QString GetNomSite(uint32_t ANumeroSite) const;
    // clBtnFace for a missing site.
    TColor GetCouleurSite(uint32_t ANumeroSite) const;
    bool EstUnSiteParDefaut(uint32_t ANumeroSite) const;
    // A course or a resource names the site.
    bool EstSiteUtilise(uint32_t ANumeroSite) const;
    uint32_t SelectionSiteNbreSites() const { return GetNombreSites(); }
    uint32_t SelectionSiteSurChoix(int32_t ARow) const { return GetNumeroSite(uint32_t(ARow + 1)); }
    QString SelectionSitePourChoix(int32_t ARow) const { return GetNomSite(SelectionSiteSurChoix(ARow)); }
    // Sites are shown unless the base does not manage them (whatever the kind of list).
    bool GetAAfficherColonneDe(TypeGenreSiteDe AGenreSiteDe) const;
    bool GetAAfficherMenuDe(TypeGenreSiteDe AGenreSiteDe) const;

    // ---- changes through the site service
    // The changes of sites and travels go through the site service; a failure carries its reason
    // (what the service raised, an unknown site, no service), for the page that asked to tell.
    TStatut Creer(const QString& ANom, TColor ACouleur);
    TStatut SetNomSite(uint32_t ANumeroSite, const QString& ANom);
    TStatut SetCouleurSite(uint32_t ANumeroSite, TColor ACouleur);
    TStatut Supprimer(uint32_t ANumeroSite);

    // ---- travel durations
    uint32_t GetNombreTrajetsSite() const;
    TStatut SetDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet);
    QString GetStrDureeTrajet(uint32_t ANumeroTrajetSite) const;
    // The text of a stored duration on the base's grid.
    QString StrDureeTrajet(int32_t ADureeTrajet) const;
    // The translation key of that text (empty when it is a time of the grid), and the number of
    // days it is formatted with ("SupTrajetSitePasAvantNJours").
    QString CleStrDureeTrajet(int32_t ADureeTrajet, int32_t& ANombreJours) const;
    // Keeps the longer of the two in ADuree (the greater unit, else the greater duration).
    static void GarderDureeTrajetLaPlusLongue(TypeDureeTrajetSite& ADuree, const TypeDureeTrajetSite& AAutreDuree);

    // ---- choice lists of durations
    TypePresentationDureeTrajet GetTypePresentationDureeTrajet(int32_t ADureeTrajet, int32_t& ARow) const;
    int32_t DureeTrajetNombreDeChoix() const;
    int32_t DureeTrajetSurChoix(int32_t ARow) const;
    QString DureeTrajet2ChainePourChoix(int32_t ARow) const;
    static int32_t DureeTrajetEnJourNombreDeChoix() { return 14; }
    static int32_t DureeTrajetEnJourSurChoix(int32_t ARow);
    QString DureeTrajetEnJour2ChainePourChoix(int32_t ARow) const;
    static int32_t DureeTrajetEnSemaineNombreDeChoix() { return 3; }
    static int32_t DureeTrajetEnSemaineSurChoix(int32_t ARow);
    QString DureeTrajetEnSemaine2ChainePourChoix(int32_t ARow) const;

    // ---- site parameters (ADepuisService: the site service itself changes the block, a failure
    // when the base holds no site parameters; a client goes through the service, and a failure
    // carries the reason of what it raised, or that there is no service)
    TypeGenreActivation GetGenreActivation() const;
    TStatut SetGenreActivation(TypeGenreActivation AGenreActivation, bool ADepuisService);
    // Pauses 1 to 3; false for another number.
    bool GetActivationPause(int32_t ANumeroPause) const;
    TStatut SetActivationPause(int32_t ANumeroPause, bool AbActivation, bool ADepuisService);
    // Pauses 1 to 3; the last place of the day for another number.
    uint32_t GetPlacePause(int32_t ANumeroPause) const;
    TStatut SetPlacePause(int32_t ANumeroPause, uint32_t APlace, bool ADepuisService);
    // Teachers' maximum; students' for groups, classes and their parts; the places of the day
    // for rooms (no limit).
    uint32_t GetMaxChangements(TypeGenreRessource AGenreRessource) const;
    // Rooms have no maximum of their own: a client's change for rooms is a failure that says so.
    TStatut SetMaxChangements(TypeGenreRessource AGenreRessource, uint32_t AValeur, bool ADepuisService);

    // ---- sites of the current course (the course table's current article; the rooms are the
    // course's relations with rooms whose weeks meet the processing weeks, each bringing the
    // site recorded on the room with the weeks of its relation, a room without site counting on
    // the default site)
    // The site asked for; answers whether the sites are coherent (true but for the room check).
    // With SiteDeCoursCourantEtVerifieSitesSallesDeCours and a course without site,
    // *APtrbSitesDesSalles (when given) tells whether a room brought a site.
    bool GetNumeroSiteDeCourant(TypeGenreSiteDeCourant AGenreSiteDeCourant, uint32_t& ANumeroSite,
                                bool* APtrbSitesDesSalles, const TypeDomaine& ADomaineTraitement);
    // The course's own site (coherent); without one, 0, the coherence of its rooms' sites, whose
    // numbers go into *APtrTabSitesClasse when given.
    bool GetNumeroSiteDeCoursCourant(uint32_t& ANumeroSiteCours, std::set<uint32_t>* APtrTabSitesClasse,
                                     const TypeDomaine& ADomaineTraitement);
    // The course's own site and no collection; without one, the rooms' collection handed over.
    bool GetUsedSitesDeCoursCourant(uint32_t& ANumeroSite, Possede<TUsedSites>& ATUsedSitesSalles,
                                    const TypeDomaine& ADomaineTraitement);
    // The room sites of the listed courses that have no site of their own (ASaufSalleNumero
    // left out); none when nothing was added; the empty collection without a list.
    [[nodiscard]] Possede<TUsedSites> CreateAUsedSites(const TypeDomaine& ADomaineTraitement,
                                                       const std::vector<uint32_t>* AListeCours,
                                                       uint32_t ASaufSalleNumero);

private:
    // The rooms' collection of the current course, ASaufSalle left out.
    void AjouterSitesDesSallesDuCoursCourant(TUsedSites& AUsedSites, uint32_t ASaufSalle);

    TBaseXiOV& FBase;
};

} // namespace orv
