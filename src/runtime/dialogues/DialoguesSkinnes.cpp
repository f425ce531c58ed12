/*
 * Forwards the application's dialog calls to the controls' message functions and to the skinned
 * waiting window, and keeps no state.
 */
#include "runtime/dialogues/DialoguesSkinnes.h"

#include "controls/socle/MessageOzm.h"
#include "platform/rtl/Possede.h"
#include "runtime/patience/FichePatience.h"

#include <algorithm>

namespace orv {

int32_t TDialoguesSkinnes::OzmMessage(const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                                      TOzMMsgDlgButtons ABoutons)
{
    // The qualified name is needed: inside the class, OzmMessage alone would find the method.
    return ::orv::OzmMessage(true, AMessage, ATitre, AType, ABoutons);
}

// A negative delay becomes 0 before the cast, which would turn -1 into 4294967295 ms. The caller
// gets mrNone, whatever the box did.
int32_t TDialoguesSkinnes::OzmMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t ADelaiMs,
                                               TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons)
{
    ::orv::OzmMessageAvecDelai(AMessage, ATitre, static_cast<uint32_t>(std::max(ADelaiMs, 0)), AType, ABoutons);
    return mrNone;
}

Possede<IFichePatience> TDialoguesSkinnes::CreerFichePatience(const QString& ACaption, const QString& ATexte,
                                                              bool ATraceInverse, bool AAvecInterruption,
                                                              bool AAvecJauge)
{
    return CreerFichePatienceSkinnee(ACaption, ATexte, ATraceInverse, AAvecInterruption, AAvecJauge);
}

} // namespace orv
