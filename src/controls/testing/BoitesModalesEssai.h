#pragma once
// For tests: drives the modal boxes a test opens. While exec() runs its loop, a timer looks
// for the active modal widget; each new one is handed, in order, to the next action of the
// list (which reads it and closes it). The pilot stops once its actions are spent; a box with
// no action left is closed by Escape so that no test waits for ever.

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace orv::test {

class TPiloteBoites
{
public:
    using TAction = std::function<void(QWidget& ABoite)>;

    TPiloteBoites()
    {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Examiner(); });
    }
    TPiloteBoites(const TPiloteBoites&) = delete;
    TPiloteBoites& operator=(const TPiloteBoites&) = delete;

    // The action for the next new box; starts the pilot.
    void Puis(TAction AAction)
    {
        FActions.append(std::move(AAction));
        FTimer.start();
    }
    // How many boxes were handed to an action.
    int NombreBoitesVues() const { return FVues; }

private:
    void Examiner()
    {
        QWidget* boite = QApplication::activeModalWidget();
        if (!boite || !boite->isVisible() || boite == FDerniere)
            return;
        FDerniere = boite;
        ++FVues;
        if (FActions.isEmpty()) {
            FTimer.stop();
            QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(boite, &echap);
            return;
        }
        const TAction action = FActions.takeFirst();
        action(*boite);
    }

    QTimer FTimer;
    QList<TAction> FActions;
    QPointer<QWidget> FDerniere;
    int FVues = 0;
};

} // namespace orv::test
