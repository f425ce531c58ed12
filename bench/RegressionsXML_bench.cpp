// The solver's regression check of XML test bases, as the suite of the repository's test bases
// runs it for each document: a base of N courses (100, 1,000, 5,000) made by
// test::TBaseEssaiGeneree is written as a test base with its courses' diagnostics (not timed:
// the making of the document is DiagnosticsXML_bench's), an empty base with its services takes
// rank 0, the document is read and written into it by the edition's reading correspondence
// (TCorrespondanceBaseXMLOV, mask 1023), and the new base is read back and compared with what
// was written (ComparerCorrespondance), the diagnostics evaluated again by the solver. Counters,
// per course:
//   "diagnostic_par_cours":  the solver's evaluation while comparing (the comparison with
//                            diagnostics less the same comparison without them, mask 767);
//   "reste_par_cours":       the rest: the document read, written into the new base and the
//                            comparison without diagnostics.
//   "ecarts":                the records of the comparison with diagnostics: 0 expected.
// The time per course may grow with the base's size, at most linearly: the whole run at most
// x100 for x10 courses.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_regressionsxml.

#include "ExecutionBancs.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/ressources/LiensPartie.h"
#include "selftest/basexml/ConteneurClasseOV.h"
#include "selftest/basexml/ConteneurCoursOV.h"
#include "selftest/basexml/ConteneurDiagnosticOV.h"
#include "selftest/basexml/ConteneurDispoOV.h"
#include "selftest/basexml/ConteneurGroupeOV.h"
#include "selftest/basexml/ConteneurGroupeSalleOV.h"
#include "selftest/basexml/ConteneurMatiereOV.h"
#include "selftest/basexml/ConteneurOptionOV.h"
#include "selftest/basexml/ConteneurPartitionOV.h"
#include "selftest/basexml/ConteneurPonderationOV.h"
#include "selftest/basexml/ConteneurProfOV.h"
#include "selftest/basexml/ConteneurSalleOV.h"
#include "selftest/basexml/ConteneurTypologieOV.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/CorrespondanceBaseXMLOV.h"
#include "selftest/basexml/DocumentBaseXML.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/Module.h"
#include "services/modeles/ImplServicePonderation.h"
#include "services/modeles/ImplServiceTypologieCours.h"
#include "services/referentiel/ServicesReferentielOV.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDomDocument>

#include <chrono>
#include <memory>

namespace {

using namespace orv;
using Horloge = std::chrono::steady_clock;

template <class T>
std::unique_ptr<TGenerateurConteneur> Generateur(bool AAvecDispo)
{
    auto g = std::make_unique<TGenerateurConteneur>(ClasseConteneur<T>());
    if (AAvecDispo)
        g->AjouteConteneur(ClasseConteneur<TConteneurDispoOV>());
    return g;
}

// Every kind of the edition; the courses' diagnostics when AAvecDiagnostics.
std::unique_ptr<TCorrespondanceBaseXML> Correspondance(bool AAvecDiagnostics)
{
    TGenerateursConteneurs g;
    g.push_back(Generateur<TConteneurClasseOV>(true));
    g.push_back(Generateur<TConteneurPartitionOV>(false));
    g.push_back(Generateur<TConteneurGroupeOV>(false));
    g.push_back(Generateur<TConteneurOptionOV>(false));
    g.push_back(Generateur<TConteneurTDOV>(false));
    g.push_back(Generateur<TConteneurMatiereOV>(false));
    g.push_back(Generateur<TConteneurPonderationOV>(false));
    g.push_back(Generateur<TConteneurProfOV>(true));
    g.push_back(Generateur<TConteneurSalleOV>(true));
    g.push_back(Generateur<TConteneurGroupeSalleOV>(true));
    g.push_back(Generateur<TConteneurTypologieOV>(false));
    g.push_back(Generateur<TConteneurCoursOV>(true));
    if (AAvecDiagnostics)
        g.back()->AjouteConteneur(ClasseConteneur<TConteneurDiagnosticOV>());
    return std::make_unique<TCorrespondanceBaseXML>(std::move(g), TLiensRessources{});
}

double Secondes(Horloge::time_point ADebut)
{
    return std::chrono::duration<double>(Horloge::now() - ADebut).count();
}

// Every right of the connected user.
class TDroitsComplets : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    }
};

