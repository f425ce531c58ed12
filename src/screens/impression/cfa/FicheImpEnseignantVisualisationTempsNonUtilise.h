#pragma once
// TFicheImpEnseignantVisualisationTempsNonUtilise: the row-table report dialog that prints the
// teachers' time not used of the data choice (TempsNonUtiliseCFA.h): one line per teacher with
// the hours realised and the volumes left, under two heading lines named by the user's realised
// mode and kind of remaining volume.
//
//   TFicheImpEnseignantVisualisationTempsNonUtilise fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "CFAECARTST3"}, reglages, nullptr, QStringLiteral("ImpEnseignantVisualisationTempsNonUtilise"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/FicheImpRapport.h"
#include "screens/impression/cfa/TempsNonUtiliseCFA.h"

namespace orv {

class IMondeImpressionCFA;

inline constexpr char NomClasseFicheImpEnseignantVisualisationTempsNonUtilise[] =
    "TFicheImpEnseignantVisualisationTempsNonUtilise";

class TFicheImpEnseignantVisualisationTempsNonUtilise
    : public TFicheImpRapportLignes<TImprimableTempsNonUtilise, TTableImpressionTempsNonUtilise>
{
public:
    // The world outlives the dialog.
    explicit TFicheImpEnseignantVisualisationTempsNonUtilise(IMondeImpressionCFA& AMonde,
                                                             QWidget* AProprietaire = nullptr);

protected:
    void RemplirLignes(TTableImpressionTempsNonUtilise& ATable) override;

private:
    IMondeImpressionCFA& FMonde;
};

} // namespace orv
