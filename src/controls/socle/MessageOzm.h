#pragma once
// The program's one road for messages and questions. Every screen, wrapper and tool calls
// OzmMessage (or OzmMessageAvecDelai, or the two shorthands below); the entry point calls the
// procedure held in its hook, storing the default there first when the hook is empty. The
// default is the skinned box once the boxes' library has made it so
// (DefinirOzmMessageParDefaut); before that, and wherever nobody can see a box (no
// QApplication, another thread), the message goes to the program's log and the box's default
// button answers. Tests assign their own procedure to the hook.
//
//   const int32_t r = OzmMessage(true, texte, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo);
//   HookOzmMessage() = [](bool, const QString&, ...) { return mrOk; };   // a test's answer

#include "controls/socle/TypesBoiteMessage.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace orv {

struct IResultat;

// Called when a box ends; accepted and passed along, unused by the skinned boxes.
using TOzmFinMessage = std::function<void()>;

// AConfirme false: nothing is shown and the default answer comes back. AConteneur: a panel the
// caller filled, shown instead of the text (it stays the caller's). ALargeurAuto: the box's
// width follows the text. ATraiter: shown now and freed before returning; false queues an
// information box (answer 0), to be shown after the next box.
using TOzmMessage = std::function<int32_t(bool AConfirme, const QString& AMessage, const QString& ATitre,
                                          TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons, QWidget* AConteneur,
                                          const TOzmFinMessage& AFin, int32_t AHelpCtx, bool ALargeurAuto,
                                          bool ATraiter)>;
// A box that closes itself ADelaiMs milliseconds after it is set up (0: never).
using TOzmMessageAvecDelai =
    std::function<void(const QString& AMessage, const QString& ATitre, uint32_t ADelaiMs, TOzMMsgDlgType AType,
                       TOzMMsgDlgButtons ABoutons, int32_t AHelpCtx, bool ATraiter)>;

// The hooks the entry points call through; empty until the first call or an assignment.
TOzmMessage& HookOzmMessage();
TOzmMessageAvecDelai& HookOzmMessageAvecDelai();

// The procedures the entry points store in an empty hook from now on (the skinned boxes, set by
// their library at start-up); empty ones put the headless procedures back.
void DefinirOzmMessageParDefaut(TOzmMessage AMessage, TOzmMessageAvecDelai AAvecDelai);
// The procedures stored in an empty hook.
TOzmMessage OzmMessageParDefaut();
TOzmMessageAvecDelai OzmMessageAvecDelaiParDefaut();

// The headless procedures: the message goes to the log ("orv.dialogues") and the answer is the
// default when AConfirme is false, otherwise ReponseSansEcran (nobody agreed to anything).
int32_t OzmMessageSansEcran(bool AConfirme, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                            TOzMMsgDlgButtons ABoutons, QWidget* AConteneur, const TOzmFinMessage& AFin,
                            int32_t AHelpCtx, bool ALargeurAuto, bool ATraiter);
void OzmMessageAvecDelaiSansEcran(const QString& AMessage, const QString& ATitre, uint32_t ADelaiMs,
                                  TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons, int32_t AHelpCtx, bool ATraiter);

// The answer when AConfirme is false: the kind's own default (OK for information and help, yes
// for the others) when the box offers it, otherwise the box's affirmative button (yes, yes to
// all, then OK), otherwise what its Escape key would answer.
int32_t ReponseParDefautOzmMessage(TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons);

// Calls the hook with ALargeurAuto false and answers its modal result.
int32_t OzmMessage(bool AConfirme, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                   TOzMMsgDlgButtons ABoutons, QWidget* AConteneur = nullptr, const TOzmFinMessage& AFin = {},
                   int32_t AHelpCtx = 0, bool ATraiter = true);
void OzmMessageAvecDelai(const QString& AMessage, const QString& ATitre, uint32_t ADelaiMs, TOzMMsgDlgType AType,
                         TOzMMsgDlgButtons ABoutons, int32_t AHelpCtx = 0, bool ATraiter = true);

// A yes/no question: 6 (yes) or 7 (no, Escape included).
int32_t DemanderConfirmation(const QString& AMessage);

// A result shown as an alert (an error) or an information, its sub-results under "Détail :";
// a cancellation with AIgnorerAnnulation is not shown and answers 1.
int32_t AfficherResultat(IResultat* AResultat, const QString& ATitre, bool AIgnorerAnnulation);
// The text AfficherResultat shows: the message, then, with sub-results, a blank line, "Détail :"
// and each sub-result's message on its own line (lines separated by CR LF).
QString TexteResultat(IResultat* AResultat);

} // namespace orv
