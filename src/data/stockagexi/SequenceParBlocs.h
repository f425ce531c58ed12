#pragma once
// The two storages of the transactional collections: positions 0..Count-1 of 32-bit values or
// pointers, with insertion, deletion and overwrite at a position.
//
// TStockagePlat<V> is one contiguous array: reading a position is one array access, which the
// article list of a table needs (lookup by number), and appending is amortised constant.
//
// TSequenceParBlocs<V> holds the values in runs of at most cTailleMaxBloc (4 KB of values: 1024
// numbers), with the runs' sizes summed in a Fenwick tree beside them: inserting or deleting
// anywhere moves at most one run and updates log2(runs) sums, so a sorted list of a million
// values filled in random order costs a bisection per insertion instead of moving half the
// array each time. Reading a position descends the tree (and remembers the last run touched,
// so walks in order are cheap); a search in a sorted sequence bisects the runs, then the run
// found (PremiereNonAvant, LowerBound), and reads update that remembered run.
// Threads: like its table, a sequence belongs to one thread at a time, reads included.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orv {

template <class V>
class TStockagePlat
{
public:
    int32_t Count() const { return static_cast<int32_t>(FValeurs.size()); }
    V At(int32_t APosition) const { return FValeurs[size_t(APosition)]; }
    void Set(int32_t APosition, V AValeur) { FValeurs[size_t(APosition)] = AValeur; }
    void Insert(int32_t APosition, V AValeur)
    {
        if (FValeurs.size() == FValeurs.capacity())
            FValeurs.reserve(FValeurs.empty() ? 20 : FValeurs.capacity() + FValeurs.capacity() / 2 + 1);
        FValeurs.insert(FValeurs.begin() + APosition, AValeur);
    }
    V Delete(int32_t APosition)
    {
        const V v = FValeurs[size_t(APosition)];
        FValeurs.erase(FValeurs.begin() + APosition);
        return v;
    }
    // Empties the storage; the memory stays for reuse.
    void Vider() { FValeurs.clear(); }
    // Keeps the first ACount values at most.
    void Tronquer(int32_t ACount)
    {
        if (ACount < Count())
            FValeurs.resize(size_t(ACount < 0 ? 0 : ACount));
    }
    std::vector<V> Valeurs() const { return FValeurs; }
    void Affecter(const std::vector<V>& AValeurs) { FValeurs = AValeurs; }
    void swap(TStockagePlat& AAutre) noexcept { FValeurs.swap(AAutre.FValeurs); }
    // The first position whose value is not below AValeur under ALess (bisection).
    template <class L>
    int32_t LowerBound(const V& AValeur, L ALess) const
    {
        return static_cast<int32_t>(std::lower_bound(FValeurs.begin(), FValeurs.end(), AValeur, ALess)
                                    - FValeurs.begin());
    }

private:
    std::vector<V> FValeurs;
};

template <class V>
class TSequenceParBlocs
{
public:
    static constexpr int32_t cTailleMaxBloc = static_cast<int32_t>(std::max<size_t>(64, 4096 / sizeof(V)));

    int32_t Count() const { return FCount; }

    V At(int32_t APosition) const
    {
        const TPlace p = Localiser(APosition);
        return FBlocs[p.Bloc][p.Decalage];
    }

    void Set(int32_t APosition, V AValeur)
    {
        const TPlace p = Localiser(APosition);
        FBlocs[p.Bloc][p.Decalage] = AValeur;
        if (p.Decalage + 1 == FBlocs[p.Bloc].size())
            FDerniers[p.Bloc] = AValeur;
    }

    void Insert(int32_t APosition, V AValeur)
    {
        if (FBlocs.empty()) {
            FBlocs.emplace_back();
            FBlocs.back().reserve(16);
            FDerniers.emplace_back();
            Reconstruire();
        }
        // At the end: into the last run.
        TPlace p{FBlocs.size() - 1, FBlocs.back().size()};
        if (APosition < FCount)
            p = Localiser(APosition);
        std::vector<V>& bloc = FBlocs[p.Bloc];
        bloc.insert(bloc.begin() + std::ptrdiff_t(p.Decalage), AValeur);
        FDerniers[p.Bloc] = bloc.back();
        ++FCount;
        AjouterALaTaille(p.Bloc, 1);
        if (int32_t(bloc.size()) > cTailleMaxBloc)
            Couper(p.Bloc);
    }

