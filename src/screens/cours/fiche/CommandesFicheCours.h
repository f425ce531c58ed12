#pragma once
// TCommandesFicheCours: what the planner does on the course sheet's lines. Choosing lines puts
// their weeks on the week panel's resource row (one line: its weeks and label; several: the
// genre's title with their count, the number of chosen lines per week for a one-course sheet,
// the union greyed and locked for several courses); Delete or a drag out of the sheet removes the
// chosen resources from the sheet's courses (never the subject; rooms only for a user without
// the right to modify courses), cancels chosen booking requests, or, dropped on a grid, shows
// the line's resource there; scrolling hides the week editors of the rows scrolled out; the
// requested-room pop-up offers the request's criteria for exactly one chosen line; a line opened
// for editing (double click, or the creation row) goes to the course editing, and so do the
// weeks changed in a line's own week editor, whose week cells tell the week's dates, a public
// holiday or the line's resource's load that week; the e-mail and SMS commands go to the
// mailing layers through the interfaces below.
//
// The commands decide what is allowed and which operation to call; the operations are the
// program's, handed in a context record (tests hand in recorders).
//
//   TCommandesFicheCours commandes(fiche, contexte);   // hooks the sheet's lists
//
// Threads: the user-interface thread only.

#include "screens/cours/fiche/InfoSemaineLigneFicheCours.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

class QMenu;

namespace orv {

class TFicheCours;
class TRubrique;
class TSXSkinCustomDomaine;
struct TypeEtatLigneDomaine;
enum class TypeGenreRubrique : uint8_t;

// The e-mail dialog of the mailing layer, for the sheet's courses.
struct IEnvoiMailFicheCours
{
    virtual ~IEnvoiMailFicheCours() = default;
    // Whether one recipient of the courses has an address.
    virtual bool DestinataireValideDisponible(const std::vector<uint32_t>& ACours) = 0;
    // Shows the dialog modally.
    virtual void Envoyer(const std::vector<uint32_t>& ACours) = 0;
};

// The SMS mail-merge of the courses.
struct IPublipostageSMSFicheCours
{
    virtual ~IPublipostageSMSFicheCours() = default;
    virtual void Traiter(const std::vector<uint32_t>& ACours) = 0;
};

// What the commands call; every member may be left empty (the command then does nothing).
struct TContexteCommandesFicheCours
{
    // The week panel's resource row, and the request to refresh the panel at the next update.
    std::function<TSXSkinCustomDomaine*()> EditeurRessource;
    std::function<void()> PanneauAMettreAJour;
    // The connected user's rights and the protection of the sheet's course against him.
    std::function<bool()> DroitModificationCours;
    std::function<bool()> AccesSallesCoursProteges;
    std::function<bool()> CoursCourantProtege;
    // The resources of the rubrics (numbers in the sheet) taken out of the sheet's courses, with
    // the confirmation and the report; the booking requests of the rubrics cancelled.
    std::function<void(TypeGenreRubrique AGenre, const std::vector<uint32_t>& ARubriques)> RetirerRessources;
    std::function<void(const std::vector<uint32_t>& ARubriques)> AnnulerDemandes;
    // Whether lines may be dropped on grids from the current list; whether a grid frame lies under
    // the point; the drop of a resource on that grid (true when it took it).
    std::function<bool()> DepotSurGrilleAutorise;
    std::function<bool(const QPoint& AGlobal)> GrilleSousPoint;
    std::function<bool(const QPoint& AGlobal, const TypeRessourceEx& ARessource)> DeposerSurGrille;
    // Whether the current display offers the edition of the sheet's lines, and the session's
    // weeks (empty function: every week); the edition of line ALigne (from 1, the genre's title
    // line first) of list ANoListe: a resource added or replaced, or the subject changed.
    std::function<bool()> EditionOfferte;
    std::function<TypeDomaine()> DomaineSeance;
    std::function<void(int32_t ANoListe, int32_t ALigne)> EditerRubrique;
    // The weeks of a line's own editor applied to the sheet's courses (the chosen rubric is that
    // line's): kind 4 a resource's weeks, 3 the course weeks, 2 the potential weeks, at the place
    // a course was dragged to on the week panel, else at no place (the program knows both).
    std::function<void(uint8_t AGenre, const TypeEtatLigneDomaine& AEditeur)> AppliquerDomaineEdite;
    // The criteria dialog of the booking request of a rubric.
    std::function<void(uint32_t ARubrique)> VoirCriteres;
    // The memo of the sheet's courses.
    std::function<void()> ModifierMemo;
    // Where the hints of the lines' week cells take their texts, and whether those editors number
    // the weeks as the calendar does (the user's setting; none: from 1).
    TSourcesInfoSemaineLigne InfoSemaine;
    std::function<bool()> SemainesCalendaires;
    // The connected user's rights to send e-mails and SMS: the title buttons show by them.
    std::function<bool()> DroitEnvoiMails, DroitEnvoiSMS;
    // The mailing layers; none: no e-mail can be sent, no SMS offered.
    IEnvoiMailFicheCours* Mail = nullptr;
    IPublipostageSMSFicheCours* SMS = nullptr;
};

class TCommandesFicheCours
{
public:
    // Lists 1 (subject) to 8 (requested rooms) of the sheet, as the window numbers them.
    static constexpr int32_t ListeMatiere = 1;
    static constexpr int32_t ListeSalles = 7;
    static constexpr int32_t ListeDemandes = 8;

