#pragma once
// IMondeImpressionEmploi: what the timetable print dialog asks of the open base, the connected
// user and the print catalogue (the base itself is handed to the dialog beside it): the list genre
// of the current display, the lists its resources are counted and taken from, the user's rights and displayed
// weeks, the printers, the file dialogs and the common print options its targets use, the
// sender of the mails its e-mail target builds and the dialog asked before they are built, the report's identity, and the period of the base (IPeriodeImpression). The program answers it
// over the open base (app/mondes/impression); tests hand in one over a small base.
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/grillesimprimees/RecapitulatifCFA.h"
#include "screens/impression/ical/FrameImpDomaine.h"
#include "printing/rapport/RapportOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "values/temps/Domaine.h"

#include <map>
#include <vector>

namespace orv {

class IDialogueEmailImp;
class IDialoguesCible;
class IEnvoiCourrielsImp;
class IImprimanteCourante;
class IImprimantes;
class ISourceEquipePedagogique;
class IListesImpression;
struct IProgression;
class TProprietes;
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
    // The base manages students one by one and the display's selection list of students holds
    // at least one: a classes' print then prints those students.
    virtual bool AvecEtudiantsSelectionnes() const = 0;
    // The catalogue's saved settings under a print's key (null when it keeps none).
    virtual TProprietes* ReglagesImpression(const QString& ACle) = 0;
    // What the print format dialog works on: the base's print templates, the catalogue, whether
    // the user administers the server profile.
    virtual TContexteFicheFormatImpression ContexteFormatImpression() = 0;
    // The waiting box of a run, with its interrupt button and its count (null: none).
    virtual IPtr<IProgression> CreerPatience(const QString& ACaption) = 0;
    // A teacher's apprenticeship-centre figures for the recap under his timetable, by the user's
    // settings and today's date; nothing outside that mode.
    virtual std::optional<TFiguresRecapitulatifCFA> FiguresCFA(uint32_t AProfesseur) = 0;
    // The weeks the user displays and whether he numbers them as calendar weeks.
    virtual TypeDomaine DomaineAffichage() const = 0;
    virtual bool AvecSemainesCalendaires() const = 0;
    virtual bool AvecSitesActifs() const = 0;
    virtual IImprimanteCourante& Imprimante() = 0;
    virtual const IImprimantes& Imprimantes() = 0;
    virtual IDialoguesCible& Dialogues() = 0;
    virtual TOptionsImpressionCommunOV& OptionsCommunes() = 0;
    // Null while the program has no mail sender: the e-mail target then tells the user that
    // mailing is not in this version.
    virtual IEnvoiCourrielsImp* EnvoiCourriels() = 0;
    // The address book of the common e-mail options (address → name): the other addresses a
    // mailing may use. None here.
    virtual std::map<QString, QString> CarnetAdresses() { return {}; }
    // "Imprimer/Mailer", asked before a mailing, where the other addresses are typed over the
    // address book; none: a mailing goes on with the options as saved, to the resources' own
    // recipients only.
    virtual IDialogueEmailImp* DialogueEmail() { return nullptr; }
    virtual TIdentiteRapportOV IdentiteRapport() const = 0;
    // The user's labels of promotions (the iCalendar files are named with them).
    virtual TypeLibellesAffichage LibellesUtilisateur() const = 0;
    // The resources the course grid display the print was asked from shows, the printed one
    // first (a course's or a booking request's grid); empty elsewhere or when none is shown.
    virtual std::vector<uint32_t> RessourcesGrilleAffichee() { return {}; }
    // The teaching teams' view of the open base: the teachers a class's timetable is mailed to are
    // chosen among its team. None: the mail dialog offers no choice of teachers.
    virtual ISourceEquipePedagogique* SourceEquipe() { return nullptr; }
    // What the web publication target asks of the open base; none: nothing to publish to.
    virtual IMondePublicationHTML* Publication() { return nullptr; }
};

} // namespace orv
