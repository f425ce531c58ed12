#pragma once
// TFicheimpServiceEnseignant: the service report by teacher ("PROFESSEURS.SERVICE"): the print
// list prepared after the user's family choice, the diplomas read at their key position, bands of
// five mobile columns and the teacher totals line on the last page.
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/FicheimpService.h"

namespace orv {

inline constexpr char NomClasseFicheimpServiceEnseignant[] = "TFicheimpServiceEnseignant";

class TFicheimpServiceEnseignant : public TFicheimpService
{
public:
    // The world outlives the dialog.
    explicit TFicheimpServiceEnseignant(IMondeImpressionServices& AMonde, QWidget* AProprietaire = nullptr);

protected:
    void PreparerColonnes(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                          const ILectureServices& ALecture) override;
    void ParametrerLignes(TParametresLignesService& AParametres, const TColonnesServiceImp& AImpression,
                          const ILectureServices& ALecture) override;
};

} // namespace orv