// The empty base of rank 0 with the services a test base is written through: resources,
// reference data (subjects and their incompatibilities), weightings, course types and courses,
// journalled transactions, every right, course editing answering "free".
struct TBaseCible
{
    TBaseCible()
    {
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IDroitModificationCours::IID, IPtr<IInterface>(Droits.get()));
        CreerServicesRessources(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(Complets.get()));
        CreerServicesReferentiel(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(Complets.get()));
        (void)CreerPartage<TServicePonderation>(&Liste, nullptr, F.Base);
        (void)CreerPartage<TServiceTypologieCours>(&Liste, nullptr, F.Base);
        Cours = CreerPartage<TServiceCours>(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(Droits.get()));
        Cours->DefinirEditionCours(IPtr<IEditionCours>(Edition.get()));
        TSetupBaseXi::SetListeProxies(F.Base, &Liste);
    }
    ~TBaseCible()
    {
        TSetupBaseXi::SetListeProxies(F.Base, nullptr);
        Cours = {};
        Liste.Vider();
        TSingletonDictionnaireExtensions::SupprimerExtension(IDroitModificationCours::IID);
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }
    TBaseCible(const TBaseCible&) = delete;
    TBaseCible& operator=(const TBaseCible&) = delete;

    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
    TListeProxiesServicesInvocables Liste;
    IPtr<test::TDroitsCoursEssai> Droits = CreerPartage<test::TDroitsCoursEssai>();
    IPtr<TDroitsComplets> Complets = CreerPartage<TDroitsComplets>();
    IPtr<test::TEditionCoursEssai> Edition = CreerPartage<test::TEditionCoursEssai>();
    IPtr<TServiceCours> Cours;
};

void BM_RegressionsXML(benchmark::State& AState)
{
    const uint32_t cours = uint32_t(AState.range(0));
    double diagnostic = 0, reste = 0, ecarts = 0;
    for (auto _ : AState) {
        QByteArray document;
        {
            auto source = std::make_unique<test::TBaseEssaiGeneree>(
                test::TypeTaillesBaseGeneree{.Graine = 1, .NombreRelationsVisees = cours * 7 / 2});
            // The generator links tutorial groups of two classes; without students in common the
            // part service refuses such a link, and a test base carries no students: the links go.
            TXiLiensPartie* liens = source->Base->XiLiensPartie();
            for (uint32_t n : liens->NumerosArticles())
                liens->DetruireCS(n);
            std::unique_ptr<TCorrespondanceBaseXML> lue = Correspondance(true);
            lue->AjouterElements(0, GenresBaseXML::Cours(), source->Cours);
            QDomDocument sortie = CreerDocumentBaseXML(QStringLiteral("InfoOV"));
            QDomElement racine = sortie.documentElement();
            lue->EcrireXML(racine);
            document = EcrireDocumentBaseXML(sortie);
        }

        TBaseCible cible;
        Horloge::time_point t = Horloge::now();
        const TStatutOu<QDomDocument> lu = LireDocumentBaseXML(document);
        if (!lu) {
            AState.SkipWithError("document not read back");
            break;
        }
        const QDomDocument& d = lu.Valeur();
        TCorrespondanceBaseXMLOV ecrite(MasqueLectureNormale);
        ecrite.LireXML(d.documentElement());
        double ecriture = 0, avec = 0, sans = 0;
        try {
            (void)ecrite.EcrireBase(0, QString());
            ecriture = Secondes(t);
            t = Horloge::now();
            ecarts = double(TCorrespondanceBaseXMLOV(MasqueLectureNormale).ComparerCorrespondance(ecrite, 0).size());
            avec = Secondes(t);
            t = Horloge::now();
            (void)TCorrespondanceBaseXMLOV(MasqueEcritureNormale).ComparerCorrespondance(ecrite, 0);
            sans = Secondes(t);
        } catch (const std::exception& e) {
            AState.SkipWithError(e.what());
            break;
        }
        diagnostic = avec - sans;
        reste = ecriture + sans;
        AState.SetIterationTime(ecriture + avec);
    }
    AState.counters["diagnostic_par_cours"] = diagnostic / double(cours);
    AState.counters["reste_par_cours"] = reste / double(cours);
    AState.counters["ecarts"] = ecarts;
}

BENCHMARK(BM_RegressionsXML)->Arg(100)->Arg(1000)->Arg(5000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_services_cours();
    // The time per course at most linear in the base's size: x100 at most for x10 courses.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RegressionsXML", 100, 10}});
}
