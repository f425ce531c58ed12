#pragma once
// For tests: drives the modal boxes a test opens. While exec() runs its loop, a timer looks
// for the active modal widget; each new one is handed, in order, to the next action of the
// list (which reads it and closes it) once its window is exposed. A box with no action left, or
// still open two seconds after its action, is closed by Escape so that no test waits for ever.
// A box that shows a skinned button laid out with no room fails the test that opened it.

#include "controls/testing/BoutonsSansPlaceEssai.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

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
    // The next new box, when it is a Qt file dialog, answered with the path typed in its name
    // field and accepted (any other box is left to the Escape delay).
    void PuisChoisirFichier(const QString& AChemin)
    {
        Puis([AChemin](QWidget& ABoite) {
            auto* dialogue = qobject_cast<QFileDialog*>(&ABoite);
            if (!dialogue)
                return;
            if (auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                nom->setText(AChemin);
            static_cast<QDialog*>(dialogue)->accept();
        });
    }
    // The next new box that is a TBoite (a dialog's class) handed to the action as one; a box of
    // another class before it (a waiting box) is left to the Escape delay and the action waits
    // for the next. The action runs just after the pilot's own turn, so that a box it opens in
    // turn (a file chooser) is the next new one, handed to the next action; the dialog back on
    // top once the action is over and that box closed is a new one again, for the next action.
    //   pilote.PuisBoite<TFicheNewExport>([&](TFicheNewExport& AFiche) { AFiche.ParcourirCheminClick(); });
    //   pilote.PuisChoisirFichier(dossier);
    //   pilote.PuisBoite<TFicheNewExport>([&](TFicheNewExport& AFiche) { AFiche.BtnValiderClick(); });
    template <class TBoite, class TActionBoite>
    void PuisBoite(TActionBoite AAction)
    {
        Puis(ActionBoite<TBoite>(std::move(AAction)));
    }
    // How many boxes were handed to an action.
    int NombreBoitesVues() const { return FVues; }
    // How long a box may stay open after its action before Escape closes it: longer for an
    // action whose work runs while the box still shows (the whole program on a loaded machine).
    void DefinirDelaiEchap(int AMillisecondes) { FDelaiEchap = AMillisecondes; }

private:
    template <class TBoite, class TActionBoite>
    TAction ActionBoite(TActionBoite AAction)
    {
        return [this, AAction = std::move(AAction)](QWidget& ABoite) mutable {
            auto* boite = dynamic_cast<TBoite*>(&ABoite);
            if (!boite) {
                FActions.prepend(ActionBoite<TBoite>(std::move(AAction)));
                return;
            }
            QTimer::singleShot(0, &ABoite, [AAction, garde = QPointer<QWidget>(&ABoite), boite]() mutable {
                if (garde)
                    AAction(*boite);
            });
        };
    }

    static void Echap(QWidget* ABoite)
    {
        QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(ABoite, &echap);
    }

    void Examiner()
    {
        QWidget* boite = QApplication::activeModalWidget();
        if (!boite || !boite->isVisible())
            return;
        if (boite == FDerniere) {
            if (FDepuisAction.elapsed() > FDelaiEchap)
                Echap(boite);
            return;
        }
        if (!boite->windowHandle() || !boite->windowHandle()->isExposed())
            return;
        FDerniere = boite;
        FDepuisAction.start();
        ++FVues;
        for (const QString& l : BoutonsSansPlace(*boite))
            ADD_FAILURE() << l.toStdString();
        if (FActions.isEmpty()) {
            Echap(boite);
            return;
        }
        const TAction action = FActions.takeFirst();
        action(*boite);
    }

    QTimer FTimer;
    QList<TAction> FActions;
    QPointer<QWidget> FDerniere;
    QElapsedTimer FDepuisAction;
    int FVues = 0;
    int FDelaiEchap = 2000;
};

} // namespace orv::test
