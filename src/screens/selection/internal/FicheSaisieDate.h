#pragma once
// TFicheSaisieDate, the dialog that asks for one date of the school year. The field's own
// bounds keep typed dates within the year; a date that reaches it otherwise, or a day that is
// not worked when only working days are accepted, is refused with an alert when the field
// loses the focus, and replaced by the current date brought within the year.
//
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheValidee.h"
#include "platform/rtl/DateTime.h"

class QLabel;

namespace orv {

class TParametresTemps;
class TSXbsSkinButton;
class TSXbsSkinDateEdit;

class TFicheSaisieDate : public TFicheValidee
{
public:
    TFicheSaisieDate(const TParametresTemps& ATemps, QWidget* AParent = nullptr);

    // The caption, the label and which days the field accepts, from the fields below.
    void FormShow();
    // Checks the date of the field (working day, then the year's bounds).
    void SaisieDateDuJourExit();

    bool FQueLesJoursOuvres = false;
    QString FTitre;
    QString FLabelDate;

    QLabel* Label1 = nullptr;
    TSXbsSkinDateEdit* SaisieDateDuJour = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnule = nullptr;

protected:
    void AvantAffichage() override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:

    const TParametresTemps& FTemps;
    QString FTexteVerifie;
};

} // namespace orv
