#pragma once
// Confirmation boxes with choices: the program's message box holding a panel with a check box,
// two check boxes or two radio buttons, a course template to use, or a date. Each routine
// builds its panel, shows the box modally, frees the panel and answers the modal result of the
// box (6 yes, 7 no, 1 OK). An answer other than yes (or OK for an information box) leaves every
// out value as it was. These are the boxes themselves, deciding nothing: only the screens and
// the program open them; the rules and operations below read only the user's settings kept here.
//
// EtatsBoitesConfirmation holds the states of the boxes of the last panel shown: entry k (from
// 1) is the box whose Tag is k. A routine writes the starting states before showing its panel;
// the panel's click handlers keep it current; callers may read it afterwards (the caller of
// DemanderConfirmationAvecCase reads entry 1).
//
// The connected user's settings these boxes read and write are those of the base handed in
// (users/parametres); when that base holds no settings, or for no base (nullptr), process-wide
// values here stand for them, reset with the base's globals. A box asked over a base reads that
// base's settings whatever base is open.
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;

// Entry 0 is unused.
using TEtatsBoitesConfirmation = std::array<bool, 11>;
TEtatsBoitesConfirmation& EtatsBoitesConfirmation();

// Size of every panel.
inline constexpr int LargeurPanelConfirmation = 418;
inline constexpr int HauteurMinPanelConfirmation = 118;
inline constexpr int HauteurMaxPanelConfirmation = 418;

// ---- the user's settings

// Messages are confirmed (on for a new user): off, a box without a check box is not shown and
// its default answer comes back.
bool ConfirmerMessages(const TBaseXiOV* ABase);
void DefinirConfirmerMessages(const TBaseXiOV* ABase, bool AValeur);
// The first of the two choices of a course creation is taken (off for a new user).
bool ChoixCreationCoursAvecResidus(const TBaseXiOV* ABase);
void DefinirChoixCreationCoursAvecResidus(const TBaseXiOV* ABase, bool AValeur);
// The ident of the course template the user used last (0: none).
uint32_t IdentModeleCoursCourant(const TBaseXiOV* ABase);
void DefinirIdentModeleCoursCourant(const TBaseXiOV* ABase, uint32_t AIdent);
// Whether the filter of the connected user of ABase shows that base's course template; every
// template without a filter. The program sets the filter once (it reads the visibilities of the
// base it is asked about), so a box answers for the base it shows, whatever base is open.
using TFiltreModeleCours = std::function<bool(const TBaseXiOV& ABaseModele, uint32_t ANumeroModele)>;
void DefinirFiltreModelesCours(TFiltreModeleCours AFiltre);
bool ModeleCoursEstVisibleSelonFiltrage(const TBaseXiOV& ABase, uint32_t ANumeroModele);

// ---- boxes
// Each box is asked over the base whose user's settings it follows (ConfirmerMessages), nullptr
// for none.

// One check box (when AAvecCase): it starts as AEtatCase with AForcer, unticked otherwise;
// AEtatCase takes its final state only with AForcer and a yes (OK for information). Without a
// check box the message goes to the box itself, shown when AForcer or ConfirmerMessages.
int32_t AfficherConfirmationAvecCase(const TBaseXiOV* ABase, const QString& AMessage, const QString& ATexteCase,
                                     bool AAvecCase, bool AForcer, bool& AEtatCase, const QString& ATitre,
                                     bool AInformation);
// The box starts unticked; its final state is in entry 1 of EtatsBoitesConfirmation.
int32_t DemanderConfirmationAvecCase(const TBaseXiOV* ABase, const QString& AMessage, const QString& ATexteCase,
                                     bool AAvecCase, const QString& ATitre);
// Without a check box the question is always shown.
int32_t DemanderConfirmationForceeAvecCase(const TBaseXiOV* ABase, const QString& AMessage, const QString& ATexteCase,
                                           bool AAvecCase);
int32_t AfficherInformationAvecCase(const TBaseXiOV* ABase, const QString& AMessage, const QString& ATexteCase,
                                    bool AAvecCase, bool AForcer, bool& AEtatCase, const QString& ATitre);
// Two check boxes, or two radio buttons with ARadio.
int32_t AfficherConfirmationAvecChoix(const TBaseXiOV* ABase, const QString& AMessage, const QString& ATexteCase1,
                                      const QString& ATexteCase2, bool AAvecCases, bool AForcer, bool ARadio,
                                      bool& AEtatCase1, bool& AEtatCase2, const QString& ATitre, bool AInformation);
// A course creation in ABase: the course template to use (the list of the templates the connected user
// may apply and sees, after "none") and, when both texts are given, two exclusive choices. On
// yes: ASecondChoix takes the second choice (false without choices) and the user's setting in
// ABase follows the choice; a template chosen goes to ANumeroModele and becomes the user's
// current one in ABase; "none" leaves both as they were.
int32_t DemanderConfirmationAvecModeleCours(TBaseXiOV& ABase, const QString& AMessage, uint32_t& ANumeroModele,
                                            bool& ASecondChoix, const QString& ATexteChoix1,
                                            const QString& ATexteChoix2, const QString& ATitre);
// Students leaving a promotion: from a date (the first choice, with its date field bounded by
// ABase's school year) or as if they never belonged to it. On yes ASortir takes the first choice
// and, when it is taken, ADate the date chosen (a cleared field keeps the date).
int32_t ConfirmerSortiePromotion(TBaseXiOV& ABase, TDateTime& ADate, bool& ASortir, const QString& ATitre);

// Back to a new user's settings and unticked boxes (tests, a new base).
void ReinitialiserConfirmations();

} // namespace orv
