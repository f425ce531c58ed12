#pragma once
// TMondeImpressionCoursProgramme: what the course list print dialog asks, answered in the
// program over the course list's world of the open base: the base and the user's settings, his
// unfolded rubrics and sort columns of the course list, the courses selected in the course list
// shown (the primary list of the current display), the columns the base's configuration and his
// rights allow, the course counts, and the services of every list print
// (TMondeImpressionListeEcranProgramme). Everything is read at each call, so that one object serves
// the program's life across bases.
//
//   TMondeImpressionCoursProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpCoursListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "screens/impression/listecours/MondeImpressionCours.h"

#include <functional>
#include <optional>

namespace orv {

class TMondeListeCoursProgramme;

class TMondeImpressionCoursProgramme final : public TMondeImpressionListeEcranProgramme<IMondeImpressionCours>
{
public:
    // AListe answers the course list's world of the open base (null between bases); ACatalogue
    // may be null (no print then).
    TMondeImpressionCoursProgramme(std::function<TMondeListeCoursProgramme*()> AListe, IPtr<IDefinitionImpressionOV> ACatalogue);

    bool Disponible() const { return FServices.Disponible(); }
    // The courses selected in the list the current display shows (none when it shows no course
    // list). Tests hand another.
    std::function<std::vector<uint32_t>()> SelectionEcran;

    const TContexteAffichageListeCours& ContexteCours() override;
    TReglagesListeCoursImp Reglages() override;
    std::vector<uint32_t> CoursSelectionnes() override;
    TypeDroitsColonnesCoursListe DroitsColonnes() override;
    TDecompteCoursImp DecompteCours() override;

private:
    std::function<TMondeListeCoursProgramme*()> FListe;
    // The context as it stood at the last call, kept while the display tables read it.
    Possede<TContexteAffichageListeCours> FContexte;
};

} // namespace orv
