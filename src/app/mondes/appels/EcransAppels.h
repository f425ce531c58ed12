#pragma once
// The displays of calls in the program: one family of screens over a world made over each open
// base once the user's settings are read (TMondeAppelsDeBase), freed before the base closes: the
// call sheet ("TFicheAffichageFeuilleAppel") and the calls not made ("TFicheAppelsNonFaits"),
// each handed its part (the base, the user's settings as the rules read them, the absence and
// call services of the base, the chosen resource and date of the call sheet, the user's display
// weeks with their change for the calls not made), and the display's selector of promotions or
// teachers ("TFrameSelecteurPromotionsProfesseurs"), whose inner lists the registry makes.
//
// The call sheet shows the resource first selected in the list the selector shows, at the
// selector's date. Without a selector it shows the teacher selected in the teachers' list (else
// the class selected in the classes' list) at the date given by DefinirDateFeuilleAppel, the
// current date to begin with. That date and the selector shown last outlive the bases: they are
// the family's state (TEtatAppels), which its maker keeps.
//
//   FEcransAppels = &familles.Ajouter(CreerEcransAppels(registre, operations, FEtatAppels));
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/SuiviDomaineAffichage.h"
#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace orv {

class IMondeCadresGrille;
class TBaseXiOV;
class TContexteOperationsCoursProgramme;
class TDateTime;
class TFrameSelecteurPromotionsProfesseurs;
class TParametresUtilisateur;
class TPublisher;
class TRegistreClassesCadres;
struct IParametresUtilisateurClient;
class TMondeImpAppelsNonFaitsProgramme;
class TMondeImpFeuillePresenceProgramme;
struct TMondeAppelsNonFaits;
struct TMondeEcranFeuilleAppel;
struct TMondeSelecteurPromotionsProfesseurs;

// What the calls' displays keep from one base to the next.
struct TEtatAppels
{
    // The call sheet's date without a selector (0: today within the year, once a base is open).
    void DefinirDateFeuilleAppel(TDateTime ADate);
    double DateFeuilleAppel = 0;
    // The selector shown last (null when none is).
    QPointer<QWidget> Selecteur;
};

class TMondeAppelsDeBase
{
public:
    // All outlive this object; AOperations' grid-frame answers are what the call sheet's day grid
    // takes.
    TMondeAppelsDeBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TEtatAppels& AEtat,
                       TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations);
    ~TMondeAppelsDeBase();
    TMondeAppelsDeBase(const TMondeAppelsDeBase&) = delete;
    TMondeAppelsDeBase& operator=(const TMondeAppelsDeBase&) = delete;

    TMondeAppelsNonFaits* MondeAppelsNonFaits() { return FMondeAppelsNonFaits.get(); }
    TMondeEcranFeuilleAppel* MondeFeuilleAppel() { return FMondeFeuilleAppel.get(); }
    TMondeSelecteurPromotionsProfesseurs* MondeSelecteur() { return FMondeSelecteur.get(); }
    // The attendance-sheet dialog's world (TImpressionFeuillesPresence).
    TMondeImpFeuillePresenceProgramme* MondeImpFeuillePresence() { return FMondeImpFeuillePresence.get(); }
    // The calls-not-made print's world (TImpressionFeuillesPresence as well).
    TMondeImpAppelsNonFaitsProgramme* MondeImpAppelsNonFaits() { return FMondeImpAppelsNonFaits.get(); }
    TEtatAppels& Etat() { return FEtat; }

private:
    TFrameSelecteurPromotionsProfesseurs* Selecteur() const;

    TBaseXiOV& FBase;
    // The period's changes refill the list through the handler its screen sets.
    TSuiviDomaineAffichage FSuiviPeriode{FBase};
    TEtatAppels& FEtat;
    Possede<IParametresUtilisateurClient> FParametres;
    // The grid frames' answers of the call sheet's day grid.
    Possede<IMondeCadresGrille> FCadres;
    Possede<TMondeAppelsNonFaits> FMondeAppelsNonFaits;
    Possede<TMondeEcranFeuilleAppel> FMondeFeuilleAppel;
    Possede<TMondeSelecteurPromotionsProfesseurs> FMondeSelecteur;
    Possede<TMondeImpFeuillePresenceProgramme> FMondeImpFeuillePresence;
    Possede<TMondeImpAppelsNonFaitsProgramme> FMondeImpAppelsNonFaits;
};

// ARegistre, AOperations and AEtat outlive the family.
Possede<TMondeDeBase<TMondeAppelsDeBase>> CreerEcransAppels(TRegistreClassesCadres& ARegistre,
                                                           TContexteOperationsCoursProgramme& AOperations,
                                                           TEtatAppels& AEtat);

} // namespace orv
