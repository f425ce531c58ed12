#pragma once
// TImpressionInscrite<TMondeImpression, TSource, TFiches...>: the print dialogs of the program over
// one screen's world: the world that answers them (TMondeImpression) from the screen's world of the
// open base (TSource, null between bases), each dialog's maker (TFiches over that world) in the
// registry of print dialogs for as long as this object lives, and each dialog's entries in the
// print catalogue (Places, in the order of TFiches; none where the catalogue's own entry names the
// dialog's class). A kind is its classes and its entries, written in the kind's source with the
// instantiation of the methods (ImpressionInscriteCorps.h). Between bases, or before the user's column catalogue is
// there, the maker makes nothing: the print is then not offered.
//
//   using TImpressionListeSalles = TImpressionInscrite<TMondeImpressionSallesProgramme, TFicheImpSalleListe, TMondeListeSalleProgramme>;
//   // ImpressionListeSalles.cpp
//   template <>
//   const TImpressionListeSalles::TPlaces TImpressionListeSalles::Places{{{NomClasseFicheImpSalleListe, "SALLES", {"LISTE"}, ...}}};
//   template class TImpressionInscrite<TMondeImpressionSallesProgramme, TFicheImpSalleListe, TMondeListeSalleProgramme>;
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/PlaceCatalogueImpression.h"
#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <array>
#include <functional>

namespace orv {

struct IDefinitionImpressionOV;

template <class TMondeImpression, class TSource, class... TFiches>
class TImpressionInscrite
{
public:
    // ARegistre outlives this object; ACatalogue may be null (nothing declared then); ASource
    // answers the screen's world of the open base (null between bases).
    TImpressionInscrite(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                        std::function<TSource*()> ASource);
    ~TImpressionInscrite();
    TImpressionInscrite(const TImpressionInscrite&) = delete;
    TImpressionInscrite& operator=(const TImpressionInscrite&) = delete;

    TMondeImpression& Monde() const { return *FMonde; }

    // Each dialog's class and catalogue entries (the kind's source writes them).
    using TPlaces = std::array<TPlaceCatalogueImpression, sizeof...(TFiches)>;
    static const TPlaces Places;

private:
    // The world goes after the makers registered over it.
    Possede<TMondeImpression> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
