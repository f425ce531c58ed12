#pragma once
// TAbonnementPeriode: a screen's answer to a change of the user's display weeks, handed to its
// world for as long as the object lives (an empty answer handed back when it goes), so that the
// world never calls a screen that is gone.
//
//   FAbonnementPeriode.emplace(FMonde.DefinirSurChangementPeriode, [this] { Remplir(); });
//
// Threads: the user-interface thread only.

#include <functional>
#include <utility>

namespace orv {

class TAbonnementPeriode
{
public:
    // How the world takes its answer (empty: the world tells no change).
    using TDefinir = std::function<void(std::function<void()>)>;

    TAbonnementPeriode(TDefinir ADefinir, std::function<void()> AReponse) : FDefinir(std::move(ADefinir))
    {
        if (FDefinir)
            FDefinir(std::move(AReponse));
    }
    ~TAbonnementPeriode()
    {
        if (FDefinir)
            FDefinir({});
    }
    TAbonnementPeriode(const TAbonnementPeriode&) = delete;
    TAbonnementPeriode& operator=(const TAbonnementPeriode&) = delete;

private:
    TDefinir FDefinir;
};

} // namespace orv