    V Delete(int32_t APosition)
    {
        const TPlace p = Localiser(APosition);
        std::vector<V>& bloc = FBlocs[p.Bloc];
        const V v = bloc[p.Decalage];
        bloc.erase(bloc.begin() + std::ptrdiff_t(p.Decalage));
        --FCount;
        AjouterALaTaille(p.Bloc, -1);
        if (!bloc.empty()) {
            FDerniers[p.Bloc] = bloc.back();
        } else if (FBlocs.size() > 1) {
            FBlocs.erase(FBlocs.begin() + std::ptrdiff_t(p.Bloc));
            FDerniers.erase(FDerniers.begin() + std::ptrdiff_t(p.Bloc));
            Reconstruire();
        }
        return v;
    }

    void Vider()
    {
        if (FBlocs.size() > 1) {
            FBlocs.resize(1);
            FDerniers.resize(1);
        }
        if (!FBlocs.empty())
            FBlocs.front().clear();
        FCount = 0;
        Reconstruire();
    }

    void Tronquer(int32_t ACount)
    {
        if (ACount >= FCount)
            return;
        std::vector<V> v = Valeurs();
        v.resize(size_t(ACount < 0 ? 0 : ACount));
        Affecter(v);
    }

    std::vector<V> Valeurs() const
    {
        std::vector<V> v;
        v.reserve(size_t(FCount));
        for (const std::vector<V>& bloc : FBlocs)
            v.insert(v.end(), bloc.begin(), bloc.end());
        return v;
    }

    void Affecter(const std::vector<V>& AValeurs)
    {
        FBlocs.clear();
        FDerniers.clear();
        FCount = static_cast<int32_t>(AValeurs.size());
        const int32_t moitie = cTailleMaxBloc / 2;
        for (int32_t debut = 0; debut < FCount || FBlocs.empty(); debut += moitie) {
            const int32_t fin = std::min(FCount, debut + moitie);
            FBlocs.emplace_back(AValeurs.begin() + debut, AValeurs.begin() + fin);
            FDerniers.push_back(fin > debut ? AValeurs[size_t(fin - 1)] : V());
            if (fin >= FCount)
                break;
        }
        Reconstruire();
    }

    void swap(TSequenceParBlocs& AAutre) noexcept
    {
        FBlocs.swap(AAutre.FBlocs);
        FDerniers.swap(AAutre.FDerniers);
        FArbre.swap(AAutre.FArbre);
        std::swap(FCount, AAutre.FCount);
        std::swap(FPasMax, AAutre.FPasMax);
        std::swap(FDernierBloc, AAutre.FDernierBloc);
        std::swap(FDebutDernierBloc, AAutre.FDebutDernierBloc);
    }

    // The first position whose value is not below AValeur under ALess: a bisection over the
    // runs' last values (kept together in one array), then inside the run found.
    template <class L>
    int32_t LowerBound(const V& AValeur, L ALess) const
    {
        return PremiereNonAvant(0, [&](const V& v) { return ALess(v, AValeur); });
    }

    // The first position from ADebut (0 <= ADebut <= Count) whose value does not come before
    // what is looked for, AAvant(v) telling whether v comes before it; the values from ADebut
    // on must be ordered for it (all those before it first). Count when none.
    template <class P>
    int32_t PremiereNonAvant(int32_t ADebut, P AAvant) const
    {
        if (ADebut >= FCount)
            return FCount;
        const TPlace depart = Localiser(ADebut);
        size_t bas = depart.Bloc, haut = FBlocs.size();
        while (bas < haut) {
            const size_t m = (bas + haut) / 2;
            if (AAvant(FDerniers[m]))
                bas = m + 1;
            else
                haut = m;
        }
        if (bas == FBlocs.size())
            return FCount;
        const std::vector<V>& bloc = FBlocs[bas];
        const auto debut = bloc.begin() + std::ptrdiff_t(bas == depart.Bloc ? depart.Decalage : 0);
        return Debut(bas) + static_cast<int32_t>(std::partition_point(debut, bloc.end(), AAvant) - bloc.begin());
    }

private:
    struct TPlace
    {
        size_t Bloc;
        size_t Decalage;
    };

