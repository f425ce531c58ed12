#pragma once
// TFicheImportSQL: the import of one kind of data from a database. The user gives a connection
// string and a query (one per kind), runs it to see its columns and first rows in the mapping
// frame, pairs the columns with the kind's fields and imports. The connection string, the queries
// and the pairings are saved in an import format file (the last one remembered by the world under
// "Format Import SQL", the default file in the base's folder otherwise); a saved connection and
// query are tried as soon as the dialog opens, and again when the kind changes or a format is
// loaded. Only a query that reads is ever run (the source refuses any other).
//
// A failed connection or query is told once in a box titled "Connexion à la base de données" and
// leaves the dialog without source; an empty string or query gives no source and no message.
//
// Derived dialogs give the kinds (CreerViewBase), the kind first shown, whether to offer saving a
// modified format and what to refresh after an import: TFicheImportSQLOV (the open base's kinds).
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>

class QLabel;

namespace orv {

class IMondeImportSQL;
class TCorrespondanceImport;
class TFrameImportSelectionChamps;
class TImportExportSauvegardeFormat;
class TSourceImportSQL;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXSkinCheckBox;
class TSXSkinMemo;
class TViewImportBase;
class TViewImportSimulationSQL;

class TFicheImportSQL : public TSXSkinFormArrondie
{
public:
    TFicheImportSQL(IMondeImportSQL& AMonde, QWidget* AParent = nullptr);
    ~TFicheImportSQL() override;

    // The views, the kinds and the remembered format read, the controls filled, the saved
    // connection and query tried.
    void Initialiser();
    // Shows the dialog modally; mrOk once closed by "Fermer" (or after an import with the box
    // checked), mrCancel by the window's own close button.
    int32_t Executer();

    // "Exécuter la requête": connects and runs the query shown.
    void ExecuterRequete();
    void EditerRequete();
    void ChoisirTable(int32_t APosition);
    void Importer();
    void EnregistrerFormat();
    void ChargerFormat();
    void Fermer();
    void FermerFenetre();

    bool ParametresModifies() const { return FParametresModifies; }
    bool VisuActive() const { return FVisuActive; }
    const QString& NomFichierFormat() const { return FNomFichierFormatImport; }
    TSourceImportSQL* Source() const { return FSourceImport.get(); }
    TViewImportBase& ViewBase() const { return *FViewBase; }
    TViewImportSimulationSQL& ViewSimulation() const { return *FViewSimulation; }
    TFrameImportSelectionChamps& FrameChoixChamps() const { return *FFrameChoixChamps; }

    TSXbsSkinComboBox* CBChoixDonnees = nullptr;
    QLabel* LabelNomFormat = nullptr;
    TSXbsSkinButton* BtnLoadFormat = nullptr;
    TSXbsSkinButton* BtnSaveFormat = nullptr;
    TSXbsSkinEdit* EditConnectionString = nullptr;
    TSXSkinMemo* EditRequeteSQL = nullptr;
    TSXbsSkinButton* BtnConnexion = nullptr;
    TSXbsSkinButton* BtnEditer = nullptr;
    TSXbsSkinEdit* EditSeparateurListe = nullptr;
    TSXSkinCheckBox* CBToutVisualiser = nullptr;
    QWidget* PanelFondVisualisation = nullptr;
    TSXbsSkinButton* BtnImporter = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;
    TSXSkinCheckBox* CheckBoxFermerImport = nullptr;

protected:
    virtual Possede<TViewImportBase> CreerViewBase() = 0;
    virtual int32_t TableInitiale() const { return 0; }
    virtual bool ConfirmerSauvegardeFormat() { return true; }
    virtual void ActualiserApresImport() {}

    void DisposerClient() override;

    IMondeImportSQL& FMonde;

private:
    // The previous source freed; a new one over the string and the query shown when both are
    // given, its columns read and the saved pairing of the kind made again over them.
    void CreerSource();
    // The preview over the source (made again first when asked), disabled without one.
    void ActualiserApercu(bool ACreerSource);
    void ActiverApercu();
    void DesactiverApercu();
    void RemplirControles();
    void LireFormat(const QString& AChemin, bool ASilencieux);
    void SetParametresModifies(bool AValeur);
    void MontrerNomFormat();
    QString FiltreFormat() const;
    void Terminer(int32_t AResultat);
    void EnregistrerSiModifie();

    Possede<TViewImportBase> FViewBase;
    Possede<TViewImportSimulationSQL> FViewSimulation;
    Possede<TCorrespondanceImport> FCorrespSauvee;
    Possede<TCorrespondanceImport> FCorrespondance;
    Possede<TImportExportSauvegardeFormat> FSauvegardeProps;
    Possede<TSourceImportSQL> FSourceImport;
    TFrameImportSelectionChamps* FFrameChoixChamps = nullptr;
    QString FNomFichierFormatImport;
    bool FParametresModifies = false;
    bool FVisuActive = false;
    bool FInitialisation = true;
    int32_t FModalResult = 0;
};

} // namespace orv
