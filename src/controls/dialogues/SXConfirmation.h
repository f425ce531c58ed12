#pragma once
// The confirmation box: title in a red tone with the confirmation icon, the buttons the caller
// asks for (yes and no by default).

#include "controls/dialogues/SXCustomMessage.h"

namespace orv {

class TSXcustomConfirmation : public TSXCustomMessage
{
protected:
    using TSXCustomMessage::TSXCustomMessage;
    void AppliquerStyleMessage() override;
    void ChargerIconeMessage() override;
};

class TSXConfirmation : public TSXcustomConfirmation
{
public:
    // Caption "Confirmation - <application name>".
    explicit TSXConfirmation(QWidget* AOwner = nullptr, TSXbsSkinData* ASkinData = nullptr,
                             const TClasseCadre& AClasseCadre = {},
                             TSXBDBoutons ASerieBoutons = BitBouton(TSXBDBouton::SXBYes) |
                                                          BitBouton(TSXBDBouton::SXBNo));
};

} // namespace orv
