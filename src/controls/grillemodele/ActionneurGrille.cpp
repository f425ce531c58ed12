/*
 * Neutral base behaviour for grid controllers: zone drags are declined and ask for no refresh, and
 * messages travel through the Qt event queue to a weakly held target.
 */
#include "controls/grillemodele/ActionneurGrille.h"

#include "controls/grillemodele/MessageGrille.h"
#include "platform/rtl/Possede.h"

#include <QCoreApplication>

#include <memory>

namespace orv {

TActionneurGrille::TActionneurGrille(TInfoGrille* AInfoGrille) : FInfoGrille(AInfoGrille) {}

TActionneurGrille::~TActionneurGrille() = default;

TypeModeSelectionZone TActionneurGrille::DemandeSelectionZone(TypeEtatShift, const TypeCelluleMaster&, TInfoBloc*,
                                                              TypeCurseur&, int32_t& ASeuil, QString&)
{
    ASeuil = 0;
    return TypeModeSelectionZone::cZoneInactive;
}

TypeMajGrille TActionneurGrille::SelectionZone(bool, const TypeCelluleMaster&, const TypeCelluleMaster&, int32_t)
{
    return TypeMajGrille::cMajAucune;
}

void TActionneurGrille::PosterMessage(uint32_t AMsg, intptr_t AWParam, intptr_t ALParam) const
{
    // The QPointer turns null by itself when the target is destroyed; the message is then dropped
    // and no event is made.
    if (QObject* cible = FCibleMessage.data()) {
        // The event loop takes the event over.
        auto evenement = FairePossede<TEvenementMessageGrille>(AMsg, AWParam, ALParam);
        QCoreApplication::postEvent(cible, evenement.release());
    }
}

} // namespace orv
