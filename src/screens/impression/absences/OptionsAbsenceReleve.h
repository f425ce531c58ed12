#pragma once
// TOptionsAbsenceReleve: the options of the students' absence statements besides those of every
// printed list: whether empty statements are skipped, whether the hours missed per subject
// follow, which absences are printed (justified, unjustified or both, never neither), and the
// period of the run (its weeks and the places in the week of its first and last day), set for
// each print and never saved.
//
//   TOptionsAbsenceReleve o;
//   o.LireProps(reglages);
//   o.ChoisirAbsencesNonJustifiees(false);   // ticks the justified ones again when needed
//   o.GetStrDateDebut(premiereDate, jourDeLaPlace);

#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/DateTime.h"
#include "screens/impression/ficheliste/OptionsListeCases.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>

namespace orv {

// The absences a statement lists, as the absence table filters them.
enum class TypeFiltreJustification : int32_t {
    fjJustifiees = 0,
    fjNonJustifiees = 1,
    fjToutes = 2,
};

class TOptionsAbsenceReleve : public TOptionsListeCases<TOptionsAbsenceReleve>
{
public:
    TOptionsAbsenceReleve() = default;

    bool FIgnorerReleveVide = true;
    bool FAvecDetailMatiere = true;
    bool FImprimerAbsencesJustifiees = true;
    bool FImprimerAbsencesNonJustifiees = true;
    // The period of the run.
    TypeDomaine FDomaine;
    int32_t FPlaceDebut = 1;
    int32_t FPlaceFin = 1;

    // Ticks or unticks one kind of absence; unticking it while the other is unticked ticks the
    // other again, so that a statement always lists some kind of absence.
    void ChoisirAbsencesJustifiees(bool AValeur);
    void ChoisirAbsencesNonJustifiees(bool AValeur);
    TypeFiltreJustification FiltreJustification() const;

    // The short dates of the period's first day (the day of FPlaceDebut in the first week of
    // FDomaine) and last day (that of FPlaceFin in its last week), in the year starting on
    // APremiereDate; AJourDeLaPlace gives the week-day of a place.
    QString GetStrDateDebut(TDateTime APremiereDate, const TFuncPlaceDansLaGrilleEnJourOV& AJourDeLaPlace) const;
    QString GetStrDateFin(TDateTime APremiereDate, const TFuncPlaceDansLaGrilleEnJourOV& AJourDeLaPlace) const;

    // After the keys of every list: "IgnorerReleveVide", "AvecDetailMatiere",
    // "ImprimerAbsencesJustifiees", "ImprimerAbsencesNonJustifiees"; an absent key leaves its
    // field as it is. The period is not saved.
    static auto Cases()
    {
        return std::array{Case("IgnorerReleveVide", &TOptionsAbsenceReleve::FIgnorerReleveVide),
                          Case("AvecDetailMatiere", &TOptionsAbsenceReleve::FAvecDetailMatiere),
                          Case("ImprimerAbsencesJustifiees", &TOptionsAbsenceReleve::FImprimerAbsencesJustifiees),
                          Case("ImprimerAbsencesNonJustifiees", &TOptionsAbsenceReleve::FImprimerAbsencesNonJustifiees)};
    }
};

} // namespace orv
