#pragma once
// The sort key of each column of the course list: one function per column (37), each reading
// the course being sorted through TContexteTriCours. Keys are Integers compared in order.
// Ranks are positions, from 1, in an index of a table; keys that put a course "after every
// other" add the number of articles of the table, or use CleTriMax (CleTriSansValeurCours for
// some columns).
//
//   TContexteTriCours c(base, parametres);
//   c.Positionner(cours);
//   int32_t cle = ClesTriCours()[size_t(TypeColonneCours::ColCoursJourHeure)](c);
//
// A course is "homogeneous" for a field when its children (or its brothers) all carry the
// parent's value, or when its compactability does not ask for the comparison.
// Threads: the user-interface thread only.

#include "domain/cours/Cours.h"
#include "rules/tri/ClesTriRessources.h"

#include <array>
#include <cstdint>
#include <functional>

namespace orv {

class IMondeTriCours;
class TBaseXiOV;
struct IParametresUtilisateurClient;

// The key of a course without value in the columns of resources, site and head-counts.
inline constexpr int32_t CleTriSansValeurCours = 32767;
// Placed courses come after every state rank: their key is the place plus this.
inline constexpr int32_t DecalagePlaceTriCours = 5;
// The period keys: the first week times this, plus the day-and-hour key.
inline constexpr int32_t FacteurSemaineTriCours = 1024;
// The changes dated before this day (1 January 1995) sort last.
inline constexpr int32_t JourOrigineDateModifTriCours = 34700;
inline constexpr int32_t NombreColonnesTriCours = 37;

// The rank of a course's state: in failure, to place, placed, imposed, not placeable.
int32_t RangEtatTriCours(TypeEtatCours AEtat);

class TContexteTriCours
{
public:
    // Reads the counts of the tables once; the developer option "NumeroCoursDansColonne" and
    // the collaborators below take the program's values.
    TContexteTriCours(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres);

    // The course whose keys are asked next; moves the course table's cursor to it (the caller
    // saves and restores the cursor).
    void Positionner(uint32_t ACours);

    TBaseXiOV& Base;
    const IParametresUtilisateurClient& Parametres;
    // The two duration columns sort by course number and ident instead.
    bool NumeroCoursDansColonne = false;
    // Whether a course is protected against the connected user; by default the open base's
    // protections.
    std::function<bool(uint32_t)> ProtegePourUtilisateurConnecte;
    // The computed head-count of a course over the weeks; by default the business rule.
    std::function<uint32_t(uint32_t, const TypeDomaine&)> EffectifCalcule;
    // What keeps the course sheet across a whole sort and refreshes the display (not owned);
    // none: nothing kept, nothing refreshed.
    IMondeTriCours* Monde = nullptr;

    uint32_t Numero = 0;
    TypeCours C;
    TypeDomaine DomaineAffichage;
    int32_t NombreCours = 0;
    int32_t NombreMatieres = 0;
    int32_t NombreTypologies = 0;
    int32_t NombrePonderations = 0;
    int32_t NombreSites = 0;
    int32_t PlacesParJour = 0;
    // Subjects rank by code when the user's list labels of subjects show the code.
    bool MatieresParCode = false;
    // The family key reads the resource sorts' context.
    TContexteCleTri CleFamille;
};

using TCleTriCours = int32_t (*)(TContexteTriCours&);

const std::array<TCleTriCours, NombreColonnesTriCours>& ClesTriCours();

} // namespace orv
