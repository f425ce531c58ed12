/*
 * Mails the merged letters of a run one by one, then prints the paper copies that the mode asks
 * for. Lancer drives both halves: EnvoyerCourriers merges, queues and sends, and the printer
 * target's own Lancer follows if at least one recipient needs paper. The outcome is kept on the
 * report's letter records: Envoi is settled once the session is closed, and the printed marks are
 * withdrawn if printing fails. An empty optional from EnvoyerCourriers means that the user gave
 * up, and it stops the paper copies too.
 */
#include "mail/publipostageimpression/CibleImprimanteMailPublipostage.h"

#include "controls/socle/MessageOzm.h"
#include "mail/courrier/CourrierOV.h"
#include "mail/envoi/EnvoiCourriersHtmlOV.h"
#include "mail/envoi/ResultatEnvoiCourriersHtml.h"
#include "mail/mime/CourrierHtml.h"
#include "mail/publipostage/Destinataire.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "mail/publipostageimpression/RapportPublipostage.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <map>

namespace orv {

TCibleImprimanteMailPublipostage::TCibleImprimanteMailPublipostage(TRapportPublipostage& ARapport,
                                                                   IImprimanteCourante& AImprimante, TBaseXiOV& ABase,
                                                                   const IImprimantes& AImprimantes,
                                                                   IDialoguesCible& ADialogues,
                                                                   IDemandeParametresSmtp& ADemande)
    : TCibleMailImprimanteOV(ARapport, AImprimante, ABase, nullptr, AImprimantes, ADialogues), FPublipostage(ARapport),
      FDemande(ADemande)
{
}

QString TCibleImprimanteMailPublipostage::ObjetCourrier()
{
    return TxtOuDefaut(u"EcrPublipostageObjetEmail", QStringLiteral("Email OZM"));
}

bool TCibleImprimanteMailPublipostage::RessourceDePage(int32_t, uint32_t& ARessource, TypeGenreRessourceGrilleImp& AGenre)
{
    ARessource = 0;
    AGenre = TypeGenreRessourceGrilleImp(0);
    return false;
}

TypeGenreRessourceGrilleImp TCibleImprimanteMailPublipostage::GenreImp() const
{
    return TypeGenreRessourceGrilleImp(0);
}

bool TCibleImprimanteMailPublipostage::AutoriserImpressionDestinataire(const TDestinataire& ADestinataire) const
{
    // With three recipients of whom one has no valid address, impMail prints 0 letters,
    // impMailSinonImprimer 1 and impImprimerDoubleMail 3.
    switch (OptionsEmailOV().Mode) {
    case TypeModeEmail::impMail:
        return false;
    case TypeModeEmail::impMailSinonImprimer:
        return !ADestinataire.EmailValide();
    case TypeModeEmail::impImprimerDoubleMail:
        return true;
    }
    return false;
}

std::optional<bool> TCibleImprimanteMailPublipostage::EnvoyerCourriers()
{
    TRapport& rapport = Rapport();
    TInfosPublipostage* infos = FPublipostage.InfosPublipostageOV();
    // Without a run the count is 0: no session is opened and the method ends with true.
    const int32_t nombre = infos ? infos->NombreDestinataires() : 0;
    TEnvoiCourriersHtmlOV lot(FDemande);
    rapport.TitreInfoProgression(TxtOuDefaut(u"EcrPublipostageEnvoiEmails", QStringLiteral("Envoi des emails")));
    rapport.InitProgression(nombre);
    // The recipient of each mail, by its place in the batch.
    std::map<int32_t, int32_t> destinataires;
    // Clears the outcome of an earlier launch before anything is sent; otherwise a letter accepted
    // last time would still count as gone after a cancelled batch.
    for (int32_t i = 0; i < nombre; ++i)
        if (TLettrePublipostage* lettre = FPublipostage.Lettre(i))
            lettre->Envoi = TypeEnvoiLettre::elNonEnvoyee;
    try {
        // Each letter leaves as soon as it is merged, on one session opened for the first (the
        // settings are asked then: never when nobody has an address). A session that failed
        // drops the mails after it: they count as refused.
        for (int32_t i = 0; i < nombre; ++i) {
            const TLettrePublipostage* lettre = FPublipostage.Lettre(i);
            const TDestinataire* d = lettre ? lettre->Destinataire : nullptr;
            // The address is tested first, so a recipient without one costs no merge here. A
            // recipient whose merge fails gets no mail and keeps elNonEnvoyee.
            if (d && d->EmailValide() && FPublipostage.FusionnerDestinataire(i)) {
                if (!lot.SessionOuverte())
                    (void)lot.Ouvrir(); // a connection not made is the answer of Fermer
                TCourrierHtml* courrier = lot.AjouterCourrierHtml();
                courrier->AjouterDestinataire(TCourrierHtml::FormerAdresseEMail(QString(), d->Nom(), d->EMail().trimmed()),
                                              TCourrierHtml::TypeDestinataire::Direct);
                courrier->SetTitre(ObjetCourrier());
                // The report has one letter document that the next merge refills, so the body must
                // be taken from it within this turn of the loop.
                FPublipostage.CourrierOV().TraduireEnMhtml(*courrier->Corps(), false);
                // Places in the batch and recipient indices drift apart when somebody is skipped:
                // if recipient 1 of 0, 1, 2 has no address, the map holds 0 to 0 and 1 to 2.
                destinataires[lot.NombreCourriersHtml() - 1] = i;
                (void)lot.EnvoyerAjoutes(); // a failed session is told by the answer of Fermer
            }
            // Advances for skipped recipients too, so that the progress reaches the count it was
            // given.
            rapport.Progresser(1);
        }
    } catch (const EEnvoiCourriersAnnule&) {
        return std::nullopt;
    }
    // Having nothing to send is a success, not an error.
    if (!lot.SessionOuverte())
        return true;
    const TStatutOu<TResultatEnvoiCourriersHtml> envoi = lot.Fermer();
    // A failed connection: nobody's mail was accepted.
    for (const auto& [courrier, destinataire] : destinataires)
        if (TLettrePublipostage* lettre = FPublipostage.Lettre(destinataire))
            lettre->Envoi = envoi && envoi.Valeur().EstAccepte(courrier) ? TypeEnvoiLettre::elAcceptee : TypeEnvoiLettre::elRefusee;
    const bool erreur = EnvoiCourriersEnErreur(envoi);
    // A supplied callback replaces the message box. Without one, the box is left out when the
    // batch failed because it was interrupted.
    if (const auto& afficher = FPublipostage.Services().AfficherResultat)
        afficher(TexteEnvoiCourriers(envoi), erreur);
    else if (envoi || !lot.Interrompu())
        (void)OzmMessage(true, TexteEnvoiCourriers(envoi), QString(),
                         erreur ? TOzMMsgDlgType::MDTAlerte : TOzMMsgDlgType::MDTInformation, MDBOK);
    return !erreur;
}

bool TCibleImprimanteMailPublipostage::Lancer()
{
    // Withdraws the printed marks of an earlier launch, which would otherwise survive a launch
    // that only mails.
    FPublipostage.NoterImpression(false);
    const std::optional<bool> envoye = EnvoyerCourriers();
    if (!envoye)
        return false;
    if (OptionsEmailOV().Mode == TypeModeEmail::impMail)
        return *envoye;
    bool papier = false;
    if (TInfosPublipostage* infos = FPublipostage.InfosPublipostageOV())
        for (int32_t i = 0; i < infos->NombreDestinataires() && !papier; ++i)
            papier = AutoriserImpressionDestinataire(*infos->Destinataire(i));
    // Everybody mailed: no paper copy to print.
    if (!papier)
        return *envoye;
    bool imprime = false;
    try {
        Rapport().LibererPages();
        imprime = TCibleRapportImprimante::Lancer();
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        FPublipostage.NoterImpression(false);
        throw;
    }
    // On success this changes nothing and the marks set while printing stand; on failure it
    // removes them, and a letter then counts as gone only if its mail was accepted.
    FPublipostage.NoterImpression(imprime);
    return *envoye && imprime;
}

} // namespace orv
