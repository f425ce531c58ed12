/*
 * Decides which courses give attendance sheets and expands a course into one lesson per week. The
 * slot test is separate from the printability test because only a search by date needs it;
 * SeancesDuCours applies printability alone.
 */
#include "screens/impression/absences/SeancesFeuillePresence.h"

#include "domain/cours/Cours.h"
#include "screens/impression/absences/OptionsFeuillePresence.h"

namespace orv {

bool CoursImprimable(const TypeCours& ACours, bool AAvecAppel)
{
    if (ACours.ParenteCours == TypeParenteCours::CoursPere)
        return false;
    if (ACours.Etat != TypeEtatCours::Impose && ACours.Etat != TypeEtatCours::Pose)
        return false;
    // With the call filter off, courses pass whether or not their call is compulsory.
    return !AAvecAppel || ACours.AppelOblig;
}

bool CoursDansLeCreneau(const TypeCours& ACours, const TOptionsFeuillePresence& AOptions)
{
    const int32_t places = AOptions.PlacesParJour();
    if (places <= 0)
        return false;
    // A place counts from the start of the week, and the remainder gives its position in the day.
    // With 12 places a day, a course at place 15 lasting 2 starts at 15 % 12 = 3 and has its last
    // place at 16 % 12 = 4. The 64-bit sums keep a large place plus duration from wrapping.
    const int64_t debut = int64_t(ACours.Place) % places;
    const int64_t fin = (int64_t(ACours.Place) + int64_t(ACours.Duree) - 1) % places;
    const auto dans = [&AOptions](int64_t APlace) {
        return AOptions.FPlaceDebut <= APlace && APlace <= AOptions.FPlaceFin;
    };
    return dans(debut) || (!AOptions.FCoursDuCreneau && dans(fin));
}

std::vector<TSeanceFeuillePresence> SeancesDuCours(uint32_t ANumeroCours, const TypeCours& ACours,
                                                   const TypeDomaine& ASemaines, const TypeDomaine& ASemainesAnnee,
                                                   bool AAvecAppel)
{
    std::vector<TSeanceFeuillePresence> seances;
    if (!CoursImprimable(ACours, AAvecAppel))
        return seances;
    for (uint32_t semaine : (ACours.DomaineCours & ASemaines & ASemainesAnnee).EnTableau())
        seances.emplace_back(ANumeroCours, semaine);
    return seances;
}

} // namespace orv
