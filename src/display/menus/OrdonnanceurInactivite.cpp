/*
 * Turns user events seen by an application-wide event filter into calls of Procedure. Demarrer
 * installs the filter and arms the timer, eventFilter arms it again, and its timeout runs Passer
 * from the event loop. Arreter removes the filter and cancels a pending pass; the destructor goes
 * through it.
 */
#include "display/menus/OrdonnanceurInactivite.h"

#include <QCoreApplication>
#include <QEvent>

namespace orv {

namespace {

// Paint events fall to the default: if they counted, a pass that repaints something would keep
// asking for another.
bool EvenementUtilisateur(QEvent::Type AType)
{
    switch (AType) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationStateChange:
        return true;
    default:
        return false;
    }
}

} // namespace

TOrdonnanceurInactivite::TOrdonnanceurInactivite(QObject* AParent) : QObject(AParent)
{
    FMinuterie.setSingleShot(true);
    FMinuterie.setInterval(0);
    connect(&FMinuterie, &QTimer::timeout, this, [this] { Passer(); });
}

TOrdonnanceurInactivite::~TOrdonnanceurInactivite()
{
    Arreter();
}

void TOrdonnanceurInactivite::Demarrer()
{
    // The filter is installed once. Without an application FDemarre stays false, so a later call
    // can still install it.
    if (!FDemarre)
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->installEventFilter(this);
            FDemarre = true;
        }
    Demander();
}

void TOrdonnanceurInactivite::Arreter()
{
    if (FDemarre)
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeEventFilter(this);
    FDemarre = false;
    FMinuterie.stop();
}

void TOrdonnanceurInactivite::Demander()
{
    FMinuterie.start();
}

bool TOrdonnanceurInactivite::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    // Re-armed rather than run: the pass waits for the events the input brings along.
    if (EvenementUtilisateur(AEvenement->type()))
        FMinuterie.start();
    return QObject::eventFilter(AObjet, AEvenement);
}

void TOrdonnanceurInactivite::Passer()
{
    // A pass that opens a box pumps events: no pass inside a pass.
    if (FDansPasse || !Procedure)
        return;
    FDansPasse = true;
    ++FPasses;
    struct TFinPasse
    {
        // Clears the flag on leaving Passer, even by an exception; left set, it would block later
        // passes.
        bool& Drapeau;
        ~TFinPasse() { Drapeau = false; }
    } fin{FDansPasse};
    Procedure();
}

} // namespace orv
