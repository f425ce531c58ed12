#pragma once
// EstEnvoiSMSDisponible: whether the SMS command applies to the current display, by the list
// kind of the current tab and the identifier of the display (its level 2): the teachers on
// their lists, identity, grids, plannings, course starts, courses, presence, programmes and
// apprenticeship displays; the classes' teaching people and students; the students on their
// list, identity, components, courses, presence, absence grid and report; the groups' students;
// the rooms' teaching people; the absence list; the parents, only when they count. When the data
// are verified the display must also have someone to write to: a selected teacher, class, group,
// room or parent, a student concerned, a teacher in the courses of a selected class or room over
// the current weeks, an absence in them; the students' displays need students managed one by one.
// The counts come from the lists of the program (IDonneesEnvoiSMS); nothing is counted that the
// answer does not need.
//
//   if (EstEnvoiSMSDisponible(donnees, true, true)) bouton->setEnabled(true);
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>

namespace orv {

struct IDonneesEnvoiSMS
{
    IDonneesEnvoiSMS() = default;
    virtual ~IDonneesEnvoiSMS() = default;
    IDonneesEnvoiSMS(const IDonneesEnvoiSMS&) = delete;
    IDonneesEnvoiSMS& operator=(const IDonneesEnvoiSMS&) = delete;

    // The list kind of the current tab and the identifier of the current display.
    virtual TypeGenreListe GenreListe() = 0;
    virtual QString IdentifiantAffichage() = 0;
    // The base manages its students one by one.
    virtual bool GestionParEleves() = 0;
    // The teachers, classes, groups, rooms or parents selected for the action.
    virtual int32_t NombreSelectionnes(TypeGenreListe AGenre) = 0;
    // The students the current selection of that list concerns (the students list's own
    // selection, the students of the selected classes or groups).
    virtual int32_t NombreElevesConcernes(TypeGenreListe AGenre) = 0;
    // At least one selected class or room (AGenre) has a teacher in its courses over the current
    // weeks.
    virtual bool AvecIntervenantSurSemaines(TypeGenreListe AGenre) = 0;
    // At least one student absence lies in the current weeks.
    virtual bool AvecAbsenceSurSemaines() = 0;
};

// AVerifierDonnees: also ask for someone to write to; AAvecParents: the parents' display counts.
bool EstEnvoiSMSDisponible(IDonneesEnvoiSMS& ADonnees, bool AVerifierDonnees, bool AAvecParents);

} // namespace orv
