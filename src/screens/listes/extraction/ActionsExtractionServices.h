#pragma once
// What the service extraction dialog asks of the services display's action table: each press of
// an action button records one pending action (replace, narrow, add to or remove from the
// extracted services) with the subjects, teachers, diplomas and rooms it names; the display
// replays them when it recomputes the services. The services display answers it in the program;
// tests hand a fake that keeps what it is told.

#include "screens/services/calcul/ActionsService.h"

namespace orv {

struct IActionsExtractionServices
{
    virtual ~IActionsExtractionServices() = default;
    // Discards the pending actions that do not work on the extracted services only.
    virtual void OublierActionsExtractionServices() = 0;
    virtual void AjouterActionExtractionServices(const TypeActionService& AAction) = 0;
    // Recomputes the services with the pending actions, then shows the list again laid out.
    virtual void RecalculerServices() = 0;
    virtual void ActualiserListeServices() = 0;
};

} // namespace orv
