/*
 * Opens two modal windows of the web publication one after the other and notes what is amiss in a
 * TBilanPagesWeb. A modal command blocks its caller, so Visiter starts a polling timer before
 * launching it; a tick run by the window's own loop finds the window, has a callback check,
 * photograph and close it, and the launch then returns. Failures are added to Echecs, so a first
 * window that fails does not prevent the visit of the second. FicheMontree serves both to find a
 * window and to check that it has gone.
 */
#include "EtapePagesWeb.h"

#include "app/demarrage/ApplicationRiredivod.h"
#include "display/menus/EcrMenus.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "screens/pagesweb/FicheHTML.h"
#include "screens/pagesweb/FicheRepertoireDestination.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <functional>

namespace orv {

namespace {

constexpr int KPeriodeAttentePagesWebMs = 20;
// Measured by counting ticks of the period above, not by a clock: ticks that come late stretch the
// real wait.
constexpr int KAttentePagesWebMs = 10000;

// A hidden instance is passed over, so null means that no window of the class is on show, whether
// or not one exists; the checks after Fermer rely on this.
template <class TFiche>
TFiche* FicheMontree()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFiche*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// findChild searches all descendants by object name, and hidden windows are searched too; the
// first match is returned.
QAction* Item(const QString& ANom)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QAction* a = w->findChild<QAction*>(ANom))
            return a;
    return nullptr;
}

// Triggers the item and hands the modal window of that class to AExaminer while the command's
// loop runs; false when it never showed.
template <class TFiche>
bool Visiter(const std::function<void()>& ALancer, const std::function<void(TFiche&)>& AExaminer)
{
    bool montree = false;
    QTimer attente;
    attente.setInterval(KPeriodeAttentePagesWebMs);
    int tours = 0;
    // The ticks need an event loop run inside ALancer. A launch that returns without one leaves
    // montree false.
    QObject::connect(&attente, &QTimer::timeout, [&] {
        TFiche* f = FicheMontree<TFiche>();
        if (!f) {
            // 500 ticks make 10000 ms, which is not above the limit; the 501st makes 10020 and
            // ends the polling.
            if (++tours * KPeriodeAttentePagesWebMs > KAttentePagesWebMs)
                attente.stop();
            return;
        }
        // Stopped before the events are processed below: a tick during those passes would find the
        // same window and examine it a second time.
        attente.stop();
        montree = true;
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
        // AExaminer has to close the window, since ALancer is blocked in the modal loop until
        // then.
        AExaminer(*f);
    });
    attente.start();
    ALancer();
    attente.stop();
    // Lets the events left by the closing run, so that the caller can look at once for a window
    // still open.
    QApplication::processEvents();
    return montree;
}

void Photographier(QWidget& AFiche, const QString& ADossier, const QString& ANom, TBilanPagesWeb& ABilan)
{
    // No folder means no picture wanted, which is not a failure.
    if (ADossier.isEmpty())
        return;
    const QString photo = QDir(ADossier).filePath(ANom);
    if (AFiche.grab().save(photo))
        ABilan.Photos << photo;
    else
        ABilan.Echecs << QStringLiteral("Pages Web : photo impossible dans %1").arg(photo);
}

} // namespace

TBilanPagesWeb VisiterPagesWeb(const QString& ADossierPhoto)
{
    TBilanPagesWeb bilan;
    QAction* supervision = Item(QStringLiteral("CmdGestionHTML2"));
    QAction* destination = Item(QStringLiteral("CmdRepertoireDestination"));
    // Both items are looked up before anything is opened: if one is missing, neither window is
    // visited.
    if (!supervision || !destination) {
        bilan.Echecs << QStringLiteral("Pages Web : aucun item de menu « Supervision des pages Web » ou de destination");
        return bilan;
    }
    // The supervision is offered over the timetables of teachers, classes and rooms: a teacher's
    // display first, as a user goes there.
    if (const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
        (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"), false);
    // The work posted by the change of display is run now, before the launch below reads whether
    // the item is enabled.
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    // The guest of the copy may lack the right to publish, which greys the item: the command is
    // then run through the menus, as the item would.
    auto* application = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    // The enabled state is read at the launch, not here. If the item is greyed and there are no
    // menus to run the command, nothing opens and the visit ends as a window not shown.
    const auto lancerSupervision = [&] {
        if (supervision->isEnabled())
            supervision->trigger();
        else if (application && application->FicheMenus())
            application->FicheMenus()->Executer(TypeCommandeMenu::GererlespagesHTMLClick);
    };
    bilan.SupervisionMontree = Visiter<TFicheHTML>(lancerSupervision, [&](TFicheHTML& f) {
        const std::pair<QWidget*, const char*> visibles[] = {
            {f.PageControl, "les onglets"},
            {f.Liste(), "la liste des fichiers publiés"},
            {f.BtnGenererSelection, "le bouton de mise à jour de la sélection"},
            {f.BtnVisualiser, "le bouton Visualiser"},
            {f.BtnFermer, "le bouton Fermer"},
        };
        // visibleRegion() is also empty for a control that is shown but lies wholly outside its
        // parents' area, which isVisible() would not tell.
        for (const auto& [controle, nom] : visibles)
            if (controle->visibleRegion().isEmpty())
                bilan.Echecs << QStringLiteral("Pages Web : %1 ne se voit pas").arg(QString::fromUtf8(nom));
        // The picture comes before the click, while the window is still on show.
        Photographier(f, ADossierPhoto, QStringLiteral("MODALE_TFicheHTML.png"), bilan);
        f.BtnFermer->ButtonClick();
    });
    if (!bilan.SupervisionMontree)
        bilan.Echecs << QStringLiteral("Pages Web : la fenêtre « Supervision des pages Web » ne s'est pas ouverte");
    if (FicheMontree<TFicheHTML>())
        bilan.Echecs << QStringLiteral("Pages Web : la supervision reste ouverte après Fermer");

    // Unlike the supervision, this command has no way round a greyed item: trigger() then does
    // nothing and the dialog is reported as not opened.
    bilan.DestinationMontree = Visiter<TFicheRepertoireDestination>([&] { destination->trigger(); }, [&](TFicheRepertoireDestination& f) {
        const std::pair<QWidget*, const char*> visibles[] = {
            {f.EditPath, "le répertoire"}, {f.LabelRacine, "le fichier racine"}, {f.ButtonFermer, "le bouton Fermer"}};
        for (const auto& [controle, nom] : visibles)
            if (controle->visibleRegion().isEmpty())
                bilan.Echecs << QStringLiteral("Destination des pages Web : %1 ne se voit pas").arg(QString::fromUtf8(nom));
        // A label without text can still take up room and pass the check above, so its text is
        // tested apart.
        if (f.LabelRacine->text().isEmpty())
            bilan.Echecs << QStringLiteral("Destination des pages Web : aucun fichier racine");
        Photographier(f, ADossierPhoto, QStringLiteral("MODALE_TFicheRepertoireDestination.png"), bilan);
        f.ButtonFermer->ButtonClick();
    });
    if (!bilan.DestinationMontree)
        bilan.Echecs << QStringLiteral("Destination des pages Web : la fiche ne s'est pas ouverte");
    if (FicheMontree<TFicheRepertoireDestination>())
        bilan.Echecs << QStringLiteral("Destination des pages Web : la fiche reste ouverte après Fermer");
    return bilan;
}

} // namespace orv
