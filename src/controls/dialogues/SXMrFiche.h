#pragma once
// The help box of the form assistant: yellow title with the assistant's picture, one "&Fermer"
// button; its caption is the title given, without prefix.

#include "controls/dialogues/SXCustomMessage.h"

namespace orv {

class TSXCustomMrFiche : public TSXMessagesInformations
{
protected:
    using TSXMessagesInformations::TSXMessagesInformations;
    void AppliquerStyleMessage() override;
    void ChargerIconeMessage() override;
};

class TSXMrFiche : public TSXCustomMrFiche
{
public:
    explicit TSXMrFiche(QWidget* AOwner = nullptr, TSXbsSkinData* ASkinData = nullptr,
                        const TClasseCadre& AClasseCadre = {}, const QString& ATitre = QString());
};

} // namespace orv
