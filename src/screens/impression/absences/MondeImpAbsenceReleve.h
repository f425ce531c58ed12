#pragma once
// IMondeImpAbsenceReleve: what the absence statements' dialog asks of the program: what the
// statements read of the base, the students of the panel's data choice and their counts, the
// period the statement display in view shows (its two day boxes over the user's display weeks),
// the e-mail target and "Imprimer/Mailer" before a mailing, besides what every print dialog
// without a column list asks for its report (IMondeImpressionRapport).
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "printing/listes/DecompteImp.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

class IContenuRelevesAbsences;
class TCibleMailImprimanteReleveAbsence;
class TOptionsEmailOV;
class TRapport;
enum class TypeChoixDonneesImp : uint8_t;

// The period of the statements: the user's display weeks, the place of the first day chosen in
// the display's start box (in the first week) and of the end of the last day chosen in its end
// box (in the last week).
struct TPeriodeReleveAbsences
{
    TypeDomaine Domaine;
    int32_t PlaceDebut = 0;
    int32_t PlaceFin = 0;
};

class IMondeImpAbsenceReleve : public IMondeImpressionRapport
{
public:
    IMondeImpAbsenceReleve() = default;
    virtual ~IMondeImpAbsenceReleve() = default;
    IMondeImpAbsenceReleve(const IMondeImpAbsenceReleve&) = delete;
    IMondeImpAbsenceReleve& operator=(const IMondeImpAbsenceReleve&) = delete;

    virtual const IContenuRelevesAbsences& Contenu() = 0;
    // The students of the data choice in the list's display order.
    virtual std::vector<uint32_t> Eleves(TypeChoixDonneesImp AChoix) = 0;
    // The students the selection, the extraction and all would print.
    virtual TypeDecompteDonneesImp Decompte() = 0;
    // None when no statement display is in view or the user shows no week.
    virtual std::optional<TPeriodeReleveAbsences> Periode() = 0;
    // The e-mail target over that report (null: no mailing offered).
    virtual Possede<TCibleMailImprimanteReleveAbsence> CreerCibleEmail(TRapport& ARapport) = 0;
    // "Imprimer/Mailer" on the target's options: false when the user cancelled.
    virtual bool DialogueEmail(TOptionsEmailOV& AOptions) = 0;
};

} // namespace orv
