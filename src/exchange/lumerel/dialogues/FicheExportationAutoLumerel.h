#pragma once
// TFicheExportationAutoLumerel: the settings of the automatic export to Lumerel: whether it is
// on, its moment (each closing or each save of the base), whether the groups it makes are kept,
// and where it goes: the folder Lumerel reads, or, in hosted mode, the school's hosting number.
//
//   TFicheExportationAutoLumerel f;
//   f.SetModeHeberge(true);                      // before SetParametres
//   f.SetNumeroHebergement(etablissement.NumeroHebergement);
//   f.SetParametres(taches->ExportationAutoLumerel());
//   if (f.Executer() == mrOk) enregistrer(f.Parametres(), f.NumeroHebergementSaisi());
//
// In folder mode a school that already exports to the hosted service sees why it cannot set a
// folder instead of the folder. "Valider" keeps the dialog open on an active export without
// hosting number (hosted) or towards a folder that is not there (a message says which); an
// inactive one closes with the settings it had. The fixed time and the interval are not offered
// and are kept as they were.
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
class TSXbsSkinEdit;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinRadioButton;

class TFicheExportationAutoLumerel : public TSXSkinFormArrondie
{
public:
    explicit TFicheExportationAutoLumerel(QWidget* AParent = nullptr);
    ~TFicheExportationAutoLumerel() override;

    void SetModeHeberge(bool AValeur);
    bool ModeHeberge() const { return FModeHeberge; }
    // The main establishment's hosting number as stored.
    void SetNumeroHebergement(const QString& ANumero);
    // The folder shown in place of a settings' folder that is not there (the open base's).
    void SetDossierBase(const QString& ADossier) { FDossierBase = ADossier; }
    void SetParametres(const TParametresExportAutoLumerel& AParametres);
    const TParametresExportAutoLumerel& Parametres() const { return FParametres; }
    bool ParametresInitialises() const { return FParametresInitialises; }
    // Hosted mode, once validated: the number to store (empty when the export was turned off).
    const QString& NumeroHebergementSaisi() const { return FNumeroSaisi; }

    int32_t Executer();
    void Valider();
    void Annuler();
    void ChoisirRepertoire();
    int32_t ResultatModal() const { return FModalResult; }

    // The folder dialog: the folder in, the chosen one out; false when cancelled.
    std::function<bool(QString& ADossier)> ChoisirDossier;

    TSXSkinCheckBox* CheckBoxActiver = nullptr;
    QLabel* LabelCommentaire = nullptr;
    QLabel* LabelModification = nullptr;
    QLabel* PuceTitreCours = nullptr;
    TSXSkinRadioButton* RadioFermeture = nullptr;
    TSXSkinRadioButton* RadioSave = nullptr;
    QLabel* PuceTitreGroupe = nullptr;
    TSXSkinRadioButton* RadioConserver = nullptr;
    TSXSkinRadioButton* RadioSupprimer = nullptr;
    QWidget* pnlRepertoire = nullptr;
    QLabel* LabelCheminPrincipal = nullptr;
    TSXbsSkinEdit* EditChemin1Etab = nullptr;
    TSXFlatBoutonImage* ParcourirOne = nullptr;
    QLabel* Label4 = nullptr;
    QWidget* pnlNumHeberge = nullptr;
    QLabel* lblNumHeberge = nullptr;
    TSXbsSkinEdit* EdtNumHeberge = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

private:
    void AdapterAuModeHeberge();
    void MettreAJourActivation();
    bool ChoisirDossierParDialogue(QString& ADossier);
    void Fermer(int32_t AResultat);

    TParametresExportAutoLumerel FParametres;
    bool FModeHeberge = false;
    bool FParametresInitialises = false;
    QString FNumeroHebergement;
    QString FNumeroSaisi;
    QString FDossierBase;
    int32_t FModalResult = 0;
};

// The dialog made on the skin over AParametres; the validated settings (and, in hosted mode, the
// number to store in ANumeroSaisi), nullopt when cancelled.
std::optional<TParametresExportAutoLumerel> EditerExportationAutoLumerel(const TParametresExportAutoLumerel& AParametres,
                                                                        bool AModeHeberge,
                                                                        const QString& ANumeroHebergement,
                                                                        const QString& ADossierBase,
                                                                        QString& ANumeroSaisi, QWidget* AParent = nullptr);

} // namespace orv
