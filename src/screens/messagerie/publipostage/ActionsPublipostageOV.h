#pragma once
// The program's mail-merge actions of the list displays and of the course sheet: letters (the
// mail-merge dialog handed in), SMS (the SMS dialog handed in) and labels (the print catalogue's
// label dialog on the run). The letter and SMS actions are unavailable in consultation mode, and
// for recipient groups the base cannot offer (options: 0 students, 1 teachers of the classes or
// rooms beside the teaching-team display, 2 room managers).
//
//   TSXActionPublipostageCourrierOV courrier(monde, fabriqueRun, {0}, &dialogueCourrier);
//   if (courrier.IsEnabled()) courrier.Traitement(nullptr);
//
// Threads: the user-interface thread.

#include "mail/publipostage/ActionPublipostage.h"

namespace orv {

struct IMondeActionsPublipostage;

// Whether the options' recipient groups exist (true without options).
bool OptionsPublipostageAutorisees(IMondeActionsPublipostage& AMonde, const std::vector<uint32_t>& AOptions);

class TSXActionPublipostageCourrierOV : public TSXActionPublipostageCourrier
{
public:
    // AMonde and ADialogue outlive the action.
    TSXActionPublipostageCourrierOV(IMondeActionsPublipostage& AMonde, TFabriqueInfos AFabriqueInfos,
                                    std::vector<uint32_t> AOptions, IDialoguePublipostage* ADialogue);
    bool EstAccessible() const override;
    bool OptionsAutorisees() const override;

protected:
    IMondeActionsPublipostage& Monde() const { return FMonde; }

private:
    IMondeActionsPublipostage& FMonde;
};

class TSXActionPublipostageSMSOV : public TSXActionPublipostageSMS
{
public:
    TSXActionPublipostageSMSOV(IMondeActionsPublipostage& AMonde, TFabriqueInfos AFabriqueInfos,
                               std::vector<uint32_t> AOptions, IDialoguePublipostage* ADialogue);
    bool EstAccessible() const override;
    bool OptionsAutorisees() const override;

private:
    IMondeActionsPublipostage& FMonde;
};

// Labels of the people a letter run reaches: the run goes to the label print dialog.
class TSXActionPublipostageEtiquette : public TSXActionPublipostageCourrierOV
{
public:
    TSXActionPublipostageEtiquette(IMondeActionsPublipostage& AMonde, TFabriqueInfos AFabriqueInfos,
                                   std::vector<uint32_t> AOptions);
    bool ShowDialog(TInfosPublipostage& AInfos) override;
};

} // namespace orv
