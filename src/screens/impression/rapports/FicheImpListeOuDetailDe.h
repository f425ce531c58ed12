#pragma once
// TFicheImpListeOuDetailDe: the list-or-detail print dialog over its two printables: the list
// (TImprimableListeT, made over the dialog's list source, a TSourceListeT the dialog fills) and
// the detail (TImprimableDetailT, which the kind makes over its world's source). Each is null in
// the other mode.
//
//   class TFicheImpModule
//       : public TFicheImpListeOuDetailDe<TImprimableListeModules, TSourceListeModules, TImprimableModules>
//   {   TImprimableModules& CreerDetail(TRapportListeOV& ARapport) override;   };
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "screens/impression/rapports/FicheImpListeOuDetail.h"

namespace orv {

template <class TImprimableListeT, class TSourceListeT, class TImprimableDetailT>
class TFicheImpListeOuDetailDe : public TFicheImpListeOuDetail
{
public:
    // Null in the other mode.
    TImprimableListeT* ImprimableListe() const { return FImprimableListe; }
    TImprimableDetailT* ImprimableDetail() const { return FImprimableDetail; }

protected:
    using TFicheImpListeOuDetail::TFicheImpListeOuDetail;

    // The detail's printable on ARapport, over the world's source.
    virtual TImprimableDetailT& CreerDetail(TRapportListeOV& ARapport) = 0;

    TOptionsImprimableListe& CreerImprimable(TRapportListeOV& ARapport, bool ADetail) override
    {
        FImprimableListe = nullptr;
        FImprimableDetail = nullptr;
        if (ADetail) {
            FImprimableDetail = &CreerDetail(ARapport);
            return FImprimableDetail->OptionsListe();
        }
        FImprimableListe = &ARapport.CreerImprimable<TImprimableListeT>(FSourceListe);
        return FImprimableListe->OptionsListe();
    }

    TSourceListeT FSourceListe;

private:
    TImprimableListeT* FImprimableListe = nullptr;
    TImprimableDetailT* FImprimableDetail = nullptr;
};

} // namespace orv
