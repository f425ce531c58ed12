// The SMS job on a generated base with the real sent-SMS and absence services, against the SMS
// gateway on the loopback: for 1,000 and 10,000 students, the merge and record of one SMS each
// (the sent-SMS table grows by one record an SMS), the post of the whole table in posts of 100
// with the statuses written back, and the absence run of as many absences (one per student,
// each with a student and a parent template) turned into its SMS recipients. Each figure is
// reported per SMS (or per absence); it should stay flat with the count.
#include "business/testing/GenerateurBaseEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "display/parametres/OptionsCommunProduits.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "mail/publipostage/DestinatairesPersonnes.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "mail/publipostage/absences/InfosPublipostageOVAbsences.h"
#include "mail/sms/EnvoiSMSOV.h"
#include "mail/sms/testing/PasserelleSMSEssai.h"
#include "platform/system/MagasinReglages.h"
#include "services/absences/ImplServiceAbsenceEleve.h"
#include "services/messages/ServicesMessagesOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;

// The benchmark adds the recipients by hand, one per student, so RemplirDonnees is overridden to
// gather nothing.
class TInfosBench : public TInfosPublipostage
{
public:
    using TInfosPublipostage::TInfosPublipostage;
    void RemplirDonnees() override {}
};

// The generated base with its students, one parent each, the services and one template of each
// kind; made once per size.
struct TMondeBench
{
    // Wires the base first (transactions, then the services through Liste), then creates the
    // records. The seed is fixed and the generated part keeps its target of 2,000 relations
    // whatever ANombre is, so between two sizes only the students, parents, links and absences
    // added here grow.
    explicit TMondeBench(uint32_t ANombre) : Base({.Graine = 3, .NombreRelationsVisees = 2000})
    {
        TBaseXiOV& b = *Base.Base;
        Transactions = CreerPartage<test::TBaseTransEssai>(&b);
        TSetupBaseXi::SetBaseTrans(&b, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesMessages(&Liste, &b);
        (void)CreerPartage<TServiceAbsenceEleve>(&Liste, nullptr, &b);
        TSetupBaseXi::SetListeProxies(&b, &Liste);
        // A single template is created, and its number is kept in Modele. Each absence below names
        // it twice, once for the student and once for the parent.
        TypeSMSType m;
        b.XiSMSType()->InitialiserArticle(m);
        m.Libelle = QStringLiteral("Absence");
        m.Texte = QStringLiteral("Absence de votre enfant ce jour.");
        m._GenreDestinataire = EnumEnEntierStocke(G::GIM_Parent);
        m._Categorie = EnumEnEntierStocke(TypeCategorieMessage::CM_Absence);
        Modele = b.XiSMSType()->CreerCS(m);
        for (uint32_t i = 0; i < ANombre; ++i) {
            TypeEleve e;
            b.XiEleve()->InitialiserArticle(e);
            // Zero padding gives names and numbers of constant length: i = 42 gives "Eleve000042",
            // the student's mobile "0600000042" and the parent's "0700000042". The 06 and 07
            // prefixes keep the two numbers of a family distinct.
            e.Nom = QStringLiteral("Eleve%1").arg(i, 6, 10, QLatin1Char('0'));
            e.Telephone.Portable = {QStringLiteral("33"), QStringLiteral("06%1").arg(i, 8, 10, QLatin1Char('0'))};
            e.AvecReceptionSMS = true;
            const uint32_t eleve = b.XiEleve()->CreerCS(e);
            Eleves.push_back(eleve);
            TypeResponsable p;
            b.XiResponsable()->InitialiserArticle(p);
            p.Nom = e.Nom;
            p.TelephonePortable = {QStringLiteral("33"), QStringLiteral("07%1").arg(i, 8, 10, QLatin1Char('0'))};
            p.SMSAutorise = true;
            const uint32_t parent = b.XiResponsable()->CreerCS(p);
            TypeRelationEleveResponsable r;
            b.XiRelationEleveResponsable()->InitialiserArticle(r);
            // The link stores the numbers that CreerCS returned, so the student and the parent
            // must both be created before it.
            r.NumeroEleve = eleve;
            r.NumeroResponsable = parent;
            r.Niveau = 1;
            (void)b.XiRelationEleveResponsable()->CreerCS(r);
            TypeAbsenceEleve a;
            b.XiAbsenceEleve()->InitialiserArticle(a);
            a.NumeroEleve = eleve;
            a.SemaineDebut = a.SemaineFin = 3;
            a.PlaceFin = 3;
            a.NumeroSMSTypeEleve = Modele;
            a.NumeroSMSTypeResponsable = Modele;
            // The key is the number of the new absence, the value its student and parent
            // templates. BM_PublipostageAbsences hands this whole map to its run, so its size must
            // stay equal to ANombre for the time per absence to be right.
            Absences[b.XiAbsenceEleve()->CreerCS(a)] = {Modele, Modele};
        }
    }
    // Detaches the base from the list before emptying it, then from the transactions. Members are
    // destroyed in reverse order, so Base goes last: without this it would still hold pointers to
    // a list and a transaction object that no longer exist.
    ~TMondeBench()
    {
        TSetupBaseXi::SetListeProxies(Base.Base, nullptr);
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(Base.Base, nullptr);
    }
    // Called before each timed pass, so that every pass records its SMS into an empty table.
    // Otherwise the second pass would start with the records of the first.
    void ViderEnvoyes()
    {
        TXiSMSEnvoyeOV* t = Base.Base->XiSMSEnvoye();
        for (uint32_t n : t->NumerosArticles())
            t->DetruireCS(n);
    }

    // Must stay the first member: the constructor hands its address to the others, and being
    // declared first it is destroyed after them.
    test::TBaseEssaiGeneree Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    uint32_t Modele = 0;
    std::vector<uint32_t> Eleves;
    TModelesMessagesAbsences Absences;
};

// Keeps one world at a time and rebuilds it when the size changes. In registration order the sizes
// run 1000, 10000, 1000, 10000, so a full run builds it four times, while consecutive calls with
// one size share it, along with whatever records they left.
std::unique_ptr<TMondeBench>& Monde(uint32_t ANombre)
{
    static std::unique_ptr<TMondeBench> m;
    static uint32_t taille = 0;
    if (!m || taille != ANombre) {
        // The old world is freed before the new one is built, so that two bases are never held at
        // once.
        m.reset();
        m = std::make_unique<TMondeBench>(ANombre);
        taille = ANombre;
    }
    return m;
}

// Made and started on the first call only, then shared. Each request gets the same canned reply,
// whatever it contains.
test::TPasserelleSMSEssai& Passerelle()
{
    static test::TPasserelleSMSEssai p([](const QDomDocument&) { return test::ReponseSMSSimple("3.0", "0"); });
    static const bool demarree = [] {
        if (!p.Demarrer())
            return false;
        // These are the program's shared options, changed through a reference, so jobs created
        // later read them. They are filled after Demarrer because the port is read from the
        // started gateway.
        TypeOptionsSMS& o = OptionsCommunProduits().SMS;
        o.ModeTest = true;
        o.NomServeurTest = QStringLiteral("127.0.0.1");
        o.PortServeurTest = p.Port();
        o.VersionGestionnaireSMS = 30;
        return true;
    }();
    (void)demarree;
    return p;
}

// Holds the base by address, so the base must outlive the job. The local address is a fixed
// answer, with no network lookup in the measured time.
TContexteEnvoiSMS Contexte(TBaseXiOV& ABase)
{
    TContexteEnvoiSMS c;
    c.Base = &ABase;
    c.IpLocale = [] { return QStringLiteral("127.0.0.1"); };
    return c;
}

// The merge and record of one SMS per student, then the post and the statuses.
void BM_FusionEnregistrementEtEnvoi(benchmark::State& AEtat)
{
    const uint32_t n = uint32_t(AEtat.range(0));
    TMondeBench& m = *Monde(n);
    (void)Passerelle();
    TBaseXiOV& b = *m.Base.Base;
    double fusion = 0, envoi = 0;
    for (auto _ : AEtat) {
        // Emptying the table, listing the recipients and making the job are left out of the time.
        // The end of the iteration is not: run and job are destroyed with the timer running again,
        // so the library's own time includes that while the two counters below do not.
        AEtat.PauseTiming();
        m.ViderEnvoyes();
        TInfosBench run(&b);
        run.SetMediaMessage(TypeMediaMessage::MM_SMS);
        for (uint32_t e : m.Eleves)
            run.AjouterDestinataire(FairePossede<TDestinataireEtudiant>(&run, e));
        TEnvoiSMS_OV job(Contexte(b), QStringLiteral("Cours annulé demain matin."));
        AEtat.ResumeTiming();
        // The library gives one time per iteration, so three clock readings split it: t0 to t1 is
        // the merge and record, t1 to t2 the post and the statuses.
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < run.NombreDestinataires(); ++i)
            (void)job.PubliposterDestinataire(run.Destinataire(i), false);
        const auto t1 = std::chrono::steady_clock::now();
        if (!job.EnvoyerLesSMS({}, {}))
            AEtat.SkipWithError("the gateway refused the SMS");
        const auto t2 = std::chrono::steady_clock::now();
        fusion += std::chrono::duration<double, std::micro>(t1 - t0).count();
        envoi += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    // Both sums cover all iterations, so they are divided by the SMS of all of them: 2 iterations
    // of 1,000 students make 2,000, and 600,000 µs in total would give 300 µs an SMS.
    const double iterations = double(AEtat.iterations()) * n;
    AEtat.counters["fusion_us_par_sms"] = fusion / iterations;
    AEtat.counters["envoi_us_par_sms"] = envoi / iterations;
}
BENCHMARK(BM_FusionEnregistrementEtEnvoi)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

// The absence run of one absence per student: its recipients by SMS (the student and the parent).
void BM_PublipostageAbsences(benchmark::State& AEtat)
{
    const uint32_t n = uint32_t(AEtat.range(0));
    TMondeBench& m = *Monde(n);
    TBaseXiOV& b = *m.Base.Base;
    double total = 0;
    for (auto _ : AEtat) {
        const auto t0 = std::chrono::steady_clock::now();
        // Building and filling the run belongs to the measured cost, so nothing is paused here.
        // The clock stops before the run is destroyed, and no SMS is posted.
        TInfosPublipostageOVAbsences run(&b, nullptr);
        run.SetMediaMessage(TypeMediaMessage::MM_SMS);
        run.Init({{TypeFiltrageAffichage::FA_Selection, m.Absences}});
        run.RemplirDonnees();
        benchmark::DoNotOptimize(run.ConstruireListeDestinataires(0, TypeFiltrageAffichage::FA_Selection));
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
    // Counted per absence, not per recipient: 3 iterations of 10,000 absences divide the total by
    // 30,000, even though an absence may give two recipients.
    AEtat.counters["us_par_absence"] = total / (double(AEtat.iterations()) * n);
}
BENCHMARK(BM_PublipostageAbsences)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace orv

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dossier;
    // Points the settings at a temporary folder before any benchmark touches the options, so that
    // the settings of the person running it are neither read nor changed. The folder is deleted
    // when main returns.
    orv::TMagasinReglages::DefinirRacines(dossier.filePath("machine"), dossier.filePath("user"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
