/*
 * Runs the whole-base verification and writes the repair report. VerifierBase first passes the
 * tables to the verifier, then runs the consistency checks, and gathers courses, finding and
 * refusal in one result. The causes met by those checks stay in the service until
 * EcrireInfosVerificationsBase puts them into the report, so the verification has to come before
 * the report.
 */
#include "operations/verification/ServiceTests.h"

#include "core/objet/InformationApplication.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "core/serialisation/TypeInfo.h"
#include "data/acces/ServicesOV.h"
#include "data/base/NetBase.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/fichier/EcritureEntiere.h"
#include "data/verification/OptionsVerification.h"
#include "data/verification/VerificateurBase.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "operations/coherence/VerificationCoherence.h"
#include "operations/verification/Messages.h"
#include "operations/verification/OperationsServiceTests.h"
#include "operations/verification/VerificateurBaseOV.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/FormatSettings.h"
#include "services/base/DroitsParGenre.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/base/OuvertureOperation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>

#include <set>

namespace orv {

namespace {

// The ".LOG" file beside the base (beside the program without a base name).
QString FichierRapport(const QString& ANomBase)
{
    // Only the last suffix is replaced: "/bases/lycee.2026.db" gives "/bases/lycee.2026.LOG".
    QString source = ANomBase;
    if (source.isEmpty())
        source = QCoreApplication::applicationFilePath();
    const QFileInfo info(source);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".LOG");
}

} // namespace

TypeOptionsVerification OptionsDeGenre(TypeGenreVerification AGenre)
{
    // The flags are read from the same run record that VerifierBase hands to the consistency
    // checks, so both halves of a verification agree on repairing and on stopping.
    TParcoursCoherence etat;
    etat.FixerGenre(AGenre);
    TypeOptionsVerification options{TypeOptionVerification::OV_InvocationManuelle};
    if (etat.Reparer)
        options.Inclure(TypeOptionVerification::OV_AvecCorrection);
    if (!etat.Continuer)
        options.Inclure(TypeOptionVerification::OV_ArretSurErreur);
    return options;
}

QString TexteRapportReparation(const TEnteteRapportReparation& AEntete, const TypeCausesReparation& ACauses)
{
    const QString premiere = Format(verificationov::MsgEnteteRapport(),
                                    {AEntete.NomBase, AEntete.VersionBase, AEntete.VersionApplication, AEntete.Date,
                                     AEntete.Heure});
    const QString finLigne = QStringLiteral("\r\n");
    // The dashes match the heading's length, counted before the line end is added.
    QString texte = premiere + finLigne + QString(premiere.size(), QLatin1Char('-')) + finLigne;
    // The index serves both as position in the names and as enumeration value, so causes are
    // listed in enumeration order, whatever order they were met in.
    const QStringList noms = TypeInfoCauseReparation()->NomsValeurs;
    for (int i = 0; i < noms.size(); ++i)
        if (ACauses.Contient(TypeCauseReparation(i)))
            texte += QLatin1Char('\t') + noms[i] + finLigne;
    return texte + finLigne;
}

void EcrireRapportReparation(const QString& AFichier, const QString& ATexte)
{
    // The report only goes where the planner prepared its file.
    if (!QFileInfo(AFichier).isFile())
        throw EFOpenError(Format(QStringLiteral("Impossible d'ouvrir le fichier %s"), {AFichier}));
    // The whole text is encoded in memory before the file is touched.
    TMemoryStream flux;
    {
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        f.WriteString(ATexte);
    }
    // Writing left the position at the end; the copy to the file has to start from the first byte.
    flux.Seek(0, TSeekOrigin::soBeginning);
    EcrireFichierEntier(AFichier, flux, flux.GetSize(), 0666);
}

// The default Autorisation looks up the base and its user at each call, not at construction, and
// can be replaced because the member is public.
TServiceTests::TServiceTests(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi)
    : TServiceOV(AListeProxies, ANetBase, ABaseXi),
      // The kind of the connected user of the base served; over no timetable base, consultation.
      Autorisation([this] {
          const TBaseXiOV* base = BaseXiOV();
          return base ? DonnerAutorisationsUtilisateurConnecte(*base) : TypeGenreAutorisation::GA_Consult;
      })
{
}

