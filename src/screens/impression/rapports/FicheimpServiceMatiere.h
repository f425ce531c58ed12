#pragma once
// TFicheimpServiceMatiere: the service report by subject ("MATIERES.SERVICE"): the subject column after the user's subject setting, the teachers and diplomas read at the key positions of their display ranks, no mobile column, no totals, no filler line.
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/FicheimpService.h"

namespace orv {

inline constexpr char NomClasseFicheimpServiceMatiere[] = "TFicheimpServiceMatiere";

class TFicheimpServiceMatiere : public TFicheimpService
{
public:
    // The world outlives the dialog.
    explicit TFicheimpServiceMatiere(IMondeImpressionServices& AMonde, QWidget* AProprietaire = nullptr);

protected:
    void PreparerColonnes(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                          const ILectureServices& ALecture) override;
    void ParametrerLignes(TParametresLignesService& AParametres, const TColonnesServiceImp& AImpression,
                          const ILectureServices& ALecture) override;
};

} // namespace orv
