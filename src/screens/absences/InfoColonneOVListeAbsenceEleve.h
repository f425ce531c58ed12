#pragma once
// TInfoColonneOVListeAbsenceEleve: one column of the students' absence list. It paints a heading
// of the grouped list as one bold band across the row, the texts of an absence (greyed for the
// read-only ones), the template cells with their send zone; its title, for the template columns,
// carries the send button's panel. A click on a template cell outside the send zone opens the
// template choice (with the right to choose templates), on the justification cell turns the
// justification over, on a heading folds or unfolds it; then the column tells its listeners
// (OnEdition) and the rows of the absence are read again.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVListeAbsenceEleve>(TParametresColonneAbsenceEleve{
//       table, liste, monde, TypeColonneAbsenceEleve::ColAbsenceEleveJustif, 58, QString(), true}));
//
// A refused change is told with the service's reason; the cell then shows the base as it is.
// Threads: the user-interface thread only.

#include "presentation/colonnes/ColonnesAbsenceEleve.h"
#include "screens/absences/InfoColonneOVListeAbsence.h"

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace orv {

class TAffichageListeAbsenceEleve;
class TSXSkinListe;
struct IMondeListeAbsenceEleve;
struct TypeAffichageListeAbsenceEleve;

struct TParametresColonneAbsenceEleve
{
    TAffichageListeAbsenceEleve& Table;
    TSXSkinListe& Liste;
    IMondeListeAbsenceEleve& Monde;
    TypeColonneAbsenceEleve Genre = TypeColonneAbsenceEleve::ColAbsenceEleveBidon;
    int32_t Largeur = 0;
    QString HintCelluleTitre;
    bool Editable = false;
    // The send buttons' panels the template titles carry (may be null).
    QWidget* PanelBtnLettre = nullptr;
    QWidget* PanelBtnSMS = nullptr;
};

class TInfoColonneOVListeAbsenceEleve : public TInfoColonneOVListeAbsence
{
public:
    explicit TInfoColonneOVListeAbsenceEleve(const TParametresColonneAbsenceEleve& AParametres);

    TypeColonneAbsenceEleve Genre() const { return FGenre; }
    bool Media(TypeMediaMessage& AMedia) const override;

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    // Run after every edit of a cell of the column.
    std::vector<std::function<void()>> OnEdition;

private:
    int32_t Rang(int32_t ARow) const;
    void EditerLigne(int32_t ACol, int32_t ARow, const TypeAffichageListeAbsenceEleve& L);
    void RecalculerSelection();

    TypeColonneAbsenceEleve FGenre;
    TAffichageListeAbsenceEleve& FTableAffichage;
    TSXSkinListe& FListeAbsences;
    IMondeListeAbsenceEleve& FMonde;
    QWidget* FPanelBtnLettre;
    QWidget* FPanelBtnSMS;
};

} // namespace orv
