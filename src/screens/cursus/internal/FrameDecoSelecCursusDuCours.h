#pragma once
// The frame beside the list of the cursus dialog: its two check boxes and the behaviour of the
// box (texts, check marks, clicks, sorts, validation) over the rows of
// TAffichageSelecCursusDuCours. Included by its source and its tests only.

#include "controls/selection/SXDecoSelec.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/AffichageSelecCursusDuCours.h"

#include <memory>

namespace orv {

class TSXSkinCheckBox;
struct TContexteOperationsCours;

class TFrameDecoSelecCursusDuCours : public TSXDecoSelecPack
{
public:
    TFrameDecoSelecCursusDuCours(TContexteOperationsCours& AOperations, const TContexteCursus& ACursus,
                                 const std::vector<uint32_t>& ASelectionCours, QWidget* AParent = nullptr);
    ~TFrameDecoSelecCursusDuCours() override;

    bool ValiderSelection(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                          const TTableauEntiers& ASelectionMoins) override;
    bool RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                         int32_t& ANbChoix, bool AConserverSelection) override;
    TypeEtatCoche GetCheckInitiale(TSXSelec* ASender, int32_t ARow) override;
    bool OnRequeteClic(TSXSelec* ASender, int32_t ARow, int32_t ACol) override;
    int32_t OnChangeTri(TSXSelec* ASender, int32_t ANoOptionTri) override;
    int32_t OnParseur(TSXSelec* ASender, const QString& AChaine) override;
    QString GetTexte(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush,
                     QRect& ARect, uint32_t& AFormat, int32_t ANoGroupeColonnes) override;
    bool DessinerCellule(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, TCanevas& ACanevas,
                         const QRect& ARect) override;

    TSXSkinCheckBox* CBUniquementExtraits() const { return FCBUniquementExtraits; }
    TSXSkinCheckBox* CBCursusDuPublic() const { return FCBCursusDuPublic; }
    TAffichageSelecCursusDuCours& TableAffichage() { return *FTableAffichage; }

private:
    // After a click on either check box: the rows again, the user's states lost.
    void ReconstruireSelonCases();

    TContexteOperationsCours& FOperations;
    const TContexteCursus& FCursus;
    TSXSkinCheckBox* FCBUniquementExtraits;
    TSXSkinCheckBox* FCBCursusDuPublic;
    QWidget* FPnlSeparateur;
    std::vector<uint32_t> FSelectionCours;
    Possede<TAffichageSelecCursusDuCours> FTableAffichage;
};

} // namespace orv
