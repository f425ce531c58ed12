#pragma once
// TDonneesEnvoiSMSProgramme: what the availability of the SMS command counts, read from the
// program: the kind of the current list and the display engine's current display, the base's
// setting that students are managed one by one, the selections of the lists (the resource
// lists keep relation rows: each read as its resource), the students of the selected classes or
// groups, the teachers of their courses or of the selected rooms' over the given weeks, and the
// absences in them. EnvoiSMSDisponibleProgramme adds the connected user's right to send SMS.
//
//   if (EnvoiSMSDisponibleProgramme(base, parametres.DomaineAffichage(), true, true)) ...
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"
#include "screens/messagerie/sms/EnvoiSMSDisponible.h"

#include <vector>

namespace orv {

class TBaseXiOV;

class TDonneesEnvoiSMSProgramme final : public IDonneesEnvoiSMS
{
public:
    // ABase outlives this object; ASemaines: the current weeks.
    TDonneesEnvoiSMSProgramme(TBaseXiOV& ABase, const TypeDomaine& ASemaines);

    TypeGenreListe GenreListe() override;
    QString IdentifiantAffichage() override;
    bool GestionParEleves() override;
    int32_t NombreSelectionnes(TypeGenreListe AGenre) override;
    int32_t NombreElevesConcernes(TypeGenreListe AGenre) override;
    bool AvecIntervenantSurSemaines(TypeGenreListe AGenre) override;
    bool AvecAbsenceSurSemaines() override;

private:
    // The existing articles the list's selection names (resources for the resource lists).
    std::vector<uint32_t> Selectionnes(TypeGenreListe AGenre);

    TBaseXiOV& FBase;
    TypeDomaine FSemaines;
};

// The connected user may send SMS, and the command applies to the current display.
bool EnvoiSMSDisponibleProgramme(TBaseXiOV& ABase, const TypeDomaine& ASemaines, bool AVerifierDonnees, bool AAvecParents);

} // namespace orv
