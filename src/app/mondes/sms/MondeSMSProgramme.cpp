/*
 * Serves the SMS writing dialog by sorting its calls between three places: the templates' world
 * for the edit right and the tag context, the open base for the establishment and the absences,
 * and the program's SMS job for sending. A run reaches the dialog through TDialogue::Ouvrir, which
 * hands this same world to the window, so the window's later calls come back here. Absence
 * counters are unsigned on the dialog's side and signed in the base, and both directions are
 * clamped.
 */
#include "app/mondes/sms/MondeSMSProgramme.h"

#include "app/mondes/sms/ContexteEnvoiSMSProgramme.h"
#include "app/mondes/sms/DonneesEnvoiSMSProgramme.h"
#include "app/mondes/sms/EnvoiSMSParDestinataire.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/arbre/SXArbreAffichage.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/etablissements/Etablissement.h"
#include "mail/publipostage/EtablissementMessage.h"
#include "mail/donnees/InfosPublipostageOV.h"
#include "mail/publipostage/absences/ClientAbsences.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/messagerie/modeles/MondeModelesMessages.h"
#include "screens/messagerie/sms/FicheEditionEtEnvoiSMS.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <limits>

namespace orv {

namespace {

QString MsgCompteurSMSNonModifie() { return Txt_(u"SupEnvoiSMSCompteurAbsenceNonModifie"); }

} // namespace

// AModeles is used twice: the base class keeps it as IModelesSMS to relay the template calls, and
// FModeles keeps the wider interface for DroitModeles and ContexteRubriques. The arguments after
// it go on to the host class.
TMondeSMSProgramme::TMondeSMSProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, IMondeModelesMessages& AModeles)
    : TModelesSMSRelayes(AModeles, ABase, AParametres), FParametres(AParametres), FModeles(AModeles)
{
}

bool TMondeSMSProgramme::EnvoiSMSDisponible(bool AVerifierDonnees, bool AAvecParents)
{
    // The display domain is read from the settings at the call, so a change of the user's weeks
    // counts at the next question.
    return EnvoiSMSDisponibleProgramme(Base(), FParametres.DomaineAffichage(), AVerifierDonnees, AAvecParents);
}

TMondeSMSProgramme::~TMondeSMSProgramme() = default;

bool TMondeSMSProgramme::TDialogue::Ouvrir(TInfosPublipostage& AInfos)
{
    // The cast is made on the address, so a run of another type gives null and the answer false,
    // with no window opened.
    auto* infos = dynamic_cast<TInfosPublipostageOV*>(&AInfos);
    if (!infos)
        return false;
    // The window lives for this call alone. It must receive its run before Executer, whose answer
    // is returned as it is.
    TFicheEditionEtEnvoiSMS fiche(FMonde);
    fiche.SetInfosPublipostageOV(infos);
    return fiche.Executer();
}

// ---- IMondeSMS

bool TMondeSMSProgramme::DroitModeles() { return FModeles.DroitModeles(); }
TContexteRubriques TMondeSMSProgramme::ContexteRubriques() { return FModeles.ContexteRubriques(); }

QString TMondeSMSProgramme::NumeroEtablissementPrincipal()
{
    const TXiEtablissement* table = Base().XiEtablissement();
    return table ? TEtablissement::StrNumeroRNE(Base(), table->FNumeroEtablissementPrincipal) : QString();
}

QString TMondeSMSProgramme::IdentifiantAffichage(int32_t ANiveau)
{
    const IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
    return moteur ? moteur->DonnerIDAffichageCourant(ANiveau) : QString();
}

TResultatEnvoiSMS TMondeSMSProgramme::EnvoyerSMS(const TDemandeEnvoiSMS& ADemande)
{
    // The context is a temporary that lives until the end of the full expression, hence for the
    // whole sending.
    return EnvoyerSMSParDestinataire(ContexteEnvoiSMSProgramme(Base()), ADemande);
}

std::optional<uint32_t> TMondeSMSProgramme::CompteurSMSAbsence(uint32_t AAbsence)
{
    TXiAbsenceEleve* table = Base().XiAbsenceEleve();
    // Number 0 stands for no absence and is not looked up. A missing absence gives nullopt, which
    // the caller can tell from a counter of 0.
    const auto* a = table && AAbsence != 0 ? table->GetArticle(AAbsence) : nullptr;
    if (!a)
        return std::nullopt;
    // A negative counter reads as 0; cast directly, -1 would become 4294967295.
    return uint32_t(std::max(a->Contenu.CompteurSMSEnvoyes, 0));
}

TStatut TMondeSMSProgramme::ModifierCompteurSMSAbsence(uint32_t AAbsence, uint32_t ACompteur)
{
    // Capped before the cast to signed: 3000000000 is stored as 2147483647 instead of turning
    // negative.
    const auto compteur = int32_t(std::min<uint32_t>(ACompteur, uint32_t(std::numeric_limits<int32_t>::max())));
    if (ModifierCompteurSMSEnvoyesAbsence(Base(), AAbsence, compteur))
        return TStatut::Succes();
    return TStatut::Echec(MsgCompteurSMSNonModifie());
}

} // namespace orv
