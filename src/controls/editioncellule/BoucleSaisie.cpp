/*
 * Runs a nested Qt event loop that waits on the shared end-of-input flags, with an
 * application-wide event filter that turns a press outside the editor into an end of input. The
 * constructor empties the flags before it registers the input and installs the filter; the
 * destructor takes the filter away first, then the registration. The outcome is left in the flags
 * for the caller to read.
 */
#include "controls/editioncellule/BoucleSaisie.h"

#include "controls/editioncellule/FinSaisie.h"

#include "controls/listes/SaisieDynamique.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <exception>

namespace orv {

// Watches the presses of the whole application while the input runs.
class TBoucleSaisie::TFiltre : public QObject
{
public:
    TFiltre(QWidget* AEditeur, IControleDynamiqueSaisie* AControle) : FEditeur(AEditeur), FControle(AControle) {}

    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override
    {
        // Qt reports the second press of a double click as MouseButtonDblClick, so both types are
        // tested.
        if (AEvenement->type() != QEvent::MouseButtonPress && AEvenement->type() != QEvent::MouseButtonDblClick)
            return false;
        // An inner input now running answers for itself.
        if (ControleDynamiqueSaisie() != FControle || !FEditeur || IndicateursSaisieDynamique() != 0)
            return false;
        // A press reaching a window is stopped there, before it moves the focus.
        QWidget* cible = qobject_cast<QWidget*>(AObjet);
        // Qt hands a press to the QWindow before any widget, so the target is looked up from the
        // position in the window; where no child lies there, the top-level widget stands for it.
        if (auto* fenetre = qobject_cast<QWindow*>(AObjet)) {
            QWidget* haut = FEditeur->window();
            if (haut->windowHandle() != fenetre)
                return false;
            const QPoint point = static_cast<QMouseEvent*>(AEvenement)->position().toPoint();
            cible = haut->childAt(point);
            if (!cible)
                cible = haut;
        }
        // Presses in the editor, in its children or in another top-level window, such as an open
        // menu, go through untouched.
        if (!cible || cible == FEditeur || FEditeur->isAncestorOf(cible) || cible->window() != FEditeur->window())
            return false;
        FControle->TerminerSaisie(true);
        return true;
    }

private:
    QPointer<QWidget> FEditeur;
    IControleDynamiqueSaisie* FControle;
};

TBoucleSaisie::TBoucleSaisie(QWidget* AEditeur, IControleDynamiqueSaisie* AControle)
    : FFiltre(FairePossede<TFiltre>(AEditeur, AControle))
{
    IndicateursSaisieDynamique() = 0;
    DefinirControleDynamiqueSaisie(AControle);
    qApp->installEventFilter(FFiltre.get());
}

TBoucleSaisie::~TBoucleSaisie()
{
    qApp->removeEventFilter(FFiltre.get());
    DefinirControleDynamiqueSaisie(nullptr);
}

void TBoucleSaisie::Executer(const std::function<void()>& AApresMessage)
{
    QEventLoop boucle;
    while (IndicateursSaisieDynamique() == 0) {
        // The try sits inside the loop, so after an exception the callback and the flag test still
        // run.
        try {
            boucle.processEvents(QEventLoop::WaitForMoreEvents);
        } catch (const std::exception& e) {
            TFinSaisie::SignalerErreur(QString::fromUtf8(e.what()));
        } catch (...) {
            TFinSaisie::SignalerErreur(QString());
        }
        if (AApresMessage && IndicateursSaisieDynamique() != 0)
            AApresMessage();
    }
}

} // namespace orv
