#pragma once
// TFicheExportAutoSQL: the settings of the automatic SQL export of the open base: whether it is
// on, its dialect (generic SQL, MySQL, Oracle), its moment (each closing or each save of the
// base) and the script's file, chosen through the save dialog. The dialect and moment are
// offered only while the export is on.
//
//   TFicheExportAutoSQL f;
//   f.SetDossierBase(dossierDeLaBase);
//   f.SetParametres(taches->ExportAutoSQL());
//   if (f.Executer() == mrOk)
//       enregistrer(f.Parametres());
//
// The dialog shows the stored dialect and keeps it. A folder of the settings that is no longer
// there shows as the open base's folder. "Valider" refuses an active export towards a folder
// that is not there (a message says which); an inactive one is kept off without a folder. The
// fixed time and interval of the settings are not this export's: they are kept as they were.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinRadioButton;

class TFicheExportAutoSQL : public TSXSkinFormArrondie
{
public:
    explicit TFicheExportAutoSQL(QWidget* AParent = nullptr);
    ~TFicheExportAutoSQL() override;

    // The folder shown in place of a settings' folder that is not there.
    void SetDossierBase(const QString& ADossier) { FDossierBase = ADossier; }
    // Fills the controls from the settings.
    void SetParametres(const TParametresExportAutoSQL& AParametres);
    // The settings as written, or as validated once the dialog closed with "Valider".
    const TParametresExportAutoSQL& Parametres() const { return FParametres; }
    bool ParametresInitialises() const { return FParametresInitialises; }

    // Shows the dialog modally: mrOk when validated, mrCancel otherwise.
    int32_t Executer();
    void Valider();
    void Annuler();
    void Parcourir();
    int32_t ResultatModal() const { return FModalResult; }

    // The save dialog of "...": the path in, the chosen one out; false when cancelled.
    std::function<bool(QString& AChemin)> ChoisirFichier;

    TSXSkinCheckBox* CheckBoxActiver = nullptr;
    QLabel* LabelFormat = nullptr;
    TSXbsSkinComboBox* CBFormat = nullptr;
    TSXSkinRadioButton* RadioFermeture = nullptr;
    TSXSkinRadioButton* RadioSave = nullptr;
    QLabel* LabelCheminPrincipal = nullptr;
    TSXbsSkinEdit* EditChemin1Etab = nullptr;
    TSXFlatBoutonImage* ParcourirOne = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

private:
    void ActualiserEtats();
    bool ChoisirFichierParDialogue(QString& AChemin);
    void Fermer(int32_t AResultat);

    TParametresExportAutoSQL FParametres;
    bool FParametresInitialises = false;
    QString FDossierBase;
    int32_t FModalResult = 0;
};

// The dialog over AParametres, made on the skin; the validated settings, nullopt when cancelled.
std::optional<TParametresExportAutoSQL> EditerExportAutoSQL(const TParametresExportAutoSQL& AParametres,
                                                            const QString& ADossierBase, QWidget* AParent = nullptr);

} // namespace orv
