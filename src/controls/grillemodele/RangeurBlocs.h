#pragma once
// TRangeurBlocs: the layout of a grid's blocks that collide. Blocks that overlap nothing are
// drawn plainly (isolated blocks); blocks that overlap one another directly or through a chain
// of overlaps form a tab group, each tab holding blocks that do not overlap, one tab of a group
// being shown at a time. Block numbers are ranks in the copy of the grid's block list taken at
// the last arrangement.
//
// The view rebuilds a grid in this order: GetBlocsVisibles; RecalculerBlocs on the model with
// marks kept; Ranger; SetBlocsVisibles with what GetBlocsVisibles gave; after a selection,
// MontrerSelection.

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/MarquesBloc.h"

#include <cstdint>
#include <vector>

namespace orv {

class TInfoGrille;

struct TypeGroupeOnglets
{
    // One entry per tab: the ranks of its blocks.
    std::vector<std::vector<int32_t>> IndicesBlocs;
    int32_t NbOnglets = 0;
    int32_t OngletCourant = 0;
};

class TRangeurBlocs
{
public:
    TRangeurBlocs() = default;
    virtual ~TRangeurBlocs();
    TRangeurBlocs(const TRangeurBlocs&) = delete;
    TRangeurBlocs& operator=(const TRangeurBlocs&) = delete;

    virtual void Ranger(const TInfoGrille& AInfoGrille) = 0;
    void Vider();

    const TypeInfosBlocs& Blocs() const { return FBlocs; }
    TypeInfosBlocs GetBlocsIsoles() const;
    int32_t NbGroupesOnglets() const { return FNbGroupesOnglets; }
    int32_t NbOngletsDansGroupe(int32_t AGroupe) const;
    int32_t NbBlocsOnglet(int32_t AGroupe, int32_t AOnglet) const;
    int32_t NbBlocsTousOngletsGroupe(int32_t AGroupe) const;
    // No block for a group or tab out of range.
    TypeInfosBlocs GetBlocsOnglet(int32_t AGroupe, int32_t AOnglet) const;
    // -1 for a group out of range.
    int32_t GetOngletCourant(int32_t AGroupe) const;
    void SetOngletCourant(int32_t AGroupe, int32_t ANumero);
    TypeInfosBlocs GetBlocsOngletCourant(int32_t AGroupe) const;
    // The marks of the blocks of every group's current tab, by block identity.
    TypeDictionnaireMarques GetBlocsVisibles() const;
    // After a new arrangement, shows in each group the tab holding the block that matters most:
    // visible before and marked, then marked, then visible before.
    void SetBlocsVisibles(const TypeDictionnaireMarques& ABlocsVisibles);
    // Each group whose current tab holds no marked block shows the first tab that holds one;
    // true when a tab changed.
    bool MontrerSelection();

protected:
    bool GroupeValide(int32_t AGroupe) const { return AGroupe >= 0 && AGroupe < FNbGroupesOnglets; }
    bool OngletMarque(const std::vector<int32_t>& AOnglet) const;
    // The next tab group, emptied, counted only by the caller.
    TypeGroupeOnglets& NouveauGroupe();

    TypeInfosBlocs FBlocs;
    std::vector<int32_t> FIndicesBlocsIsoles;
    int32_t FNbGroupesOnglets = 0;
    std::vector<TypeGroupeOnglets> FGroupesOnglet;
};

} // namespace orv
