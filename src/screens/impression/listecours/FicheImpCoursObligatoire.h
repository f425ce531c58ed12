#pragma once
// TFicheImpCoursObligatoire: the dialog, on the base of the course list prints (TFicheImpListeDeCours),
// that prints, from the call management, the courses with a compulsory call. Its list print panel counts what the selection, the extraction and all
// would print, and lets the user pick the columns the list offers, two sort levels and the
// target; it has no option of its own. Preview or print gathers the courses of the data choice
// (every state, a child's parent before it) into one line a course or family heading and
// prints them (TImprimableCoursObligatoire).
//
//   TFicheImpCoursObligatoire fiche(monde, fenetre);
//   fiche.Init({"GESTIONAPPELS", "GESTIONAPPELS"}, reglages, nullptr, QStringLiteral("ImpAbsCoursObligatoire"));
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "screens/impression/listecours/FicheImpListeDeCours.h"
#include "screens/impression/listecours/LignesImpressionCours.h"

#include <cstdint>
#include <vector>

namespace orv {

class IMondeImpressionCours;
class TGestionnaireColonnesCoursObligatoire;
class TImprimableCoursObligatoire;

inline constexpr char NomClasseFicheImpCoursObligatoire[] = "TFicheImpCoursObligatoire";

class TFicheImpCoursObligatoire
    : public TFicheImpListeDeCours<TImprimableCoursObligatoire, TGestionnaireColonnesCoursObligatoire>
{
public:
    // The world outlives the dialog. The courses are counted here.
    explicit TFicheImpCoursObligatoire(IMondeImpressionCours& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpCoursObligatoire() override;

protected:
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    QString TitrePage() const override;
    // One line a course or family heading, the progress told once a course (the user may
    // interrupt).
    void RemplirLignes(TTableImpressionCours& ATable) override;

private:
    std::vector<uint32_t> CoursDesDonnees();
};

} // namespace orv
