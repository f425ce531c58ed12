#pragma once
// TFicheNewExport: the export of the open base's data to a file. The user picks the kind of data
// (the one of his display is chosen when the dialog opens), sees the first lines in the field
// grid (TFrameExportSelectionChamps) where he chooses, orders and removes columns, picks the
// format (fixed-width text, separated text, dBase, XML), the encoding and the options the kind
// offers, previews the file (TFicheApercuExport), saves or loads his format (the last one is
// remembered by the world, "DefautExport.xml" in the base's folder otherwise) and writes the file
// he chooses (it takes the target's extension). The same form, never shown, copies the list on
// screen to the clipboard (ExporterVersClipboard).
//
//   OuvrirFicheExport(monde, false);      // the dialog, modal
//   OuvrirFicheExport(monde, true);       // the list on screen to the clipboard
//
// A failed export is told once, through the world; the file is written whole or not at all.
// Closing with "Fermer" or Escape asks to save a modified format when the user's confirmations
// are on; closing the window itself does not.
//
// Handed the automatic world too, the dialog edits the settings of the scheduled exports
// instead (see FicheNewExportAutomatique.cpp): it opens on the courses' slot, its automatic
// panel (PanelAuto) shows the slot's activation, trigger, folder and file name, "Valider" saves
// the format and stores the settings through the world (a refusal told, the dialog open), and
// "Exporter maintenant" runs the slot's scheduled export at once.
//
//   TFicheNewExport fiche(monde, mondeAuto);
//   (void)fiche.Executer();
//
// Threads: the user-interface thread only.

#include "exchange/dialogues/automatique/FicheEchange.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>

class QLabel;

namespace orv {

class IMondeExport;
class IMondeExportAutomatique;
class TPanneauEchangeAutomatique;
struct TParametresExportAutoASCII;
enum class TypeExportAsciiAutomatique : uint8_t;
class TFrameExportDomaine;
class TFrameExportSelectionChamps;
class TImportExportSauvegardeFormat;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinRadioButton;
class TViewExportBaseOV;
class TViewExportCibleOV;

class TFicheNewExport : public TFicheEchange
{
public:
    TFicheNewExport(IMondeExport& AMonde, QWidget* AParent = nullptr);
    // The automatic mode; both worlds outlive the dialog.
    TFicheNewExport(IMondeExport& AMonde, IMondeExportAutomatique& AAuto, QWidget* AParent = nullptr);
    ~TFicheNewExport() override;


    // The kind at that position of the list becomes the active one (a refusal is told), its
    // format read again.
    void ChoisirTable(int32_t APosition);
    // The field grid rebuilt.
    void ConstruireApercu();
    // Asks the file (with the target's extension); false when cancelled or refused.
    bool SpecifierDestination();
    // SpecifierDestination, then EcrireFichier (the export button).
    void Exporter();
    // The whole export into NomDestination, written at once; a failure is told.
    void EcrireFichier();
    // The list on screen to the clipboard; false (told) when the display shows no list.
    bool ExporterVersClipboard();
    // The preview of the file (the preview button).
    void OuvrirApercu();
    // Saves the format into the file the user chooses (in the automatic mode then stores the
    // settings, whether or not a file was written: false when they were not); loads one he
    // chooses.
    bool EnregistrerFormat();
    void ChargerFormat();
    // Asks to save a modified format when the user's confirmations are on.
    void ConfirmerEnregistrementFormat();

    bool ParametresModifies() const { return FParametresModifies; }
    const QString& NomDestination() const { return FNomDestination; }
    void SetNomDestination(const QString& AChemin) { FNomDestination = AChemin; }
    const QString& NomFichierFormat() const { return FNomFichierFormatExport; }
    TViewExportBaseOV& ViewBase() const { return *FViewBase; }
    TViewExportCibleOV& ViewCible() const { return *FViewCible; }
    TFrameExportSelectionChamps& FrameChoixChamps() const { return *FFrameChoixChamps; }
    // The period frame; none while no kind with a period was shown.
    TFrameExportDomaine* FrameDomaine() const { return FFrameDomaine; }
    // The period changed: copied into the options, the grid rebuilt.
    void PostModificationDomaine();
    // The text of the file's first lines as the preview shows them, lines joined by "\n".
    QString TexteApercu() const;

    // The automatic mode: whether it is on, the settings of the active kind's slot as the
    // dialog holds them, the slot.
    bool ModeAutomatique() const { return FAuto != nullptr; }
    const TParametresExportAutoASCII& Parametres() const { return *FParametres; }
    TypeExportAsciiAutomatique SlotCourant() const;
    // The automatic handlers: the main button ("Valider"), "Exporter maintenant", the folder
    // chooser. True when the dialog closed, the run answered.
    bool BtnValiderClick();
    bool ButtonTesterClick();
    void ParcourirCheminClick();
    // The settings stored from the panel; false (told, unless the automation is off and no run
    // asked) when the folder is not there or the service refused them.
    bool EnregistrerParametresAutomatiques();

