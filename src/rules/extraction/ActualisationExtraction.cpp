/*
 * Recomputes the courses' period flags first, then updates the sheet, the displays, the sorted
 * lists and the presence, and leaves the course cursor where it was.
 */
#include "rules/extraction/ActualisationExtraction.h"

#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "domain/cours/Cours.h"
#include "rules/extraction/EcransExtraction.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TActualisationExtraction::ActualiserExtractionApresChangementDomaine()
{
    if (!FActualisation.BaseChargee())
        return;
    // Taken before the sheet can lose courses, so that the later selection still names those it
    // held.
    const bool capturer = !FActualisation.AffichageCourantGrille();
    const std::vector<uint32_t> fiche = capturer ? FEcrans.CoursFiche() : std::vector<uint32_t>{};
    {
        TGardeCurseur garde{FBase.XiCours()->_Courant()};
        for (uint32_t n : FBase.XiCours()->NumerosArticles())
            TRelationParenteCours::MettreAJourDansDomaineCours(FBase, n);
    }
    if (!FActualisation.AffichagePlanningOuGrille())
        FActualisation.SoustraireCoursNonExtraitsDeLaFiche();
    if (capturer)
        FEcrans.SelectionnerCoursDansFiche(fiche, true);
    // The sheet is read again here, since the steps above may have changed it.
    FActualisation.ActualiserApresOperationCours(FEcrans.CoursFiche());
    FActualisation.RetrierListeCourante();
    FActualisation.ActualiserPresence();
}

} // namespace orv
