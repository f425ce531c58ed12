#pragma once
// The information box: green title with the information icon, one "&Fermer" button, stackable.

#include "controls/dialogues/SXCustomMessage.h"

namespace orv {

class TSXCustomInformation : public TSXMessagesInformations
{
protected:
    using TSXMessagesInformations::TSXMessagesInformations;
    void AppliquerStyleMessage() override;
    void ChargerIconeMessage() override;
};

class TSXInformation : public TSXCustomInformation
{
public:
    // Caption "Information - <application name>".
    explicit TSXInformation(QWidget* AOwner = nullptr, TSXbsSkinData* ASkinData = nullptr,
                            const TClasseCadre& AClasseCadre = {});
};

} // namespace orv
