#pragma once
// TFicheAffichageCourrier: the frame beside the letter-template list in which the letter of the
// single selected template is shown and written (the letter editor frame). The letter is stored
// back as the template's file when the user selects another template, leaves the display or
// deselects; a store the service refuses is told with its reason and the letter stays on show,
// still modified, so that nothing typed is lost and the next leave tries again. A template whose
// file is missing shows the missing-file panel, with the button that writes a blank letter for it
// when the user may change it.
//
//   TFicheAffichageCourrier::Enregistrer(registre, [&]() -> IMondeModelesMessages* { return monde.get(); });
//
// Templates delivered with the program are read only unless EstLettreDefautEditable is set (the
// developer command that edits the default files). Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "domain/messages/LettreType.h"

#include <QByteArray>

#include <array>
#include <cstdint>

class QLabel;
class QWidget;

namespace orv {

class TFrameRichTextWPToolsOV;
class TSXbsSkinButton;
struct IMondeModelesMessages;

class TFicheAffichageCourrier : public TCadreLargeurParClasse, public TEcranSurMonde<TFicheAffichageCourrier, IMondeModelesMessages>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageCourrier";

    TFicheAffichageCourrier(QWidget* AProprietaire, IMondeModelesMessages& AMonde);
    ~TFicheAffichageCourrier() override;

    // The letter on show stored when modified; true when nothing was left unsaved (the refusal
    // told to the user otherwise). Also asked before the base is saved.
    bool EnregistrerSiModifiee();
    // A blank letter of the template's kind and category written into AContenu (envelope window
    // and establishment header on, modifiable unless ADate is zero); false when it could not be
    // written. The editor then holds that letter.
    bool CreerContenuLettreVierge(const TypeLettreType& ALettre, double ADate, QByteArray& AContenu);
    // The page hidden, after the letter is stored when modified (before a duplication copies the
    // template's file); false, and the page kept, when the store was refused.
    bool CacherPage();
    // The button of the missing-file panel: a blank letter stored as the selected template's file.
    void BoutonReattribuerLettreClick();

    // The delivered templates' files stored again from the program's letter folder (the main
    // menu's command that creates the missing default files); the number stored.
    uint32_t RestaurerLettresTypesParDefaut();

    bool EstLettreDefautEditable() const { return FEstLettreDefautEditable; }
    void SetEstLettreDefautEditable(bool A);

    // ---- for tests and the tour
    TFrameRichTextWPToolsOV* FrameRichText() const { return FFrameRichTextOV; }
    bool EstPageCourrierActive() const { return FEstPageCourrierActive; }
    uint32_t NoLettreType() const { return FNoLettreType; }
    QWidget* PanelModele() const { return FPanelModele; }
    QWidget* PanelFichierAbsent() const { return FPanelFichierAbsent; }
    QLabel* TitreCourrierType() const { return FTitreCourrierType; }
    QLabel* LabelMessageAucuneSelection() const { return FLabelMessageAucuneSelection; }
    TSXbsSkinButton* BoutonReattribuerLettre() const { return FBoutonReattribuerLettre; }

    void Entrer() override;
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

private:
    // Shows the single selected template's letter, the missing-file panel or nothing.
    void MontrerLettreType();
    void ChargerLettre(uint32_t ANumero, bool AEditable);
    // The letter now in the editor on show, changeable with AModifiable.
    void MontrerLettreChargee(bool AModifiable);
    void MontrerFichierAbsent(uint32_t ANumero, bool AEditable);
    void ActualiserTitre();
    void Disposer() override;
    bool EditableSelonDroit();

    IMondeModelesMessages& FMonde;
    QWidget* FPanelCourrier = nullptr;
    QLabel* FTitreCourrierType = nullptr;
    QLabel* FLabelMessageAucuneSelection = nullptr;
    QWidget* FPanelFichierAbsent = nullptr;
    std::array<QLabel*, 5> FLabels{};
    TSXbsSkinButton* FBoutonReattribuerLettre = nullptr;
    QWidget* FPanelModele = nullptr;
    TFrameRichTextWPToolsOV* FFrameRichTextOV = nullptr;
    bool FEstPageCourrierActive = false;
    bool FEstLettreDefautEditable = false;
    uint32_t FNoLettreType = 0;
    bool FEnChargement = false;
};

} // namespace orv
