#pragma once
// The workers of the course menus: each takes the courses an operation concerns, leaves out those
// the user may not change, calls one operation of the course service, tells how many courses
// changed out of how many, re-sorts the course list when its sort rests on the changed property
// and reloads the course sheet. What differs from one worker to another is a row of a table
// (TypeTravailleurCours): which courses go to the service, the course-list columns of the
// property, how the sort-needed flag is set, the text when nothing changed, and whether the
// worker refreshes the display itself. One frame (ExecuterTravailleurCours) runs every row.
//
//   ModifierPonderationCours(ctx, {12, 14, 15}, 3);   // "… modifiés (2 / 3)." when one failed
//
// Every worker saves the course cursor and puts it back. An empty array does nothing, asks
// nothing and calls nothing.
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;
class TStatut;

// Which of the given courses go to the service.
enum class TypeFiltreTravailleur : uint8_t {
    Tous,        // every given course
    NonProteges, // those not protected against the connected user
};

// How the course list's sort-needed flag is set (2 the first criterion, 4 the second).
enum class TypeReTriTravailleur : uint8_t {
    Aucun,        // the list is never sorted again
    Premier,      // the first criterion on the worker's column, else the second
    Independants, // 2 and 4 each when its criterion is one of the worker's columns
    Toujours,     // both criteria (6)
};

struct TypeTravailleurCours
{
    const char* Nom;
    TypeFiltreTravailleur Filtre;
    TypeReTriTravailleur ReTri;
    std::array<TypeColonneCours, 3> Colonnes;
    uint8_t NbColonnes;
    // The key of the text shown when nothing changed.
    const char16_t* CleAucunModifie;
    // The worker refreshes the current display after a change (else its caller does).
    bool Rafraichir;
};

enum class TypeGenreTravailleur : uint8_t {
    Ponderation,
    PonderationT2,
    Typologie,
    Site,
    Memo,
    Effectif,
    AppelOblig,
    RespecterPauses,
    Regroupement,
    Duree,
    ProprietesPlacement,
    Depositionner,
    RendreNonPlacable,
    RendrePlacable,
    Verrouiller,
    Deverrouiller,
    NombreSeances,
};
inline constexpr size_t NombreTravailleursCours = 17;

const TypeTravailleurCours& TravailleurCours(TypeGenreTravailleur AGenre);

// The sort-needed flag of a worker for the user's two sort columns: 0, 2, 4 or 6.
uint8_t IndicateurTriTravailleur(const TypeTravailleurCours& ATravailleur, TypeColonneCours APremiere,
                                 TypeColonneCours ASeconde);
// Sorts the course list again when the flag of the worker asks it; true when it did.
bool ReTrierSiNecessaire(TContexteOperationsCours& AContexte, const TypeTravailleurCours& ATravailleur,
                         bool AConserverFiche = true);

// The service call of a worker: the courses sent, the courses that carry the change after it, and
// how many changed; answers why the service refused courses, also when others went through.
using TAppelServiceTravailleur =
    std::function<TStatut(const TListeCours& ACours, TListeCours& ADestination, int32_t& AModifies)>;

// The frame: filter, call, re-sort, summary against the number of courses given, refresh. The
// service's reason follows "none changed" or the count of those changed, told once.
bool ExecuterTravailleurCours(TContexteOperationsCours& AContexte, const TypeTravailleurCours& ATravailleur,
                              const TListeCours& ACours, const TAppelServiceTravailleur& AAppel);

// The sheet's courses without redundant children (empty without a sheet).
TListeCours ListeCoursFiche(const TContexteOperationsCours& AContexte);
// The sheet list after an operation: courses that disappeared are replaced by their parents.
TListeCours CombinerAvecPeres(TBaseXiOV& ABase, const TListeCours& AListe, const TListeCours& APeres);
// Each child replaced by its parent, at the same position.
TListeCours PeresDeListe(TBaseXiOV& ABase, const TListeCours& AListe);

// ---- property workers
bool ModifierPonderationCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, uint32_t APonderation);
bool ModifierPonderationT2Cours(TContexteOperationsCours& AContexte, const TListeCours& ACours, uint32_t APonderation);
bool ModifierTypologieCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, uint32_t ATypologie,
                            const TypeDomaine& ADomaine);
bool ModifierSiteCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, uint32_t ASite,
                       const TypeDomaine& ADomaine);
bool ModifierMemoCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, const QString& AMemo,
                       const TypeDomaine& ADomaine);
bool ModifierEffectifCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, uint32_t AEffectif);
bool ModifierRespecterPausesCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, bool ARespecter);
bool ModifierRegroupementCours(TContexteOperationsCours& AContexte, const TListeCours& ACours,
                               uint32_t ARegroupement);
// The refusal check first: protected courses, no right to modify, weeks all in the closed
// period; with AConfirmer the refusal text is part of the question.
bool ModifierAppelObligatoireCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, bool AAppelOblig,
                                   bool AConfirmer);
// ACours becomes the courses the service answered; the service's reasons follow the count or
// "none changed" when it refused courses. With AAutoriseSurIndisp the sheet is not reloaded,
// and the count and the reasons are told only when the service refused courses.
bool ModifierDureeCours(TContexteOperationsCours& AContexte, bool AAutoriseSurIndisp, TListeCours& ACours,
                        uint32_t ADuree, bool AParLeHaut, const TypeDomaine& ADomaine);
// Children go as their parents; only the courses whose properties would change are sent.
bool ModifierProprietesPlacementCours(TContexteOperationsCours& AContexte, const TListeCours& ACours,
                                      bool AFractionnable, TypeMobiliteCours AMobilite);

} // namespace orv
