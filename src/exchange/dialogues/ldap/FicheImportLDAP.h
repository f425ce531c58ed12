#pragma once
// TFicheImportLDAP: the import of one kind of data from a directory. The user gives the server,
// the root and the credentials (or an anonymous connection), connects, chooses the object classes
// whose attributes become the columns and an optional filter, pairs the columns with the kind's
// fields in the mapping frame over its preview, and imports. The whole setting is saved in an
// import format file (the last one remembered by the world under CleFormatSession, the default
// file in the base's folder otherwise), read again when the dialog opens; the dialog never
// connects by itself.
//
// A password is remembered only when asked and when it fits the remembered block (12
// characters): a longer one is told to be asked again at the next connection.
//
// Derived dialogs give the kinds (CreerViewBase), the kind first shown, whether to offer saving a
// modified format, what to refresh after an import, the default format file and the remembered
// format's name: TFicheImportLDAPOV (the open base's kinds) and TFicheImportUtilisateurOV (the
// users base).
//
// Threads: the user-interface thread only.

#include "exchange/dialogues/automatique/FicheEchange.h"
#include "platform/rtl/Possede.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QLabel;

namespace orv {

class IMondeImportLDAP;
class TCorrespondanceImport;
class TFrameImportSelectionChamps;
class TImportExportSauvegardeFormat;
class TSourceImportLDAP;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXSkinCheckBox;
class TViewImportBase;
class TViewImportSimulationLDAP;

class TFicheImportLDAP : public TFicheEchange
{
public:
    TFicheImportLDAP(IMondeImportLDAP& AMonde, QWidget* AParent = nullptr);
    ~TFicheImportLDAP() override;

    // The views, the kinds and the remembered format read silently; the controls filled.
    void Initialiser();

    void Connecter();
    // The class at that position of the list ("-- Sélection multiple --" first) chosen.
    void ChoisirObjet(int32_t APosition);
    void AppliquerFiltre();
    void ChoisirTable(int32_t APosition);
    void Importer();
    void EnregistrerFormat();
    void ChargerFormat();

    bool ParametresModifies() const { return FParametresModifies; }
    const QString& NomFichierFormat() const { return FNomFichierFormatImport; }
    TSourceImportLDAP* Source() const { return FSourceImport.get(); }
    const QStringList& ClassesChoisies() const { return FSelectClasses; }
    TViewImportBase& ViewBase() const { return *FViewBase; }
    TViewImportSimulationLDAP& ViewSimulation() const { return *FViewSimulation; }
    TFrameImportSelectionChamps& FrameChoixChamps() const { return *FFrameChoixChamps; }

    TSXbsSkinComboBox* CBChoixDonnees = nullptr;
    QLabel* LabelNomFormat = nullptr;
    TSXbsSkinButton* BtnLoadFormat = nullptr;
    TSXbsSkinButton* BtnSaveFormat = nullptr;
    TSXbsSkinEdit* EditURL = nullptr;
    TSXbsSkinEdit* EditRacine = nullptr;
    TSXbsSkinEdit* EditLogin = nullptr;
    TSXbsSkinEdit* EditPwd = nullptr;
    TSXSkinCheckBox* CBAnonyme = nullptr;
    TSXSkinCheckBox* CBMemoriserMdp = nullptr;
    TSXbsSkinButton* BtnConnexion = nullptr;
    TSXbsSkinComboBox* CBObjectClass = nullptr;
    TSXbsSkinEdit* EditFiltre = nullptr;
    TSXbsSkinButton* BtnApply = nullptr;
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
    // The default format file without its extension's letters ("…/Defaut_ImportLDAP.").
    virtual QString NomFichierFormatParDefaut() const;
    virtual QString CleFormatSession() const;

    void DisposerClient() override;

    IMondeImportLDAP& FMonde;

private:
    // "LDAP://" (or "LDAPS://") in front and "/" at the end, written back into the edit.
    QString NormaliserURL();
    QString ConstruireFiltre() const;
    void SelectionnerObjet();
    void DesactiverApercu();
    void ActiverApercu();
    void ConstruireApercu();
    // The classes and the filter of the current kind taken from the view (as read from the
    // format), the source's columns and the saved correspondence's made again.
    void ReprendreClassesEtFiltre();
    void RemplirControles();
    void LireFormat(const QString& AChemin, bool ASilencieux);
    void SetParametresModifies(bool AValeur);
    void MontrerNomFormat();
    QString FiltreFormat() const;
    void EnregistrerSiModifie();

    Possede<TViewImportBase> FViewBase;
    Possede<TViewImportSimulationLDAP> FViewSimulation;
    Possede<TCorrespondanceImport> FCorrespSauvee;
    Possede<TCorrespondanceImport> FCorrespondance;
    Possede<TImportExportSauvegardeFormat> FSauvegardeProps;
    Possede<TSourceImportLDAP> FSourceImport;
    TFrameImportSelectionChamps* FFrameChoixChamps = nullptr;
    bool FObjetChange = false;
    QString FFiltre;
    QStringList FObjectClasses;
    QStringList FSelectClasses;
    QString FNomFichierFormatImport;
    bool FParametresModifies = false;
    bool FInitialisation = true;
};

} // namespace orv
