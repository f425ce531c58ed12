#include "app/mondes/impression/MondeImpressionEtatsParticuliersProgramme.h"

#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"

#include <utility>

namespace orv {

TMondeImpressionEtatsParticuliersProgramme::TMondeImpressionEtatsParticuliersProgramme(
    std::function<TMondeImpressionEmploiProgramme*()> AEmploi, std::function<std::vector<uint32_t>()> ACoursChoisis)
    : FEmploi(std::move(AEmploi)), FCoursChoisis(std::move(ACoursChoisis))
{
}

TMondeImpressionEmploiProgramme& TMondeImpressionEtatsParticuliersProgramme::Emploi() const
{
    // The dialog is made only while the world is available.
    return *FEmploi();
}

const TBaseXiOV& TMondeImpressionEtatsParticuliersProgramme::BaseDesCours()
{
    return Emploi().Base();
}

std::vector<uint32_t> TMondeImpressionEtatsParticuliersProgramme::CoursChoisis()
{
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

TIdentiteRapportOV TMondeImpressionEtatsParticuliersProgramme::IdentiteRapport() const
{
    return Emploi().IdentiteRapport();
}

TypeDroitsFonctionnels TMondeImpressionEtatsParticuliersProgramme::Droits() const
{
    return Emploi().Droits();
}

IImprimanteCourante& TMondeImpressionEtatsParticuliersProgramme::Imprimante()
{
    return Emploi().Imprimante();
}

IDialoguesCible& TMondeImpressionEtatsParticuliersProgramme::Dialogues()
{
    return Emploi().Dialogues();
}

TOptionsImpressionCommunOV& TMondeImpressionEtatsParticuliersProgramme::OptionsCommunes()
{
    return Emploi().OptionsCommunes();
}

TContexteFicheFormatImpression TMondeImpressionEtatsParticuliersProgramme::ContexteFormatImpression()
{
    return Emploi().ContexteFormatImpression();
}

} // namespace orv
