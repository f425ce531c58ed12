#include "display/parcours/ThreadCancel.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace orv {

TThreadCancel::TThreadCancel(const std::atomic<int64_t>& ADernierIdle, QObject* ADestinataire, int ASommeilMs,
                             int ADelaiMs)
    : FDernierIdle(ADernierIdle), FDestinataire(ADestinataire), FSommeilMs(ASommeilMs), FDelaiMs(ADelaiMs)
{
}

TThreadCancel::~TThreadCancel()
{
    Arreter();
}

void TThreadCancel::Arreter()
{
    requestInterruption();
    wait();
}

void TThreadCancel::run()
{
    while (!isInterruptionRequested()) {
        // Short naps, so that a stop does not wait for a whole sleep.
        for (int dort = 0; dort < FSommeilMs && !isInterruptionRequested(); dort += 20)
            msleep(std::min(20, FSommeilMs - dort));
        if (isInterruptionRequested())
            break;
        const int64_t dernier = FDernierIdle.load();
        if (dernier && QDateTime::currentMSecsSinceEpoch() - dernier > FDelaiMs)
            QMetaObject::invokeMethod(FDestinataire, [] { FermerFenetreAuPremierPlan(); }, Qt::QueuedConnection);
    }
}

void TThreadCancel::FermerFenetreAuPremierPlan()
{
    // The application is told it is active again first, as when the user comes back to it, so
    // that a dialog waiting for that wakes up.
    if (QCoreApplication* application = QCoreApplication::instance())
        QCoreApplication::postEvent(application, new QEvent(QEvent::ApplicationActivate));
    QWidget* fenetre = QApplication::activePopupWidget();
    if (!fenetre)
        fenetre = QApplication::activeModalWidget();
    if (!fenetre)
        fenetre = QApplication::activeWindow();
    if (!fenetre)
        return;
    QCoreApplication::postEvent(fenetre, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::postEvent(fenetre, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
}

} // namespace orv
