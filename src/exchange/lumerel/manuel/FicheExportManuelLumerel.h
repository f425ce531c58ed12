#pragma once
// TFicheExportManuelLumerel: the export to Lumerel by hand. The user chooses the period (weeks,
// first and last day) and the folder the 25 files go into, and reads how many courses go: with
// their service, to the timetable only, not at all. The counts follow every change of the period.
//
//   TFicheExportManuelLumerel f(monde, base);
//   f.Preparer(Now(), dossier);
//   if (f.Executer() == mrOk) exporter(f.Domaine(), f.JourDebut(), f.JourFin(), f.Repertoire());
//
// The weeks it opens on run from today's week to the end of the year; today outside the year
// gives none.
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "screens/cours/lignes/ExportLumerelCours.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>

class QLabel;

namespace orv {

class IMondeExport;
class TBaseXiOV;
class TFrameExportDomaine;
class TImage;
class TParametresTemps;
class TSXbsSkinButton;
class TSXbsSkinEdit;
class TSXFlatBoutonImage;
class TSXSkinGroupBox;

// The weeks from AAujourdhui's to the year's last (week numbers counted from the year's first
// date, the 53rd counted as the 52nd); none when today is outside the year.
TypeDomaine DomaineParDefautExportLumerel(const TParametresTemps& ATemps, TDateTime AAujourdhui);

class TFicheExportManuelLumerel : public TSXSkinFormImpression
{
public:
    // AMonde: the period's calendars; ABase: the courses counted.
    TFicheExportManuelLumerel(IMondeExport& AMonde, TBaseXiOV& ABase, QWidget* AParent = nullptr);
    ~TFicheExportManuelLumerel() override;

    // Fills the period from today and shows ARepertoire; called once before Executer.
    void Preparer(TDateTime AAujourdhui, const QString& ARepertoire);

    const QString& Repertoire() const { return FRepertoire; }
    void SetRepertoire(const QString& ARepertoire);
    TypeDomaine Domaine() const;
    TDateTime JourDebut() const;
    TDateTime JourFin() const;
    const TypeDomaine& DomaineActif() const { return FDomaineActif; }
    const TComptesExportLumerel& Comptes() const { return FComptes; }
    TFrameExportDomaine* FrameDomaine() const { return FFrameDomaine; }

    int32_t Executer();
    void Valider();
    void Annuler();
    void ChoisirRepertoire();
    int32_t ResultatModal() const { return FModalResult; }

    // The folder dialog: the folder in, the chosen one out; false when cancelled.
    std::function<bool(QString& ADossier)> ChoisirDossier;

    QLabel* Label1 = nullptr;
    TSXSkinGroupBox* GBDomaine = nullptr;
    QLabel* Label4 = nullptr;
    TSXbsSkinEdit* EditRepertoire = nullptr;
    TSXFlatBoutonImage* Parcourir = nullptr;
    QWidget* pnlStatusExport = nullptr;
    QLabel* LabelTitre = nullptr;
    QLabel* LabelMessage = nullptr;
    QLabel* imgService = nullptr;
    QLabel* imgOZM = nullptr;
    QLabel* imgPasExporter = nullptr;
    TSXbsSkinButton* BtnAnnule = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;

private:
    void AfficherStatutExport();
    bool ChoisirDossierParDialogue(QString& ADossier);
    void Fermer(int32_t AResultat);

    IMondeExport& FMonde;
    TBaseXiOV& FBase;
    TFrameExportDomaine* FFrameDomaine = nullptr;
    TypeDomaine FDomaineActif;
    TComptesExportLumerel FComptes;
    QString FRepertoire;
    int32_t FModalResult = 0;
};

} // namespace orv