    // AFiche's lists' selection, deletion and scrolling come here while both live.
    TCommandesFicheCours(TFicheCours& AFiche, TContexteCommandesFicheCours AContexte);
    ~TCommandesFicheCours();
    TCommandesFicheCours(const TCommandesFicheCours&) = delete;
    TCommandesFicheCours& operator=(const TCommandesFicheCours&) = delete;

    TContexteCommandesFicheCours& Contexte() { return FContexte; }

    // The selection of list ANoListe changed: the panel's resource row shows the chosen lines.
    void SurSelection(int32_t ANoListe);
    // The chosen lines again after a refill (by resource, else by rubric number).
    void SelectionnerRubriqueCourante();
    // The text of a week cell of the panel's resource row: the chosen lines on that week.
    QString ValeurSemaine(int32_t ASemaine) const;
    // Lines of list ANoListe removed, by the keyboard or by a drag released at APoint (screen).
    void Supprimer(int32_t ANoListe, bool AClavier, const QPoint& APoint);
    // Line ALigne (from 1, the title line first) of list ANoListe asked to be edited: edited when
    // the display offers it, the user may (a room line also without the right to modify courses,
    // when the course is not protected against him or he may reach rooms of protected courses)
    // and the sheet's editable weeks meet the session's.
    void Editer(int32_t ANoListe, int32_t ALigne);
    // A line's own week editor is about to change (its line becomes the chosen one), then has
    // changed: its weeks go to the sheet's courses and the chosen lines are chosen again.
    void AvantModificationEditeur(TSXSkinCustomDomaine& AEditeur);
    void ApresModificationEditeur(TSXSkinCustomDomaine& AEditeur);
    // List ANoListe scrolled: the week editors of the rows out of view are hidden.
    void SurDefilement(int32_t ANoListe);
    // Fills the requested-room pop-up; false when it stays empty.
    bool RemplirPopupDemandes(QMenu& AMenu);
    // The title buttons' commands.
    void EnvoyerMail();
    void EnvoyerSMS();
    bool SMSDisponible() const { return FContexte.SMS != nullptr; }
    void ModifierMemo();

    const std::set<uint32_t>& SelectionRessource() const { return FSelectionRessource; }
    const std::set<uint32_t>& SelectionRubrique() const { return FSelectionRubrique; }

private:
    std::vector<uint32_t> RubriquesChoisies(int32_t ANoListe) const;
    std::vector<uint32_t> CoursDeLaFiche() const;
    // The resource a line dropped on a grid shows: its own, or for a requested room the request's
    // first initial room; the empty resource when there is none.
    TypeRessourceEx RessourceDeposee(const TRubrique* ARubrique) const;

    TFicheCours& FFiche;
    // The main window may free the sheet first: the commands then leave its lists alone.
    QPointer<QObject> FGardeFiche;
    TContexteCommandesFicheCours FContexte;
    std::set<uint32_t> FSelectionRessource, FSelectionRubrique;
    // Per week 1 to 52, the chosen lines whose weeks hold it.
    std::array<int32_t, 53> FNombresParSemaine{};
};

} // namespace orv