    TSXbsSkinComboBox* CBTypeDonnees = nullptr;
    QLabel* LabelNomFichierFormat = nullptr;
    TSXbsSkinButton* BtnSaveFormat = nullptr;
    TSXbsSkinButton* BtnLoadFormat = nullptr;
    TSXSkinRadioButton* RBExportDBase = nullptr;
    TSXSkinRadioButton* RBExportTexteFixe = nullptr;
    TSXSkinRadioButton* RBExportTexteAvecSeparateur = nullptr;
    TSXSkinRadioButton* RBExportXml = nullptr;
    TSXSkinRadioButton* RBSeparateurTabulation = nullptr;
    TSXSkinRadioButton* RBSeparateurPointVirgule = nullptr;
    TSXSkinRadioButton* RBSeparateurEspace = nullptr;
    TSXSkinRadioButton* RBSeparateurVirgule = nullptr;
    TSXSkinRadioButton* RBSeparateurAutre = nullptr;
    TSXbsSkinEdit* EditAutre = nullptr;
    QLabel* LblChoixEncodage = nullptr;
    TSXSkinRadioButton* RBUTF8 = nullptr;
    TSXSkinRadioButton* RBUnicode = nullptr;
    TSXSkinRadioButton* RBAscii = nullptr;
    TSXSkinCheckBox* CBToutVisualiser = nullptr;
    QWidget* PanelVisualisation = nullptr;
    TSXSkinGroupBox* GBDomaine = nullptr;
    TSXSkinGroupBox* GBOptions = nullptr;
    TSXSkinCheckBox* CBChampsPremiereLigne = nullptr;
    QWidget* PanelSeparateurListe = nullptr;
    TSXbsSkinEdit* EditSeparateurListe = nullptr;
    QWidget* PanelOptionsFamille = nullptr;
    TSXSkinCheckBox* CBToutesLesFamilles = nullptr;
    TSXSkinRadioButton* RBFamilleEnLigne = nullptr;
    TSXSkinRadioButton* RBFamilleEnColonne = nullptr;
    TSXSkinRadioButton* RBFamilleEnListe = nullptr;
    QWidget* PanelProfPersonnalise = nullptr;
    TSXSkinCheckBox* CBProfAvecCivilite = nullptr;
    TSXSkinCheckBox* CBProfAvecNom = nullptr;
    TSXSkinCheckBox* CBProfAvecPrenom = nullptr;
    TSXSkinCheckBox* CBDureeEnDecimal = nullptr;
    TSXSkinCheckBox* CBDeployerRessource = nullptr;
    TSXSkinCheckBox* CBDetailParSeance = nullptr;
    TSXSkinCheckBox* CBUniquementPromo = nullptr;
    TSXSkinCheckBox* CBNomCompletTDOptions = nullptr;
    TSXSkinCheckBox* CBAvecNomGroupeSalle = nullptr;
    TSXSkinCheckBox* CBExportCapValley = nullptr;
    TSXbsSkinButton* BtnAppercu = nullptr;
    TSXSkinCheckBox* CheckBoxFermerExport = nullptr;
    TSXbsSkinButton* BtnExporter = nullptr;
    TSXbsSkinButton* ButtonFermer = nullptr;
    // The automatic panel; none in the manual mode.
    TPanneauEchangeAutomatique* PanelAuto = nullptr;

protected:
    void AvantFermeture(int32_t AResultat) override;
    void DisposerClient() override;

private:
    TFicheNewExport(IMondeExport& AMonde, IMondeExportAutomatique* AAuto, QWidget* AParent);
    void AppliquerTailleMinimum();
    void ChoixFormat();
    void ChoixSeparateur(int ATag);
    void ChoixEncodage();
    void OptionsCliquees();
    void FamillesCliquees();
    void SetParametresModifies(bool AValeur);
    void AfficherOptions();
    void AfficherOptionsTableCourante();
    // Reads the format file for the active kind (all fields when there is none); answers whether
    // the format held nothing for it.
    bool LireFormat(bool ASilencieux);
    void MontrerNomFormat();
    QString FiltreFormat() const;
    // The automatic mode's pieces.
    void CreerPanneauAutomatique();
    void OuvrirModeAutomatique();
    void ChoisirTableAutomatique(int32_t APosition);
    void PreparerSlot();
    void AfficherParametresAutomatiques();
    void ParamsAutomatiqueClick();
    void EditNomFichierExportChange();
    bool VerifierRepertoire(const QString& AChemin);

    IMondeExport& FMonde;
    IMondeExportAutomatique* FAuto = nullptr;
    Possede<TParametresExportAutoASCII> FParametres;
    // Set while "Exporter maintenant" prepares its run: a missing folder is told even when the
    // automation is off.
    bool FTestModeAutomatique = false;
    // The last refusal came from the service (not from a missing folder): the dialog stays open.
    bool FRefusService = false;
    Possede<TViewExportBaseOV> FViewBase;
    Possede<TViewExportCibleOV> FViewCible;
    Possede<TImportExportSauvegardeFormat> FSauvegardeProps;
    TFrameExportSelectionChamps* FFrameChoixChamps = nullptr;
    TFrameExportDomaine* FFrameDomaine = nullptr;
    QString FNomDestination;
    QString FNomFichierFormatExport;
    bool FParametresModifies = false;
    bool FInitialisation = true;
    int FHauteurOptions = 0;
};

// The text export dialog (false) or the list on screen to the clipboard (true), over the world.
void OuvrirFicheExport(IMondeExport& AMonde, bool AVersClipboard);

} // namespace orv
