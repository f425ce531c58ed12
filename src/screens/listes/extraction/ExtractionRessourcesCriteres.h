#pragma once
// The extraction of the current list's resources by the criteria of the resource extraction
// dialog: occupation marks on the places of the week (occupied by at least one course, or
// entirely free) over chosen weeks, rubrics (at least one, or all), owner, access and, for rooms,
// sites. The pressed button replaces the extraction by the matching resources (0), adds them (1)
// or removes them (2); a promotion also matches through one of its parts or options.
//
//   TCriteresExtractionRessource criteres;
//   criteres.Operation = 1;                   // "Ajouter"
//   criteres.Sites.insert(site);
//   TExtractionRessourcesCriteres(monde, criteres).Executer();
//
// Threads: the user-interface thread only.

#include "values/numerique/BitSet.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

struct IMondeExtractionRessource;

// What the dialog describes; the marks are one bit a place of the week.
struct TCriteresExtractionRessource
{
    // 0 replace, 1 add, 2 remove.
    int32_t Operation = 0;
    // Only the resources already extracted are searched.
    bool LimiterAuxExtraites = false;
    // A promotion also matches when one of its parts does.
    bool RecherchePartie = false;
    // Every chosen rubric is required (otherwise at least one).
    bool ToutesLesRubriques = false;
    std::set<uint32_t> Rubriques;
    std::set<uint32_t> Sites;
    // User copies; 0 for no criterion.
    uint32_t Proprietaire = 0;
    uint32_t AccessibleA = 0;
    TypeDomaine Semaines;
    // Places where the resource must be occupied by at least one course / entirely free.
    TypeOccupation MarquesOccupe;
    TypeOccupation MarquesLibre;
    uint32_t NombrePlaces = 0;
};

// 0 no mark, 2 occupied marks only, 3 free marks only, 4 both.
int32_t CritereOccupation(const TCriteresExtractionRessource& ACriteres);

class TExtractionRessourcesCriteres
{
public:
    TExtractionRessourcesCriteres(IMondeExtractionRessource& AMonde, const TCriteresExtractionRessource& ACriteres)
        : FMonde(AMonde), FCriteres(ACriteres)
    {
    }

    // Walks every resource of the list's kind and sets or clears its mark.
    void Executer();

    bool OccupationRepondAuxCriteres(uint32_t ARessource, int32_t ACritere) const;
    bool RessourceRepondAuxCriteres(uint32_t ARessource, int32_t ACritere) const;
    bool UnePartieRepondAuxCriteres(uint32_t ARessource, int32_t ACritere) const;
    void ExtraireRessource(uint32_t ARessource, int32_t ACritere);

private:
    IMondeExtractionRessource& FMonde;
    const TCriteresExtractionRessource& FCriteres;
};

} // namespace orv
