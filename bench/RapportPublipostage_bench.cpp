// The mail-merge report and the address labels on a generated base with the real letter-template
// service and a recording printer: a two-page template merged and printed for 100 and 1,000
// teachers (merge, layout and the printer's replay of every page), and 1,000 labels laid out on
// 3 × 8 sheets. Reported per recipient and per label sheet; both should stay flat with the count.
#include "business/testing/GenerateurBaseEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/FluxSerialisable.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/SessionDeTravail.h"
#include "data/services/ServicesBase.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/eleves/Eleve.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "domain/messages/LettreType.h"
#include "domain/ressources/Ressource.h"
#include "domain/testing/FichiersExternesEssai.h"
#include "mail/courrier/CourrierOV.h"
#include "mail/modeles/ClientLettresTypes.h"
#include "mail/publipostage/DestinatairesPersonnes.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "mail/publipostageimpression/RapportPublipostage.h"
#include "printing/communs/TableRessourcesImp.h"
#include "printing/etiquettes/ImpressionEtiquettes.h"
#include "printing/options/OptionsEtiquette.h"
#include "printing/options/OptionsRapport.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "platform/system/MagasinReglages.h"
#include "services/messages/ServicesMessagesOV.h"
#include "timetable/base/BaseXiOV.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;

// A minimal IControleBase: it reports that modifications are to be saved and ignores attempts to
// change that. TMondeBench passes one to TServiceFichierExterne when it builds the service.
class TControleBench : public TObjetInterfacable, public virtual IControleBase
{
public:
    ORV_INTERFACES(TObjetInterfacable, IControleBase)
    bool GetSauverModifications() override { return true; }
    void SetSauverModifications(bool) override {}
};

class TInfosBench : public TInfosPublipostage
{
public:
    using TInfosPublipostage::TInfosPublipostage;
    // Left empty because BM_Publipostage adds the recipients itself, one by one, before each
    // launch.
    void RemplirDonnees() override {}
};

// The generated base with 1,000 teachers and 1,000 students, the services and a two-page
// teachers' template; made once.
struct TMondeBench
{
    TMondeBench() : Base({.Graine = 5, .NombreRelationsVisees = 1000})
    {
        TBaseXiOV& b = *Base.Base;
        Transactions = CreerPartage<test::TBaseTransEssai>(&b);
        // The base gets a raw pointer while Transactions keeps its own reference, so the
        // destructor has to take the pointer back.
        TSetupBaseXi::SetBaseTrans(&b, IPtr<IBaseTrans>(Transactions.get()));
        Dossier.Configurer(*b.XiFichierExterne(), &b);
        (void)CreerPartage<TServiceFichierExterne>(&Liste, &b, Controle.get(), b.XiFichierExterne());
        CreerServicesMessages(&Liste, &b);
        // The base is given the list once both service sets are registered in it, and ahead of
        // CreerLettreType below, which receives the base and not the list.
        TSetupBaseXi::SetListeProxies(&b, &Liste);
        for (uint32_t i = 0; i < 1000; ++i) {
            TypeRessource r;
            b.XiRessource()->InitialiserArticle(r);
            r.Genre = TypeGenreRessource::Professeur;
            // Padding to six digits makes alphabetical order match creation order: 42 gives
            // Enseignant000042, ahead of Enseignant000100.
            r.Nom = QStringLiteral("Enseignant%1").arg(i, 6, 10, QLatin1Char('0'));
            Enseignants.push_back(b.XiRessource()->CreerCS(r));
            TypeEleve e;
            b.XiEleve()->InitialiserArticle(e);
            e.Nom = QStringLiteral("Eleve%1").arg(i, 6, 10, QLatin1Char('0'));
            e.Adresse.Adresse1 = QStringLiteral("%1 rue Haute").arg(i);
            e.Adresse.CodePostal = QStringLiteral("75005");
            Eleves.push_back(b.XiEleve()->CreerCS(e));
        }
        TCourrierOV l(TContexteRubriques{&b, {}, {}});
        QString texte = QStringLiteral("Madame, Monsieur,");
        // With the greeting this makes 81 lines, meant to spill onto a second page.
        // BM_Publipostage checks for exactly two pages a recipient, so a change to the text
        // length, the font or the paper can make that check fail.
        for (int i = 0; i < 80; ++i)
            texte += QStringLiteral("\nligne %1 du courrier").arg(i);
        l.Document()->setPlainText(texte);
        auto flux = FairePossede<TFluxSerialisable>();
        l.EcrireCourrier(flux.get());
        // A refused template leaves Modele 0, and the bench then stops with "no template": the
        // service's reason is not needed to measure.
        Modele = CreerLettreType(b, QStringLiteral("convocation.cou"), flux.get(), TypeOrigineCreationLettreType::OCLT_Utilisateur,
                                 QStringLiteral("Convocation"), TypeCategorieMessage::CM_Divers, 46000.0, G::GIM_Enseignant,
                                 G::GIM_Enseignant, {})
                     .ValeurOu(0);
        // A4 at 300 dpi: 210 mm / 25.4 x 300 gives 2480 dots across. The printable rectangle
        // leaves 50 dots, about 4.2 mm, on each side.
        Imprimante.AvecImprimante(300, QSize(2480, 3508), TRect{50, 50, 2430, 3458});
    }
    // The base outlives the list and the transactions, since members are destroyed in reverse
    // order of declaration. Both pointers are therefore withdrawn here, and the list is emptied
    // while the control and the folder its services were built with still exist.
    ~TMondeBench()
    {
        TSetupBaseXi::SetListeProxies(Base.Base, nullptr);
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(Base.Base, nullptr);
    }

