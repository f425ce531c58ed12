#pragma once
// TImpressionListe<TMondeImpression, TFiche, TListe>: a list's print dialog in the program: the
// world that answers the dialog (TMondeImpression) from the list's world of the open base (TListe,
// null between bases), the dialog's maker (TFiche over that world) in the registry of print
// dialogs for as long as this object lives, and the print's entries in the print catalogue. A kind
// is its three classes and its entries (Entrees()), written in the kind's source with the
// instantiation of the methods (ImpressionListeCorps.h). Between bases, or before the user's column
// catalogue is there, the maker makes nothing: the print is then not offered.
//
//   using TImpressionListeSalles = TImpressionListe<TMondeImpressionSallesProgramme, TFicheImpSalleListe, TMondeListeSalleProgramme>;
//   // ImpressionListeSalles.cpp
//   template <> TEntreesCatalogueImpression TImpressionListeSalles::Entrees() { return {...}; }
//   template class TImpressionListe<TMondeImpressionSallesProgramme, TFicheImpSalleListe, TMondeListeSalleProgramme>;
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/EntreesCatalogueImpression.h"
#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

struct IDefinitionImpressionOV;

template <class TMondeImpression, class TFiche, class TListe>
class TImpressionListe
{
public:
    // ARegistre outlives this object; ACatalogue may be null (nothing declared then); AListe
    // answers the list's world of the open base (null between bases).
    TImpressionListe(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                     std::function<TListe*()> AListe);
    ~TImpressionListe();
    TImpressionListe(const TImpressionListe&) = delete;
    TImpressionListe& operator=(const TImpressionListe&) = delete;

    TMondeImpression& Monde() const { return *FMonde; }

    // The kind's dialog class and catalogue entries (the kind's source writes them).
    static TEntreesCatalogueImpression Entrees();

private:
    // The world goes after the makers registered over it.
    Possede<TMondeImpression> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
