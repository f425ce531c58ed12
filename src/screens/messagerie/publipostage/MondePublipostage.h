#pragma once
// IMondePublipostage: what the letters' mail-merge dialog asks of the program beside the host:
// the letter templates (in their table's creation order) and whether each can be read, the
// connected user's print rights, the common print option of the matching labels, the e-mail
// target, the print-or-mail dialog, the merged letters' output (the mail-merge report: merged
// for each recipient, previewed, printed or mailed), the sent-letter archive, the absences'
// counters of letters sent, and the labels. The program answers it over the open base
// (app/mondes/publipostage); tests with TMondePublipostageEssai (testing/).
//
// Threads: the user-interface thread only.

#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Statut.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "screens/hote/HoteEcran.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TDestinataire;
class TInfosPublipostageOV;

// One letter template as the dialog lists it.
struct TModeleCourrierPublipostage
{
    uint32_t Numero = 0;
    QString Titre;
    TypeGenreIndividuMessage Genre = TypeGenreIndividuMessage::GIM_Enseignant;
    TypeCategorieMessage Categorie = TypeCategorieMessage::CM_Divers;
    bool ProposeParDefaut = false;
    // Its rank in the templates' display order.
    uint32_t Rang = 0;
};

enum class TypeCiblePublipostage : uint8_t { Imprimante, Pdf, Email };

// The e-mail options of one output: the recipient kinds present (available and chosen), the
// mode; no "A l'attention de" line.
struct TOptionsEmailPublipostage
{
    TypeEmailDestinatairesImp Destinataires = 0;
    TypeModeEmail Mode = TypeModeEmail::impImprimerDoubleMail;
};

// One output of the merged letters: the run's recipients (each with its template), previewed or
// printed, on the printer or by e-mail.
struct TSortiePublipostage
{
    TInfosPublipostageOV* Publipostage = nullptr;
    bool Apercu = false;
    TypeCiblePublipostage Cible = TypeCiblePublipostage::Imprimante;
    TOptionsEmailPublipostage OptionsEmail;
};

// The letter the output made for one recipient: its stream, and whether it went out (printed,
// or its mail accepted by the server; a mail that failed did not).
struct TLettreSortie
{
    TDestinataire* Destinataire = nullptr;
    QByteArray Flux;
    bool Envoyee = false;
};

struct TResultatSortiePublipostage
{
    // The output was done: a print that succeeded, a preview that ended with OK. False when
    // cancelled or failed (the output told the user why).
    bool Faite = false;
    // The letters of the output; those that went out are marked so even when the output failed
    // (the mails the server accepted before one it refused).
    std::vector<TLettreSortie> Lettres;
};

// What the archive keeps of one sent letter.
struct TLettreEnvoyeePublipostage
{
    QString NomFichier;
    QByteArray Flux;
    TypeGenreIndividuMessage Genre = TypeGenreIndividuMessage::GIM_Enseignant;
    uint32_t NumeroLettreType = 0;
    QString LibelleLettreType;
    TypeCategorieMessage Categorie = TypeCategorieMessage::CM_Divers;
    QString NomDestinataire;
    uint32_t NumeroDestinataire = 0;
};

// One person whose address label follows the letters on paper.
struct TPersonneEtiquette
{
    uint32_t Numero = 0;
    TypeGenreIndividuMessage Genre = TypeGenreIndividuMessage::GIM_Enseignant;
};

struct IMondePublipostage : IHoteEcran
{
    virtual std::vector<TModeleCourrierPublipostage> ModelesCourrier() = 0;
    // The template's file is present and its letter can be read.
    virtual bool ModeleLisible(uint32_t ANumero) = 0;
    // The right to print or to make PDF files.
    virtual bool DroitImpression() = 0;
    // The common print option "PublipostageAvecEtiquettes".
    virtual bool AvecEtiquettes() = 0;
    virtual void DefinirAvecEtiquettes(bool AValeur) = 0;
    // The user may mail the letters.
    virtual bool CibleEmailDisponible() = 0;
    // The user may write the letters to a PDF file.
    virtual bool CiblePdfDisponible() = 0;
    // The print-or-mail dialog on the options; false when cancelled.
    virtual bool ChoisirOptionsEmail(TOptionsEmailPublipostage& AOptions) = 0;
    // The mail-merge report's output.
    virtual TResultatSortiePublipostage SortirCourriers(const TSortiePublipostage& ASortie) = 0;
    // A new archive file name for a kind of recipient.
    virtual QString NomFichierArchive(TypeGenreIndividuMessage AGenre) = 0;
    virtual TStatut EnregistrerLettreEnvoyee(const TLettreEnvoyeePublipostage& ALettre) = 0;
    // The absence's counter of letters sent raised by one (an absence gone is left alone).
    virtual TStatut IncrementerCompteurLettresAbsence(uint32_t AAbsence) = 0;
    // The labels of the people, without preview, with the settings "EtiquettesPublipostage".
    virtual void ImprimerEtiquettes(const std::vector<TPersonneEtiquette>& APersonnes) = 0;
    // The label settings dialog.
    virtual void ConfigurerEtiquettes() = 0;
    // The identifier of the current display at a level (1 the tab, 2 the display).
    virtual QString IdentifiantAffichage(int32_t ANiveau) = 0;
};

} // namespace orv
