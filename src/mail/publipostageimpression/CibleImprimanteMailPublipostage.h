#pragma once
// TCibleImprimanteMailPublipostage: the mail target of a mail merge. Each recipient with an
// address gets its merged letter as an MHTML mail, sent as soon as it is merged on the batch's one
// session (opened for the first: never when nobody has an address); paper copies follow for the
// recipients the mode prints: none (impMail), those without an address (impMailSinonImprimer),
// everybody (impImprimerDoubleMail). Each recipient's mail is noted accepted or refused from the
// batch's result, so that a letter whose mail failed is neither archived nor counted. The batch's
// result is told once; when the user gives up the mail settings nothing is sent nor printed.
//
//   rapport.ChoisirCible(TypeCibleRapport::impCibleMail);
//   rapport.GetOptionsMail().Mode = TypeModeEmail::impMailSinonImprimer;
//   rapport.Imprimer();                       // the target's Lancer
//
// Threads: the user-interface thread only.

#include "printing/cibleemail/CibleMailImprimanteOV.h"

#include <QString>

#include <optional>

namespace orv {

class IDemandeParametresSmtp;
class TDestinataire;
class TRapportPublipostage;

class TCibleImprimanteMailPublipostage : public TCibleMailImprimanteOV
{
public:
    // The report, base, printers, file dialogs and settings request outlive the target.
    TCibleImprimanteMailPublipostage(TRapportPublipostage& ARapport, IImprimanteCourante& AImprimante, TBaseXiOV& ABase,
                                     const IImprimantes& AImprimantes, IDialoguesCible& ADialogues,
                                     IDemandeParametresSmtp& ADemande);

    // Whether the recipient's letter goes on paper under the options' mode.
    bool AutoriserImpressionDestinataire(const TDestinataire& ADestinataire) const;
    // Sends the mails, then prints the paper copies; true when the batch had no error and the
    // paper copies, if any, were printed.
    bool Lancer() override;

    // A page belongs to no resource: the letters are mailed by recipient, not by page.
    bool RessourceDePage(int32_t ANumeroPage, uint32_t& ARessource, TypeGenreRessourceGrilleImp& AGenre) override;
    TypeGenreRessourceGrilleImp GenreImp() const override;

    // "Email OZM", the subject of the letters' mails.
    static QString ObjetCourrier();

private:
    // The mails of the recipients with an address; none when the user gave up the settings.
    std::optional<bool> EnvoyerCourriers();

    TRapportPublipostage& FPublipostage;
    IDemandeParametresSmtp& FDemande;
};

} // namespace orv
