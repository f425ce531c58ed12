#pragma once
// TEcransAppels: the displays of calls in the program. Made once by start-up, it registers the
// frame classes of the call sheet ("TFicheAffichageFeuilleAppel") and of the calls not made
// ("TFicheAppelsNonFaits") with factories that hand each screen its world over the open base
// (the base, the user's settings as the rules read them, the absence and call services of the
// base, the last dates chosen, the chosen resource and date of the call sheet, the user's display
// weeks with their change for the calls not made), makes those worlds when a base has opened and
// frees them before the base closes.
//
// It registers the display's selector of promotions or teachers too
// ("TFrameSelecteurPromotionsProfesseurs"), whose inner lists the registry makes: the call sheet
// shows the resource first selected in the list the selector shows, at the selector's date. Without
// a selector it shows the teacher selected in the teachers' list (else the class selected in the
// classes' list) at the date given by DefinirDateFeuilleAppel, the current date to begin with.
//
//   FEcransAppels = FairePossede<TEcransAppels>(registre, operations);
//   FEcransAppels->Ouvrir();    // a base has opened
//   FEcransAppels->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace orv {

class IMondeCadresGrille;
class TContexteOperationsCoursProgramme;
class TPublisher;
class TRegistreClassesCadres;
struct IParametresUtilisateurClient;
struct TMondeAppelsNonFaits;
struct TMondeEcranFeuilleAppel;
struct TMondeSelecteurPromotionsProfesseurs;
class TFrameSelecteurPromotionsProfesseurs;
class TDateTime;

class TEcransAppels
{
public:
    // ARegistre and AOperations (the course operations' collaborators, whose grid-frame answers
    // the call sheet's day grid takes) outlive this object.
    TEcransAppels(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations);
    ~TEcransAppels();
    TEcransAppels(const TEcransAppels&) = delete;
    TEcransAppels& operator=(const TEcransAppels&) = delete;

    // The world of the calls not made of the open base; null while no base is open.
    TMondeAppelsNonFaits* MondeAppelsNonFaits();
    TMondeEcranFeuilleAppel* MondeFeuilleAppel();
    TMondeSelecteurPromotionsProfesseurs* MondeSelecteur();
    // The selector shown last (null when none is).
    TFrameSelecteurPromotionsProfesseurs* Selecteur() const;
    void DefinirDateFeuilleAppel(TDateTime ADate);

    void Ouvrir();
    void Fermer();

private:
    void Creer();
    void Abonner(bool AAbonner);
    void SurParametre(TPublisher* ASender, const QStringList& AEvenement, void* AArg);

    TRegistreClassesCadres& FRegistre;
    TContexteOperationsCoursProgramme& FOperations;
    Possede<IParametresUtilisateurClient> FParametres;
    // The grid frames' answers of the call sheet's day grid, while a base is open.
    Possede<IMondeCadresGrille> FCadres;
    Possede<TMondeAppelsNonFaits> FMondeAppelsNonFaits;
    Possede<TMondeEcranFeuilleAppel> FMondeFeuilleAppel;
    Possede<TMondeSelecteurPromotionsProfesseurs> FMondeSelecteur;
    QPointer<QWidget> FSelecteur;
    double FDateFeuilleAppel = 0;
    bool FBaseOuverte = false;
    std::function<void()> FSurChangementPeriode;
    bool FAbonne = false;
};

} // namespace orv
