#pragma once
// The course operations' boxes as the program shows them: plain questions and information go
// to the program's message box, those with a check box or two choices to the confirmation
// panels, which follow the "confirm messages" setting of the user's settings of the base they
// are asked over.
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"

#include <functional>

namespace orv {

class TBaseXiOV;

class TDialoguesOperationsCoursProgramme : public IDialoguesOperationsCours
{
public:
    // ABase answers the base the operations work on (null between bases: a new user's settings).
    explicit TDialoguesOperationsCoursProgramme(std::function<TBaseXiOV*()> ABase);

    void Information(const QString& AMessage, const QString& ATitre = {}) override;
    int32_t Confirmation(const QString& AMessage, const QString& ATitre = {}) override;
    int32_t QuestionOuiNon(const QString& AMessage, const QString& ATitre = {}) override;
    int32_t ConfirmationAvecCase(const QString& AMessage) override;
    int32_t ConfirmationAvecCaseCochee(const QString& AMessage, const QString& ATexteCase, bool& AEtatCase) override;
    int32_t ConfirmationAvecChoix(const QString& AMessage, const QString& AChoix1, const QString& AChoix2,
                                  bool& APremier) override;

private:
    TBaseXiOV* Base() const { return FBase ? FBase() : nullptr; }

    std::function<TBaseXiOV*()> FBase;
};

} // namespace orv
