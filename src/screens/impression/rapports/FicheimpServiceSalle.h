#pragma once
// TFicheimpServiceSalle: the service report by room ("SALLES.SERVICE"): its five key columns always printed, the teachers and diplomas read at the key positions of their display ranks, no mobile column, no totals, no filler line. Without rows it prints its headings alone (it says nothing of missing data).
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/FicheimpService.h"

namespace orv {

inline constexpr char NomClasseFicheimpServiceSalle[] = "TFicheimpServiceSalle";

class TFicheimpServiceSalle : public TFicheimpService
{
public:
    // The world outlives the dialog.
    explicit TFicheimpServiceSalle(IMondeImpressionServices& AMonde, QWidget* AProprietaire = nullptr);

protected:
    void PreparerColonnes(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                          const ILectureServices& ALecture) override;
    void ParametrerLignes(TParametresLignesService& AParametres, const TColonnesServiceImp& AImpression,
                          const ILectureServices& ALecture) override;
};

} // namespace orv
