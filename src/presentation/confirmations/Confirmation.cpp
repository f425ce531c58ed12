/*
 * Turns clicks and edits on a panel's controls into state that is read once the box has closed:
 * ticks go to the process-wide EtatsBoitesConfirmation, the combo row and the date to the panel's
 * own fields. The lambdas handed to the controls hold this, so the panel must outlive their use.
 */
#include "presentation/confirmations/internal/Confirmation.h"

#include "presentation/confirmations/EcrConfi.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>

namespace orv {

void TConfirmation::SurCheckBoxClick(QObject* ASender)
{
    const int tag = TagDe(ASender);
    const auto* boite = qobject_cast<const QAbstractButton*>(ASender);
    if (boite && tag >= 1 && tag <= 10)
        EtatsBoitesConfirmation()[size_t(tag)] = boite->isChecked();
}

void TConfirmation::SurRadioButtonClick(QObject* ASender)
{
    const int tag = TagDe(ASender);
    // The button's own state is not read: a click on Tag 2 clears the whole array, then leaves
    // entry 2 alone true.
    EtatsBoitesConfirmation().fill(false);
    if (tag >= 1 && tag <= 10)
        EtatsBoitesConfirmation()[size_t(tag)] = true;
}

void TConfirmation::SurComboBoxClick(QObject* ASender)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(ASender))
        FItemIndex = combo->currentIndex();
}

void TConfirmation::SurDateEditChange(QObject* ASender)
{
    const TDateTime date = DateDuChamp(qobject_cast<const QDateEdit*>(ASender));
    // A cleared field reads 0 and is ignored, so the last real date stays.
    if (date.Valeur() != 0)
        FDateChoisie = date;
}

TEvenementControle TConfirmation::EvenementCheckBox()
{
    return [this](QObject* s) { SurCheckBoxClick(s); };
}

TEvenementControle TConfirmation::EvenementRadioButton()
{
    return [this](QObject* s) { SurRadioButtonClick(s); };
}

TEvenementControle TConfirmation::EvenementComboBox()
{
    return [this](QObject* s) { SurComboBoxClick(s); };
}

TEvenementControle TConfirmation::EvenementDateEdit()
{
    return [this](QObject* s) { SurDateEditChange(s); };
}

} // namespace orv
