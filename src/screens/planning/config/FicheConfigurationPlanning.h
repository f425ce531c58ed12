#pragma once
// TFicheConfigurationPlanning ("Configurer le planning"): the modal dialog in which the user
// chooses how timetables and plannings are drawn: the "Grille" page (axes, days, numbers on
// screen) and the "Cours" page (the information lines of course blocks). Each caller offers the
// pages and parts it needs. Every choice is stored at once; the dialog has no validate step and
// its one button closes it, after which the caller redraws.
//
//   TypeParametrageFicheConfigurationGrille p;
//   p.FAvecOngletCours = false;
//   TFicheConfigurationPlanning::Configurer(parametres, section.Table(), p);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "screens/planning/config/FicheChoixAffichageCoursAffichage.h"
#include "values/conteneurs/RessourceEx.h"

#include <QString>

namespace orv {

class TFicheChoixAffichageCoursOrdre;
class TSXbsSkinButton;
class TSXbsSkinPageControl;
class TXiInfoAfficheePlanning;
struct IParametresAffichagePlanning;

struct TypeParametrageFicheConfigurationGrille
{
    bool FAvecOngletGrille = true;
    bool FAvecOngletCours = true;
    bool FAvecHintGrilleVisible = true;
    bool FAvecOngletGrilleNombreJourMaximunVisible = true;
    bool FAvecOngletGrilleJourVisible = true;
    TypeParametreUtilisateurVertical FAfficherLesCoursVertical = TypeParametreUtilisateurVertical::puv_Planning;
    QString FTexteTranche;
    QString FTexteHoraire;
    TypeGenreRessourceEx FGenreOngletCours = TypeGenreRessourceEx::ProfesseurEx;
    TypeParametreTranche FTypeTranche = TypeParametreTranche::pt_Semaine;
    bool FAvecDureeHebdo = true;
};

class TFicheConfigurationPlanning : public TSXSkinFormArrondie
{
public:
    // The settings and the table of block lines outlive the dialog.
    TFicheConfigurationPlanning(IParametresAffichagePlanning& AParametres, TXiInfoAfficheePlanning& AInfos,
                                QWidget* AParent = nullptr);
    ~TFicheConfigurationPlanning() override;

    // Created through the skin manager, configured, shown modally and freed; true: the caller
    // redraws (the dialog cannot be cancelled, everything is already stored).
    static bool Configurer(IParametresAffichagePlanning& AParametres, TXiInfoAfficheePlanning& AInfos,
                           const TypeParametrageFicheConfigurationGrille& AParametrage);

    void SetParametreConfigurationGrille(const TypeParametrageFicheConfigurationGrille& AParametrage);
    void SetGenreOngletCours(TypeGenreRessourceEx AGenre);
    void SetAvecOngletGrilleJourVisible(bool AValeur);
    void SetAvecOngletGrilleNombreJourMaximunVisible(bool AValeur);
    void SetAvecHintGrilleVisible(bool AValeur);
    void SetAvecDureeHebdoVisible(bool AValeur);
    void SetAfficherLesCoursVertical(TypeParametreUtilisateurVertical AValeur);
    void SetRenduAffichage(const QString& ATexteTranche, const QString& ATexteHoraire);

    // The pages whose flag is false are hidden (the grid page first).
    void Preparer();
    // Preparer, shown modally, then Fermer.
    void Executer();
    // Frees both page frames (the grid page stores the number of days).
    void Fermer();

    bool FAvecOngletGrille = true;
    bool FAvecOngletCours = true;

    TSXbsSkinPageControl* OngletConfigurationPlanning() const { return FOngletConfigurationPlanning; }
    QWidget* TabGrille() const { return FTabGrille; }
    QWidget* TabCours() const { return FTabCours; }
    TSXbsSkinButton* BtnFermer() const { return FBtnFermer; }
    TFicheChoixAffichageCoursAffichage* ChoixAffichageCoursAffichage() const { return FChoixAffichageCoursAffichage; }
    TFicheChoixAffichageCoursOrdre* ChoixAffichageCoursOrdre() const { return FChoixAffichageCoursOrdre; }

private:
    TSXbsSkinButton* FBtnFermer = nullptr;
    TSXbsSkinPageControl* FOngletConfigurationPlanning = nullptr;
    QWidget* FTabGrille = nullptr;
    QWidget* FTabCours = nullptr;
    TFicheChoixAffichageCoursAffichage* FChoixAffichageCoursAffichage = nullptr;
    TFicheChoixAffichageCoursOrdre* FChoixAffichageCoursOrdre = nullptr;
};

} // namespace orv
