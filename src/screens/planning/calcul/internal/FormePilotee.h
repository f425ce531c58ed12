#pragma once
// The rounded window of the calculation and solution windows. It hands its showing and hiding to
// the object that drives it, opens once centred on the screen with the client size it was given,
// and refuses to close (close box, Escape) while its driver is busy: hidden then, the window
// would leave no way to stop the work still running.
// TEtatFormePilotee: what both windows keep alike behind their interface: the base, the completed
// context, the form and the disabling of the other windows while it shows.

#include "controls/formes/SXSkinFormArrondie.h"
#include "data/reseau/SessionDeTravail.h"
#include "platform/rtl/Possede.h"
#include "runtime/patience/DesactivationFenetres.h"

#include <QCloseEvent>
#include <QScreen>
#include <QSize>

namespace orv {

template <class TFiche>
class TFormePilotee : public TSXSkinFormArrondie
{
public:
    using TOccupee = bool (TFiche::*)() const;

    TFormePilotee(TFiche& AFiche, QSize ATailleClient, TOccupee AOccupee)
        : FFiche(AFiche), FTailleClient(ATailleClient), FOccupee(AOccupee)
    {
    }

protected:
    void showEvent(QShowEvent* AEvent) override
    {
        TSXSkinFormArrondie::showEvent(AEvent);
        if (!FDimensionnee) {
            FDimensionnee = true;
            resize(size() + (FTailleClient - Client()->size()));
            if (const QScreen* ecran = screen())
                move(ecran->availableGeometry().center() - rect().center());
        }
        FFiche.FormShow();
    }
    void hideEvent(QHideEvent* AEvent) override
    {
        FFiche.FormHide();
        TSXSkinFormArrondie::hideEvent(AEvent);
    }
    void closeEvent(QCloseEvent* AEvent) override
    {
        if ((FFiche.*FOccupee)()) {
            AEvent->ignore();
            return;
        }
        TSXSkinFormArrondie::closeEvent(AEvent);
    }

private:
    TFiche& FFiche;
    QSize FTailleClient;
    TOccupee FOccupee;
    bool FDimensionnee = false;
};

class TBaseXiOV;

template <class TFiche, class TContexte>
struct TEtatFormePilotee
{
    using TForme = TFormePilotee<TFiche>;

    explicit TEtatFormePilotee(TBaseXiOV& ABase) : Base(ABase) {}

    // The form of AFiche made with its client size, its close box only; its client returned.
    QWidget* OuvrirForme(TFiche& AFiche, QSize ATailleClient, typename TForme::TOccupee AOccupee)
    {
        Forme = FairePossede<TForme>(AFiche, ATailleClient, AOccupee);
        Forme->SetAide(false);
        Forme->SetConfiguration(false);
        Forme->SetFermer(true);
        return Forme->Client();
    }
    // The session, when there is one, learns that the base changed.
    void SignalerModification() const
    {
        if (Contexte.Session)
            Contexte.Session->DeclencherSessionModifiee();
    }

    TBaseXiOV& Base;
    TContexte Contexte;
    Possede<TForme> Forme;
    Possede<TDesactivationFenetres> Desactivation;
};

} // namespace orv
