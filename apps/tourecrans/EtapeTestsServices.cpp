/*
 * Drives one menu command that opens two modal windows in turn, with a question possibly asked on
 * the way. Before the command is triggered, the message hook is replaced to answer "Non" and a
 * timer is started; its ticks, run by the modal loops, read each window once and click its closing
 * button so that the command moves on. Once the command returns, the hook is put back and the
 * failures are drawn from the flags the ticks have set.
 */
#include "EtapeTestsServices.h"
#include "VisiteModale.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/boutons/SXbsSkinListView.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/socle/MessageOzm.h"
#include "data/basexi/ListeNetBases.h"
#include "selftest/lanceur/GUITestRunnerSarvex.h"
#include "selftest/services/FicheConfigurationTestService.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <utility>

namespace orv {

namespace {

constexpr int KPeriodeAttenteTestsMs = 20;
// The longest wait for one window, not for the whole command: the count restarts whenever a window
// is found.
constexpr int KAttenteTestsMs = 10000;

// The controls a user needs, each checked in sight; the window photographed when asked.
void Verifier(QWidget& AFenetre, const char* AClasse, std::initializer_list<std::pair<QWidget*, const char*>> AVisibles,
              const QString& ADossierPhoto, TBilanTestsServices& ABilan)
{
    const QString etape = QStringLiteral("Tests des services");
    VerifierEnVue(etape, AVisibles, ABilan.Echecs);
    // The class name makes the file name: "TGUITestRunnerSarvex" gives
    // MODALE_TGUITestRunnerSarvex.png.
    const QString photo = Photographier(AFenetre, ADossierPhoto, QStringLiteral("MODALE_%1.png").arg(QLatin1String(AClasse)),
                                        etape, ABilan.Echecs);
    if (!photo.isEmpty())
        ABilan.Photos << photo;
}

} // namespace

TBilanTestsServices VisiterTestsServices(const QString& ADossierPhoto)
{
    TBilanTestsServices bilan;
    QAction* item = CommandeDuMenu(QStringLiteral("CmdTestsServices"));
    // A greyed item is refused here, since triggering it would open nothing.
    if (!item || !item->isEnabled()) {
        bilan.Echecs << QStringLiteral("Tests des services : aucun item de menu « Tests des services » actif");
        return bilan;
    }
    // The copy is not saved: a question offering "Non" is answered so, the others as before.
    TOzmMessage precedent = HookOzmMessage();
    // The hook is shared by the whole program and this one refers to locals of this function, so
    // it must be replaced before the function returns.
    HookOzmMessage() = [&](bool AConfirme, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                           TOzMMsgDlgButtons ABoutons, QWidget* AConteneur, const TOzmFinMessage& AFin, int32_t AHelpCtx,
                           bool ALargeurAuto, bool ATraiter) -> int32_t {
        // ABoutons is a set of flags: a Yes/No/Cancel question is answered No, while a box with
        // just OK goes to the earlier hook, or to the default answer if there was none.
        if (ABoutons & MDBNo) {
            bilan.Questions << AMessage;
            return mrNo;
        }
        return precedent ? precedent(AConfirme, AMessage, ATitre, AType, ABoutons, AConteneur, AFin, AHelpCtx,
                                     ALargeurAuto, ATraiter)
                         : ReponseParDefautOzmMessage(AType, ABoutons);
    };
    // Both windows are modal: they are read and closed from a timer while the command's loops
    // run. A window that does not come in time is a failure; should it come later all the same,
    // it is closed unread, so that the command always returns.
    QTimer attente;
    attente.setInterval(KPeriodeAttenteTestsMs);
    int tours = 0;
    // Once true it stays so: windows are then closed without being read, their flags stay false
    // and they are reported as not opened.
    bool abandon = false;
    // The timer is not stopped when a window is found, because the same ticks must serve the
    // second one.
    QObject::connect(&attente, &QTimer::timeout, [&] {
        if (auto* f = FenetreMontree<TFicheConfigurationTestService>()) {
            if (!abandon && !bilan.ConfigurationMontree) {
                // Set before the checks, so that a later tick finding the dialog still open does
                // not read or photograph it again.
                bilan.ConfigurationMontree = true;
                Verifier(*f, "TFicheConfigurationTestService",
                         {{f->RBModeStandard, "le mode standard"}, {f->RBModeTransaction, "le mode rapide"},
                          {f->CBGestionCacheFichierPhysique, "le cache de la base vide"},
                          {f->CBVerifierEcritureBase, "la vérification des écritures"},
                          {f->BtnOK, "le bouton OK"}},
                         ADossierPhoto, bilan);
            }
            // Gives the runner window a full wait of its own, whatever the configuration dialog
            // has used.
            tours = 0;
            // Ends this dialog's loop; the command then goes on to the runner window, which later
            // ticks look for.
            f->BtnOK->ButtonClick();
            return;
        }
        if (auto* f = FenetreMontree<TGUITestRunnerSarvex>()) {
            if (!abandon && !bilan.LanceurMontre) {
                bilan.LanceurMontre = true;
                Verifier(*f, "TGUITestRunnerSarvex",
                         {{f->TestTree, "l'arbre des tests"},
                          {f->FailureListView, "la liste des échecs"},
                          {f->ProgressBar, "la progression"},
                          {f->BtnFermer, "le bouton Fermer"}},
                         ADossierPhoto, bilan);
            }
            tours = 0;
            f->BtnFermer->ButtonClick();
            return;
        }
        // The 501st tick in a row without a window makes 10020 ms and gives up. The timer goes on
        // all the same, to close a window that comes late.
        if (!abandon && ++tours * KPeriodeAttenteTestsMs > KAttenteTestsMs)
            abandon = true;
    });
    attente.start();
    // Returns once the command has ended, so both windows have been dealt with by the ticks during
    // this call.
    item->trigger();
    attente.stop();
    // Put back before the locals used by the temporary hook go away.
    HookOzmMessage() = std::move(precedent);
    QApplication::processEvents();
    if (!bilan.ConfigurationMontree)
        bilan.Echecs << QStringLiteral("Tests des services : la fiche de configuration ne s'est pas ouverte");
    if (!bilan.LanceurMontre)
        bilan.Echecs << QStringLiteral("Tests des services : la fenêtre des tests ne s'est pas ouverte");
    if (FenetreMontree<TFicheConfigurationTestService>())
        bilan.Echecs << QStringLiteral("Tests des services : la fiche de configuration reste ouverte après OK");
    if (FenetreMontree<TGUITestRunnerSarvex>())
        bilan.Echecs << QStringLiteral("Tests des services : la fenêtre des tests reste ouverte après Fermer");
    // Index 0 is the base the tour opened; the command is expected to have closed it.
    if (EstNetBaseChargee(0))
        bilan.Echecs << QStringLiteral("Tests des services : une base reste ouverte après les tests");
    return bilan;
}

} // namespace orv
