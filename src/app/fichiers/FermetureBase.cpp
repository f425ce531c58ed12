/*
 * Decides whether the open base may be closed, then closes it. The order matters: the question and
 * the save come first and can stop everything, the closing exports then work on a base that is
 * still loaded, and the close comes last.
 */
#include "app/fichiers/FermetureBase.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/fichiers/Messages.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "data/reseau/SessionDeTravail.h"
#include "runtime/application/Dialogues.h"
#include "users/parametres/EtatSession.h"

namespace orv {

namespace {

TNetBase* BaseChargee()
{
    // Checked before NetBaseCourante() is asked, so callers get null when no base is loaded at the
    // current rank.
    if (!EstNetBaseChargee(RangBaseCourante()))
        return nullptr;
    return NetBaseCourante();
}

} // namespace

bool LaSessionDeTravailEstModifiee()
{
    TNetBase* net = BaseChargee();
    ISessionDeTravail* session = net ? net->SessionDeTravail() : nullptr;
    return session && session->GetSessionModifiee();
}

bool DemanderEnregistrementSession()
{
    // In consultation the changes are given up without a question.
    if (!LaSessionDeTravailEstModifiee() || ModeAcces() == ModeAccesConsultation)
        return true;
    const TEnvironnementFichiers& env = FabriqueGestionnaireFichier().EnvironnementFichiers();
    // Yes is the preset answer, kept when SauvegardeSansQuestion returns true; an empty function
    // counts as false and the question is shown.
    int32_t reponse = mrYes;
    if (!env.SauvegardeSansQuestion || !env.SauvegardeSansQuestion())
        reponse = DonnerDialoguesApplication().OzmMessage(fichiers::MsgSauvegardeDernieresModifs(), QString(),
                                                          TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo | MDBCancel);
    if (reponse == mrNo)
        return true;
    // Cancel, or any answer other than Yes and No, keeps the base open.
    if (reponse != mrYes)
        return false;
    // The save has shown why it failed; the base stays open with its changes.
    return CreerGestionnaireFichier(QString(), NetBaseCourante())->EnregistrerLaBaseCourante();
}

bool FermerBaseAvecConfirmation(bool AAvecExportsFermeture)
{
    if (!DemanderEnregistrementSession())
        return false;
    const TEnvironnementFichiers& env = FabriqueGestionnaireFichier().EnvironnementFichiers();
    // The base is looked up again, since the code above also lets the close go on when none is
    // loaded.
    if (AAvecExportsFermeture && env.Exports && BaseChargee())
        env.Exports->ExecuterExportsAutomatiques(0);
    return TGestionnaireFichier::FermerBaseDansInterface(true);
}

} // namespace orv
