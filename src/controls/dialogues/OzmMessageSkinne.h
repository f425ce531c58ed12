#pragma once
// The skinned message routines, the defaults of the one road once the boxes' library has set
// them up (InitialiserModule_controls_dialogues): a box of the message's kind, built on the
// skin manager's skin data 1, shown modally, answering the modal result of the button that
// closed it. Where nobody can see a box (no QApplication, another thread, a platform without a
// screen) they answer as the headless routines do.

#include "controls/socle/MessageOzm.h"

namespace orv {

// The kind's box with the message (or the caller's panel), its buttons and title.
int32_t OzmMessageSkinne(bool AConfirme, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                         TOzMMsgDlgButtons ABoutons, QWidget* AConteneur, const TOzmFinMessage& AFin, int32_t AHelpCtx,
                         bool ALargeurAuto, bool ATraiter);
// The same box that closes itself ADelaiMs milliseconds later (0: when the user closes it).
void OzmMessageAvecDelaiSkinne(const QString& AMessage, const QString& ATitre, uint32_t ADelaiMs,
                               TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons, int32_t AHelpCtx, bool ATraiter);

// The default of the one road: the skinned routine where a screen shows it, else the headless.
int32_t OzmMessageParDefautSkinne(bool AConfirme, const QString& AMessage, const QString& ATitre,
                                  TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons, QWidget* AConteneur,
                                  const TOzmFinMessage& AFin, int32_t AHelpCtx, bool ALargeurAuto, bool ATraiter);
void OzmMessageAvecDelaiParDefautSkinne(const QString& AMessage, const QString& ATitre, uint32_t ADelaiMs,
                                        TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons, int32_t AHelpCtx,
                                        bool ATraiter);
// A screen where a box can be shown: a QApplication, its thread, a platform that displays.
bool EcranPourMessages();

// The width of a box fitted to its text: the widest line of the message (Arial 9 points) and
// the title (bold) plus 30 each, at least 300.
int LargeurAutoMessage(const QString& AMessage, const QString& ATitre);

} // namespace orv
