#pragma once
// IMondeActionsPublipostage: what the mail-merge actions of the list displays and of the course
// sheet, and the runs they fill, read of the program: the open base, the mail-merge data's source
// (the list rows and the displays beside them), the session's mode, the current list kind and
// display path, the user's setting of components and working weeks, the parents part of the
// students' identity display, the students' absences and the courses' resources over some weeks,
// the checks of the recipient groups a display offers, and the label print dialog. The program
// answers it over the main window and the open base (app/mondes/publipostage); tests over a fake
// (testing/MondeActionsPublipostageEssai.h).
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class ISourceDonneesPublipostage;
class TBaseXiOV;
class TInfosPublipostage;

struct IMondeActionsPublipostage
{
    virtual ~IMondeActionsPublipostage() = default;

    // Null while no base is open.
    virtual TBaseXiOV* BasePublipostage() = 0;
    virtual ISourceDonneesPublipostage& Source() = 0;
    // The user is connected in consultation (read-only) mode.
    virtual bool ModeConsultation() = 0;
    virtual TypeGenreListe GenreListeCourante() = 0;
    // The current display's identifier at a level: 0 the work group, 1 the tab, 2 the display.
    virtual QString IdentifiantNiveau(int32_t ANiveau) = 0;
    // The user's with-components preference for the current list mode of that kind.
    virtual bool AvecComposantes(TypeGenreListe AGenre) = 0;
    // The students' identity display shows its parents part.
    virtual bool ResponsablesAffiches() = 0;
    // The connected user's working weeks.
    virtual TypeDomaine SemainesTravail() = 0;
    // The student's absences within the weeks.
    virtual std::vector<uint32_t> AbsencesEleve(uint32_t AEleve, const TypeDomaine& ADomaine) = 0;
    // The base manages students individually.
    virtual bool GestionParEleves() = 0;
    virtual uint32_t NombreEleves() = 0;
    // The course's resources (every kind) within the weeks.
    virtual std::vector<uint32_t> RessourcesCours(uint32_t ACours, const TypeDomaine& ADomaine) = 0;
    // At least one class (room, by the current list) of the base has teachers over the weeks of
    // the teaching-team display (the whole year with "Pour l'année", else the working weeks).
    virtual bool RessourcesAvecIntervenants() = 0;
    // At least one room has an e-mail address (trimmed, non-empty).
    virtual bool SalleAvecEmail() = 0;
    // The print catalogue's dialog registered for ("SPECIAL", "ETIQUETTE") with the run as its
    // data; what the catalogue answers.
    virtual bool OuvrirImpressionEtiquettes(TInfosPublipostage& AInfos) = 0;
};

} // namespace orv
