#pragma once
// TPanneauEchangeAutomatique: the automatic panel of the export and import dialogs: the
// activation (bold), the trigger (at each closing, at each saving; the fixed hour, the interval
// and their controls stay hidden), the folder (export) or the file (import) in a read-only edit
// with its chooser button, the export's file name, and the button that runs the scheduled
// exchange at once. The dialog hands it what to show and reads back what the user set; its
// handlers are the dialog's.
//
//   PanelAuto = FairePossede<TPanneauEchangeAutomatique>(true, Client()).release();
//   PanelAuto->Afficher(parametres.Actif, parametres.Repertoire, parametres.Frequence);
//   PanelAuto->OnParametres = [this] { ParamsAutomatiqueClick(); };
//
// Threads: the user-interface thread only.

#include "timetable/parametres/ParametresParametresTaches.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinRadioButton;

// The file name of an automatic export as typed: blank (after trimming) gives "EXPAUTO_CRS",
// then blanks become "_" and what a file name cannot hold ("/", ":"…) goes ("EXPAUTO_CRS"
// again when nothing is left).
QString NomFichierExportAutomatique(const QString& ASaisi);
inline constexpr char KNomFichierExportAutoDefaut[] = "EXPAUTO_CRS";

class TPanneauEchangeAutomatique : public QWidget
{
public:
    // AExport: the export's texts and its file-name row; otherwise the import's.
    explicit TPanneauEchangeAutomatique(bool AExport, QWidget* AParent = nullptr);
    ~TPanneauEchangeAutomatique() override;

    // The settings shown, no handler run; a trigger the panel does not offer shows as none
    // checked, then the closing while the automation is off.
    void Afficher(bool AActif, const QString& AChemin, TypeFrequenceImportExport AFrequence);
    // The trigger radios enabled only while the automation is checked.
    void ActiverParametres();
    // The trigger checked; the closing when none is.
    TypeFrequenceImportExport Frequence() const;
    bool Actif() const;
    QString Chemin() const;
    void SetChemin(const QString& AChemin);
    // The export's file name shown without running its handler.
    void AfficherNomFichier(const QString& ANom);
    QString NomFichier() const;

    // The activation or a trigger clicked; the chooser button; the file name typed (the edit
    // already shows the name made valid); the button that runs at once.
    std::function<void()> OnParametres;
    std::function<void()> OnParcourir;
    std::function<void()> OnNomFichier;
    std::function<void()> OnTester;

    TSXSkinCheckBox* CheckBoxActiver = nullptr;
    TSXSkinRadioButton* RadioFermeture = nullptr;
    TSXSkinRadioButton* RadioSave = nullptr;
    TSXSkinRadioButton* RadioHeureFixe = nullptr;
    TSXSkinRadioButton* RadioIntervalleHeures = nullptr;
    QWidget* PanelHeure = nullptr;
    TSXbsSkinComboBox* CBFrequence = nullptr;
    QLabel* LabelCheminPrincipal = nullptr;
    TSXbsSkinEdit* EditChemin = nullptr;
    TSXFlatBoutonImage* ParcourirChemin = nullptr;
    // Export only; none for the import.
    QLabel* LabelNomFichier = nullptr;
    TSXbsSkinEdit* EditNomFichierExport = nullptr;
    TSXbsSkinButton* ButtonTester = nullptr;

    // The height the panel is laid out for.
    static int Hauteur();

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void NomFichierTape();
};

} // namespace orv