    // The run holding APosition (0 <= APosition < FCount) and the position inside it. The
    // starts of the runs are sums of their sizes, kept in a Fenwick tree (FArbre[i] holds the
    // sizes of runs i - (i & -i) .. i - 1): finding a run or its start costs a descent of the
    // tree, and a size change updates log2(runs) cells instead of every start after it.
    TPlace Localiser(int32_t APosition) const
    {
        const size_t d = FDernierBloc;
        if (d < FBlocs.size() && APosition >= FDebutDernierBloc
            && APosition < FDebutDernierBloc + static_cast<int32_t>(FBlocs[d].size()))
            return TPlace{d, size_t(APosition - FDebutDernierBloc)};
        // The most runs whose sizes add up to no more than the position: the run after them.
        size_t i = 0;
        int32_t reste = APosition;
        for (size_t pas = FPasMax; pas > 0; pas >>= 1) {
            if (i + pas < FArbre.size() && FArbre[i + pas] <= reste) {
                i += pas;
                reste -= FArbre[i];
            }
        }
        FDernierBloc = i;
        FDebutDernierBloc = APosition - reste;
        return TPlace{i, size_t(reste)};
    }

    // The position of the first value of a run.
    int32_t Debut(size_t ABloc) const
    {
        int32_t somme = 0;
        for (size_t i = ABloc; i > 0; i -= i & (~i + 1))
            somme += FArbre[i];
        return somme;
    }

    void AjouterALaTaille(size_t ABloc, int32_t ADelta)
    {
        for (size_t i = ABloc + 1; i < FArbre.size(); i += i & (~i + 1))
            FArbre[i] += ADelta;
        if (FDernierBloc > ABloc)
            FDebutDernierBloc += ADelta;
    }

    // The tree again from the run sizes, after runs were added or removed.
    void Reconstruire()
    {
        const size_t n = FBlocs.size();
        FArbre.assign(n + 1, 0);
        for (size_t i = 1; i <= n; ++i) {
            FArbre[i] += static_cast<int32_t>(FBlocs[i - 1].size());
            const size_t j = i + (i & (~i + 1));
            if (j <= n)
                FArbre[j] += FArbre[i];
        }
        FPasMax = 1;
        while (FPasMax * 2 <= n)
            FPasMax *= 2;
        FDernierBloc = 0;
        FDebutDernierBloc = 0;
    }

    void Couper(size_t ABloc)
    {
        std::vector<V>& bloc = FBlocs[ABloc];
        const size_t moitie = bloc.size() / 2;
        std::vector<V> fin(bloc.begin() + std::ptrdiff_t(moitie), bloc.end());
        bloc.resize(moitie);
        const V dernier = fin.back();
        FBlocs.insert(FBlocs.begin() + std::ptrdiff_t(ABloc) + 1, std::move(fin));
        FDerniers.insert(FDerniers.begin() + std::ptrdiff_t(ABloc) + 1, dernier);
        FDerniers[ABloc] = FBlocs[ABloc].back();
        Reconstruire();
    }

    std::vector<std::vector<V>> FBlocs;
    // The last value of each run, side by side: a search bisects them without visiting runs.
    std::vector<V> FDerniers;
    std::vector<int32_t> FArbre;
    int32_t FCount = 0;
    size_t FPasMax = 1;
    // The run found last and its start: walks in order find the next position there.
    mutable size_t FDernierBloc = 0;
    mutable int32_t FDebutDernierBloc = 0;
};

} // namespace orv
