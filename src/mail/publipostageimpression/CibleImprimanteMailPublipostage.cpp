#include "mail/publipostageimpression/CibleImprimanteMailPublipostage.h"

#include "controls/socle/MessageOzm.h"
#include "core/serialisation/Resultat.h"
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
    const int32_t nombre = infos ? infos->NombreDestinataires() : 0;
    TEnvoiCourriersHtmlOV lot(FDemande);
    rapport.TitreInfoProgression(TxtOuDefaut(u"EcrPublipostageEnvoiEmails", QStringLiteral("Envoi des emails")));
    rapport.InitProgression(nombre);
    // The recipient of each mail, by its place in the batch.
    std::map<int32_t, int32_t> destinataires;
    for (int32_t i = 0; i < nombre; ++i) {
        TLettrePublipostage* lettre = FPublipostage.Lettre(i);
        if (lettre)
            lettre->Envoi = TypeEnvoiLettre::elNonEnvoyee;
        const TDestinataire* d = lettre ? lettre->Destinataire : nullptr;
        if (d && d->EmailValide() && FPublipostage.FusionnerDestinataire(i)) {
            TCourrierHtml* courrier = lot.AjouterCourrierHtml();
            courrier->AjouterDestinataire(TCourrierHtml::FormerAdresseEMail(QString(), d->Nom(), d->EMail().trimmed()),
                                          TCourrierHtml::TypeDestinataire::Direct);
            courrier->SetTitre(ObjetCourrier());
            FPublipostage.CourrierOV().TraduireEnMhtml(*courrier->Corps(), false);
            destinataires[lot.NombreCourriersHtml() - 1] = i;
        }
        rapport.Progresser(1);
    }
    if (lot.NombreCourriersHtml() == 0)
        return true;
    IPtr<IResultat> resultat;
    try {
        resultat = lot.EnvoyerTout();
    } catch (const EEnvoiCourriersAnnule&) {
        return std::nullopt;
    }
    // A failed connection wraps the counts: nobody's mail was accepted then.
    const auto* compte = dynamic_cast<const TResultatEnvoiCourriersHtml*>(resultat.get());
    for (const auto& [courrier, destinataire] : destinataires)
        if (TLettrePublipostage* lettre = FPublipostage.Lettre(destinataire))
            lettre->Envoi = compte && compte->EstAccepte(courrier) ? TypeEnvoiLettre::elAcceptee : TypeEnvoiLettre::elRefusee;
    if (const auto& afficher = FPublipostage.Services().AfficherResultat)
        afficher(*resultat);
    else
        (void)AfficherResultat(resultat.get(), QString(), true);
    return !resultat->GetEstUneErreur();
}

bool TCibleImprimanteMailPublipostage::Lancer()
{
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
    FPublipostage.NoterImpression(imprime);
    return *envoye && imprime;
}

} // namespace orv
