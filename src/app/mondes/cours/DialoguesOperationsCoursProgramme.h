#pragma once
// The course operations' boxes as the program shows them: plain questions and information go
// to the program's message box, those with a check box or two choices to the confirmation
// panels, which follow the user's "confirm messages" setting.
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"

namespace orv {

class TDialoguesOperationsCoursProgramme : public IDialoguesOperationsCours
{
public:
    void Information(const QString& AMessage, const QString& ATitre = {}) override;
    int32_t Confirmation(const QString& AMessage, const QString& ATitre = {}) override;
    int32_t QuestionOuiNon(const QString& AMessage, const QString& ATitre = {}) override;
    int32_t ConfirmationAvecCase(const QString& AMessage) override;
    int32_t ConfirmationAvecCaseCochee(const QString& AMessage, const QString& ATexteCase, bool& AEtatCase) override;
    int32_t ConfirmationAvecChoix(const QString& AMessage, const QString& AChoix1, const QString& AChoix2,
                                  bool& APremier) override;
};

} // namespace orv
