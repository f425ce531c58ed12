#pragma once
// TFicheNewImport: the import of a text file (or of the clipboard's text) into the open base. The
// user picks the kind of data (the one of his display is chosen when the dialog opens), the
// source file, the field separator (the tab for the clipboard), how many first lines to skip and
// the options the kind offers; the mapping frame (TFrameImportSelectionChamps) shows the first
// lines where he pairs columns with fields and sees what the import would do. He saves or loads
// his format (the last one is remembered by the world, "DefautImport.xml" in the base's folder
// otherwise), imports, and reads the report; the ".log" and ".err" files are written beside the
// source file.
//
//   OuvrirFicheImport(monde, false);      // asks the file first; nothing shown when cancelled
//   OuvrirFicheImport(monde, true);       // the clipboard's text
//
// A failed run is told once, through the world; the display is refreshed after every run.
//
// Handed the automatic world too, the dialog edits the settings of the scheduled imports
// instead (see FicheNewImportAutomatique.cpp): it opens on the teachers' slot, its automatic
// panel (PanelAuto) shows the slot's activation, trigger and file to import, "Valider" saves
// the format and stores the settings through the world (a refusal told, the dialog open),
// "Annuler" closes, and "Importer maintenant" runs the slot's scheduled import at once.
//
//   TFicheNewImport fiche(monde, mondeAuto);
//   fiche.InitialiseSelonMode();
//   (void)fiche.Executer();
//
// Threads: the user-interface thread only.

#include "exchange/dialogues/automatique/FicheEchange.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>

class QLabel;

namespace orv {

class IMondeImport;
class IMondeImportAutomatique;
class TPanneauEchangeAutomatique;
struct TParametresImportAutoASCII;
enum class TypeImportAsciiAutomatique : uint8_t;
class TCorrespondanceImport;
class TFrameImportSelectionChamps;
class TImportExportSauvegardeFormat;
class TStream;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinRadioButton;
class TViewImportBaseOV;
class TViewImportSimulationOV;

class TFicheNewImport : public TFicheEchange
{
public:
    TFicheNewImport(IMondeImport& AMonde, bool ASourceClipboard, QWidget* AParent = nullptr);
    // The automatic mode (a file's import); both worlds outlive the dialog.
    TFicheNewImport(IMondeImport& AMonde, IMondeImportAutomatique& AAuto, QWidget* AParent = nullptr);
    ~TFicheNewImport() override;

    // The views, the mapping frame, the display's kind and the remembered format read silently.
    void InitialiseSelonMode();

    // The kind at that position becomes active and its saved pairing is read from the format in
    // memory (the format file stays).
    void ChoisirTable(int32_t APosition);
    // Asks the source file and opens it (a file that cannot be opened is told and the stream
    // before stays); false when cancelled.
    bool ChoisirFichierSource();
    // The source read again into the mapping frame (ARepairer: paired again).
    void RafraichirApercu(bool ARepairer = true);
    // The import of the whole source, its report told; the display refreshed also when it fails.
    void Importer();
    // Saves the format into the file the user chooses (in the automatic mode then stores the
    // settings, whether or not a file was written: false when they were not).
    bool EnregistrerFormat();
    void ChargerFormat();
    void ConfirmerEnregistrementFormat();

    bool ParametresModifies() const { return FParametresModifies; }
    const QString& NomFichierSource() const { return FNomFichierSource; }
    const QString& NomFichierFormat() const { return FNomFichierFormatImport; }
    TStream* Stream() const { return FStream.get(); }
    TViewImportBaseOV& ViewBase() const { return *FViewBase; }
    TViewImportSimulationOV& ViewSimul() const { return *FViewSimul; }
    TCorrespondanceImport& CorrespSauvee() const { return *FCorrespSauvee; }
    TFrameImportSelectionChamps& FrameChoixChamps() const { return *FFrameChoixChamps; }

    // The automatic mode: whether it is on, the settings of the active kind's slot as the
    // dialog holds them, the slot.
    bool ModeAutomatique() const { return FAuto != nullptr; }
    const TParametresImportAutoASCII& Parametres() const { return *FParametres; }
    TypeImportAsciiAutomatique SlotCourant() const;
    // The automatic handlers: the main button ("Valider"), "Importer maintenant", the chooser of
    // the file to import, the kind chosen. True when the dialog closed, the run answered.
    bool BtnValiderClick();
    bool ButtonTesterClick();
    void ParcourirCheminClick();
    void ChoisirTableAutomatique(int32_t APosition);
    // The settings stored from the panel; false (told, unless the automation is off and no run
    // asked) when the file is not there or the service refused them.
    bool EnregistrerParametresAutomatiques();

