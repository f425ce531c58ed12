#pragma once
// TImpressionInscrite<TMondeImpression, TFiche, TSource>: a print dialog of the program over a
// screen's world: the world that answers the dialog (TMondeImpression) from the screen's world of
// the open base (TSource, null between bases), the dialog's maker (TFiche over that world) in the
// registry of print dialogs for as long as this object lives, and the print's entries in the print
// catalogue (Entrees; none where the catalogue's own entry names the dialog's class). A kind is its
// three classes and its entries, written in the kind's source with the instantiation of the
// methods (ImpressionInscriteCorps.h). Between bases, or before the user's column catalogue is
// there, the maker makes nothing: the print is then not offered.
//
//   using TImpressionListeSalles = TImpressionInscrite<TMondeImpressionSallesProgramme, TFicheImpSalleListe, TMondeListeSalleProgramme>;
//   // ImpressionListeSalles.cpp
//   template <>
//   const TEntreesCatalogueImpression TImpressionListeSalles::Entrees{NomClasseFicheImpSalleListe, "SALLES", {"LISTE"}, ...};
//   template class TImpressionInscrite<TMondeImpressionSallesProgramme, TFicheImpSalleListe, TMondeListeSalleProgramme>;
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/EntreesCatalogueImpression.h"
#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

struct IDefinitionImpressionOV;

template <class TMondeImpression, class TFiche, class TSource>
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

    // The kind's dialog class and catalogue entries (the kind's source writes them).
    static const TEntreesCatalogueImpression Entrees;

private:
    // The world goes after the makers registered over it.
    Possede<TMondeImpression> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