    // Declared first so that it is destroyed last: the transactions, the folder and the services
    // are all set up with its address.
    test::TBaseEssaiGeneree Base;
    IPtr<test::TBaseTransEssai> Transactions;
    test::TDossierBaseEssai Dossier;
    // Created by its initialiser, before the constructor body hands its pointer to the external
    // file service.
    IPtr<TControleBench> Controle = CreerPartage<TControleBench>();
    TListeProxiesServicesInvocables Liste;
    test::TImprimanteEssai Imprimante;
    std::vector<uint32_t> Enseignants;
    std::vector<uint32_t> Eleves;
    // 0 means no template; BM_Publipostage tests it before measuring.
    uint32_t Modele = 0;
};

TMondeBench& Monde()
{
    // Built on the first call, from inside a benchmark, so after main has set the settings roots
    // and loaded the fonts. Both benchmarks then share it, which keeps its cost out of their timed
    // loops.
    static TMondeBench m;
    return m;
}

// A letter for each of n teachers, merged, laid out and printed.
void BM_Publipostage(benchmark::State& AEtat)
{
    // Indexes Enseignants without a bounds check, so an Arg above the 1,000 teachers created would
    // read past the end.
    const auto n = size_t(AEtat.range(0));
    TMondeBench& m = Monde();
    TBaseXiOV& b = *m.Base.Base;
    if (m.Modele == 0) {
        AEtat.SkipWithError("no template");
        return;
    }
    double total = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        // The shared printer accumulates jobs; clearing it makes Travaux[0] below the job of this
        // iteration.
        m.Imprimante.Travaux.clear();
        TInfosBench run(&b);
        run.SetArticleMessageChoisi(G::GIM_Enseignant, m.Modele);
        for (size_t i = 0; i < n; ++i)
            run.AjouterDestinataire(FairePossede<TDestinataireEnseignant>(&run, m.Enseignants[i]));
        TServicesRapportPublipostage services;
        services.Contexte = TContexteRubriques{&b, {}, {}};
        services.Imprimante = &m.Imprimante;
        TRapportPublipostage rapport(services);
        rapport.SetInfosPublipostageOV(&run);
        AEtat.ResumeTiming();
        // A separate clock around Imprimer alone feeds the per-recipient counter, in milliseconds.
        const auto t0 = std::chrono::steady_clock::now();
        if (!rapport.Imprimer())
            AEtat.SkipWithError("nothing printed");
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        // For 100 teachers the first job must hold 200 sheets; any other number means that the
        // time would not describe a two-page letter.
        if (m.Imprimante.Travaux.empty() || m.Imprimante.Travaux[0].Feuilles.size() != 2 * n)
            AEtat.SkipWithError("not two pages a recipient");
    }
    // For example, 500 ms in one iteration for 100 recipients gives 5 ms each.
    AEtat.counters["ms_par_destinataire"] = total / double(AEtat.iterations()) / double(n);
}
// The iteration count is fixed, so the library does not repeat the long 1,000-letter job to reach
// its minimum time.
BENCHMARK(BM_Publipostage)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// 1,000 labels on sheets of 3 × 8 (42 sheets), laid out and printed.
void BM_Etiquettes(benchmark::State& AEtat)
{
    TMondeBench& m = Monde();
    TTableRessourcesImp personnes(16);
    for (uint32_t e : m.Eleves)
        personnes.AjouterElement(e, TypeGenreRessourceGrilleImp::EleveImp);
    double total = 0;
    size_t planches = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        m.Imprimante.Travaux.clear();
        TImpressionEtiquettes travail(TIdentiteRapportOV{}, m.Imprimante, m.Base.Base);
        // Turns an alert raised by the label job into a benchmark error, with no dialog to wait
        // on.
        travail.Alerte = [&AEtat](const QString&, const QString&) { AEtat.SkipWithError("sheet refused"); };
        travail.GetRapport().Options().Orientation = TPrinterOrientation::poPortrait;
        TOptionsImprimableEtiquette& o = travail.OptionsEtiquette();
        o.RenduPlanche().SetEtiquettesParLigne(3);
        o.RenduPlanche().SetEtiquettesParColonne(8);
        // Sizes are in tenths of a millimetre: 3 labels of 70 mm fill the 210 mm width of A4, and
        // 8 of 37 mm take 296 of its 297 mm height.
        o.RenduEtiquette().Largeur10eMM = 700;
        o.RenduEtiquette().Hauteur10eMM = 370;
        // Called after the orientation and label sizes are set, and before timing resumes, so the
        // target's set-up is not counted.
        travail.GetRapport().ConfigurerCible();
        AEtat.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        if (!travail.LancerImpression(&personnes, false))
            AEtat.SkipWithError("nothing printed");
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        planches = m.Imprimante.Travaux.empty() ? 0 : m.Imprimante.Travaux[0].Feuilles.size();
    }
    // With no sheet recorded, the division below would be by zero.
    if (planches == 0)
        return;
    AEtat.counters["planches"] = double(planches);
    // planches is the count of the last iteration and total covers them all: 420 ms over 2
    // iterations of 42 sheets gives 5 ms a sheet.
    AEtat.counters["ms_par_planche"] = total / double(AEtat.iterations()) / double(planches);
}
BENCHMARK(BM_Etiquettes)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
} // namespace orv

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir dossier;
    // Points the settings store at a temporary folder, before the shared world is built, so a run
    // does not depend on the settings of the machine or the user. The folder is deleted when main
    // returns.
    orv::TMagasinReglages::DefinirRacines(dossier.filePath("machine"), dossier.filePath("user"));
    orv::test::ChargerPolicesImpressionEssai();
    // Removes the library's own flags from argc and argv, then the registered benchmarks are run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
