#pragma once
// What the free-room screen asks outside itself: the open base's week and rooms, the current
// list's selection and the connected user's rights, the user's settings the screen keeps, the
// free-room search with its two tables, and the placing at the chosen place. The program answers
// it over the open base and the course sheet (MondeRechercheSallesLibresProgramme.h); tests hand
// in a fake that returns prepared tables.
//
// Threads: the user-interface thread only.
//
// `screens/planning/libres` holds the free-room search screen (`TFicRechercheSallesLibres`),
// registered in the frame-class registry under its class name, in the mode the current list's genre
// gives (a course of the sheet, or a room booking to create). Its rules on the result (the chosen
// place and its block, each grid cell's count and colour, the order of a place's rooms, ticks
// limited by room groups and protected rooms, the enabling of the placing) live apart from the
// widgets in `TResultatSallesLibres`; the room list draws each room's free weeks in its rows, so no
// week editor is made per row. Everything it asks of the open base, the selection, the user and the
// search goes through `IMondeRechercheSallesLibres`; its search part is answered over the free-room
// search by `TMondeRechercheSallesLibresSurRecherche`, from which the program's world derives, and
// tests hand in a world of prepared tables. The place grid is titled by the day-by-time grids'
// title functions of `screens/planning/jourshoraires` over the base's time grid.

#include "domain/enums/Enumerations.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "editing/libres/TablesSallesLibres.h"
#include "platform/rtl/StatutOu.h"
#include "screens/planning/jourshoraires/TempsJoursHoraires.h"
#include "values/temps/Domaine.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

// How the rooms of a place are ordered in the room list (the user's sort setting). The values
// are the bytes the user's settings file stores; 0 is the settings' empty column, never a sort.
enum class TypeChampsDuTriSallesLibres : uint8_t { TriDomaineSL = 1, TriNomSL = 2, TriAccesSL = 3, TriCapaciteSL = 4, TriSelectSL = 5 };

// The sort a stored byte names: the empty column (0) and unknown bytes sort by name, as the
// settings put back for them.
inline TypeChampsDuTriSallesLibres ChampTriSallesLibresDeReglage(uint8_t AValeur)
{
    return AValeur >= uint8_t(TypeChampsDuTriSallesLibres::TriDomaineSL) &&
                   AValeur <= uint8_t(TypeChampsDuTriSallesLibres::TriSelectSL)
               ? TypeChampsDuTriSallesLibres(AValeur)
               : TypeChampsDuTriSallesLibres::TriNomSL;
}

struct TSousFamilleSalles
{
    uint32_t Ident = 0;
    QString Nom;
};

// A room family with its sub-families, as the families tree shows it.
struct TFamilleSalles
{
    QString Nom;
    std::vector<TSousFamilleSalles> SousFamilles;
};

struct TSiteSalles
{
    uint32_t Numero = 0;
    QString Nom;
};

struct TModeleCoursSalles
{
    uint32_t Numero = 0;
    QString Nom;
    // Duration of the model's typology in places, 0 when the model has no typology.
    uint32_t Duree = 0;
};

// A room of the room list, as the screen shows and sorts it.
struct TSalleAffichee
{
    uint32_t Numero = 0;
    QString Nom;
    uint32_t Capacite = 0;
    // The access mark of the room lists.
    QString Acces;
    // Protected access, and protected against the connected user.
    bool Protegee = false;
    bool ProtegeePourUtilisateur = false;
    // The room group the room belongs to, 0 when none.
    uint32_t Groupe = 0;
    // 10 × the owner's rank among the users by name, 0 without owner.
    int32_t RangProprietaire = 0;
};

// The one selected booking request.
struct TDemandeSelectionnee
{
    TypeEtatDemandeReservation Etat = TypeEtatDemandeReservation::tdrDemandeAttente;
    uint32_t NumeroCours = 0;
    bool ModifiableParUtilisateur = true;
    // Rank of the request's site among the sites by name, 0 when none.
    uint32_t RangSite = 0;
    std::vector<uint32_t> SousFamilles;
};

// The main course sheet as the selection check reads it.
struct TEtatFicheCoursSalles
{
    uint32_t NombreCours = 0;
    uint32_t NbCoursPeres = 0;
    uint32_t NbCoursSuperposablesNonFils = 0;
    // The first course is protected against the connected user.
    bool PremierCoursProtege = false;
};

// The search sheet once prepared for a showing.
struct TFicheRechercheSalles
{
    // The weeks the course editor shows and the weeks it lets the user change.
    TypeDomaine DomaineFiche, MasqueEditable;
    // In places of the time grid.
    uint32_t Duree = 1;
    uint32_t Effectif = 0;
    // The course's current start place, 5000 when not placed (course mode).
    uint32_t PlaceActuelle = 5000;
};

struct IMondeRechercheSallesLibres
{
    virtual ~IMondeRechercheSallesLibres() = default;

    // ---- the week of the base
    virtual uint32_t PlacesParJour() const = 0;
    virtual uint32_t PlacesParHeure() const = 0;
    virtual QString DureeEnChaine(uint32_t APlaces) const = 0;
    virtual TypeDomaine SemainesVerrouillees() const = 0;
    // The processing weeks of sessions.
    virtual TypeDomaine SemainesTraitement() const = 0;
    // The base's time grid, which titles the place grid's days and hours.
    virtual TTempsJoursHoraires TempsJoursHoraires() const = 0;
    // The weeks of the year whose seven days are all public holidays.
    virtual TypeDomaine SemainesFeriees() const = 0;

