/*
 * Answers what each tab group shows and chooses its current tab, over the arrays that a derived
 * class fills in Ranger. Tabs and isolated blocks hold ranks into FBlocs, so the list and the
 * ranks must be replaced together. FNbGroupesOnglets, not the size of FGroupesOnglet, says which
 * groups exist; entries past it are spare slots kept for reuse.
 */
#include "controls/grillemodele/RangeurBlocs.h"

namespace orv {

TRangeurBlocs::~TRangeurBlocs() = default;

// Leaves FGroupesOnglet filled; a count of zero is enough to make GroupeValide refuse every group.
void TRangeurBlocs::Vider()
{
    FBlocs.clear();
    FIndicesBlocsIsoles.clear();
    FNbGroupesOnglets = 0;
}

TypeInfosBlocs TRangeurBlocs::GetBlocsIsoles() const
{
    TypeInfosBlocs r;
    for (int32_t i : FIndicesBlocsIsoles)
        r.push_back(FBlocs[size_t(i)]);
    return r;
}

int32_t TRangeurBlocs::NbOngletsDansGroupe(int32_t AGroupe) const
{
    return GroupeValide(AGroupe) ? FGroupesOnglet[size_t(AGroupe)].NbOnglets : 0;
}

int32_t TRangeurBlocs::NbBlocsOnglet(int32_t AGroupe, int32_t AOnglet) const
{
    return static_cast<int32_t>(GetBlocsOnglet(AGroupe, AOnglet).size());
}

int32_t TRangeurBlocs::NbBlocsTousOngletsGroupe(int32_t AGroupe) const
{
    int32_t n = 0;
    for (int32_t o = 0; o < NbOngletsDansGroupe(AGroupe); ++o)
        n += NbBlocsOnglet(AGroupe, o);
    return n;
}

TypeInfosBlocs TRangeurBlocs::GetBlocsOnglet(int32_t AGroupe, int32_t AOnglet) const
{
    TypeInfosBlocs r;
    if (!GroupeValide(AGroupe))
        return r;
    const TypeGroupeOnglets& g = FGroupesOnglet[size_t(AGroupe)];
    if (AOnglet < 0 || AOnglet >= g.NbOnglets)
        return r;
    for (int32_t i : g.IndicesBlocs[size_t(AOnglet)])
        r.push_back(FBlocs[size_t(i)]);
    return r;
}

int32_t TRangeurBlocs::GetOngletCourant(int32_t AGroupe) const
{
    return GroupeValide(AGroupe) ? FGroupesOnglet[size_t(AGroupe)].OngletCourant : -1;
}

// ANumero is stored unchecked; GetBlocsOnglet gives no block for a tab out of range.
void TRangeurBlocs::SetOngletCourant(int32_t AGroupe, int32_t ANumero)
{
    if (GroupeValide(AGroupe))
        FGroupesOnglet[size_t(AGroupe)].OngletCourant = ANumero;
}

TypeInfosBlocs TRangeurBlocs::GetBlocsOngletCourant(int32_t AGroupe) const
{
    return GetBlocsOnglet(AGroupe, GetOngletCourant(AGroupe));
}

TypeDictionnaireMarques TRangeurBlocs::GetBlocsVisibles() const
{
    TypeDictionnaireMarques r;
    for (int32_t g = 0; g < FNbGroupesOnglets; ++g)
        for (const TInfoBloc* b : GetBlocsOngletCourant(g))
            r.insert(b->PseudoHash(true), b->Marque());
    return r;
}

void TRangeurBlocs::SetBlocsVisibles(const TypeDictionnaireMarques& ABlocsVisibles)
{
    for (int32_t g = 0; g < FNbGroupesOnglets; ++g) {
        TypeGroupeOnglets& groupe = FGroupesOnglet[size_t(g)];
        // A fresh group starts at tab 0; one already moved to another tab keeps it.
        if (groupe.OngletCourant != 0)
            continue;
        int32_t meilleur = 0, onglet = 0;
        for (int32_t o = 0; o < groupe.NbOnglets; ++o)
            for (int32_t i : groupe.IndicesBlocs[size_t(o)]) {
                const TInfoBloc* b = FBlocs[size_t(i)];
                const bool visible = ABlocsVisibles.contains(b->PseudoHash(true));
                const bool marque = b->Marque() != TypeMarqueBloc::cBlocNormal;
                // Example: tab 0 holds a block visible before but unmarked (1), tab 1 a marked one
                // not visible before (2): tab 1 is shown.
                const int32_t score = visible && marque ? 3 : marque ? 2 : visible ? 1 : 0;
                // Strictly greater, so the first tab wins a tie, and tab 0 stays when no block
                // scores.
                if (score > meilleur) {
                    meilleur = score;
                    onglet = o;
                }
            }
        groupe.OngletCourant = onglet;
    }
}

bool TRangeurBlocs::OngletMarque(const std::vector<int32_t>& AOnglet) const
{
    for (int32_t i : AOnglet)
        if (FBlocs[size_t(i)]->Marque() != TypeMarqueBloc::cBlocNormal)
            return true;
    return false;
}

bool TRangeurBlocs::MontrerSelection()
{
    bool change = false;
    for (int32_t g = 0; g < FNbGroupesOnglets; ++g) {
        TypeGroupeOnglets& groupe = FGroupesOnglet[size_t(g)];
        const int32_t courant = groupe.OngletCourant;
        // The range test comes first because the current tab may be any number given to
        // SetOngletCourant.
        if (courant >= 0 && courant < groupe.NbOnglets && OngletMarque(groupe.IndicesBlocs[size_t(courant)]))
            continue;
        for (int32_t o = 0; o < groupe.NbOnglets; ++o)
            if (o != courant && OngletMarque(groupe.IndicesBlocs[size_t(o)])) {
                groupe.OngletCourant = o;
                change = true;
                break;
            }
    }
    return change;
}

// Slots are reused and added ten at a time: with 10 groups counted and 10 slots, the vector grows
// to 20. The reference is valid until a later call resizes the vector. Until the caller raises
// FNbGroupesOnglets, another call hands out the same slot again.
TypeGroupeOnglets& TRangeurBlocs::NouveauGroupe()
{
    if (FGroupesOnglet.size() <= size_t(FNbGroupesOnglets))
        FGroupesOnglet.resize(size_t(FNbGroupesOnglets) + 10);
    TypeGroupeOnglets& g = FGroupesOnglet[size_t(FNbGroupesOnglets)];
    g.IndicesBlocs.clear();
    g.NbOnglets = 0;
    g.OngletCourant = 0;
    return g;
}

} // namespace orv
