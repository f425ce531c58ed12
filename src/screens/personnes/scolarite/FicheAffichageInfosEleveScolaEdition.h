#pragma once
// TFicheAffichageInfosEleveScolaEdition: the modal dialog of the first selected student's
// schooling: repeating the year and the admission method (with its editable pick list), the
// assignment list in edit mode when he has memberships, and the previous training. There is no
// cancel: however it closes, the work copy's three values are sent to the student service (each
// in its own operation, a refusal not stopping the others); a refusal is told once with the
// service's reason, and the current display is refreshed.
//
//   TFicheAffichageInfosEleveScolaEdition dialogue(monde);
//   dialogue.Executer();
//
// In consultation (session access Consultation) or without the right to change students the
// panels are disabled and nothing is saved.
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QString>

#include <cstdint>

class QLabel;

namespace orv {

class TFrameListeAffectationsPromosEtudiants;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
struct IMondeScolariteEleve;

class TFicheAffichageInfosEleveScolaEdition : public TSXSkinFormArrondie
{
public:
    // AMonde outlives the dialog.
    explicit TFicheAffichageInfosEleveScolaEdition(IMondeScolariteEleve& AMonde, QWidget* AParent = nullptr);
    ~TFicheAffichageInfosEleveScolaEdition() override;

    // Shows the dialog modally; the values are saved when it closes.
    void Executer();
    // Saves the work copy and refreshes the current display (what closing runs).
    void Enregistrer();

    // ---- what the controls' events run (public so that tests reach them)
    void OzMPanelCursusChange();
    void CBEleveRedoublantClick();
    void CBModaliteAdmissionChange();
    void BtnModaliteAdmissionClick();
    void BtnFermerClick();

    uint32_t Eleve() const { return FNoEleve; }
    TFrameListeAffectationsPromosEtudiants* FrameListeAffectations() const { return FFrameListeAffectations; }
    // The client height the three panels give without the assignment list.
    int HauteurSansAffectations() const;

    QWidget* PanelScolarite = nullptr;
    QWidget* PanelAnneeEnCours = nullptr;
    QLabel* TitreAnneeEnCours = nullptr;
    TSXSkinCheckBox* CBEleveRedoublant = nullptr;
    QLabel* LabelAdmission = nullptr;
    TSXbsSkinComboBox* CBModaliteAdmission = nullptr;
    TSXFlatBoutonImage* BtnModaliteAdmission = nullptr;
    QWidget* PanelListeAffectations = nullptr;
    QWidget* PanelAnneePrecedente = nullptr;
    QLabel* TitreAnneePrecedente = nullptr;
    QLabel* LabelCursus = nullptr;
    TSXbsSkinEdit* OzMPanelCursus = nullptr;
    QWidget* PanelBouton = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

private:
    void Reafficher();
    void Disposer();

    IMondeScolariteEleve& FMonde;
    uint32_t FNoEleve = 0;
    bool FRedoublant = false;
    QString FCursus;
    uint32_t FModalite = 0;
    TFrameListeAffectationsPromosEtudiants* FFrameListeAffectations = nullptr;
    bool OnActualise = false;
    bool FEnregistre = false;
    // The session may change the student: only then is anything saved.
    bool FModifiable = false;
};

} // namespace orv
