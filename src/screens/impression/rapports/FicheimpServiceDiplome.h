#pragma once
// TFicheimpServiceDiplome: the service report by diploma ("CLASSES.SERVICE"): the print list
// prepared in the report's column order (the part column never printed, one column a subject
// family), the teachers read at their key position, bands of four mobile columns, no totals.
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/FicheimpService.h"

namespace orv {

inline constexpr char NomClasseFicheimpServiceDiplome[] = "TFicheimpServiceDiplome";

class TFicheimpServiceDiplome : public TFicheimpService
{
public:
    // The world outlives the dialog.
    explicit TFicheimpServiceDiplome(IMondeImpressionServices& AMonde, QWidget* AProprietaire = nullptr);

protected:
    void PreparerColonnes(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                          const ILectureServices& ALecture) override;
    void ParametrerLignes(TParametresLignesService& AParametres, const TColonnesServiceImp& AImpression,
                          const ILectureServices& ALecture) override;
};

} // namespace orv
