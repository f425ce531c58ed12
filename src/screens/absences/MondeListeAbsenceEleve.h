#pragma once
// IMondeListeAbsenceEleve: what the students' absence list and its columns ask outside
// themselves, handed to the screen's constructor: the rows' world, the connected user (access
// mode, rights), his display weeks and the time grid the period boxes list, the program-wide
// event of a change of the display weeks, his settings of the list (listing by family and the
// family used are the host's settings of the students' lists, TParametresListeHote; the sort
// column), the column catalogue, the absence service's changes and the letters and SMS. The
// program answers it over the open base (app/mondes/absences); tests with recording fakes.
//
// Every change answers what the service refused, with its reason, and shows nothing: the screen
// tells the user.
//
// Threads: the user-interface thread only.
//
// The students' absence list on screen:
// `TFicheListeAbsenceEleve` is the primary list of the "ABSENCEELEVE" display, registered as
// "TFicheListeAbsenceEleve" by its family (`CreerEcransAbsences`) while a base is open; its rows
// are a `TAffichageListeAbsenceEleve`, its columns `TInfoColonneOVListeAbsenceEleve` over the
// absence lists' column base `TInfoColonneOVListeAbsence` (a template cell ends in a 44-pixel send
// zone with the number sent and the medium's picture; `CurseurDansZoneEnvoi` tells a click there).
// Decisions:
//
// - **A world handed in.** The screen asks `IMondeListeAbsenceEleve`: the rows' world of the student
//   lists, access and rights, the display weeks with their change event and the time grid the period
//   boxes list (`screens/periode`), the user's list settings, the catalogue, the absence service's
//   justification and deletion, and the letters and SMS. The program's answer is
//   `TMondeListeAbsenceEleveProgramme` (`app/mondes/absences`), made over the student lists' world
//   of `CreerMondeListesEtudiants` and freed before it; tests use a recording fake.
//
// - **The days chosen are the world's**, kept while the base is open: when the display weeks move,
//   each box chooses the same weekday again.
//
// - **The cumulation is settled before the list is filled**: without a family of students the button
//   is disabled, the setting cleared, and the list is filled flat, never under headings of a family
//   that does not exist.
//
// - **Refusals are told.** A deletion goes on past the absences the service refuses
//   (`OOT_ContinuerSiErreur`); the world answers the absences still in the base, each with the
//   reason the service's account gives (`RefusDeSuppression`), and the screen names them in one
//   alert after the others are gone. A justification refused is told with its reason and the rows
//   show the base as it is.
//
// - **Consultation** removes the deletion, makes no cell editable and disables the menu's changes.
//
// - **Letters and SMS**: the program's world chooses the templates and starts the absence mail merge
//   (`mail/publipostage/absences`) under the user's rights to SMS and to message templates; the
//   template-choice box and the mail-merge dialogs are the messaging screens', handed to
//   `CreerEcransAbsences` (`TDialoguesMessagesProgramme`, the template choice and the SMS dialog
//   from `DialoguesMessagesSMS`); the letters' dialog, not handed in yet, says it is not available
//   and changes nothing.

#include "data/lignes/AffichageLignes.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Statut.h"
#include "screens/hote/HoteEcran.h"
#include "presentation/colonnes/ColonnesAbsenceEleve.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orv {

class IMondeListesEtudiants;
class TParametresSemaineEtPlace;
class TParametresTemps;
class TSXSkinListe;
enum class TypeMediaMessage : uint8_t;

// The rights the absence list asks.
enum class TypeDroitAbsences : uint8_t {
    // Printing or sending e-mail: the letters.
    ImpressionsOuMails,
    EmissionSMS,
    // Choosing the letter and SMS templates of absences.
    ModelesMessages,
};

// The days last chosen in the period boxes (0: none yet), kept while the base is open.
struct TypeDatesPeriodeAbsences
{
    TDateTime Debut;
    TDateTime Fin;
};