    // ---- the current list and the connected user
    virtual TypeGenreListe GenreListeCourant() const = 0;
    virtual uint32_t NombreSelectionnes() const = 0;
    virtual std::optional<TDemandeSelectionnee> DemandeSelectionnee() const = 0;
    virtual TEtatFicheCoursSalles EtatFicheCours() const = 0;
    virtual bool DroitSallesCoursProteges() const = 0;
    virtual bool ModeModification() const = 0;
    virtual bool DroitVisualisationReservationSalle() const = 0;

    // ---- the criteria's sources
    virtual std::vector<TFamilleSalles> FamillesSalles() const = 0;
    virtual bool SitesActifs() const = 0;
    // The sites by name.
    virtual std::vector<TSiteSalles> Sites() const = 0;
    // Rank of the current course's site, 0 when none.
    virtual uint32_t RangSiteCoursCourant() const = 0;
    // The models the connected user may apply and sees, by name.
    virtual std::vector<TModeleCoursSalles> ModelesCours() const = 0;
    virtual uint32_t DureeSansTypologie() const = 0;
    // The settings screen on the course-model page.
    virtual void OuvrirParametresModelesCours() = 0;
    // Rooms that are not room groups: selected in the room list, extracted, all.
    virtual uint32_t NombreSallesSelection() const = 0;
    virtual uint32_t NombreSallesExtraites() const = 0;
    virtual uint32_t NombreSalles() const = 0;

    // ---- the user's settings and the state kept between showings
    virtual TypeChampsDuTriSallesLibres ChampTri() const = 0;
    // The week editors number calendar weeks; courses may be placed on public holidays.
    virtual bool SemainesCalendaires() const = 0;
    virtual bool PlacementSurJourFerie() const = 0;
    virtual bool LibresAuMoinsUneSemaine() const = 0;
    virtual void DefinirLibresAuMoinsUneSemaine(bool AValeur) = 0;
    virtual uint32_t ModeleCoursCourant() const = 0;
    virtual void DefinirModeleCoursCourant(uint32_t AModele) = 0;
    // 0 the selected rooms, 1 the extracted rooms, 2 all rooms.
    virtual uint8_t PerimetreSalles() const = 0;
    virtual void DefinirPerimetreSalles(uint8_t APerimetre) = 0;
    // In places; 0 when none was chosen yet.
    virtual uint32_t DureeRecherche() const = 0;
    virtual void DefinirDureeRecherche(uint32_t ADuree) = 0;

    // ---- the search sheet and the search
    // Loads the search sheet: in booking mode with the weeks and duration given, in course mode
    // with the main course sheet's courses.
    virtual TFicheRechercheSalles PreparerFiche(TypeRechercheSalle AMode, const TypeDomaine& ASemaines, uint32_t ADuree) = 0;
    virtual void DefinirDureeFiche(uint32_t ADuree) = 0;
    virtual void ChangerDomaineRecherche(TypeRechercheSalle AMode, const TypeDomaine& ASemaines) = 0;
    virtual void InitialiserRechercheSalles() = 0;
    virtual void LibererRechercheSalles() = 0;
    virtual bool RechercherPlacesLibres(TypeRechercheSalle AMode, const std::vector<uint32_t>& ASousFamilles,
                                        uint32_t AEffectif, bool AToutesRubriques, bool ASemaineParSemaine,
                                        uint32_t ASite) = 0;
    virtual uint32_t NombreSallesLibres(uint32_t APlace, bool ASemaineParSemaine, bool& ACouvert) const = 0;
    // Null when no room is free at the place.
    virtual TXiPlaceLibre* TablePlace(uint32_t APlace) const = 0;
    virtual TXiSalleLibre* SallesLibres() const = 0;
    virtual TSalleAffichee Salle(const TypeSalleLibre& ALigne) const = 0;
    // The solver's diagnosis at the place names incompatible subjects or a subject's daily limit.
    virtual bool DiagnosticIncompatible(uint32_t APlace) const = 0;
    virtual void DefinirPlaceChoisie(uint32_t APlace) = 0;

    // ---- the cumulated weeks
    virtual void CumulerSallesChoisies() = 0;
    virtual TypeDomaine DomaineSallesExistantes() const = 0;
    virtual QString TexteCumulSallesExistantes() const = 0;
    virtual TypeDomaine DomaineSallesChoisies() const = 0;
    virtual QString TexteCumulSalles() const = 0;

    // ---- placing
    // When the course was placed or created, a room picked (0 none); else why not, which the
    // planner was already told.
    virtual TStatutOu<uint32_t> DeplacerCoursALaPlaceChoisie(TypeRechercheSalle AMode, uint32_t AModele) = 0;
    // After a success: the display that shows the course placed or created.
    virtual void MontrerCoursPlace(TypeGenreListe AGenre, uint32_t ASalle) = 0;
    virtual void AfficherFicheCoursFlottante(bool AVisible) = 0;
};

} // namespace orv
