#pragma once
// TFicheNewExport: the export of the open base's data to a file. The user picks the kind of data
// (the one of his display is chosen when the dialog opens), the format (fixed-width text,
// separated text, dBase, XML), the encoding and the header line, sees the first lines as they
// will be written, and writes the file he chooses (it takes the target's extension). The same
// form, never shown, copies the list on screen to the clipboard (ExporterVersClipboard).
//
//   OuvrirFicheExport(monde, false);      // the dialog, modal
//   OuvrirFicheExport(monde, true);       // the list on screen to the clipboard
//
// A failed export is told once, through the world; the file is written whole or not at all.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>

class QPlainTextEdit;

namespace orv {

class IMondeExport;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXSkinCheckBox;
class TSXSkinRadioButton;
class TViewExportBaseOV;
class TViewExportCibleOV;

class TFicheNewExport : public TSXSkinFormArrondie
{
public:
    TFicheNewExport(IMondeExport& AMonde, QWidget* AParent = nullptr);
    ~TFicheNewExport() override;

    // Shows the dialog modally; mrOk once closed by "Fermer".
    int32_t Executer();
    void Fermer();

    // The kind at that position of the list becomes the active one (a refusal is told).
    void ChoisirTable(int32_t APosition);
    // The first lines as the chosen target writes them.
    void ConstruireApercu();
    // Asks the file (with the target's extension); false when cancelled or refused.
    bool SpecifierDestination();
    // SpecifierDestination, then EcrireFichier.
    void Exporter();
    // The whole export into NomDestination, written at once; a failure is told.
    void EcrireFichier();
    // The list on screen to the clipboard; false (told) when the display shows no list.
    bool ExporterVersClipboard();

    bool ParametresModifies() const { return FParametresModifies; }
    const QString& NomDestination() const { return FNomDestination; }
    void SetNomDestination(const QString& AChemin) { FNomDestination = AChemin; }
    TViewExportBaseOV& ViewBase() const { return *FViewBase; }
    TViewExportCibleOV& ViewCible() const { return *FViewCible; }
    QString TexteApercu() const;

    TSXbsSkinComboBox* CBTypeDonnees = nullptr;
    TSXSkinRadioButton* RBLongueurFixe = nullptr;
    TSXSkinRadioButton* RBSeparateur = nullptr;
    TSXSkinRadioButton* RBDBase = nullptr;
    TSXSkinRadioButton* RBXML = nullptr;
    TSXSkinRadioButton* RBPointVirgule = nullptr;
    TSXSkinRadioButton* RBTabulation = nullptr;
    TSXSkinRadioButton* RBVirgule = nullptr;
    TSXSkinRadioButton* RBAutre = nullptr;
    TSXbsSkinEdit* EditAutre = nullptr;
    TSXSkinRadioButton* RBUtf8 = nullptr;
    TSXSkinRadioButton* RBUnicode = nullptr;
    TSXSkinRadioButton* RBAnsi = nullptr;
    TSXSkinCheckBox* CBChampsPremiereLigne = nullptr;
    QPlainTextEdit* MemoApercu = nullptr;
    TSXbsSkinButton* BtnExporter = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

private:
    void ChoixFormat();
    void ChoixSeparateur();
    void ChoixEncodage();
    void SetParametresModifies(bool AValeur);
    void AfficherOptions();

    IMondeExport& FMonde;
    Possede<TViewExportBaseOV> FViewBase;
    Possede<TViewExportCibleOV> FViewCible;
    QString FNomDestination;
    bool FParametresModifies = false;
    bool FInitialisation = true;
    int32_t FModalResult = 0;
};

// The text export dialog (false) or the list on screen to the clipboard (true), over the world.
void OuvrirFicheExport(IMondeExport& AMonde, bool AVersClipboard);

} // namespace orv
