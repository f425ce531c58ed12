#pragma once
// TFicheAffichageSMS: the frame beside the SMS-template list in which the text of the single
// selected template is written, with the merge tags of its recipient kind and category inserted
// from the "Insérer" button and the 160-character notice below the title (red when too long, the
// limit alone while the text holds a tag). The text is stored in the template when the memo
// loses the focus and when the display is left; a refused store is told with the service's
// reason and the text stays modified, so that the next leave tries again.
//
//   TFicheAffichageSMS::Enregistrer(registre, [&]() -> IMondeModelesMessages* { return monde.get(); });
//
// Without the right to edit templates, or in consultation, the text is only shown.
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "platform/rtl/Possede.h"

#include <array>
#include <cstdint>

class QLabel;
class QWidget;

namespace orv {

class TBaliseIgnore;
class TRubriqueItem;
class TRubriquesSMSParGenre;
class TSXbsSkinButton;
class TSXSkinMemo;
class TSXPopupMenu;
struct IMondeModelesMessages;

class TFicheAffichageSMS : public TCadreLargeurParClasse, public TEcranSurMonde<TFicheAffichageSMS, IMondeModelesMessages>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageSMS";

    TFicheAffichageSMS(QWidget* AProprietaire, IMondeModelesMessages& AMonde);
    ~TFicheAffichageSMS() override;

    void Entrer() override;
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

    // ---- what the memo and the button run (public so that tests reach them)
    void MemoTexteChange();
    // The text stored in the template it belongs to when modified; true when nothing is left
    // unsaved (the refusal told otherwise).
    bool MemoTexteExit();
    // The tag menu of the template's kind and category filled (empty without a template).
    void RemplirMenuRubriques();
    void OzMSBInsererRubriqueSMSClick();
    void ChoisirRubrique(TRubriqueItem* AItem);

    // ---- for tests and the tour
    uint32_t NoSMSType() const { return FNoSMSType; }
    bool EstMemoModifie() const { return FEstMemoModifie; }
    bool TexteTropLong() const { return FTropLong; }
    TSXSkinMemo* MemoTexte() const { return FMemoTexte; }
    QLabel* TitreEditionSMS() const { return FTitreEditionSMS; }
    QLabel* PanelInfosSMS() const { return FPanelInfosSMS; }
    QWidget* PanelSurSelection() const { return FPanelSurSelection; }
    QWidget* PanelBalises() const { return FPanelBalises; }
    QLabel* LabelMessageAucuneSelection() const { return FLabelMessageAucuneSelection; }
    TSXbsSkinButton* BoutonInserer() const { return FOzMSBInsererRubriqueSMS; }
    TSXPopupMenu* MenuRubriques() const { return FPopupMenuInsererRubrique; }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    // The selected template's text on show (the modified one stored first).
    void MontrerSMSType();
    void Disposer() override;
    bool Droit();

    IMondeModelesMessages& FMonde;
    QWidget* FPanelEditionSMS = nullptr;
    QLabel* FLabelMessageAucuneSelection = nullptr;
    QWidget* FPanelSurSelection = nullptr;
    QLabel* FTitreEditionSMS = nullptr;
    QLabel* FPanelInfosSMS = nullptr;
    QWidget* FPanelBalises = nullptr;
    TSXbsSkinButton* FOzMSBInsererRubriqueSMS = nullptr;
    TSXSkinMemo* FMemoTexte = nullptr;
    TSXPopupMenu* FPopupMenuInsererRubrique = nullptr;
    Possede<TRubriquesSMSParGenre> FRubriquesSMS;
    Possede<TBaliseIgnore> FEnsembleRubriques;
    bool FEstMemoModifie = false;
    // The store tried as the memo lost the focus was refused (and told); cleared by the next key.
    bool FRefusALaSortie = false;
    bool FTropLong = false;
    bool FEnChargement = false;
    uint32_t FNoSMSType = 0;
};

} // namespace orv
