#pragma once
// IMondeImpressionEmploi: what the timetable print dialog asks of the open base, the connected
// user and the print catalogue (the base itself is handed to the dialog beside it): the list genre
// of the current display, the lists its resources are counted and taken from, the user's rights and displayed
// weeks, the printers, the file dialogs and the common print options its targets use, the
// report's identity, and the period of the base (IPeriodeImpression). The program answers it
// over the open base (app/mondes/impression); tests hand in one over a small base.
//
// Threads: the user-interface thread only.

#include "printing/ical/dialogues/FrameImpDomaine.h"
#include "printing/rapport/RapportOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "values/temps/Domaine.h"

namespace orv {

class IDialoguesCible;
class IImprimanteCourante;
class IImprimantes;
class IListesImpression;
class IMondePublicationHTML;
class TOptionsImpressionCommunOV;
struct TypeDroitsFonctionnels;
enum class TypeGenreListe : uint8_t;

class IMondeImpressionEmploi : public IPeriodeImpression
{
public:
    // The list genre of the display the print was asked from.
    virtual TypeGenreListe GenreListeCourant() const = 0;
    // Null while the user's settings are not there (nothing to print then).
    virtual IListesImpression* Listes() = 0;
    virtual TypeDroitsFonctionnels Droits() const = 0;
    // The weeks the user displays and whether he numbers them as calendar weeks.
    virtual TypeDomaine DomaineAffichage() const = 0;
    virtual bool AvecSemainesCalendaires() const = 0;
    virtual bool AvecSitesActifs() const = 0;
    virtual IImprimanteCourante& Imprimante() = 0;
    virtual const IImprimantes& Imprimantes() = 0;
    virtual IDialoguesCible& Dialogues() = 0;
    virtual TOptionsImpressionCommunOV& OptionsCommunes() = 0;
    virtual TIdentiteRapportOV IdentiteRapport() const = 0;
    // The user's labels of promotions (the iCalendar files are named with them).
    virtual TypeLibellesAffichage LibellesUtilisateur() const = 0;
    // What the web publication target asks of the open base; none: nothing to publish to.
    virtual IMondePublicationHTML* Publication() { return nullptr; }
};

} // namespace orv
