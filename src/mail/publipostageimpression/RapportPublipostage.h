#pragma once
// TRapportPublipostage: the print job of a mail merge. For every recipient of the run it merges
// the recipient's letter template on a hidden letter, paints the letter's pages into the report
// (so that the print engine prints, previews or exports them: each recipient a document entry of
// its own, however many pages its letter has) and keeps the merged letter for the sent-letter
// archive. Its targets are the printer, the PDF writer when the file services are handed in, and
// the mail target (TCibleImprimanteMailPublipostage) when a mail settings request is handed in;
// the printer is current at creation. Every recipient's outcome (laid on paper, mail accepted or
// refused) is kept, so that only the letters that went out are archived and counted.
//
// The plain entry the mail-merge dialog uses:
//   TRapportPublipostage rapport(services);             // base, printer, PDF, mail, handed in
//   run.SetArticleMessageChoisi(GIM_Enseignant, modele); // a template per recipient kind
//   rapport.SetInfosPublipostageOV(&run);                 // the recipients
//   rapport.ChoisirCible(TypeCibleRapport::impCibleMail); // or the printer, or the PDF writer
//   rapport.GetOptionsMail().Mode = TypeModeEmail::impMailSinonImprimer;
//   if (rapport.Imprimer())
//       for (const TLettrePublipostage* l : rapport.LettresParties()) ... archive l->Flux as l->NomArchive
//
// A recipient without a template of its own takes the run's template of its kind. No recipient
// raises the engine's failure for missing data.
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "domain/messages/EnumerationsMessages.h"
#include "mail/rubriques/RubriquesMessageOV.h"
#include "platform/rtl/Possede.h"
#include "printing/rapport/RapportOV.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class IDemandeParametresSmtp;
class IDialoguesCible;
class IImprimanteCourante;
class IImprimantes;
class TCibleImprimanteMailPublipostage;
class TCourrierOV;
class TDestinataire;
class TFluxSerialisable;
class TInfosPublipostage;
class TListeCibleRapport;
class TOptionsEmailOV;
class TOptionsImpressionCommunOV;

// What the report is handed of the program; the objects outlive the report.
struct TServicesRapportPublipostage
{
    TIdentiteRapportOV Identite;
    // The base the letters are merged from and the merge fields' context (required).
    TContexteRubriques Contexte;
    // The printer (required).
    IImprimanteCourante* Imprimante = nullptr;
    // The common print options the printer and PDF targets read and write back; none: the
    // engine's plain printer target and no PDF target.
    TOptionsImpressionCommunOV* OptionsCommunes = nullptr;
    // The printers and the file dialogs of the PDF target; none: no PDF target.
    const IImprimantes* Imprimantes = nullptr;
    IDialoguesCible* Dialogues = nullptr;
    // The mail settings a batch asks for; none: no mail target.
    IDemandeParametresSmtp* DemandeSmtp = nullptr;
    // Tells the user a batch's result (its text, and whether it is an alert); the program's
    // message box when empty.
    std::function<void(const QString& ATexte, bool AErreur)> AfficherResultat;
};

// What became of one recipient's letter in the last output.
enum class TypeEnvoiLettre : uint8_t { elNonEnvoyee, elAcceptee, elRefusee };

struct TLettrePublipostage
{
    // The run's recipient (not owned) and its position in the run.
    TDestinataire* Destinataire = nullptr;
    int32_t Indice = 0;
    // The template merged, its label and category.
    uint32_t NumeroLettreType = 0;
    QString LibelleLettreType;
    TypeCategorieMessage Categorie = TypeCategorieMessage::CM_Divers;
    // Laid in the pages of the last generation (printed once the output succeeded).
    bool Imprimee = false;
    TypeEnvoiLettre Envoi = TypeEnvoiLettre::elNonEnvoyee;
    // The merged letter as its stream, and the archive file name of its recipient kind; none
    // while the letter was not merged.
    Possede<TFluxSerialisable> Flux;
    QString NomArchive;

    TLettrePublipostage();
    ~TLettrePublipostage();
    TLettrePublipostage(TLettrePublipostage&&) noexcept;
    TLettrePublipostage& operator=(TLettrePublipostage&&) noexcept;
};

class TRapportPublipostage : public TRapportOV
{
public:
    explicit TRapportPublipostage(TServicesRapportPublipostage AServices);
    ~TRapportPublipostage() override;

    // The recipients to merge (not owned; none at creation). Every outcome is forgotten.
    void SetInfosPublipostageOV(TInfosPublipostage* AInfosPublipostageOV);
    TInfosPublipostage* InfosPublipostageOV() const { return FInfos; }
    // The options of the mail target; EInvalidOperation without one.
    TOptionsEmailOV& GetOptionsMail() const;
    TCibleImprimanteMailPublipostage* CibleMail() const { return FCibleMail; }
    TListeCibleRapport& ListeCibles() const { return *FCibles; }
    TCourrierOV& CourrierOV() const { return *FCourrier; }
    // The target of that kind becomes current; false, nothing changed, when the report has none.
    bool ChoisirCible(TypeCibleRapport ATypeCible);

    // The merged letter kept for the printed recipient at that position (from 0) of the last
    // generation; none outside.
    TFluxSerialisable* FluxCourrier(int32_t APosition) const;
    int32_t NombreFluxCourriers() const;
    // Every recipient's letter, in the run's order.
    const std::vector<TLettrePublipostage>& Lettres() const { return FLettres; }
    TLettrePublipostage* Lettre(int32_t AIndice);
    // The letters that went out: laid on paper by an output that succeeded, or mailed and
    // accepted by the server. Called once the output (Imprimer, or a preview ended with OK) is
    // over.
    std::vector<const TLettrePublipostage*> LettresParties() const;

    // Outputs the letters on the current target: true when something was printed or mailed.
    // The letters laid on paper by an output that failed or raised no longer count as printed.
    bool Imprimer();
    // The letters laid on paper are printed (or no longer count, when the output failed).
    void NoterImpression(bool AReussie);

    // Merges the recipient's letter on the hidden letter: false when its template cannot be
    // read. The stream and archive name of its letter are kept.
    bool FusionnerDestinataire(int32_t AIndice);
    // The merged letter's pages one after the other, each recipient a document entry; the
    // letters kept are those of the recipients laid on paper.
    void Generer(bool AMiseEnPageSeule) override;

    const TServicesRapportPublipostage& Services() const { return FServices; }

private:
    // Whether the current target prints that recipient.
    bool ImprimerDestinataire(const TDestinataire& ADestinataire) const;

    TServicesRapportPublipostage FServices;
    Possede<TCourrierOV> FCourrier;
    Possede<TListeCibleRapport> FCibles;
    TCibleImprimanteMailPublipostage* FCibleMail = nullptr;
    TInfosPublipostage* FInfos = nullptr;
    std::vector<TLettrePublipostage> FLettres;
};

} // namespace orv
