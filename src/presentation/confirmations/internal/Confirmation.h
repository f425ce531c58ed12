#pragma once
// The panel of the confirmation boxes: the message panel whose handlers keep
// EtatsBoitesConfirmation, the chosen position of the template combo and the chosen date.

#include "platform/rtl/DateTime.h"
#include "controls/socle/FichePanelOZMMessage.h"

namespace orv {

class TConfirmation : public TFichePanelOZMMessage
{
public:
    using TFichePanelOZMMessage::TFichePanelOZMMessage;

    int FItemIndex = 0;
    TDateTime FDateChoisie;

    // A check box's state goes to its entry.
    void SurCheckBoxClick(QObject* ASender);
    // A radio button clears the 10 entries and sets its own.
    void SurRadioButtonClick(QObject* ASender);
    void SurComboBoxClick(QObject* ASender);
    // A date of 0 (a cleared field) is not taken.
    void SurDateEditChange(QObject* ASender);

    TEvenementControle EvenementCheckBox();
    TEvenementControle EvenementRadioButton();
    TEvenementControle EvenementComboBox();
    TEvenementControle EvenementDateEdit();
};

} // namespace orv
