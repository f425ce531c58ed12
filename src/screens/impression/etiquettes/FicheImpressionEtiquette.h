#pragma once
// TFicheImpressionEtiquette: the dialog that sets up label sheets and prints address labels. The
// sheet (orientation, order of filling, labels a line and a column, gutters, margins) and the label
// (size, font) are checked as they are typed against the paper: a label that no longer fits is
// fitted, a value the sheet cannot take is refused or put back, with the user told why, and the
// sketch follows. Opened without object it only keeps the settings ("Valider" closes and saves
// them, "Annuler" leaves the saved ones); opened by a mail merge with its recipients as object it
// prints or previews one label a recipient.
//
//   TFicheImpressionEtiquette fiche(monde, proprietaire);
//   fiche.Init({"SPECIAL", "ETIQUETTE"}, reglages, destinataires, QStringLiteral("EtiquettesPublipostage"));
//   fiche.exec();
//
// Threads: the user-interface thread only.

#include "screens/impression/preparation/FicheImpressionPreparee.h"
#include "printing/etiquettes/GeometrieEtiquettes.h"

#include <memory>

class QLabel;

namespace orv {

class IDestinatairesEtiquettes;
class IMondeImpressionEtiquette;
class TFrameImpGrilleCible;
class TImpressionEtiquettes;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXbsSkinPageControl;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinImpressionPrevi;
class TSXSkinPanel;
class TSXSkinPanelArrondi;
class TSXSkinRadioButton;
struct TypeDroitsFonctionnels;

class TFicheImpressionEtiquette : public TFicheImpressionPreparee
{
public:
    // The world outlives the dialog.
    explicit TFicheImpressionEtiquette(IMondeImpressionEtiquette& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpressionEtiquette() override;

    // The engine, the settings, the controls and the mode's layout; done once, at the first showing.
    void Preparer() override;
    // The engine's options into the dialog's tree, unless the dialog was cancelled.
    void EcrireReglages() override;
    TImpressionEtiquettes* ImpEtiquettes() const { return FImpEtiquettes.get(); }
    bool AvecImpressionDirecte() const { return FAvecImpressionDirecte; }
    bool EstAnnulation() const { return FEstAnnulation; }

    // The handlers of the controls (each edit's when it is left).
    void ButtonValiderClick(bool AApercu);
    void ButtonAnnulerClick();
    void ButtonFormatImpClick();
    void OrientationClick(bool APaysage);
    void EditEtiquettesExit(TSensEtiquettes ASens);
    void EditGouttiereExit(TSensEtiquettes ASens);
    // Slot 0 left, 1 top, 2 right, 3 bottom.
    void EditMargeExit(int ASlot);
    void EditTailleEtiquetteExit(TSensEtiquettes ASens);

    TSXSkinPanel* PanelContainer = nullptr;
    // The printer, in the direct printing mode only.
    // The run's choice of recipients (direct printing mode, when it offers one); null otherwise.
    QWidget* PanelDestinataires = nullptr;
    TSXSkinGroupBox* GroupBoxImprimante = nullptr;
    TFrameImpGrilleCible* FrameImprimante = nullptr;
    TSXbsSkinPageControl* PageControl = nullptr;
    TSXSkinGroupBox* GroupBoxOrientation = nullptr;
    TSXSkinRadioButton* RadioButtonPaysage = nullptr;
    TSXSkinRadioButton* RadioButtonPortrait = nullptr;
    TSXSkinGroupBox* GroupBoxOrdre = nullptr;
    TSXSkinRadioButton* RadioButtonOrdreHB = nullptr;
    TSXSkinRadioButton* RadioButtonOrdreGD = nullptr;
    // "BasHaut" and "GaucheDroite", each after its order's caption.
    QLabel* ImageOrdreHB = nullptr;
    QLabel* ImageOrdreGD = nullptr;
    TSXSkinGroupBox* GroupBoxDisposition = nullptr;
    TSXbsSkinEdit* EditEtiquettesParLigne = nullptr;
    TSXbsSkinEdit* EditEtiquettesParColonne = nullptr;
    QLabel* LabelTotalEtiquettes = nullptr;
    TSXSkinGroupBox* GroupBoxGouttieres = nullptr;
    TSXbsSkinEdit* EditInterLignes = nullptr;
    TSXbsSkinEdit* EditInterColonnes = nullptr;
    TSXSkinGroupBox* GroupBoxMarges = nullptr;
    TSXbsSkinEdit* EditMargeHaut = nullptr;
    TSXbsSkinEdit* EditMargeBas = nullptr;
    TSXbsSkinEdit* EditMargeGauche = nullptr;
    TSXbsSkinEdit* EditMargeDroite = nullptr;
    TSXSkinGroupBox* GroupBoxlTailleEtiquette = nullptr;
    TSXbsSkinEdit* EditTailleEtiquetteX = nullptr;
    TSXbsSkinEdit* EditTailleEtiquetteY = nullptr;
    TSXSkinGroupBox* GroupBoxPoliceEtiquette = nullptr;
    TSXbsSkinComboBox* ComboBoxNomPolice = nullptr;
    TSXbsSkinComboBox* ComboBoxTaillePolice = nullptr;
    TSXSkinCheckBox* CheckBoxPoliceGras = nullptr;
    TSXSkinPanelArrondi* PanelApercuPlanche = nullptr;
    TSXSkinImpressionPrevi* VisualisationPlanche = nullptr;
    TSXbsSkinButton* ButtonValider = nullptr;
    TSXbsSkinButton* ButtonApercu = nullptr;
    TSXbsSkinButton* ButtonAnnuler = nullptr;
    TSXbsSkinButton* ButtonFormatImp = nullptr;

protected:
    // After the preparation, the print settings button placed clear of Valider.
    void showEvent(QShowEvent* AEvenement) override;

private:
    void Construire();
    void ControlesDepuisOptions();
    void AfficherNombres();
    void AfficherTaille(TSensEtiquettes ASens);
    void AjusterTaille(TSensEtiquettes ASens);
    void RecalculerNombre(TSensEtiquettes ASens);
    void ActualiserPageVisualisation();
    void ActualiserVisualisation();
    bool ImprimerEtiquettes(bool AApercu);
    TSXbsSkinEdit* EditMarge(int ASlot) const;
    TSXbsSkinEdit* EditNombre(TSensEtiquettes ASens) const;
    TSXbsSkinEdit* EditTaille(TSensEtiquettes ASens) const;
    TSXbsSkinEdit* EditGouttiere(TSensEtiquettes ASens) const;

    IMondeImpressionEtiquette& FMonde;
    // The rights the printer frame keeps a reference to: before the engine.
    std::unique_ptr<TypeDroitsFonctionnels> FDroits;
    std::unique_ptr<TImpressionEtiquettes> FImpEtiquettes;
    IDestinatairesEtiquettes* FDestinataires = nullptr;
    bool FAvecImpressionDirecte = false;
    bool FEstAnnulation = false;
};

} // namespace orv
