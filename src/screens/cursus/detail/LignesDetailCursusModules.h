#pragma once
// TLignesDetailCursusModules<TLigne>: what the cursus detail's and the module detail's line tables
// (TAffichageDetailCursus, TAffichageDetailModule) hold and answer alike: the lines in their sort
// order, the merged cells (a line shows the same subject as the one before when
// TLigne::MemeCelluleQue says so), and the selection by 1-based ranks, set from ranks or from the
// entries and labels it holds, read back as sorted sets of what its lines hold. Each table builds
// and sorts its lines itself.
//
// Threads: the user-interface thread only.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace orv {

template <class TLigne>
class TLignesDetailCursusModules
{
public:
    int32_t NombreLignes() const { return int32_t(FOrdre.size()); }
    // The line at that 1-based rank; null outside the lines.
    const TLigne* GetElementDeLigne(int32_t ANumeroLigne) const
    {
        if (ANumeroLigne < 1 || ANumeroLigne > NombreLignes())
            return nullptr;
        return &FLignes[FOrdre[size_t(ANumeroLigne - 1)]];
    }
    // The line before (after) is one merged cell with this one.
    bool LaLignePrecedenteALaMemeMatiere(int32_t ARang) const { return ARang > 1 && MemeCellule(ARang - 1, ARang); }
    bool LaLigneSuivanteALaMemeMatiere(int32_t ARang) const
    {
        return ARang >= 1 && ARang < NombreLignes() && MemeCellule(ARang, ARang + 1);
    }

    bool SurMultiSelection() const { return FSurMultiSelection; }
    std::vector<int32_t> GetSelection() const { return FSelection; }
    void SetSelection(const std::vector<int32_t>& ALignesSelectionnees)
    {
        FSelection.clear();
        for (const int32_t l : ALignesSelectionnees)
            if (l >= 1 && l <= NombreLignes())
                FSelection.push_back(l);
        std::sort(FSelection.begin(), FSelection.end());
        FSelection.erase(std::unique(FSelection.begin(), FSelection.end()), FSelection.end());
    }
    // Selects the first line of each entry, then the first label line of each label.
    void SetSelectionSelonMatiereCursus(const std::vector<uint32_t>& AMatieresCursusSelectionnees,
                                        const std::vector<uint32_t>& ALibellesSelectionnes)
    {
        FSelection.clear();
        if (AMatieresCursusSelectionnees.empty() && ALibellesSelectionnes.empty())
            return;
        // The first line of each entry and each label, in one walk of the lines.
        std::unordered_map<uint32_t, int32_t> lignesEntrees;
        std::unordered_map<uint32_t, int32_t> lignesLibelles;
        for (int32_t rang = 1; rang <= NombreLignes(); ++rang) {
            const TLigne& L = *GetElementDeLigne(rang);
            for (const uint32_t e : L.NumerosMatiereCursus)
                lignesEntrees.emplace(e, rang);
            if (L.EstLigneLibelleAuChoix)
                for (const uint32_t l : L.NumerosLibelles)
                    lignesLibelles.emplace(l, rang);
        }
        std::vector<int32_t> rangs;
        for (const uint32_t e : AMatieresCursusSelectionnees)
            if (const auto it = lignesEntrees.find(e); it != lignesEntrees.end())
                rangs.push_back(it->second);
        for (const uint32_t l : ALibellesSelectionnes)
            if (const auto it = lignesLibelles.find(l); it != lignesLibelles.end())
                rangs.push_back(it->second);
        SetSelection(rangs);
    }
    // Sorted sets over the selected lines: their entries; the labels of the label lines.
    std::vector<uint32_t> GetMatiereCursusSelectionnes() const
    {
        return UnionSurSelection([](const TLigne&) { return true; }, [](const TLigne& L) { return L.NumerosMatiereCursus; });
    }
    std::vector<uint32_t> GetLibellesMatiereCursusSelectionnes() const
    {
        return UnionSurSelection([](const TLigne& L) { return L.EstLigneLibelleAuChoix; },
                                 [](const TLigne& L) { return L.NumerosLibelles; });
    }

protected:
    TLignesDetailCursusModules() = default;
    ~TLignesDetailCursusModules() = default;

    // The sorted set of the numbers (0 left out) AChamp answers for the selected lines AFiltre
    // keeps.
    template <class TFiltre, class TChamp>
    std::vector<uint32_t> UnionSurSelection(TFiltre AFiltre, TChamp AChamp) const
    {
        std::vector<uint32_t> r;
        for (const int32_t rang : FSelection)
            if (const TLigne* L = GetElementDeLigne(rang); L && AFiltre(*L))
                for (const uint32_t n : AChamp(*L))
                    if (n != 0)
                        r.push_back(n);
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }

    // The lines in the order of AComparer (line indexes, below zero when the first goes first).
    template <class TComparer>
    void Ordonner(TComparer AComparer)
    {
        FOrdre.resize(FLignes.size());
        for (size_t i = 0; i < FLignes.size(); ++i)
            FOrdre[i] = i;
        std::sort(FOrdre.begin(), FOrdre.end(), [&](size_t A, size_t B) { return AComparer(A, B) < 0; });
    }

    // Everything read again (AInitialiser): merges and label lines follow what the base now holds,
    // the selected entries and labels are selected again, and a vanished entry or label simply
    // finds no line to select.
    template <class TInitialiser>
    void RelireEnGardantSelection(TInitialiser AInitialiser)
    {
        if (FSelection.empty())
            return;
        const std::vector<uint32_t> entrees = GetMatiereCursusSelectionnes();
        const std::vector<uint32_t> libelles = GetLibellesMatiereCursusSelectionnes();
        AInitialiser();
        SetSelectionSelonMatiereCursus(entrees, libelles);
    }

    bool FSurMultiSelection = false;
    std::vector<TLigne> FLignes;
    // Indexes into FLignes in sort order.
    std::vector<size_t> FOrdre;
    // Sorted ranks (1-based) of the selected lines.
    std::vector<int32_t> FSelection;

private:
    bool MemeCellule(int32_t ARang1, int32_t ARang2) const
    {
        const TLigne* A = GetElementDeLigne(ARang1);
        const TLigne* B = GetElementDeLigne(ARang2);
        return A && B && A->MemeCelluleQue(*B);
    }
};

} // namespace orv
