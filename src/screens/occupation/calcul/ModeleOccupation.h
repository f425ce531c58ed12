#pragma once
// TModeleOccupation: how much of each displayed week the teachers, the classes (with their TD
// parts and options) or the rooms of the open base are busy, as minutes of occupation or as
// rates in percent against the free places of the grid (total mode) or against each
// resource's available places (partial mode), with a value per resource over the period and a
// total per week over all of them. The "OCCUPATION" displays show it; the list sorts and the
// booking requests read a resource's row through TrouverOccupationRessource.
//
//   TModeleOccupation modele(base);
//   TContexteOccupation c{ReglagesOccupationUtilisateur(parametres)};
//   modele.Genre = TypeGenreListe::GL_Salle;
//   if (modele.CalculerOccupation(c))
//       texte = modele.TexteOccupationSemaine(salle, 1, surOccupe);
//
// The model reads the base handed in at its construction, which outlives it; the computation
// reads the in-memory base and writes nothing to it. It runs inside the waiting
// box, lets window messages through once per course and resource and once per week of each row,
// and stops when the box is interrupted. Those messages may ask for a refresh or a sort: while a
// computation runs a second one is refused, and freeing the table waits for its end.
// The settings of the business layer (ParametresOccupation: holidays, unplaced courses, total
// mode, the excluded places) are read as they stand.
// Threads: the user-interface thread only.
//
// The occupancy of teachers, classes and rooms:
// `screens/occupation/calcul` computes, without widgets, how busy each resource of the teachers,
// classes (with their TD parts and options) or rooms list is in each displayed week:
// `TModeleOccupation` fills a `TAffichageOccupation` (one row per resource, found by resource, read
// by rank by names or, on "Total", by the class's total with its parts kept under it), turns each
// row's minutes into rates (`TTraiterCalculTotal`: against the grid's free places in total mode,
// the resource's available places in partial mode; holiday weeks, weeks all excluded and weeks
// where the resource is unavailable everywhere count in no mean) and sums the weeks over the
// resources. It reads the business layer's copy of the user's occupancy settings
// (`ParametresOccupation`) and the display's own choices (`TReglagesOccupation`). One model belongs
// to each open base: its family's world (`TMondeOccupationDeBase`) owns it and frees it before the
// base closes; the list sorts read its row totals through `TotalOccupationAffichee` while the
// display holds a table. As with the services, the computation
// runs inside the waiting box and polls it; while it runs a second computation is refused and
// freeing the table waits for its end, since the messages it lets through may carry a refresh or a
// sort. `CalculerRessourcesSurOccupees` extracts every resource of the current list, computes, and
// leaves extracted exactly those over capacity in some week (the Extract menu's command).
// `TModeleOccupationMatiere` gives the minutes of each subject week by week for the classes
// selected in the class list (a folded class carries its parts' courses), which the
// "OCCUPATIONMATIERE" display (`TFicheAffichageOccupationMatiere`, handed a
// `TMondeOccupationMatiere`, with its settings dialog `TFicheParametreOccupationMatiere`) shows.

#include "platform/rtl/Possede.h"
#include "runtime/application/ProceduresAttente.h"
#include "screens/occupation/calcul/AffichageOccupation.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
enum class TypeGenreListe : uint8_t;
enum class TypeGenreRessource : uint8_t;

// The user's choices of the occupancy display besides those of the business layer.
struct TReglagesOccupation
{
    // The weeks computed and shown.
    TypeDomaine Domaine = DomainePlein;
    // Rates in percent instead of durations.
    bool EnTaux = true;
    // Durations without the capacity beside them.
    bool DureeBrute = false;
    // Only the courses of the current course extraction count.
    bool CompterCoursExtrait = false;
};

TReglagesOccupation ReglagesOccupationUtilisateur(const TParametresUtilisateur& AParametres);

// What a computation reads besides its model; the hooks left empty take the default.
struct TContexteOccupation
{
    TReglagesOccupation Reglages;
    // The two display texts of a resource by the user's sort fields; empty: its name and code.
    std::function<std::pair<QString, QString>(uint32_t ARessource)> Libelles;
    // Runs the work behind a waiting box; empty: ExecuterAvecProgression.
    std::function<void(const TTravailProgression&)> Attente;
    // Lets pending window messages through; empty: QCoreApplication::processEvents.
    std::function<void()> LaisserPasserMessages;
};

class TModeleOccupation
{
public:
    // ABase outlives the model.
    explicit TModeleOccupation(TBaseXiOV& ABase);
    ~TModeleOccupation();
    TModeleOccupation(const TModeleOccupation&) = delete;
    TModeleOccupation& operator=(const TModeleOccupation&) = delete;

    // The list computed: GL_Professeur, GL_Classe or GL_Salle; GL_Aucune when no occupancy
    // display is open (nothing is computed then).
    TypeGenreListe Genre;
    // The resource genre of the list (teachers, classes or rooms).
    TypeGenreRessource GenreRessource() const;