// Defined here, where TVerificateurBase is a complete type; the header only forward-declares it.
TServiceTests::~TServiceTests() = default;

void TServiceTests::DefinirProxies()
{
    EnregistrerProxy(IServiceTests::IID, CreerProxyServiceTests(FBaseXiOV), VisibiliteServicesDonnees);
}

TVerificateurBase& TServiceTests::Verificateur()
{
    // Created at the first verification and then reused. What varies from one run to the next goes
    // through the options given to Verifier.
    if (!FVerificateur)
        FVerificateur = Creer<TVerificateurBaseOV>(FBaseXiOV, TypeOptionsVerification{TypeOptionVerification::OV_AvecMessage});
    return *FVerificateur;
}

void TServiceTests::VerifierBase(TypeGenreVerification AGenreVerification,
                                 const TCollaborateursVerificationBase& ACollaborateurs,
                                 TResultatVerificationBase& AResultat)
{
    AResultat = TResultatVerificationBase();
    // A set, so a course met several times is answered once, in increasing number order. It is
    // declared before the guard, which still reads it on the way out.
    std::set<uint32_t> cours;
    TParcoursCoherence parcours;
    parcours.FixerGenre(AGenreVerification);
    parcours.CoursAExtraire = &cours;
    parcours.VerificationComplete = true;
    parcours.Patience = ACollaborateurs.Patience;
    // Stays false if the rights check or the table verifiers raise; the causes of the previous
    // verification are then left as they were.
    bool coherenceLancee = false;
    // The courses and the refusal met so far are answered whatever happens; the causes of a
    // consistency run that started are kept for the report.
    const auto fin = qScopeGuard([&] {
        AResultat.CoursRepares.assign(cours.begin(), cours.end());
        AResultat.Refus = parcours.Refus;
        if (coherenceLancee)
            FCausesDerniereVerification = parcours.CausesTrouvees;
    });
    // Held until the method returns, so the rights check and both halves of the verification run
    // inside the same user operation.
    const IPtr<INotifieurDebutFinOperationCours> operation = TOuvertureOperation::SetOperationUtilisateurConnecte(
        TypeOperationUtilisateur::TO_VerificationBase, FBaseXiOV->XiCours(), FBaseXiOV->XiCopieUtilisateur());
    if (Autorisation() == TypeGenreAutorisation::GA_Consult)
        DeclencherDroitsInsuffisants();

    const IPtr<IOptionsVerification> o = CreerOptionsVerification(OptionsDeGenre(AGenreVerification));
    // Any error object returned by the table verifiers counts as a finding; its text is not passed
    // on in the result.
    AResultat.Trouve = bool(Verificateur().Verifier(o.get()));

    // Set before the call, so a consistency run that raises midway still leaves its causes for the
    // report.
    coherenceLancee = true;
    VerifierBaseComplete(*FBaseXiOV, parcours);
    // This can only turn the finding on: a problem already found in the tables is never cleared
    // here.
    if (!parcours.CausesTrouvees.EstVide())
        AResultat.Trouve = true;
}

void TServiceTests::EcrireInfosVerificationsBase()
{
    TEnteteRapportReparation entete;
    // Without a net base the name is empty: the heading then shows no base name or version, and
    // the report goes beside the program.
    const QString nomBase = FNetBase ? FNetBase->GetNomBase() : QString();
    entete.NomBase = QFileInfo(nomBase).completeBaseName();
    if (IPtr<IInformationApplicationOV> info = DonnerInformationApplicationOV()) {
        if (FNetBase)
            entete.VersionBase = info->StrVersionOV(FNetBase->GetVersion(), 4, TypeApplicationReseau::AR_Defaut, true, false);
        entete.VersionApplication = info->StrVersionOV(4, true, TypeApplicationReseau::AR_Defaut, true);
    }
    // Read once, so the date and the time describe the same instant even around midnight.
    const TDateTime maintenant = Now();
    entete.Date = DateToStr(maintenant, FormatSettingsFrancais());
    entete.Heure = TimeToStr(maintenant, FormatSettingsFrancais());
    EcrireRapportReparation(FichierRapport(nomBase),
                            TexteRapportReparation(entete, FCausesDerniereVerification));
}

} // namespace orv
