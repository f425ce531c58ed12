#pragma once
// TableauPartage<T>: the reference-counted dynamic array behind the value containers (sorted
// sets, lists, mappings). Its length is what the containers report as their capacity; copies
// share one block until one of them writes (RendreUnique), so that copying a container value
// and walking a snapshot of it cost nothing.
//
// The length grows in the small steps of each container (+6, half plus one, +10…) because
// callers observe it as the capacity; the memory behind it is reserved geometrically, so that
// inserting n elements one by one stays linear whatever the step.
//
// Threads: copies share their block until one writes, and the share is not locked: copies of
// one container value are used by one thread at a time.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

// The storage itself is the containers' business: it stays in the detail namespace.
namespace detail {

template <class T>
class TableauPartage
{
public:
    TableauPartage() = default;

    bool EstNul() const { return !FBloc; }
    int32_t Longueur() const { return FBloc ? static_cast<int32_t>(FBloc->size()) : 0; }
    bool EstPartage() const { return FBloc && FBloc.use_count() > 1; }

    // Replaces a block shared with another holder by a private copy of it.
    void RendreUnique()
    {
        if (EstPartage())
            FBloc = std::make_shared<std::vector<T>>(*FBloc);
    }

    // Gives the array a new length, keeping the elements that fit; the new slots hold T{}.
    // The result is always private. A length of 0 releases the block.
    void FixerLongueur(int32_t ALongueur)
    {
        if (ALongueur <= 0) {
            FBloc.reset();
            return;
        }
        const size_t n = static_cast<size_t>(ALongueur);
        if (!FBloc) {
            FBloc = std::make_shared<std::vector<T>>();
            FBloc->reserve(n);
            FBloc->resize(n);
            return;
        }
        if (FBloc.use_count() > 1) {
            auto nouveau = std::make_shared<std::vector<T>>();
            nouveau->reserve(std::max(n, FBloc->capacity()));
            const size_t garde = std::min(n, FBloc->size());
            nouveau->assign(FBloc->begin(), FBloc->begin() + static_cast<std::ptrdiff_t>(garde));
            nouveau->resize(n);
            FBloc = std::move(nouveau);
            return;
        }
        if (n > FBloc->capacity())
            FBloc->reserve(std::max(n, 2 * FBloc->capacity()));
        FBloc->resize(n);
    }

    // A private copy of the whole array (spare slots included).
    TableauPartage CopiePrivee() const
    {
        TableauPartage r;
        if (FBloc)
            r.FBloc = std::make_shared<std::vector<T>>(*FBloc);
        return r;
    }

    void Liberer() { FBloc.reset(); }

    // Direct access; writers must have called RendreUnique (or FixerLongueur) first.
    T& operator[](int32_t i) { return (*FBloc)[static_cast<size_t>(i)]; }
    const T& operator[](int32_t i) const { return (*FBloc)[static_cast<size_t>(i)]; }

    // The block itself, for iterators that keep the snapshot alive.
    const std::shared_ptr<std::vector<T>>& Bloc() const { return FBloc; }

    // Moves elements [de, de+n) to [vers, vers+n) inside the (private) array.
    void Deplacer(int32_t ADe, int32_t AVers, int32_t ANombre)
    {
        if (ANombre <= 0 || ADe == AVers)
            return;
        auto debut = FBloc->begin();
        if (AVers < ADe)
            std::move(debut + ADe, debut + ADe + ANombre, debut + AVers);
        else
            std::move_backward(debut + ADe, debut + ADe + ANombre, debut + AVers + ANombre);
    }

    void Effacer(int32_t ADe, int32_t ANombre)
    {
        for (int32_t k = 0; k < ANombre; ++k)
            (*FBloc)[static_cast<size_t>(ADe + k)] = T{};
    }

private:
    std::shared_ptr<std::vector<T>> FBloc;
};

} // namespace detail

// Forward walk over the first n elements of a shared block as they were when the walk began:
// the iterator holds its own reference, so the container writes into a private copy.
template <class T>
class IterateurPlageFwd
{
public:
    struct Fin {};

    IterateurPlageFwd(std::shared_ptr<std::vector<T>> ABloc, int32_t ALimite)
        : FBloc(std::move(ABloc)), FLimite(ALimite) {}

    const T& operator*() const { return (*FBloc)[static_cast<size_t>(FIndice)]; }
    IterateurPlageFwd& operator++() { ++FIndice; return *this; }
    bool operator==(Fin) const { return FIndice >= FLimite; }

private:
    std::shared_ptr<std::vector<T>> FBloc;
    int32_t FLimite = 0;
    int32_t FIndice = 0;
};

} // namespace orv
