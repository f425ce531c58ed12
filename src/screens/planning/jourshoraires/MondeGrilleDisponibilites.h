#pragma once
// What the availability grid frame needs of the open base, the connected user and the services:
// the selection of the current tab, its year grids, the rights, the user's settings, and the
// writes through the resource and course services. The program answers it over the open base;
// tests answer it with a scripted fake.
//
// `screens/planning/jourshoraires` holds the day-by-time grids: the zoom grid (`TCustomGrilleZoom`)
// and its title routines read the base's time grid through one plain record (`TTempsJoursHoraires`,
// filled by `TempsJoursHorairesDeBase`), so that tests and other screens build grids without an
// open base; `PreparerGrilleJoursHoraires` sets up any skinned cell grid the same way. The course
// extraction dialog fills the criteria record of `rules/extraction` and the extraction state its
// caller keeps, and runs the extraction handed in (`IExtractionCoursSelonCriteres`, answered in the
// program over `TExtractionCoursCriteres` by `app/demarrage`; none leaves its actions disabled).
// The availability grid frame reaches the selection, the rights, the user's pen and mode and the
// resource and course services through `IMondeGrilleDisponibilites`, which the program hands in
// when it registers the frame class and the tests script; while a drag lasts only the selection's
// year grid changes, and the release writes once (grid mode) or once a day over the unlocked weeks
// (planning mode).

#include "screens/planning/jourshoraires/EcritureDisponibilites.h"
#include "screens/planning/jourshoraires/PinceauDisponibilites.h"
#include "screens/planning/jourshoraires/TempsJoursHoraires.h"

#include "domain/enums/Enumerations.h"

#include <QString>

#include <vector>

namespace orv {

struct IMondeGrilleDisponibilites
{
    virtual ~IMondeGrilleDisponibilites() = default;

    virtual TTempsJoursHoraires Temps() = 0;
    // The courses tab rather than a resource tab.
    virtual bool OngletCours() = 0;
    // The current list: what the frame asks to select when nothing is.
    virtual TypeGenreListe GenreListe() = 0;
    // The frame may paint: the right of the current genre (or on courses), not in consultation,
    // weeks to process.
    virtual bool AutoriseModification() = 0;
    virtual TypeDomaine SemainesTraitement() = 0;
    virtual TypeDomaine SemainesAffichage() = 0;
    virtual TypeDomaine SemainesVerrouillees() = 0;
    // The grid's first day in planning mode.
    virtual uint32_t PremierJourPlanning() = 0;

    // Resource tabs: the selected resources in selection order, their display title, and the
    // year grid of one of them (courses and flags) over the weeks given.
    virtual std::vector<TRessourceGrilleDispo> Selection() = 0;
    virtual QString TitreSelection() = 0;
    virtual TypePtrGrilleOzMSurLAnnee GrilleRessource(uint32_t ANumero, const TypeDomaine& ASemaines) = 0;
    // The rooms of a room group.
    virtual std::vector<uint32_t> SallesDuGroupe(uint32_t AGroupe) = 0;

    // Courses tab: the number of selected courses and the places of the pen's kind (of the one
    // course, or of all of them together), which the drag replaces while it is drawn.
    virtual uint32_t NombreCoursSelectionnes() = 0;
    virtual std::vector<bool> PlacesCours(TypeGenreDisponibilite AGenre) = 0;
    virtual void DefinirPlacesCours(TypeGenreDisponibilite AGenre, const std::vector<bool>& APlaces) = 0;
    // Courses tab with one placed course: the places of its week that its place and duration
    // cover, where the frame draws the course sheet; empty otherwise.
    virtual std::vector<bool> PlacesOccupeesCours() = 0;

    // The writes; each answers its counters.
    virtual TCompteursDisponibilites EcrireRessources(bool AAjout, TypeGenreDisponibilite AGenre,
                                                      const std::vector<uint32_t>& ARessources,
                                                      const TEcritureDisponibilite& AEcriture) = 0;
    virtual TCompteursDisponibilites EcrireCours(bool AAjout, TypeGenreDisponibilite AGenre,
                                                 const TEcritureDisponibilite& AEcriture) = 0;
    // The current display refreshed after a write.
    virtual void ActualiserAffichage() = 0;

    // The user's settings: the pen and the entry mode (planning rather than grid).
    virtual TypeGenreDisponibilite Pinceau() = 0;
    virtual void DefinirPinceau(TypeGenreDisponibilite AGenre) = 0;
    virtual bool ModePlanning() = 0;
    virtual void DefinirModePlanning(bool APlanning) = 0;
    virtual bool JoursVerticauxPlanning() = 0;
    // The user wants the date of the hovered cell in planning mode.
    virtual bool BulleDatePlanning() = 0;
    virtual bool EstJourFerie(const TDateTime& ADate) = 0;
    // The text of a week with its dates, for the hint of its title.
    virtual QString TexteSemaine(uint32_t ASemaine) = 0;

    // The planning configuration dialog for the grid's mode (grid or planning); true when the
    // display must be laid out again.
    virtual bool ConfigurerAffichage(bool APlanning) = 0;
};

} // namespace orv
