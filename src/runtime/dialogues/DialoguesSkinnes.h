#pragma once
// The application's dialogs once the skinned boxes are there: its messages take the one road
// of the controls (OzmMessage and its hooks, whose default is then the skinned box), so that a
// message reached through the application and one reached through the controls end in the same
// place; its waiting box is the skinned window with a trace of runtime/patience.
//
//   InitialiserModule_runtime_dialogues();   // installs it, once

#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"

namespace orv {

class TDialoguesSkinnes : public IDialoguesApplication
{
public:
    TDialoguesSkinnes() = default;

    int32_t OzmMessage(const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                       TOzMMsgDlgButtons ABoutons) override;
    int32_t OzmMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t ADelaiMs, TOzMMsgDlgType AType,
                                TOzMMsgDlgButtons ABoutons) override;
    Possede<IFichePatience> CreerFichePatience(const QString& ACaption, const QString& ATexte,
                                               bool ATraceInverse, bool AAvecInterruption,
                                               bool AAvecJauge) override;
};

} // namespace orv