// An absence the service kept, and why.
struct TypeRefusAbsence
{
    uint32_t Absence = 0;
    QString Raison;
};

struct IMondeListeAbsenceEleve : IHoteEcran,
                                 TParametresListeHote<IMondeListeAbsenceEleve, TypeGenreFamilles::GF_Eleves>
{

    // The students and absences the rows read.
    virtual IMondeListesEtudiants& Lignes() = 0;

    // ---- the connected user (the access is the host's, Consultation())
    virtual bool Droit(TypeDroitAbsences ADroit) = 0;
    // The SMS command applies to the absence list now (the right to send SMS, students managed
    // one by one, an absence in the current weeks): the send button and entry follow it.
    virtual bool EnvoiSMSDisponible() = 0;

    // ---- the period
    // The user's display weeks.
    virtual TypeDomaine DomaineAffichage() = 0;
    // The time grid whose working days the period boxes list, and the positions' context.
    virtual const TParametresTemps& Grille() = 0;
    virtual TParametresSemaineEtPlace* ContextePositions() = 0;
    // The handler of the program-wide change of the display weeks (empty: none).
    virtual void DefinirSurChangementPeriode(std::function<void()> AGestionnaire) = 0;
    virtual void MasquerFicheCours() = 0;
    virtual TypeDatesPeriodeAbsences& DatesChoisies() = 0;

    // ---- the user's settings of the list (cumulation and its family: TParametresListeHote)
    // The families of students in their display order: (ident, name).
    virtual std::vector<std::pair<uint32_t, QString>> FamillesEleves() = 0;
    virtual TypeColonneAbsenceEleve ColonneTri() = 0;
    virtual void DefinirColonneTri(TypeColonneAbsenceEleve AColonne) = 0;

    // ---- columns
    // Whether the base has a course whose attendance is compulsory.
    virtual bool AvecCoursPresenceObligatoire() = 0;
    // The screen-size class whose default widths the columns take (an ordinal of
    // TypeGenreResolution).
    virtual int32_t ClasseResolution() = 0;
    // The catalogue's shown columns of the list, its widths, ranks and editability applied to
    // the list, a moved or resized column stored, and the customisation dialog.
    virtual TEnsembleColonnesLignes ColonnesVisibles() = 0;
    virtual void AppliquerColonnes(TSXSkinListe& AListe) = 0;
    virtual void EnregistrerColonnes(TSXSkinListe& AListe) = 0;
    virtual void PersonnaliserColonnes(TSXSkinListe& AListe) = 0;

    // ---- changes of the absences
    virtual TStatut ModifierReglement(uint32_t AAbsence, bool AReglee) = 0;
    // Every absence the service accepts changes; the failure names the first refusal.
    virtual TStatut ModifierReglementTableau(const std::vector<uint32_t>& AAbsences, bool AReglee) = 0;
    // Deletes every absence the service accepts; answers those it kept.
    virtual std::vector<TypeRefusAbsence> SupprimerAbsences(const std::vector<uint32_t>& AAbsences) = 0;

    // ---- letters and SMS
    // The template choice of the medium for these absences; true when a template changed.
    virtual bool ChoisirModeles(const std::vector<uint32_t>& AAbsences, TypeMediaMessage AMedia) = 0;
    // Sends the chosen templates of the medium for these absences; true when it went through.
    virtual bool EnvoyerMessages(const std::vector<uint32_t>& AAbsences, TypeMediaMessage AMedia) = 0;
    // Whether a printer is installed; when none is, the user has been told.
    virtual bool VerifierImprimante() = 0;
    // The mail merge of the medium over the selected absences or all those shown, the user
    // choosing which in its dialog.
    virtual void Publiposter(TypeMediaMessage AMedia, const std::vector<uint32_t>& ASelection,
                             const std::vector<uint32_t>& ATous) = 0;
};

} // namespace orv
