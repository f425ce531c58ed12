#pragma once
// The two storages of the transactional collections: positions 0..Count-1 of 32-bit values or
// pointers, with insertion, deletion and overwrite at a position.
//
// TStockagePlat<V> is one contiguous array: reading a position is one array access, which the
// article list of a table needs (lookup by number), and appending is amortised constant.
//
// TSequenceParBlocs<V> holds the values in runs of at most cTailleMaxBloc, with the position of
// each run's first value kept beside them: inserting or deleting anywhere moves at most one run
// and shifts the run starts, so a sorted list of a million numbers filled in random order costs
// a bisection per insertion instead of moving half the array each time. Reading a position
// bisects the run starts (and remembers the last run touched, so walks in order are cheap).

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
    static constexpr int32_t cTailleMaxBloc = 2048;

    int32_t Count() const { return FCount; }

    V At(int32_t APosition) const
    {
        const int32_t b = Bloc(APosition);
        return FBlocs[size_t(b)][size_t(APosition - FDebuts[size_t(b)])];
    }

    void Set(int32_t APosition, V AValeur)
    {
        const int32_t b = Bloc(APosition);
        FBlocs[size_t(b)][size_t(APosition - FDebuts[size_t(b)])] = AValeur;
    }

    void Insert(int32_t APosition, V AValeur)
    {
        if (FBlocs.empty()) {
            FBlocs.emplace_back();
            FBlocs.back().reserve(16);
            FDebuts.push_back(0);
        }
        // At the end: into the last run.
        const int32_t b = APosition >= FCount ? static_cast<int32_t>(FBlocs.size()) - 1 : Bloc(APosition);
        std::vector<V>& bloc = FBlocs[size_t(b)];
        bloc.insert(bloc.begin() + (APosition - FDebuts[size_t(b)]), AValeur);
        ++FCount;
        for (size_t i = size_t(b) + 1; i < FDebuts.size(); ++i)
            ++FDebuts[i];
        if (int32_t(bloc.size()) > cTailleMaxBloc)
            Couper(b);
    }

    V Delete(int32_t APosition)
    {
        const int32_t b = Bloc(APosition);
        std::vector<V>& bloc = FBlocs[size_t(b)];
        const size_t k = size_t(APosition - FDebuts[size_t(b)]);
        const V v = bloc[k];
        bloc.erase(bloc.begin() + std::ptrdiff_t(k));
        --FCount;
        for (size_t i = size_t(b) + 1; i < FDebuts.size(); ++i)
            --FDebuts[i];
        if (bloc.empty() && FBlocs.size() > 1) {
            FBlocs.erase(FBlocs.begin() + b);
            FDebuts.erase(FDebuts.begin() + b);
            FDernierBloc = 0;
        }
        return v;
    }

    void Vider()
    {
        if (FBlocs.size() > 1) {
            FBlocs.resize(1);
            FDebuts.resize(1);
        }
        if (!FBlocs.empty())
            FBlocs.front().clear();
        FCount = 0;
        FDernierBloc = 0;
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
        FDebuts.clear();
        FDernierBloc = 0;
        FCount = static_cast<int32_t>(AValeurs.size());
        const int32_t moitie = cTailleMaxBloc / 2;
        for (int32_t debut = 0; debut < FCount || FBlocs.empty(); debut += moitie) {
            const int32_t fin = std::min(FCount, debut + moitie);
            FBlocs.emplace_back(AValeurs.begin() + debut, AValeurs.begin() + fin);
            FDebuts.push_back(debut);
            if (fin >= FCount)
                break;
        }
    }

    void swap(TSequenceParBlocs& AAutre) noexcept
    {
        FBlocs.swap(AAutre.FBlocs);
        FDebuts.swap(AAutre.FDebuts);
        std::swap(FCount, AAutre.FCount);
        std::swap(FDernierBloc, AAutre.FDernierBloc);
    }

    // The first position whose value is not below AValeur under ALess: a bisection over the
    // runs' last values, then inside the run found.
    template <class L>
    int32_t LowerBound(const V& AValeur, L ALess) const
    {
        if (FCount == 0)
            return 0;
        size_t bas = 0, haut = FBlocs.size();
        while (bas < haut) {
            const size_t m = (bas + haut) / 2;
            if (FBlocs[m].empty() || ALess(FBlocs[m].back(), AValeur))
                bas = m + 1;
            else
                haut = m;
        }
        if (bas == FBlocs.size())
            return FCount;
        const std::vector<V>& bloc = FBlocs[bas];
        return FDebuts[bas]
               + static_cast<int32_t>(std::lower_bound(bloc.begin(), bloc.end(), AValeur, ALess) - bloc.begin());
    }

private:
    // The run holding APosition (0 <= APosition < FCount).
    int32_t Bloc(int32_t APosition) const
    {
        const size_t d = size_t(FDernierBloc);
        if (d < FBlocs.size() && APosition >= FDebuts[d]
            && APosition < FDebuts[d] + static_cast<int32_t>(FBlocs[d].size()))
            return FDernierBloc;
        // The last run whose start is not after the position; empty runs only exist alone.
        const auto it = std::upper_bound(FDebuts.begin(), FDebuts.end(), APosition);
        FDernierBloc = static_cast<int32_t>(it - FDebuts.begin()) - 1;
        return FDernierBloc;
    }

    void Couper(int32_t ABloc)
    {
        std::vector<V>& bloc = FBlocs[size_t(ABloc)];
        const size_t moitie = bloc.size() / 2;
        std::vector<V> fin(bloc.begin() + std::ptrdiff_t(moitie), bloc.end());
        bloc.resize(moitie);
        const int32_t debut = FDebuts[size_t(ABloc)] + static_cast<int32_t>(moitie);
        FBlocs.insert(FBlocs.begin() + ABloc + 1, std::move(fin));
        FDebuts.insert(FDebuts.begin() + ABloc + 1, debut);
        FDernierBloc = 0;
    }

    std::vector<std::vector<V>> FBlocs;
    std::vector<int32_t> FDebuts;
    int32_t FCount = 0;
    mutable int32_t FDernierBloc = 0;
};

} // namespace orv
