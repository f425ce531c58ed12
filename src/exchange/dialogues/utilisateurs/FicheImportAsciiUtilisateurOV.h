#pragma once
// TFicheImportAsciiUtilisateurOV: the import of the program's users from a separated text file,
// opened from the users list. It asks the file first and shows nothing when that is cancelled;
// then the users base's one kind, the field separator (tab, semicolon, space, comma or another
// character), how many first lines to skip and the mapping frame over the file's first lines.
// Formats are saved and loaded as the text import dialog's (the same remembered "Format Import",
// "DefautImport.xml" in the base's folder otherwise); the import reports in a box and the list
// that opened the dialog is refreshed after it.
//
//   TFicheImportAsciiUtilisateurOV::AfficherModale(monde, baseUtilisateurs, [&liste] { liste.Actualiser(); });
//
// The count of first lines skipped is shown as the one used, also when a format stores one the
// list does not offer; a file that cannot be opened is told and the file read before stays,
// with its name.
//
// Threads: the user-interface thread only.

#include "exchange/dialogues/automatique/FicheEchange.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>

class QLabel;

namespace orv {

class IMondeImport;
class TBaseXiUtilisateursOV;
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
class TViewImportBaseUtilisateurs;
class TViewImportSimulationUtilisateurs;

class TFicheImportAsciiUtilisateurOV : public TFicheEchange
{
public:
    // ABase: the users base changed (lent; none: the registered one); AActualiser: the refresh of
    // the window that opened it.
    TFicheImportAsciiUtilisateurOV(IMondeImport& AMonde, TBaseXiUtilisateursOV* ABase, std::function<void()> AActualiser,
                                   QWidget* AParent = nullptr);
    ~TFicheImportAsciiUtilisateurOV() override;

    // Asks the file, then shows the dialog modally when one was chosen.
    static void AfficherModale(IMondeImport& AMonde, TBaseXiUtilisateursOV* ABase, std::function<void()> AActualiser);

    // The views, the kind, the mapping frame and the remembered format read silently.
    void InitialiseSelonMode();
    // Asks the file to import and opens it (one that cannot be opened is told and the one before
    // stays, with its name); false when cancelled.
    bool ChoisirFichierSource();
    // The file's first lines read again into the mapping frame.
    void RafraichirApercu();
    void Importer();
    void EnregistrerFormat();
    void ChargerFormat();

    bool ParametresModifies() const { return FParametresModifies; }
    const QString& NomFichierSource() const { return FNomFichierSource; }
    const QString& NomFichierFormat() const { return FNomFichierFormatImport; }
    TStream* Stream() const { return FStream.get(); }
    TViewImportBaseUtilisateurs& ViewBase() const { return *FViewBase; }
    TViewImportSimulationUtilisateurs& ViewSimul() const { return *FViewSimul; }
    TFrameImportSelectionChamps& FrameChoixChamps() const { return *FFrameChoixChamps; }

    TSXbsSkinComboBox* CBChoixDonnees = nullptr;
    QLabel* LabelNomFormat = nullptr;
    TSXbsSkinButton* BtnLoadFormat = nullptr;
    TSXbsSkinButton* BtnSaveFormat = nullptr;
    QWidget* PanelChoixSource = nullptr;
    QLabel* LabelNomFichier = nullptr;
    TSXbsSkinButton* BtnChangerSource = nullptr;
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
    TSXSkinCheckBox* CheckBoxFermerImport = nullptr;
    TSXbsSkinButton* BtnImporter = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

protected:
    void AvantAffichage() override;
    void AvantFermeture(int32_t AResultat) override;
    void DisposerClient() override;

private:
    void AfficherOptions();
    void ChoixSeparateur(int ATag);
    void ChoixLignesIgnorees();
    void LireFormat(const QString& AChemin, bool ASilencieux);
    void SetParametresModifies(bool AValeur);
    void MontrerNomFormat();
    QString FiltreFormat() const;

    IMondeImport& FMonde;
    TBaseXiUtilisateursOV* FBase;
    std::function<void()> FActualiser;
    Possede<TViewImportBaseUtilisateurs> FViewBase;
    Possede<TViewImportSimulationUtilisateurs> FViewSimul;
    Possede<TCorrespondanceImport> FCorrespSauvee;
    Possede<TImportExportSauvegardeFormat> FSauvegardeProps;
    Possede<TStream> FStream;
    TFrameImportSelectionChamps* FFrameChoixChamps = nullptr;
    QString FNomFichierSource;
    QString FNomFichierFormatImport;
    bool FParametresModifies = false;
    bool FInitialisation = true;
};

} // namespace orv
