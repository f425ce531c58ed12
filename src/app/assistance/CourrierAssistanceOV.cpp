/*
 * Fills the support mail with what the program knows about itself and its installation, and
 * supplies the texts naming its version and product. Init stores the version once; both texts
 * format that stored copy, through the application information when there is one and plainly
 * otherwise. The mail server check stands apart and loops between the connection test and the
 * settings dialog.
 */
#include "app/assistance/CourrierAssistanceOV.h"

#include "app/assistance/MessagerieAssistance.h"
#include "app/assistance/MessagesAssistance.h"
#include "core/fichiers/RegistreApplication.h"
#include "core/objet/InformationApplication.h"

namespace orv {

const QString TCourrierAssistanceOV::CleNumeroClient = QStringLiteral("NumeroClient");
const QString TCourrierAssistanceOV::CleAdresseAssistance = QStringLiteral("AssistanceEMail");

void TCourrierAssistanceOV::Init()
{
    TCourrierAssistance::Init();
    FInformationClient.NumeroClient = LireValeurSession(CleNumeroClient);
    FAvecVersionBase = false;
    FNomBase.clear();
    FNomEtablissement.clear();
    if (IPtr<IInformationApplication> info = DonnerInformationApplication()) {
        FVersionLogiciel = info->GetVersion();
        // A version without a name borrows the application's, because the plain form of
        // TexteProduit consists of that name alone.
        if (FVersionLogiciel.NomApplication().isEmpty())
            FVersionLogiciel.SetNomApplication(info->GetNomApplication());
    }
    FEMailContact = LireValeurSession(CleAdresseAssistance);
    FProgression = CreerPatience(assistance::TxtEnvoiEnCours(), SXPOInfinie);
}

QString TCourrierAssistanceOV::TexteVersionLogiciel()
{
    if (IPtr<IInformationApplicationOV> info = DonnerInformationApplicationOV())
        return info->StrVersionOV(FVersionLogiciel, 4, TypeApplicationReseau::AR_Defaut, false, false);
    return FVersionLogiciel.EnChaine(false, 4, QString()).trimmed();
}

QString TCourrierAssistanceOV::TexteProduit()
{
    if (IPtr<IInformationApplicationOV> info = DonnerInformationApplicationOV())
        return info->StrVersionOV(FVersionLogiciel, 0, TypeApplicationReseau::AR_Defaut, true, true).trimmed();
    return FVersionLogiciel.NomApplication().trimmed();
}

bool TCourrierAssistanceOV::VerificationConnectionInternet()
{
    IMessagerieAssistance* messagerie = FContexte.Messagerie;
    while (!TestConnectionInternet()) {
        if (!messagerie)
            return false;
        TypeParametresSmtp parametres = messagerie->LireParametresSmtp();
        if (!messagerie->EditerParametres(parametres))
            return false;
        // Stored before the loop tests again, so the next attempt can use the confirmed settings;
        // a cancel has already returned, leaving nothing written.
        messagerie->EcrireParametresSmtp(parametres);
    }
    return true;
}

} // namespace orv
