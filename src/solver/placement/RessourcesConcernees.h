#pragma once
// The resources concerned by the failure analysis of one resource of a course: the resource
// and the resources that share its public (its class, its parts, the parts linked to them),
// one article each with the loads of their placed courses, then their combination into one
// article G: mutually related resources share their public, so their loads add up; unrelated
// ones may run in parallel, so only the largest chain of related loads counts.
//
// One process-wide table exists while a resource is analysed:
//
//   TGardeTableRessourcesConcernees garde;     // CreerTableRessourcesConcernees
//   ChargerRessourcesConcernees(base, td, classe, semaines, charges);
//   CombinerRessourcesConcernees(options);     // the table holds G alone
//   TypeRessourceConcernee g = TableRessourcesConcernees()->Premier();
//                                              // LibererTableRessourcesConcernees, also on a throw
//
// Threads: the user-interface thread only.

#include "data/xi/XiType.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TypeCours;
struct TypeDisponibiliteRessource;

// One counter per week, weeks 1 to 52 (index 0 unused).
using TypeTableauAnnuelDuree = std::array<uint32_t, 53>;

// One resource taken into account, loads counted in places of the grid over the weeks examined.
struct TypeRessourceConcernee
{
    // Anything but a TD or an Option.
    bool EstMere = false;
    uint32_t NumeroRessource = 0;
    // Places occupied by the fixed courses, still needed by the mobile courses.
    uint32_t ChargeFixe = 0;
    uint32_t ChargeMobile = 0;
    // The same for the courses of the analysed course's subject.
    uint32_t ChargeMatiereFixe = 0;
    uint32_t ChargeMatiereMobile = 0;
    // (week, day) pairs already holding a fixed course of a linked subject; weeks still needed
    // by mobile courses of a linked subject.
    uint32_t CardinalMatiereFixe = 0;
    uint32_t CardinalMatiereMobile = 0;
    // Per week: places of fixed courses not already counted as unavailable.
    TypeTableauAnnuelDuree CumulFixesHorsIndisp{};
    TypeTableauAnnuelDuree CumulCousinsFixes{};
    TypeTableauAnnuelDuree CumulCousinsMobiles{};
    TypeTableauAnnuelDuree CumulMemeMatiereFixes{};
    TypeTableauAnnuelDuree CumulMemeMatiereMobiles{};
    // Per week: days already holding a fixed, resp. mobile, course of a linked subject.
    TypeTableauAnnuelDuree NombreMemeMatiereFixes{};
    TypeTableauAnnuelDuree NombreMemeMatiereMobiles{};
};

// The in-memory table of the concerned resources. Each index orders the mothers first, then by
// its key; ties by increasing resource number so that runs repeat exactly.
class TXiRessourceConcernee : public TXiC<TypeRessourceConcernee>
{
public:
    TXiRessourceConcernee();

    // By resource number (unique).
    TIndexComparaison<TypeRessourceConcernee>* const FIndexParRessource;
    // By decreasing fixed load, subject fixed load, linked-subject days.
    TIndexComparaison<TypeRessourceConcernee>* const FIndexParChargeFixe;
    TIndexComparaison<TypeRessourceConcernee>* const FIndexParChargeMatiereFixe;
    TIndexComparaison<TypeRessourceConcernee>* const FIndexParCardinalMatiereFixe;

    // The article of the resource, 0 when it has none.
    uint32_t NumeroArticleDeRessource(uint32_t ANumeroRessource);
    // An article with no load for the resource unless it has one; answers its number.
    uint32_t AjouterRessource(uint32_t ANumeroRessource, bool AEstMere);
    // The contents in the order of the index.
    std::vector<TypeRessourceConcernee> Contenus(TIndexComparaison<TypeRessourceConcernee>* AIndex);
    // The first article by resource number (a mother when there is one); empty when none. After
    // the combination, G.
    TypeRessourceConcernee Premier();
};

// The grid and the analysed course, and the places counted as unavailable, for the loads.
struct TypeChargesConcernees
{
    uint32_t NumeroCours = 0;
    const TypeCours* Cours = nullptr;
    uint32_t NbJours = 0;
    uint32_t PPJ = 0;
    uint32_t PPS = 0;
    // In and out: per place, the weeks in which it counts as unavailable; per week, the places
    // so counted. Each unavailable place counts once a week, and a fixed course on it is not
    // counted again.
    std::vector<TypeDomaine> Indisponibles;
    TypeTableauAnnuelDuree Bloquees{};
};

// Fills the table, created by the caller, for the resource: the resource and the resources that
// share its public (walked with their parts, widened to the parts linked outside the class), one
// article each; the loads of every placed course (not a parent) of theirs whose weeks meet AW,
// on the article of each of them it has a relation with, over the weeks of that relation in AW.
// The mother's own unavailabilities (AMere: the resource, or the class of a part) count their
// places as unavailable, and each day where no course of the shortest duration met fits beside
// them as a day with a linked subject. A day counts once a week for linked subjects, whichever
// article counted it first.
void ChargerRessourcesConcernees(TBaseXiOV& ABase, uint32_t ARessource, uint32_t AMere, const TypeDomaine& AW,
                                 TypeChargesConcernees& AC);

// The unavailability records (genre GRDisponibilite) of a resource.
std::vector<TypeDisponibiliteRessource> IndisponibilitesDeRessource(TBaseXiOV& ABase, uint32_t ARessource);

// Frees any previous table and creates an empty one.
void CreerTableRessourcesConcernees();
void LibererTableRessourcesConcernees();
// The table of the resource being analysed; none outside an analysis.
TXiRessourceConcernee* TableRessourcesConcernees();

// Creates the table, and frees it when it ends, however the analysis ends.
class TGardeTableRessourcesConcernees
{
public:
    TGardeTableRessourcesConcernees() { CreerTableRessourcesConcernees(); }
    ~TGardeTableRessourcesConcernees() { LibererTableRessourcesConcernees(); }
    TGardeTableRessourcesConcernees(const TGardeTableRessourcesConcernees&) = delete;
    TGardeTableRessourcesConcernees& operator=(const TGardeTableRessourcesConcernees&) = delete;
};

// What the combination adds up.
struct TypeOptionsCombinaison
{
    // The analysed resource; its own article joins G at once when it is a part.
    uint32_t Ressource = 0;
    bool EstPartie = false;
    // The resource whose article G starts from (the analysed resource, or its class for a
    // part); the first mother by number when 0 or without article.
    uint32_t Mere = 0;
    // Resource loads (a resource hour limit applies), subject loads (a subject limit applies),
    // linked-subject counts (a class-like resource).
    bool ChargesRessource = false;
    bool ChargesMatiere = false;
    bool ComptesMatieresLiees = false;
    // The weeks examined.
    TypeDomaine Semaines;
    // Whether two resources share their public; when empty, the resource relations of Base
    // (none without a base).
    std::function<bool(uint32_t, uint32_t)> Liees;
    TBaseXiOV* Base = nullptr;
};

// With more than one article, G starts from the mother; the analysed part's own article is
// added in; then the other parts, by decreasing load, each added when related to every part
// already taken; per week, the places of fixed courses likewise. The table then holds G alone.
void CombinerRessourcesConcernees(const TypeOptionsCombinaison& AOptions);

} // namespace orv
