/*
 * Gathers from the open base, the session values and the user services what an SMS job needs.
 * Identity and customer number are read once, when the context is made, while the administrator
 * test and the alert are callbacks run when the job calls them.
 */
#include "app/mondes/sms/ContexteEnvoiSMSProgramme.h"

#include "controls/socle/MessageOzm.h"
#include "core/fichiers/RegistreApplication.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"

namespace orv {

namespace {

// The key of the installation's customer number among the session values.
const QString CleNumeroClientSMS = QStringLiteral("NumeroClient");

// Number 0 means that no record matches the connected user; that case, a null table and a failed
// read all give an empty name.
QString NomUtilisateurConnecte(TBaseXiOV& ABase)
{
    TXiCopieUtilisateur* copies = ABase.XiCopieUtilisateur();
    const uint32_t numero = copies ? copies->GetCopieUtilisateurDUtilisateurConnecte() : 0;
    TypeCopieUtilisateur copie;
    return numero != 0 && copies->TryGet(numero, copie) ? copie.Nom : QString();
}

} // namespace

QString NumeroClientSMS() { return LireValeurSession(CleNumeroClientSMS); }

TContexteEnvoiSMS ContexteEnvoiSMSProgramme(TBaseXiOV& ABase)
{
    TContexteEnvoiSMS c;
    c.Base = &ABase;
    c.NoClient = NumeroClientSMS();
    IGestionUtilisateurConnecte* connecte = ABase.InfosUtilisateurConnecte();
    c.IdentUtilConnecte = connecte ? connecte->GetIdent() : 0;
    c.NomUtilConnecte = NomUtilisateurConnecte(ABase);
    // Captures nothing and fetches the rights at each call; without a rights service the answer is
    // false.
    c.EstAdministrateurDuProfil = [] {
        const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
        return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
    };
    // The callback takes the title first but the box takes the text first, hence the swapped
    // arguments.
    c.Alerter = [](const QString& ATitre, const QString& ATexte) {
        (void)OzmMessage(true, ATexte, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
    };
    return c;
}

} // namespace orv
