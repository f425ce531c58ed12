#pragma once
// The client routines of the letter-template service: each takes the service from the open
// base's service list, makes its one call and answers a TStatut, success or failure with the
// service's reason, which the screen that asked tells once. A creation answers the new
// template's number and leaves every table cursor where it was; an empty array calls nothing and
// succeeds.
//
//   const TStatutOu<uint32_t> cree = CreerLettreType(base, nom, &flux, OCLT_Utilisateur, libelle, CM_Divers,
//                                                    date, GIM_Parent, GIM_Etudiant, {});
//   if (!cree)
//       monde.Alerter(cree.Message(), titre);
//
// Threads: the user-interface thread.
//
// `mail/modeles` holds the client routines of the letter-template, sent-letter and mail-template
// services over the open base's wrappers (`data/acces/Enveloppes.h`): each answers a `TStatut` with
// the service's reason, told once by the screen that asked. The SMS jobs (`TEnvoiSMS_OV`,
// `mail/sms`) are handed everything they need of the program in one record (`TContexteEnvoiSMS`:
// the base, the customer number, the connected user, the alerts, the waiting box, the clock, the
// gateway's limits): each recipient's SMS is merged (a tag in any case, every occurrence), recorded
// through the sent-SMS service before it leaves and posted with the others; the gateway's client
// leaves the SMS of a post it could not hand over with the status they had, so that after a failure
// only the records of SMS that never left are removed and those the gateway took keep their record
// and status. The absence mail merge (`mail/publipostage/absences`, above `mail/donnees`) chooses
// the student's and the parents' templates of a set of absences and turns the absences of a filter
// into recipients (`TInfosPublipostageOVAbsences`: a letter per recipient, template and student, an
// SMS per absence and recipient, students before parents); the template-choice box, the information
// box, the printer check and the medium's mail-merge dialog are asked through
// `IDialoguesMessagesAbsences`, which the absence list's world answers in the program
// (`TDialoguesMessagesAbsencesProgramme`, `app/mondes/absences`) over the dialogs its family's
// maker hands in (`TDialoguesMessagesProgramme`, an entry left empty told unavailable). The data a
// list display offers to a mailing (`mail/donnees`, `TDonneesPublipostage`) are gathered once, when
// they are made, per filter (selected, extracted, all rows, rows selected beside the list): the
// list's rows come from the printing's list builders (`TListeImp`, default sort) and everything
// else the data read (the displays beside the list, the students and parts of resources, the
// display orders, the teaching team, the addresses) through `ISourceDonneesPublipostage`, which the
// program answers; an address counts when something other than characters up to the space is left.
// The print job of a mail merge is `TRapportPublipostage` (`mail/publipostageimpression`), a report
// of the print engine whose one printable merges each recipient's letter on a hidden letter when
// its source starts (so a run of any size holds one laid-out letter at a time) and paints its
// pages; each recipient is a document entry of its own, named "Publipostage 1", "Publipostage 2"…
// since the documents of a job are told apart by their names. Its targets are the printer, the PDF
// writer and the mail target (`TCibleImprimanteMailPublipostage`), made from what the caller hands
// in (`TServicesRapportPublipostage`: the base's merge context, the printer, the common print
// options, the file dialogs, the mail settings request, how a batch's result is told). A recipient
// without a template of its own takes the run's template of its kind. Every recipient's outcome is
// kept (`TLettrePublipostage`: laid on paper, mail accepted or refused, the merged stream and its
// archive name): the batch's result tells by position which mails the server accepted, so that
// `LettresParties` — what the mail-merge dialog archives and counts — holds only the letters
// printed by an output that succeeded and those whose mail was accepted. The mail target sends
// every letter with an address as an MHTML mail in one batch, then prints the paper copies the mode
// asks for (none, those without an address, everybody); giving up the mail settings sends and
// prints nothing. Address labels (`printing/etiquettes`) print one block a label:
// `TRessourceEtiquettes` holds the people as (number, print kind) pairs and reads their names and
// addresses from the base handed in, `TSourcesEtiquettes` walks the label positions (filled column
// by column, the last sheet's walk stops at the last position that gets a label, the others print
// empty), `TImprimableEtiquette` gives each label its block (column 1 starts a row, column 1 row 1
// a sheet), shortens the labels along an edge the printer cannot reach by what it cannot reach
// beyond the sheet's margin (the following labels keep their place) and the last row or column by
// what would pass the page, and keeps the text clear of the unreachable margin;
// `TImpressionEtiquettes` refuses a sheet that is not coherent ("Les tailles respectives de la
// planche…") before printing. The label print dialog's world hands in the base the addresses are
// read from (`BaseEtiquettes`) and a mail merge hands it its people
// (`IDestinatairesEtiquettes::Personne`). The e-mail window's pieces (`screens/messagerie/email`)
// read and write the program through `IMondeEmail` (people and their addresses, tag values,
// templates, settings, dialogs, the batch's settings request); `TEnvoiMail` sends one mail through
// one batch and is the one place its result is told, with the counts of people who had an address.
// In the program the e-mail window's world is one of the open base (`TEmailDeBase`,
// `app/mondes/messagerie`, a family without screens made by `CreerMondeEmail`):
// `TMondeEmailProgramme` answers `IMondeEmail` over the base's people (a room stands for its
// manager's address; a user copy for the user of the users base it names, whose name and address
// are read there, `UtilisateurDeCopie`), the members of a course over the whole year, the course
// tags' subject, teachers, promotions and rooms on the user's display weeks, the booking-request
// tags through the request display queries (`ValeurBaliseDemande`: subject, requester, groups and
// promotions, rooms asked for, calendar period, slot, duration; a pending request whose course is
// gone gives no course-drawn part), the e-mail templates through `mail/modeles`, the user's two
// settings, the common e-mail options read from and written back to the print catalogue's tree, the
// stored mail settings and the program's boxes; `TSourceDonneesPublipostageProgramme` answers the
// mail-merge data over the printing's list builders (`TListesImpressionProgramme`, the catalogue's
// sort columns), the current display's student selection list, students' display and teaching-team
// display, the teaching team of `rules/selection` and the stored addresses (a user's request, its
// requester's address in the users base). The users base is the one start-up opened, handed to
// `CreerMondeEmail` as its users table (`TTableUtilisateursEmail`), never a process-wide current
// base; without one users have no address. The lists' e-mail command
// (`TPublipostageMenus::DestinatairesAvecAdresse`, `AfficherFenetreEmail`, filled by start-up with
// `Nombre`, `ElevesGeres` and `AvecComposantes`) gathers the data of the kind the display calls for
// (the teaching people for kinds 5 and 7), counts the addresses over all the rows and opens the
// window through the opener `TEcransMessagerie` holds (`TOuvertureFenetreEmail`: the world, the
// window's mode, the data or the course sheet's people and courses); the course sheet's
// `IEnvoiMailFicheCours` is `TEnvoiMailFicheCoursProgramme` over the same world, and the teacher
// and student identity views' e-mail request (`IMondeIdentiteProfesseur::EnvoyerEmail`,
// `IMondeIdentiteEleve::EnvoyerEmail`, the second handed to the student record's family,
// `CreerEcransFicheEleve`) runs the lists' command. The main window's e-mail button is enabled by
// the same command's test. Start-up registers the program's opener (`OuvreurFenetreEmailProgramme`,
// `app/mondes/messagerie`): it makes `TFicheEnvoiEmail` over the world handed, in the mode chosen,
// on the list's data or on the course sheet's people and courses (nobody with an address left: the
// information, no window), and shows it modally over the main window; the window stores the e-mail
// options once as it closes. The tour's `TourEcransEmailListe` (`--email-liste`,
// `apps/tourecrans/EtapeEmailListe.h`), on the school-size base, gives the teachers' list's first
// two teachers an address in the copy, runs the list's e-mail command, checks the window's fields
// and buttons in sight and closes it with "Fermer"; with `--photos` it is saved as
// "MODALE_TFicheEnvoiEmail.png". `TFrameModeleEmail` shows the templates of one category on the
// skinned list (title row, creation row): a label is typed in the list's in-place editor, trimmed,
// and created or renamed through the world's template routines, a refusal (a label already used)
// raising the alert and changing nothing; choosing a row fills the subject and body, and
// `EnregistrerModele` writes back only what differs. The window itself, `TFicheEnvoiEmail` (a
// skinned rounded form), is made by its opener with the world, given its mode (the recipient
// frame's `TMode`) and either the course sheet's recipients (`SetDonneesFicheCours`, with the
// sheet's courses in order, `SetCoursFiche`) or the list's mailing data (`SetDonneesPublipostage`),
// and shown modally by `Executer`. It opens on the subject and body kept for its origin in the
// common e-mail options and empties them there when it closes, whatever closes it. The course sheet
// and booking requests make one mail per course or request, their tags replaced, through one batch
// (`EnvoyerLotCourriersEmail`): an empty subject is asked per mail, No stops the loop, the mails
// made before still leave, and a batch left empty is not sent (the user is told that nobody had an
// address unless he stopped it himself); a sending stopped at that question keeps the window open
// with its text even when "Fermer la fenêtre après l'envoi" is checked. Lists send one mail through
// `TEnvoiMail::EnvoyerTout`. The attachment field's text and which files a Delete or Backspace
// there removes are `FichiersJointsEmail.h`'s.

