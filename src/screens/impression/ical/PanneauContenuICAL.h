#pragma once
// TPanneauContenuICAL: the content page the manual and automatic iCalendar export dialogs share:
// the tree of the course information that goes into each event (over the dialog's course
// rendering) and, for promotions, the related courses to add (the course filter). Clicking a node
// copies the tree into the rendering; a related-course box rebuilds the filter from all eight.
// The information naming the exported resource itself is switched off by default (the teacher
// for teachers, the diploma for promotions and students, the room for rooms).
//
//   panneau->SetGenre(genre);          // before reading the settings
//   panneau->LireReglages(reglages);
//   panneau->Construire(avecSites);    // the tree and the boxes from the rendering and filter
//   ...
//   panneau->EcrireReglages(reglages);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/aides/RenduCoursOV.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;

namespace orv {

class TImpChoixRenduClient;
class TProprietes;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinTreeControl;

class TPanneauContenuICAL : public QWidget
{
public:
    explicit TPanneauContenuICAL(QWidget* AParent = nullptr);
    ~TPanneauContenuICAL() override;

    // The kind exported: the rendering back to its defaults with the resource's own information
    // off, and the filter to its default.
    void SetGenre(TypeGenreRessourceGrilleImp AGenre);
    // The rendering and "FiltreCours" of a settings tree; a property of the wrong type is ignored
    // (the defaults stay), a missing filter gives the default.
    void LireReglages(const TProprietes& AProps);
    void EcrireReglages(TProprietes& AProps) const;
    // The information tree and the related-course boxes again, from the rendering and the filter;
    // the related-course group shows for promotions only.
    void Construire(bool AAvecSites);

    TRenduCoursOV& Rendu() { return FRenduCours; }
    const TRenduCoursOV& Rendu() const { return FRenduCours; }
    TypeOptionsFiltreCours FiltreCours() const { return FFiltreCours; }
    TImpChoixRenduClient* ChoixRendu() const { return FChoixRendu.get(); }

    // The default filter: a promotion's own courses.
    static constexpr TypeOptionsFiltreCours FiltreCoursParDefaut =
        TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse));

    TSXSkinGroupBox* GBInfosDansCours = nullptr;
    TSXSkinTreeControl* TreeInfos = nullptr;
    TSXSkinGroupBox* GBCoursAImprimer = nullptr;
    QLabel* LabelPourDiplome = nullptr;
    QLabel* LabelPourTD = nullptr;
    QLabel* LabelPourOption = nullptr;
    QLabel* LabelPourRegroupement = nullptr;
    // The box of a related-course option, from impAvecClassePourClasse to
    // impAvecComposantePourGroupe.
    TSXSkinCheckBox* CaseFiltre(TypeOptionFiltreCours AOption) const
    {
        return CasesFiltre[size_t(AOption - impAvecClassePourClasse)];
    }
    // In the order of TypeOptionFiltreCours, from impAvecClassePourClasse.
    std::array<TSXSkinCheckBox*, 8> CasesFiltre{};

private:
    void ClicArbre();
    void ClicFiltre();

    TypeGenreRessourceGrilleImp FGenre = TypeGenreRessourceGrilleImp::ProfesseurImp;
    TRenduCoursOV FRenduCours;
    Possede<TImpChoixRenduClient> FChoixRendu;
    TypeOptionsFiltreCours FFiltreCours = FiltreCoursParDefaut;
};

} // namespace orv
