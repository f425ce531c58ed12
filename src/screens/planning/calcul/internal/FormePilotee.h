#pragma once
// The rounded window of the calculation and solution windows. It hands its showing and hiding to
// the object that drives it, opens once centred on the screen with the client size it was given,
// and refuses to close (close box, Escape) while its driver is busy: hidden then, the window
// would leave no way to stop the work still running.

#include "controls/formes/SXSkinFormArrondie.h"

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

} // namespace orv
