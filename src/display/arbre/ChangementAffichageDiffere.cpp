/*
 * Merges requests for a change of display into one queued call that serves the last one.
 */
#include "display/arbre/ChangementAffichageDiffere.h"

#include <QMetaObject>
#include <QObject>

#include <utility>

namespace orv {

TChangementAffichageDiffere::TChangementAffichageDiffere(QObject* AContexte,
                                                         std::function<void(TSXAffichage*)> AChanger)
    : FContexte(AContexte), FChanger(std::move(AChanger))
{
}

void TChangementAffichageDiffere::Demander(TSXAffichage* AAffichage)
{
    FDemande = AAffichage;
    if (FPoste)
        return;
    FPoste = true;
    QMetaObject::invokeMethod(
        FContexte,
        [this] {
            // Cleared before FChanger runs, so a request made inside it posts a new call. Asking A
            // then B runs B alone.
            FPoste = false;
            if (TSXAffichage* demande = std::exchange(FDemande, nullptr))
                FChanger(demande);
        },
        Qt::QueuedConnection);
}

} // namespace orv
