#pragma once
// TInfoColonneOVListeGrilleAbsenceEleve: one column of the list under the monthly absence grid.
// It paints the student, the span, the hours (read-only), the template cells with their send
// zone and the justification. A click on the justification cell turns it over through the
// absence service (a refusal is told with its reason); a click on a template cell outside the send
// zone opens the template choice (with the right to choose templates). Then the column tells its
// listeners (OnEdition), which repaint the grid, and the rows of the absence are read again. A
// template column's title carries the panel of its send button (when given).
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/ColonnesGrilleAbsenceEleve.h"
#include "screens/absences/InfoColonneOVListeAbsence.h"

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace orv {

class TAffichageListeGrilleAbsenceEleve;
class TSXSkinListe;
struct IMondeListeAbsenceEleve;

class TInfoColonneOVListeGrilleAbsenceEleve : public TInfoColonneOVListeAbsence
{
public:
    TInfoColonneOVListeGrilleAbsenceEleve(TAffichageListeGrilleAbsenceEleve& ATable, TSXSkinListe& AListe,
                                          IMondeListeAbsenceEleve& AMonde, TypeColonneGrilleAbsenceEleve AGenre,
                                          int32_t ALargeur, const QString& AHint, bool AEditable,
                                          QWidget* APanelBtnLettre = nullptr, QWidget* APanelBtnSMS = nullptr);

    TypeColonneGrilleAbsenceEleve Genre() const { return FGenre; }
    bool Media(TypeMediaMessage& AMedia) const override;

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    std::vector<std::function<void()>> OnEdition;

private:
    int32_t Rang(int32_t ARow) const;

    TypeColonneGrilleAbsenceEleve FGenre;
    TAffichageListeGrilleAbsenceEleve& FTableAffichage;
    TSXSkinListe& FListe;
    IMondeListeAbsenceEleve& FMonde;
    QWidget* FPanelBtnLettre;
    QWidget* FPanelBtnSMS;
};

} // namespace orv
