/*
 * Forwards the special-states print dialog's questions to the timetable print world, which is
 * asked anew through a callback at each call, so nothing of it is kept here. The chosen courses
 * come from a second callback.
 */
#include "app/mondes/impression/MondeImpressionEtatsParticuliersProgramme.h"

#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"

#include <utility>

namespace orv {

TMondeImpressionEtatsParticuliersProgramme::TMondeImpressionEtatsParticuliersProgramme(
    std::function<TMondeImpressionEmploiProgramme*()> AEmploi, std::function<std::vector<uint32_t>()> ACoursChoisis)
    : TMondeImpressionSurEmploiProgramme(std::move(AEmploi)),
      FCoursChoisis(std::move(ACoursChoisis))
{
}

const TBaseXiOV& TMondeImpressionEtatsParticuliersProgramme::BaseDesCours()
{
    // Emploi() dereferences the callback's answer untested, so this call and its siblings need
    // Disponible() to be true.
    return Emploi().Base();
}

std::vector<uint32_t> TMondeImpressionEtatsParticuliersProgramme::CoursChoisis()
{
    // Calling an empty std::function would throw; without a callback the list is simply empty.
    return FCoursChoisis ? FCoursChoisis() : std::vector<uint32_t>{};
}

TypeDomaine TMondeImpressionEtatsParticuliersProgramme::DomaineAffichage()
{
    return Emploi().DomaineAffichage();
}

TypeLibellesAffichage TMondeImpressionEtatsParticuliersProgramme::Libelles()
{
    return Emploi().LibellesUtilisateur();
}

bool TMondeImpressionEtatsParticuliersProgramme::SemainesCalendaires()
{
    return Emploi().AvecSemainesCalendaires();
}

IPeriodeImpression& TMondeImpressionEtatsParticuliersProgramme::Periode()
{
    return Emploi();
}

} // namespace orv
