#pragma once
// THandleMultiSelection: the parents of several selected students, by level (1 or 2), split by
// their SMS consent and by whether they receive the letters about absences. A parent is listed
// once per student it belongs to, so a parent shared by two students counts twice. A box's
// state is checked when every listed parent has the flag, grey when some have, unchecked when
// none has; applying a state sets the flag of all (checked), clears it (unchecked) or gives each
// parent back the value it had when the lists were built (grey), by array operations.
//
//   THandleMultiSelection h(monde);
//   TCBFlagsSet etats = h.ActualiserSelection(eleves);
//   if (const TStatut s = h.ModifierResp1AvecSMS(TCheckBoxState::cbChecked); !s)
//       ... // s.Message() tells why
//
// Threads: the user-interface thread only.

#include "controls/cases/SXCustomCBRB.h"
#include "platform/rtl/Statut.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

struct IMondeParents;

// The states of the four boxes: SMS of parents 1 and 2, letters of parents 1 and 2.
struct TCBFlagsSet
{
    TCheckBoxState MultiSMS1 = TCheckBoxState::cbUnchecked;
    TCheckBoxState MultiSMS2 = TCheckBoxState::cbUnchecked;
    TCheckBoxState MultiDest1 = TCheckBoxState::cbUnchecked;
    TCheckBoxState MultiDest2 = TCheckBoxState::cbUnchecked;
};

class THandleMultiSelection
{
public:
    // The lists, by first index: 0 parents 1 by SMS consent, 1 parents 2 by SMS consent, 2
    // parents 1 by letters, 3 parents 2 by letters, 4 (true part) the students.
    enum { KListeSMS1, KListeSMS2, KListeDest1, KListeDest2, KListeEleves, KNombreListes };

    // AMonde outlives the handle.
    explicit THandleMultiSelection(IMondeParents& AMonde);

    TCBFlagsSet ActualiserSelection(const std::vector<uint32_t>& AElevesSelectionnes);

    // Apply a box's new state to its parents: success, or a refusal with the first reason the
    // service gave (both parts are applied whatever the other's outcome).
    TStatut ModifierResp1AvecSMS(TCheckBoxState AVal) { return Appliquer(KListeSMS1, AVal); }
    TStatut ModifierResp2AvecSMS(TCheckBoxState AVal) { return Appliquer(KListeSMS2, AVal); }
    TStatut ModifierResp1Destinataire(TCheckBoxState AVal) { return Appliquer(KListeDest1, AVal); }
    TStatut ModifierResp2Destinataire(TCheckBoxState AVal) { return Appliquer(KListeDest2, AVal); }
    // The operation of box ATag (0 to 3).
    TStatut Appliquer(int ATag, TCheckBoxState AVal);
    // Deletes the ties of level ANiveau (1 or 2) of the selected students; the parents stay.
    TStatut DetacherResponsables(uint32_t ANiveau);

    int NbResp1() const { return Nombre(KListeSMS1); }
    int NbResp2() const { return Nombre(KListeSMS2); }
    // The part (false or true) of list AListe.
    const std::vector<uint32_t>& Liste(int AListe, bool APartie) const { return FListes[size_t(AListe)][APartie]; }

private:
    int Nombre(int AListe) const;

    IMondeParents& FMonde;
    std::array<std::array<std::vector<uint32_t>, 2>, KNombreListes> FListes;
};

} // namespace orv
