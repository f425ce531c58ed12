#pragma once
// Keeps the main window's week-set widget in step with the course sheet, the current display
// and the access mode: the display weeks, the potential weeks of the sheet's courses, their
// weeks with the session count and the processing weeks; or, for the single selected teacher
// of the teachers' list with the apprenticeship follow-up on, the weeks over his T1 limits.
// It also puts the display weeks back 5 seconds after the user left the display row empty.
//
//   TObjetDomaineMenus domaine(menus.TimerException());
//   contexte.ObjetPrincipal = &ecran.ObjetDomainePrincipal();
//   domaine.Executer(ecran.ObjetDomaine(), contexte);   // at the end of each menu-state pass
//   domaine.DomaineAChanger = true;                      // the sheet's weeks changed
//
// Threads: the user-interface thread.

#include "business/rubriques/EditabiliteCours.h"
#include "domain/enums/Enumerations.h"
#include "values/temps/Domaine.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QTimer;

namespace orv {

class TObjetDomainePrincipal;
class TSXSkinCustomDomaine;
class TSXSkinObjetDomaine;

// The widget's colours and the wait before the display weeks come back.
struct TParametresObjetDomaineMenus
{
    int32_t CouleurTraitement = 8780540;
    int32_t CouleurCours = 9501584;
    int32_t CouleurT1Cycle = 10211839;
    int32_t CouleurT1Semaine = 16751553;
    int32_t CouleurPoliceFerieCours = 4737096;
    int DelaiRetourAffichageMs = 5000;
};

// What one update reads.
struct TContexteObjetDomaine
{
    // The main window's week panel object, whose rows are laid out again when their number
    // changes (not owned; null: they are left as they are).
    TObjetDomainePrincipal* ObjetPrincipal = nullptr;
    bool BaseOuverte = false; // base 0 registered and loaded, with its course sheet
    bool ActivationCFA = false;
    int32_t ModeAcces = 1;
    bool ContexteCours = false;
    bool ContexteRessource = false;
    TypeGenreListe Genre = TypeGenreListe::GL_Aucune;
    int32_t NombreSelection = 0; // in the current list
    QString D1;
    QString D2;
    bool AffichageCoursDeRessourceActif = false;
    bool AffichageServicesActif = false;
    bool LignesServicesSelectionnees = false;
    // The course sheet.
    int32_t NbCours = 0;
    int32_t NbCoursPeres = 0;
    bool ContientCoursBase = false;
    bool SelectionPartielle = false; // the grid callback's answer for 0
    TypeEditabiliteCours Editabilite;
    // Exactly one course, placed; the weeks of its potential weeks in which the day of its
    // place is a public holiday.
    bool UnCoursPlace = false;
    TypeDomaine FeriesCoursPlace;
    bool EnDiagDrag = false;
    // Rows selected in the lists of the course sheet window, and in its first list.
    int32_t LignesSelectionneesListes = 0;
    int32_t LignesSelectionneesPremiereListe = 0;
    // The base and the user.
    TypeDomaine DomaineVerrouillage;
    QString PremierJour; // empty while the base has no first date
    TypeDomaine DomaineAffichage;
    TypeDomaine SemainesFeriees; // the year's weeks that are all public holidays
    int32_t CouleurDomaine = 0xFFFFFF;
    bool PlacementSurJourFerie = false;
    // The selected teacher's weeks over his T1 maximum per cycle and per week; false when
    // they cannot be computed.
    std::function<bool(TypeDomaine& ACycle, TypeDomaine& AHebdo)> TotauxT1;
};

class TObjetDomaineMenus
{
public:
    explicit TObjetDomaineMenus(QTimer& ATimerException, TParametresObjetDomaineMenus AParametres = {});

    void Executer(TSXSkinObjetDomaine* AObjet, const TContexteObjetDomaine& AContexte);
    // TimerException's handler: the display weeks back, the edit ended.
    void TimerExceptionTimer();

    // Set by whoever changes the sheet's weeks; cleared by each update.
    bool DomaineAChanger = false;
    // The row being edited: 0 none, 1 display, 2 potential, 3 course, 4 processing.
    int32_t DomaineEnEdition = 0;
    bool ModeT1Enseignant() const { return FModeT1; }
    const TypeDomaine& T1Cycle() const { return FT1Cycle; }
    const TypeDomaine& T1Semaine() const { return FT1Semaine; }

private:
    struct TRangs
    {
        TSXSkinCustomDomaine* Affichage = nullptr;
        TSXSkinCustomDomaine* Potentiel = nullptr;
        TSXSkinCustomDomaine* Cours = nullptr;
        TSXSkinCustomDomaine* Traitement = nullptr;
        int32_t RangPotentiel = 0;
        int32_t RangCours = 0;
        int32_t RangTraitement = 0;
    };
    TRangs Rangs(TSXSkinObjetDomaine& AObjet) const;
    void MettreAJourModeT1(TSXSkinObjetDomaine& AObjet, const TContexteObjetDomaine& C);
    void Libeller(TSXSkinObjetDomaine& AObjet, int32_t ARang, const QString& ATexte, int32_t ACouleur);
    bool ContenuCours(const TContexteObjetDomaine& C, bool AFicheActive) const;
    bool AffichageCours(const TContexteObjetDomaine& C) const;
    void Recharger(TSXSkinObjetDomaine& AObjet, const TContexteObjetDomaine& C, bool AFicheActive);

    QTimer& FTimerException;
    TParametresObjetDomaineMenus FParametres;
    QPointer<TSXSkinObjetDomaine> FObjet;
    TypeDomaine FDomaineAffichage;
    bool FModeT1 = false;
    TypeDomaine FT1Cycle;
    TypeDomaine FT1Semaine;
    TypeEditabiliteCours FSauveEditabilite;
};

} // namespace orv