#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TFluxSerialisable;

// The new template's number, or the service's reason (a service giving no number is a failure).
TStatutOu<uint32_t> CreerLettreType(TBaseXiOV& ABase, const QString& ANomFichier, TFluxSerialisable* AStreamFichier,
                                    TypeOrigineCreationLettreType AOrigineCreation, const QString& ALibelle,
                                    TypeCategorieMessage ACategorie, double ADateCreation,
                                    TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                                    const TypeOptionsVisibiliteMessage& AOptionsVisibilite);
[[nodiscard]] TStatut SupprimerLettreType(TBaseXiOV& ABase, uint32_t ANumeroLettreType);
[[nodiscard]] TStatut ModifierNomFichierLettreType(TBaseXiOV& ABase, uint32_t ANumeroLettreType, const QString& ANomFichier);
[[nodiscard]] TStatut ModifierLettreTypeProposeeParDefaut(TBaseXiOV& ABase, uint32_t ANumeroLettreType, bool AProposeeParDefaut);
[[nodiscard]] TStatut ModifierLettresTypesProposeesParDefaut(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumerosLettresTypes,
                                                             bool AProposeeParDefaut);
[[nodiscard]] TStatut ModifierStreamFichierLettreType(TBaseXiOV& ABase, uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier,
                                                      bool AFichierPhysiqueSeulement);
[[nodiscard]] TStatut ModifierEnregistrementStreamFichierLettreType(TBaseXiOV& ABase, uint32_t ANumeroLettreType,
                                                                    TFluxSerialisable* AStreamFichier);
// The caller owns the stream fetched.
[[nodiscard]] TStatut RecupererStreamLettreType(TBaseXiOV& ABase, uint32_t ANumeroLettreType, Possede<TFluxSerialisable>& AStreamFichier);

// "Utilisateur", "Mot de passe" or "Relevé d'absences"; empty outside the enumeration.
QString LibelleOrigineCreationLettreType(TypeOrigineCreationLettreType AOrigine);

} // namespace orv
