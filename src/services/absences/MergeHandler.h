#pragma once
// TMergeHandler: one period change of a student's absences. The period is first cut into the
// pieces that avoid the locked weeks (locked weeks are never changed); each piece then joins the
// student's absences it overlaps or touches (adding, same settlement), or cuts them (removing,
// or another settlement) so that they keep only their parts outside it.
//
//   TMergeHandler(service, absences, temps).HandleMerge(eleve, {du, au}, false, true);
//
// Joining sums the letters and SMS sent of the absences it absorbs and keeps the first template
// of each kind it meets; a part cut off the end of an absence is a new absence with counters 0.
// The handler writes through the service's checks; it opens no transaction (its caller does, so
// that a refused write leaves every absence as it was). Lives for one call.

#include <cstdint>
#include <map>
#include <vector>

namespace orv {

class TParametresTemps;
class TServiceAbsenceEleve;
class TXiAbsenceEleve;
struct TypeAbsenceEleve;

// A position as one number: week × places of a week + place in the week.
using TypePositionAbsence = int64_t;

struct TypeIntervalleAbsence
{
    TypePositionAbsence Du = 0;
    TypePositionAbsence Au = 0;
};

class TMergeHandler
{
public:
    TMergeHandler(TServiceAbsenceEleve& AService, TXiAbsenceEleve* AAbsences, const TParametresTemps& ATemps);

    void HandleMerge(uint32_t ANumeroEleve, const TypeIntervalleAbsence& AInterval, bool ASuppression, bool AReglee);

    // The pieces of the interval outside the locked weeks, in order.
    std::vector<TypeIntervalleAbsence> Morceaux(const TypeIntervalleAbsence& AInterval) const;

    TypePositionAbsence Position(uint32_t ASemaine, uint32_t APlace) const;
    TypeIntervalleAbsence Intervalle(const TypeAbsenceEleve& AAbsence) const;

private:
    void FusionnerMorceau(uint32_t ANumeroEleve, const TypeIntervalleAbsence& AMorceau, bool ASuppression,
                          bool AReglee);
    void Absorber(const TypeAbsenceEleve& AAbsence);
    // Whether the end of one touches the start of the other (nothing follows week 52's last place).
    bool Touche(TypePositionAbsence AFin, TypePositionAbsence ADebut) const;
    bool EstVerrouillee(int64_t ASemaine) const;
    void Placer(TypeAbsenceEleve& AAbsence, const TypeIntervalleAbsence& AIntervalle) const;

    TServiceAbsenceEleve& FService;
    TXiAbsenceEleve* FAbsences;
    const TParametresTemps& FTemps;
    int64_t FPlacesParSemaine;

    // The state of one piece.
    std::vector<uint32_t> FASupprimer;
    std::map<uint32_t, TypeAbsenceEleve> FAModifier;
    std::vector<TypeAbsenceEleve> FACreer;
    uint32_t FLettreEleve = 0;
    uint32_t FLettreResponsable = 0;
    uint32_t FSMSEleve = 0;
    uint32_t FSMSResponsable = 0;
    int32_t FLettresEnvoyees = 0;
    int32_t FSMSEnvoyes = 0;
};

} // namespace orv
