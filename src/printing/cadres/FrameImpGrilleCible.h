#pragma once
// TFrameImpGrilleCible: where a grid print goes and that target's own options: the printer (name,
// copies, collation, paper), e-mail (documents attached with one always kept, preview in the
// body, PDF protection, page format, time zone of the iCalendar attachments), a PDF file (one
// document per resource, protection, folder opened, page format), an iCalendar file (name parts,
// folder opened, time zone) and, for a web publication, the size of the published picture. The
// frame keeps only the choice of target: every control reads and writes the options of one target
// of the dialog's list. A target is offered when the list holds it and the user has its right.
//
//   cible->Init(cibles, droits, imprimante, [this] { CibleChangee(); }, [this] { previ->update(); });
//   cible->LireOptions(reglages);
//   cible->ActualiserAffichageAvecOptions();
//   cible->Actualisation();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"

#include <cstdint>
#include <functional>

class QLabel;

namespace orv {

class IImprimanteCourante;
class TListeCibleRapport;
class TOptionsCibleImage;
class TProprietes;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXCustomPanelTitre;
class TSXSkinCheckBox;
class TSXSkinPanel;
class TSXSkinRadioButton;
struct TypeDroitsFonctionnels;
enum class TypeAxeImp : uint8_t;
enum class TypeCibleRapport : uint8_t;
enum class TypeToucheDeValidation : uint8_t;

class TFrameImpGrilleCible : public TSXSkinFrame
{
public:
    explicit TFrameImpGrilleCible(QWidget* AParent = nullptr);

    // The bounds of a published or mailed picture, in screen pixels.
    static constexpr int32_t TailleImageMin = 300;
    static constexpr int32_t TailleImageMax = 1600;

    // The list, the rights and the printer are not owned and outlive the frame.
    void Init(TListeCibleRapport& AListeCible, const TypeDroitsFonctionnels& ADroits, IImprimanteCourante& AImprimante,
              std::function<void()> AProcActualisationCible, std::function<void()> AProcMajVisualisation);
    // "CibleCourante": absent or 0 gives the printer.
    void LireOptions(const TProprietes& AProps);
    void EcrireOptions(TProprietes& AProps) const;
    // A current target the user may not use is replaced; its radio is checked.
    void ActualiserAffichageAvecOptions();
    // Shows the current target's panel loaded from its options, then tells the dialog.
    void Actualisation();
    // True when a custom-size document of the e-mail, PDF or publication target imposes the
    // orientation; APortrait is then whether it is at least as high as wide.
    bool ForcerOrientation(bool& APortrait) const;
    void MajEditImprimanteNombreCopies();
    // A size entered as the in-place editor gives it (in the unit shown), bounded and stored.
    void AppliquerSaisieTaille(TypeAxeImp AAxe, int32_t AValeur, TypeToucheDeValidation AToucheFinale);

    TypeCibleRapport CibleCourante() const { return FCibleCourante; }
    void SetCibleCourante(TypeCibleRapport ACible) { FCibleCourante = ACible; }
    // Resets the margins of the dialog's page frame (another paper).
    std::function<void()> ProcReinitMarge;
    bool UnDocParRessourceDisponible() const { return FUnDocParRessourceDisponible; }
    void SetUnDocParRessourceDisponible(bool A) { FUnDocParRessourceDisponible = A; }
    // The system's print dialog on the printer target; true when confirmed, with the collation
    // chosen. Without one the configuration button only measures the printer's margins again.
    std::function<bool(bool& ACopiesTriees)> DialogueImpression;

    TSXCustomPanelTitre* PanelTypeSortie = nullptr;
    TSXSkinRadioButton* RBCibleImprimante = nullptr;
    TSXSkinRadioButton* RBCibleEmail = nullptr;
    TSXSkinRadioButton* RBCiblePDF = nullptr;
    TSXSkinRadioButton* RBCibleICAL = nullptr;

