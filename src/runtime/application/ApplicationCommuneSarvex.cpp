#include "runtime/application/ApplicationCommuneSarvex.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/InstanceUnique.h"
#include "runtime/application/Messages.h"
#include "runtime/application/ServiceNT.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/InformationApplication.h"
#include "platform/rtl/Exception.h"

#include <QStringList>

#include <utility>

namespace orv {

namespace {

std::function<IPtr<IInterface>()> GFabriqueModeCommit;


const QStringList& CommutateursAValeur()
{
    static const QStringList c = {QStringLiteral("Identifiant"), QStringLiteral("Titre"),
                                  QStringLiteral("Descriptif"),  QStringLiteral("Groupe"),
                                  QStringLiteral("NomApplication"), QStringLiteral("Critere")};
    return c;
}

// The value of a switch, or the "missing parameter" error when it is required.
QString Valeur(const QString& ACommutateur, bool AObligatoire)
{
    QString v;
    if (!TCmdLine::ValeurParam(ACommutateur, v) && AObligatoire)
        throw Exception(QString::fromUtf8(KMsgParametreManquant).replace(QLatin1String("%s"), ACommutateur));
    return v;
}

} // namespace

void TApplicationCommuneSarvex::DefinirFabriqueModeCommit(std::function<IPtr<IInterface>()> AFabrique)
{
    GFabriqueModeCommit = std::move(AFabrique);
}

void TApplicationCommuneSarvex::Initialize()
{
    TApplicationDBSarvex::Initialize();
    VerifierVersionWindows();
}

void TApplicationCommuneSarvex::LancerApplication()
{
    TApplicationDBSarvex::LancerApplication();
    if (!TSingletonDictionnaireExtensions::GetExtension(IModeCommit::IID) && GFabriqueModeCommit)
        if (IPtr<IInterface> mode = GFabriqueModeCommit())
            TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, mode);
}

void TApplicationCommuneSarvex::Finalize()
{
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
    TApplicationDBSarvex::Finalize();
}

int32_t TApplicationCommuneSarvex::TraiterLigneDeCommande()
{
    const int32_t herite = TApplicationDBSarvex::TraiterLigneDeCommande();
    if (herite != 0)
        return herite;

    int operation = 0;
    if (TCmdLine::Present(QStringLiteral("DesinstallerServicesNTSarvex")))
        operation = 3;
    else if (TCmdLine::Present(QStringLiteral("DesinstallerServiceNT")))
        operation = 2;
    else if (TCmdLine::Present(QStringLiteral("InstallerServiceNT")))
        operation = 1;
    if (operation == 0)
        return 0;

    try {
        TServiceNTSarvex& service = TServiceNTSarvex::Instance();
        service.SetIdentifiant(Valeur(QStringLiteral("Identifiant"), operation == 1 || operation == 2));
        service.SetTitre(Valeur(QStringLiteral("Titre"), operation == 1));
        service.FDescription = Valeur(QStringLiteral("Descriptif"), operation == 1);
        service.SetGroupe(Valeur(QStringLiteral("Groupe"), false));
        const QString nomApplication = Valeur(QStringLiteral("NomApplication"), operation == 1 || operation == 2);
        const QString critere = Valeur(QStringLiteral("Critere"), operation == 3);

        // The service's own command line: the parameters that are neither operations nor
        // value switches with their values.
        QString ligne;
        const int32_t n = TCmdLine::ParamCount();
        for (int32_t i = 1; i <= n; ++i) {
            if (TCmdLine::IemeParametreEst(i, QStringLiteral("InstallerServiceNT"))
                || TCmdLine::IemeParametreEst(i, QStringLiteral("DesinstallerServiceNT")))
                continue;
            bool valeur = false;
            for (const QString& c : CommutateursAValeur())
                if (TCmdLine::IemeParametreEst(i, c))
                    valeur = true;
            if (valeur) {
                ++i;
                continue;
            }
            ligne += QStringLiteral(" \"") + TCmdLine::ParamStr(i) + QLatin1Char('"');
        }
        service.FParametresLigneDeCommande = ligne;

        bool reussi = true;
        switch (operation) {
        case 1:
            reussi = TServiceControlManager::InstallerServiceNT(service);
            MessageResultatService(reussi, KMsgServiceInstalle, nomApplication);
            break;
        case 2:
            reussi = TServiceControlManager::DesinstallerServiceNT(service);
            MessageResultatService(reussi, KMsgServiceDesinstalle, nomApplication);
            break;
        default:
            reussi = TServiceControlManager::ServicesNTDisponibles();
            DesinstallerServicesNTSarvex(critere);
            break;
        }
        // The operation was not performed: the program ends with a failure code.
        if (!reussi)
            SetCodeSortie(1);
    } catch (...) {
        DonnerDialoguesApplication().OzmMessage(MessageException(std::current_exception()), QString(),
                                                TOzMMsgDlgType::MDTAlerte, MDBOK);
        SetCodeSortie(1);
    }
    return 1;
}