    // Replaces the table by a new one and fills it. False when refused (a computation is
    // running), without list, or interrupted (the rows made so far stay; DernierCalculInterrompu
    // tells).
    bool CalculerOccupation(const TContexteOccupation& AContexte);
    bool CalculEnCours() const { return FCalculEnCours; }
    bool DernierCalculInterrompu() const { return FInterrompu; }

    // Frees the table and the weekly totals; while a computation runs, at its end.
    void FermerAffichageOccupation();
    // nullptr before the first computation and after FermerAffichageOccupation.
    TAffichageOccupation* Affichage() const { return FAffichage.get(); }

    // A copy of the resource's row; false without table or without row.
    bool TrouverOccupationRessource(uint32_t ANumeroRessource, TypeAffOccupation& ALigne) const;
    // The resource's value over the period (Total); nothing without table or row.
    std::optional<int32_t> TotalOccupation(uint32_t ANumeroRessource) const;

    // The resources of the list as last computed (visible and extracted), in list order.
    const std::vector<uint32_t>& RessourcesListe() const { return FRessources; }

    // Weekly totals, by week number 1..52: the numerator (minutes or summed rates) and the
    // denominator (places or resources counted).
    int64_t TotalHebdoDureeCours(uint32_t ASemaine) const;
    int64_t TotalHebdoDisponibilite(uint32_t ASemaine) const;
    // The numerator and denominator of the week over the resources that have a row.
    void CalculerTotalHebdomadaireDeLaSemainePourLesRessource(uint32_t ASemaine,
                                                              const std::vector<uint32_t>& ARessources,
                                                              int64_t& ADisponibilite, int64_t& ADureeCours) const;

    // ---- texts (as last computed, with the settings of that computation)

    // The cell of the resource for the AColonne-th week (from 1) of the period; ASurOccupe tells
    // a value above capacity.
    QString TexteOccupationSemaine(uint32_t ANumeroRessource, uint32_t AColonne, bool& ASurOccupe) const;
    // The resource's value over the period.
    QString TexteOccupationPeriode(uint32_t ANumeroRessource) const;
    // The weekly total of the week (week number).
    QString StrTotalOccupationHebdomadaire(uint32_t ASemaine) const;
    // The week number of the AColonne-th week (from 1) of the period; 0 beyond it.
    uint32_t SemaineDeColonne(uint32_t AColonne) const;
    const TReglagesOccupation& Reglages() const { return FReglages; }
    TBaseXiOV& Base() const { return FBase; }

    // ---- the courses behind a cell (for the course-detail window)

    // The courses of the resource's row, each with the weeks of ASemaines in which the resource
    // takes part in it (its placed weeks for an imposed or placed course, its potential weeks
    // otherwise; a room group's rooms count for the group); with ANumeroRessource 0, the courses
    // of every row whose cell of that week shows a value. A course without any week left, or that
    // no longer exists, is left out; a course found for several rows takes their weeks together.
    struct TDetailCours
    {
        std::vector<uint32_t> Cours;
        std::vector<TypeDomaine> Domaines;
    };
    TDetailCours DetailCours(uint32_t ANumeroRessource, const TypeDomaine& ASemaines) const;

    // After a computation: the resources of the list that are over capacity in some week of
    // the period (rate above 100, or minutes beyond the capacity), in list order.
    std::vector<uint32_t> RessourcesSurOccupees() const;

private:
    class TCalcul;
    friend class TCalcul;

    // Positions the resource cursor (put back by the caller) and answers the week's places P,
    // excluded places H and unavailable places U of the resource.
    struct TPlacesSemaine
    {
        uint32_t P = 0, H = 0, U = 0;
        bool Indisponible() const { return H + U >= P; }
    };
    TPlacesSemaine PlacesSemaine(uint32_t ANumeroRessource, uint32_t ASemaine) const;
    // The capacity of the resource in places over the weeks: P - H in total mode, the available
    // places (caps applied, weeks where it is unavailable left out) in partial mode.
    uint32_t Capacite(uint32_t ANumeroRessource, const TypeDomaine& ADomaine) const;
    bool EstGroupeDeSallesDeLaListe(uint32_t ANumeroRessource) const;
    bool SemaineFerieeNonComptee(uint32_t ASemaine) const;
    QString TexteDuree(int64_t ASecondes) const;
    int64_t SecondesDePlaces(int64_t APlaces) const;

    Possede<TAffichageOccupation> FAffichage;
    std::array<int64_t, 53> FTotalHebdoDureeCours{};
    std::array<int64_t, 53> FTotalHebdoDisponibilite{};
    std::vector<uint32_t> FRessources;
    TReglagesOccupation FReglages;
    TBaseXiOV& FBase;
    bool FCalculEnCours = false;
    bool FInterrompu = false;
    bool FFermetureDemandee = false;
};

// The row totals of the occupancy display's model for the list sorts on their occupancy column,
// while that display holds a table; empty otherwise, or without a model (the sorts then read the
// period occupation). The answer reads AModele, which must outlive it.
std::function<std::optional<int32_t>(uint32_t ARessource)> TotalOccupationAffichee(const TModeleOccupation* AModele);

} // namespace orv