    TSXSkinPanel* PanelImprimante = nullptr;
    QLabel* LabelNom = nullptr;
    QLabel* LabelNomImprimante = nullptr;
    TSXbsSkinButton* BtnConfigurerImprimante = nullptr;
    QLabel* LabelNombreCopie = nullptr;
    TSXbsSkinEdit* EditNbCopies = nullptr;
    TSXSkinCheckBox* CheckBoxCopiesTriees = nullptr;
    QLabel* LabelFormat = nullptr;
    TSXbsSkinComboBox* ComboBoxFormatPapier = nullptr;

    TSXSkinPanel* PanelPDF = nullptr;
    TSXSkinCheckBox* CBUnDocParRessource = nullptr;

    TSXSkinPanel* PanelEmail = nullptr;
    QLabel* LabelJoindre = nullptr;
    TSXSkinCheckBox* CBAvecPDF = nullptr;
    TSXSkinCheckBox* CBAvecImageEmail = nullptr;
    TSXSkinCheckBox* CBAjusterImage = nullptr;
    TSXSkinCheckBox* CBAvecICAL = nullptr;
    TSXSkinCheckBox* CBAvecMhtml = nullptr;

    TSXSkinPanel* PanelFormatPDF = nullptr;
    QLabel* LabelTitreFormatPDF = nullptr;
    TSXSkinRadioButton* RB_A5 = nullptr;
    TSXSkinRadioButton* RB_A4 = nullptr;
    TSXSkinRadioButton* RB_A3 = nullptr;
    TSXSkinRadioButton* RB_Personnalise = nullptr;

    TSXSkinPanel* PanelTaille = nullptr;
    TSXbsSkinEdit* EditTailleImageX = nullptr;
    TSXbsSkinComboBox* ComboTailleImageX = nullptr;
    TSXbsSkinEdit* EditTailleImageY = nullptr;
    TSXbsSkinComboBox* ComboTailleImageY = nullptr;

    TSXSkinPanel* PanelProtectionPDF = nullptr;
    TSXSkinCheckBox* CBProtectionPDF = nullptr;
    TSXSkinCheckBox* CBPDFImprimable = nullptr;

    TSXSkinPanel* PanelICAL = nullptr;
    QLabel* LabelNomFichier = nullptr;
    TSXSkinCheckBox* CBAjoutDateNomFichier = nullptr;
    TSXSkinCheckBox* CBAvecUID = nullptr;
    TSXSkinCheckBox* CBAvecCleUnique = nullptr;

    TSXSkinPanel* PanelFormatICAL = nullptr;
    TSXSkinRadioButton* RBAvecFuseauHoraire = nullptr;
    TSXSkinRadioButton* RBSansFuseauHoraire = nullptr;

    TSXSkinCheckBox* CBOuvertureDossier = nullptr;

private:
    void Construire();
    void LierHandlers();
    bool RadioVisible(TypeCibleRapport ACible) const;
    TSXSkinRadioButton* RadioDe(TypeCibleRapport ACible) const;
    TOptionsCibleImage* OptionsImageCourante() const;
    void AfficherImprimante();
    void AfficherEmail();
    void AfficherPDF();
    void AfficherICAL();
    void ChargerTailles();
    void ActiverTailles();
    void ActiverEmail();
    void ConfigurerCibleCourante();
    void SaisirTaille(TypeAxeImp AAxe);
    void ConfigurerImprimante();
    void Notifier();
    void MajVisualisation();

    TListeCibleRapport* FListeCible = nullptr;
    const TypeDroitsFonctionnels* FDroits = nullptr;
    IImprimanteCourante* FImprimante = nullptr;
    std::function<void()> FProcActualisationCible;
    std::function<void()> FProcMajVisualisation;
    TypeCibleRapport FCibleCourante{};
    bool FUnDocParRessourceDisponible = true;
};

} // namespace orv
