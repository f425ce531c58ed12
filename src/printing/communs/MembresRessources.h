#pragma once
// The members of each printed resource, for the mail targets and the reports: the teaching team
// (the teachers of its courses over the printed weeks) or the students of each resource of a
// printout. The resources are given as the ranks of their rows (RangsRelationsImp.h), as
// RessourcesAImprimer builds them; the result maps each resource number to a new table of
// member numbers, owned by the result table. A rank or a resource that cannot be reached is
// skipped; no cursor of the base moves.
//
//   TTableCardinalObjet equipes;
//   TMembresRessources::ConstruireEquipePedagogiqueParRessource(base, source, rangs, semaines, false, equipes);
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

namespace orv {

class ISourceEquipePedagogique;
class TBaseXiOV;
class TTableauIndices;
class TTableCardinalObjet;

class TMembresRessources
{
public:
    TMembresRessources() = delete;

    // The teachers of each resource in the team's sort order; with AAvecParties, those of its
    // related parts too (a part's class and linked resources).
    static void ConstruireEquipePedagogiqueParRessource(TBaseXiOV& ABase, ISourceEquipePedagogique& ASource,
                                                        const TTableauIndices& ATabRessources,
                                                        const TypeDomaine& ADomaine, bool AAvecParties,
                                                        TTableCardinalObjet& AResultat);
    // The same, a class's team taking the teachers of its options and of its TD parts as the
    // flags say; a part's or an option's team without parts.
    static void ConstruireEquipePedagogiqueParRessourceAvecParties(TBaseXiOV& ABase, ISourceEquipePedagogique& ASource,
                                                                   const TTableauIndices& ATabRessources,
                                                                   const TypeDomaine& ADomaine, bool AAvecOptions,
                                                                   bool AAvecTD, TTableCardinalObjet& AResultat);
    // The students of each resource present in some of the weeks (of each component for a
    // group).
    static void ConstruireElevesParRessource(TBaseXiOV& ABase, const TTableauIndices& ATabRessources,
                                             TTableCardinalObjet& ATableRessourcesEleves, const TypeDomaine& ADomaine);
};

} // namespace orv
