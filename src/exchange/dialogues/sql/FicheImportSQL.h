#pragma once
// TFicheImportSQL: the import of one kind of data from a database. The user gives a connection
// string and a query (one per kind), runs it to see its columns and first rows in the mapping
// frame, pairs the columns with the kind's fields and imports. The connection string, the queries
// and the pairings are saved in an import format file (the last one remembered by the world under
// "Format Import SQL", the default file in the base's folder otherwise); a saved connection and
// query are tried as soon as the dialog opens, and again when the kind changes or a format is
// loaded. Only a query that reads is ever run (the source refuses any other). "Assistant" builds
// the string in a small connection dialog (driver, server, database, user); cancelling it leaves
// the string as it was.
//
// A string that names a user but no password (a saved format never keeps one) gets it asked
// through the world when connecting; the answer is kept for the dialog's life only, while the
// string stays the same without its password, and forgotten when the connection fails.
//
// A failed connection or query is told once in a box titled "Connexion à la base de données" and
// leaves the dialog without source; an empty string or query gives no source and no message.
//
// Derived dialogs give the kinds (CreerViewBase), the kind first shown, whether to offer saving a
// modified format and what to refresh after an import: TFicheImportSQLOV (the open base's kinds).
//
// Threads: the user-interface thread only.

#include "exchange/dialogues/automatique/FicheEchange.h"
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

class TFicheImportSQL : public TFicheEchange
{
public:
    TFicheImportSQL(IMondeImportSQL& AMonde, QWidget* AParent = nullptr);
    ~TFicheImportSQL() override;

    // The views, the kinds and the remembered format read, the controls filled, the saved
    // connection and query tried.
    void Initialiser();

    // "Exécuter la requête": connects and runs the query shown.
    void ExecuterRequete();
    void EditerRequete();
    // "Assistant": the connection dialog over the string shown; its string replaces it on OK.
    void OuvrirAssistant();
    void ChoisirTable(int32_t APosition);
    void Importer();
    void EnregistrerFormat();
    void ChargerFormat();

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
    TSXbsSkinButton* btnAssistant = nullptr;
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
    void AvantFermeture(int32_t AResultat) override;
    virtual Possede<TViewImportBase> CreerViewBase() = 0;
    virtual int32_t TableInitiale() const { return 0; }
    virtual bool ConfirmerSauvegardeFormat() { return true; }
    virtual void ActualiserApresImport() {}

    void DisposerClient() override;

    IMondeImportSQL& FMonde;

private:
    // The previous source freed; a new one over AConnexion (the string shown, with its password)
    // and the query shown when both are given, its columns read and the saved pairing of the
    // kind made again over them.
    void CreerSource(const QString& AConnexion);
    // The preview over the source (made again first when asked), disabled without one.
    void ActualiserApercu(bool ACreerSource);
    // The string to connect with: the one shown, its password asked when it names a user
    // without one. False when the user cancels the question.
    bool ChaineAvecMotDePasse(const QString& AChaine, QString& AConnexion);
    void ActiverApercu();
    void DesactiverApercu();
    void RemplirControles();
    void LireFormat(const QString& AChemin, bool ASilencieux);
    void SetParametresModifies(bool AValeur);
    void MontrerNomFormat();
    QString FiltreFormat() const;
    void EnregistrerSiModifie();

    Possede<TViewImportBase> FViewBase;
    Possede<TViewImportSimulationSQL> FViewSimulation;
    Possede<TCorrespondanceImport> FCorrespSauvee;
    Possede<TCorrespondanceImport> FCorrespondance;
    Possede<TImportExportSauvegardeFormat> FSauvegardeProps;
    Possede<TSourceImportSQL> FSourceImport;
    TFrameImportSelectionChamps* FFrameChoixChamps = nullptr;
    QString FNomFichierFormatImport;
    // The password last given, and the string (without password) it was given for.
    QString FMotDePasse;
    QString FChaineDuMotDePasse;
    bool FParametresModifies = false;
    bool FVisuActive = false;
    bool FInitialisation = true;
};

} // namespace orv