void TApplicationCommuneSarvex::DesinstallerServicesNTSarvex(const QString& aCritereTitre)
{
    QString message;
    TServiceControlManager::DesinstallerServicesSarvex(aCritereTitre, message);
    if (!message.isEmpty())
        DonnerDialoguesApplication().OzmMessage(message, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

void TApplicationCommuneSarvex::AfficherMessageSimple(const QString& ATitre, const QString& AMessage)
{
    DonnerDialoguesApplication().OzmMessage(AMessage, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

void TApplicationCommuneSarvex::AfficherMessage(const QString& ATitre, const QString& AMessage)
{
    QString caption;
    if (IPtr<IInformationApplication> info = DonnerInformationApplication())
        caption = info->GetNomApplication();
    Possede<IFichePatience> fiche =
        DonnerDialoguesApplication().CreerFichePatience(caption, ATitre, false, true, false);
    fiche->Afficher();
    fiche->Tracer(AMessage + QLatin1Char('\n'));
    fiche->TerminerTraitement();
    fiche->Masquer();
}

void TApplicationCommuneSarvex::SurErreurVerification(IErreur* AErreur)
{
    AfficherMessage(QString::fromUtf8(KTitreErreurBase), TexteCompletResultat(AErreur));
}

bool TApplicationCommuneSarvex::ChangeModeExclusif(bool AOn, const QString& AChaineCommande, bool AbSilencieux)
{
    return ChangeModeExclusif(AOn, TypeActionExclusive::AE_ChangementManuelMode, true, AChaineCommande, AbSilencieux);
}

bool TApplicationCommuneSarvex::ChangeModeExclusif(bool, TypeActionExclusive, bool, const QString&, bool)
{
    return true;
}

void TApplicationCommuneSarvex::VerifierInstanceUnique(bool AAfficherMessage, const QString& ANom,
                                                       int32_t ANombreMax, const QString& AClasseFenetre)
{
    QStringList detenteurs;
    for (int32_t i = 1; i <= ANombreMax; ++i) {
        const QString nom = i == 1 ? ANom : ANom + QString::number(i);
        if (!TesterInstanceUnique(nom, AClasseFenetre))
            return;
        if (const QString detenteur = DetenteurInstance(nom); !detenteur.isEmpty())
            detenteurs << detenteur;
    }
    QString message;
    if (AAfficherMessage) {
        message = ANombreMax <= 1 ? QString::fromUtf8(KMsgInstanceUnique)
                                  : QString::fromUtf8(KMsgInstancesMax).replace(QLatin1String("%d"), QString::number(ANombreMax));
        // The user can find the running instance, or the stale lock, by its holder.
        if (!detenteurs.isEmpty())
            message += QLatin1Char(' ') +
                       QString::fromUtf8(KMsgInstanceDetenue).replace(QLatin1String("%s"), detenteurs.join(QStringLiteral(" ; ")));
    }
    throw Exception(message);
}

} // namespace orv