    TSXbsSkinComboBox* CBChoixDonnees = nullptr;
    QLabel* LabelNomFormat = nullptr;
    TSXbsSkinButton* BtnSaveFormat = nullptr;
    TSXbsSkinButton* BtnLoadFormat = nullptr;
    QWidget* PanelChoixSource = nullptr;
    TSXbsSkinButton* BtnChangerSource = nullptr;
    QLabel* LabelNomFichier = nullptr;
    TSXSkinRadioButton* SelTab = nullptr;
    TSXSkinRadioButton* SelPointVirgule = nullptr;
    TSXSkinRadioButton* SelEspace = nullptr;
    TSXSkinRadioButton* SelVirgule = nullptr;
    TSXSkinRadioButton* SelAutre = nullptr;
    TSXbsSkinEdit* EditAutre = nullptr;
    TSXSkinCheckBox* CBToutVisualiser = nullptr;
    QWidget* PanelFondVisualisation = nullptr;
    TSXSkinGroupBox* GroupBoxOptionsImport = nullptr;
    TSXSkinCheckBox* CBChampsPremiereLigne = nullptr;
    TSXbsSkinComboBox* ComboLignesIgnorees = nullptr;
    QWidget* PanelOptionsSeparateurListe = nullptr;
    TSXbsSkinEdit* EditSeparateurListe = nullptr;
    TSXSkinCheckBox* CBAvecFichiersLog = nullptr;
    QWidget* PanelModeImportation = nullptr;
    TSXSkinRadioButton* RBAjouterDonnees = nullptr;
    TSXSkinRadioButton* RBRemplacerPartiellementDonnees = nullptr;
    TSXSkinRadioButton* RBRemplacerTotalementDonnees = nullptr;
    QWidget* PanelAffectationEtudiant = nullptr;
    TSXSkinRadioButton* RBAjouterAffectation = nullptr;
    TSXSkinRadioButton* RBRemplacerAffectation = nullptr;
    TSXSkinCheckBox* CheckBoxFermerImport = nullptr;
    TSXbsSkinButton* BtnImporter = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;
    // The automatic panel; none in the manual mode.
    TPanneauEchangeAutomatique* PanelAuto = nullptr;

protected:
    void AvantAffichage() override;
    void AvantFermeture(int32_t AResultat) override;
    void DisposerClient() override;

private:
    TFicheNewImport(IMondeImport& AMonde, bool ASourceClipboard, IMondeImportAutomatique* AAuto, QWidget* AParent);
    void AppliquerTailleMinimum();
    void SetParametresModifies(bool AValeur);
    void AfficherOptions();
    void AfficherOptionsTableCourante();
    void ChoixSeparateur(int ATag);
    void ChoixLignesIgnorees();
    void MontrerNomFormat();
    QString FiltreFormat() const;
    // The automatic mode's pieces.
    void CreerPanneauAutomatique();
    void PreparerSlot();
    void LireFormatAutomatique();
    void AfficherParametresAutomatiques();
    void ParamsAutomatiqueClick();
    void OuvrirFichierSource();
    bool VerifierFichier(const QString& AChemin);

    IMondeImport& FMonde;
    bool FSourceClipboard;
    IMondeImportAutomatique* FAuto = nullptr;
    Possede<TParametresImportAutoASCII> FParametres;
    // Set while "Importer maintenant" prepares its run: a missing file is told even when the
    // automation is off.
    bool FTestModeAutomatique = false;
    // The last refusal came from the service (not from a missing file): the dialog stays open.
    bool FRefusService = false;
    Possede<TViewImportBaseOV> FViewBase;
    Possede<TViewImportSimulationOV> FViewSimul;
    Possede<TCorrespondanceImport> FCorrespSauvee;
    Possede<TImportExportSauvegardeFormat> FSauvegardeProps;
    Possede<TStream> FStream;
    TFrameImportSelectionChamps* FFrameChoixChamps = nullptr;
    QString FNomFichierSource;
    QString FNomFichierFormatImport;
    bool FParametresModifies = false;
    bool FInitialisation = true;
    // The options group box's height, from the panels the kind shows.
    int FHauteurOptions = 130;
};

// The text import dialog (false: the file asked first) or the clipboard's import (true), over
// the world.
void OuvrirFicheImport(IMondeImport& AMonde, bool ASourceClipboard);

} // namespace orv
