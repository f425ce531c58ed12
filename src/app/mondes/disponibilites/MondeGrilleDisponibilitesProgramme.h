#pragma once
// The availability grid's world over the open base: the selection of the current list (teachers,
// classes, groups, rooms, or courses), the connected user's rights and access mode, the user's
// display weeks, pen and entry mode, the base's locked weeks and time grid, the year grids read
// from the base's tables, and the writes through the resource and course services, whose
// refusals are told to the user. Made by the program when a base opens, over that base; a world
// handed no base answers empty.
//
// Threads: the user-interface thread only.
//
// `app/mondes/disponibilites` answers that world over the open base
// (`TMondeGrilleDisponibilitesProgramme`): the selection of the current list, the rights of its
// genre and the access mode, the user's weeks, pen and entry mode, year grids read from the
// availability and course tables, and writes through the resource and course services with their
// refusals told; `app/demarrage` makes it when a base opens and drops it at the close, and hands it
// the processing weeks, the display refresh and the waiting box. The user's table of block
// information lines (`TXiInfoAfficheePlanning`) is owned by its section of the user's settings file
// (`TSectionInfosAfficheesPlanning`), which the start-up registers with the users base and whose
// table the grid frames hand to the block source: no process-wide table.

#include "screens/planning/jourshoraires/MondeGrilleDisponibilites.h"

#include <QString>

#include <functional>
#include <map>

namespace orv {

class TBaseXiOV;

// What the program hands in: what lives above the screens.
struct TContexteMondeDisponibilites
{
    // The base the world reads (empty or null: none, and every answer is empty); the family sets
    // it to the base it is opened over.
    std::function<TBaseXiOV*()> Base;
    // The weeks the course and resource operations process; every week without it.
    std::function<TypeDomaine()> SemainesTraitement;
    // The current display shown again after a write.
    std::function<void()> ActualiserAffichage;
    // An information box; the program's skinned box without it.
    std::function<void(const QString&)> Informer;
    // Runs a write behind the waiting box; runs it bare without it.
    std::function<void(const QString&, const std::function<void()>&)> AvecPatience;
    // The courses tab's courses: those of the main course sheet; the course list's selection
    // without it.
    std::function<std::vector<uint32_t>()> CoursSelectionnes;
    // A write over more items than this shows the waiting box.
    size_t ElementsSansPatience = 2;
};

class TMondeGrilleDisponibilitesProgramme : public IMondeGrilleDisponibilites
{
public:
    explicit TMondeGrilleDisponibilitesProgramme(TContexteMondeDisponibilites AContexte);

    TTempsJoursHoraires Temps() override;
    bool OngletCours() override;
    TypeGenreListe GenreListe() override;
    bool AutoriseModification() override;
    TypeDomaine SemainesTraitement() override;
    TypeDomaine SemainesAffichage() override;
    TypeDomaine SemainesVerrouillees() override;
    uint32_t PremierJourPlanning() override;
    std::vector<TRessourceGrilleDispo> Selection() override;
    QString TitreSelection() override;
    TypePtrGrilleOzMSurLAnnee GrilleRessource(uint32_t ANumero, const TypeDomaine& ASemaines) override;
    std::vector<uint32_t> SallesDuGroupe(uint32_t AGroupe) override;
    uint32_t NombreCoursSelectionnes() override;
    std::vector<bool> PlacesCours(TypeGenreDisponibilite AGenre) override;
    void DefinirPlacesCours(TypeGenreDisponibilite AGenre, const std::vector<bool>& APlaces) override;
    std::vector<bool> PlacesOccupeesCours() override;
    TCompteursDisponibilites EcrireRessources(bool AAjout, TypeGenreDisponibilite AGenre,
                                              const std::vector<uint32_t>& ARessources,
                                              const TEcritureDisponibilite& AEcriture) override;
    TCompteursDisponibilites EcrireCours(bool AAjout, TypeGenreDisponibilite AGenre,
                                         const TEcritureDisponibilite& AEcriture) override;
    void ActualiserAffichage() override;
    TypeGenreDisponibilite Pinceau() override;
    void DefinirPinceau(TypeGenreDisponibilite AGenre) override;
    bool ModePlanning() override;
    void DefinirModePlanning(bool APlanning) override;
    bool JoursVerticauxPlanning() override;
    bool BulleDatePlanning() override;
    bool EstJourFerie(const TDateTime& ADate) override;
    QString TexteSemaine(uint32_t ASemaine) override;
    bool ConfigurerAffichage(bool APlanning) override;

private:
    std::vector<uint32_t> NumerosSelectionnes() const;
    std::vector<uint32_t> CoursSelectionnes() const;
    void Informer(const QString& AMessage) const;
    void Ecrire(size_t ANombre, const std::function<void()>& AEcriture) const;
    TBaseXiOV* Base() const { return FContexte.Base ? FContexte.Base() : nullptr; }

    TContexteMondeDisponibilites FContexte;
    // The pen kept when no user settings are loaded.
    TypeGenreDisponibilite FPinceau = TypeGenreDisponibilite::GRDisponibilite;
    // The courses' places as a drag draws them, until it is written.
    std::map<TypeGenreDisponibilite, std::vector<bool>> FPlacesCoursEnCours;
};

} // namespace orv
