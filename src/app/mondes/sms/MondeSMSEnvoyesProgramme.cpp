/*
 * Answers the sent-SMS page and the invoice window from three sources: the tables of the open
 * base, the registered application extensions and a gateway client made for the call. The class
 * adds no field of its own, so a changed date, tab or work group shows at the next call. A read
 * whose table, engine or product information is absent gives an empty value instead of raising.
 * Page addresses take the other way: the request's fields go one by one to the gateway client,
 * which builds the text.
 */
#include "app/mondes/sms/MondeSMSEnvoyesProgramme.h"

#include "app/mondes/sms/ContexteEnvoiSMSProgramme.h"
#include "controls/skin/JeuxCouleurs.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/InformationApplication.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/arbre/SXArbreAffichage.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/temps/ParametresTemps.h"
#include "mail/publipostage/EtablissementMessage.h"
#include "mail/sms/GestionnaireSMS.h"
#include "screens/messagerie/sms/FicheFacturesSMS.h"
#include "timetable/base/BaseXiOV.h"


namespace orv {

namespace {

// The result is positional: index 0 holds CouleurLight and index 6 CouleurSombre. The receiver
// gets bare numbers without names, so a changed order here would recolour its page with no compile
// error.
std::array<uint32_t, 7> CouleursDe(const TJeuxCouleurs& AJeu)
{
    return {uint32_t(AJeu.CouleurLight), uint32_t(AJeu.CouleurLegere), uint32_t(AJeu.CouleurClaire), uint32_t(AJeu.CouleurMoyen1),
            uint32_t(AJeu.CouleurMoyen2), uint32_t(AJeu.CouleurFoncee), uint32_t(AJeu.CouleurSombre)};
}

} // namespace

TMondeSMSEnvoyesProgramme::TMondeSMSEnvoyesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : THoteEcranProgramme(ABase, AParametres)
{
}

QDate TMondeSMSEnvoyesProgramme::PremiereDate()
{
    const auto* temps = Base().ParametresTemps();
    // Without time parameters the answer is a null QDate, for which isValid() is false;
    // DerniereDate does the same.
    return temps ? temps->PremiereDate().VersQDate() : QDate();
}

QDate TMondeSMSEnvoyesProgramme::DerniereDate()
{
    const auto* temps = Base().ParametresTemps();
    return temps ? temps->DerniereDate().VersQDate() : QDate();
}

QString TMondeSMSEnvoyesProgramme::NomProduit()
{
    const IPtr<IInformationApplication> information = DonnerInformationApplication();
    return information ? information->GetNomProduit() : QString();
}

QString TMondeSMSEnvoyesProgramme::NumeroClient() { return NumeroClientSMS(); }

QString TMondeSMSEnvoyesProgramme::IdentifiantOngletCourant()
{
    const IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
    // The level is fixed at 1 here, whereas TMondeSMSProgramme::IdentifiantAffichage leaves it to
    // its caller.
    return moteur ? moteur->DonnerIDAffichageCourant(1) : QString();
}

std::array<uint32_t, 7> TMondeSMSEnvoyesProgramme::CouleursGroupeCourant()
{
    const IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
    // Three choices in order: the current work group's colours, the first set of the catalogue,
    // then seven zeros. With no engine, groupes is null and control falls through to the
    // catalogue.
    if (TSXGroupesDeTravail* groupes = moteur ? moteur->GetGroupesDeTravail() : nullptr)
        if (const TGroupeDeTravail* groupe = groupes->GroupeDeTravailCourant())
            return CouleursDe(groupe->GetJeuxCouleurs());
    const QList<TJeuxCouleurs>& catalogue = CatalogueJeuxCouleurs();
    // The emptiness test comes first because front() on an empty QList is undefined.
    return catalogue.isEmpty() ? std::array<uint32_t, 7>{} : CouleursDe(catalogue.front());
}

bool TMondeSMSEnvoyesProgramme::PasserelleDefinie() { return CreerGestionnaireSMS()->ServeurDefini(); }

QString TMondeSMSEnvoyesProgramme::URLPourEtats(const TDemandePageSMSEnvoyes& D)
{
    // The client is owned by this call and freed on return; the address leaves as a QString, so it
    // does not depend on it.
    const Possede<TGestionnaireSMS> client = CreerGestionnaireSMS();
    return client->URLPourEtats(D.Produit, D.NumeroClient, D.Debut, D.Fin, D.Genre, D.Hauteur, D.Couleurs);
}

QString TMondeSMSEnvoyesProgramme::URLPourFacture(const QString& ANumeroEtablissement)
{
    const Possede<TGestionnaireSMS> client = CreerGestionnaireSMS();
    return client->URLPourFacture(ANumeroEtablissement);
}

QString TMondeSMSEnvoyesProgramme::NumeroEtablissementPrincipal()
{
    const TXiEtablissement* table = Base().XiEtablissement();
    return table ? TEtablissement::StrNumeroRNE(Base(), table->FNumeroEtablissementPrincipal) : QString();
}

void TMondeSMSEnvoyesProgramme::MontrerFacturesSMS(TFicheFacturesSMS& AFiche) { AFiche.Afficher(); }

} // namespace orv
