// The presence prints over the generated base with students enrolled in its classes (a student
// a class in turn): the students' calendars of presence days, a page a student, for 50 and 500
// students, and the students' weeks list (name, first name, weeks band) for 300 and 3,000
// students, offscreen: a preview click gathers the rows from the base (each student's weeks of
// presence from his placed lessons; for a calendar page his days of presence, read once a page
// as seven week sets, so a day's test reads no course) and lays out every page, recorded (no
// file written). Reported: the time a page (calendars) and a row (weeks list). Near linear
// growth is aimed at: at most 12 times the time for 10 times the students.
// Check build (ASan, clang), on a machine loaded by other builds: calendars 23 then 18 ms a
// page (50 then 500 pages, x7.85 for x10); weeks list 350 then 340 microseconds a row (6 then 52
// pages, x9.72 for x10). Release figures still to take.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_domaines_presence.

#include "business/testing/GenerateurBaseEssai.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "domain/eleves/Eleve.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "screens/impression/presence/FicheImpEleveDomaineDePresence.h"
#include "screens/impression/presence/MondeImpressionDomaineDePresence.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "ExecutionBancs.h"
#include "ImpressionListeBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using namespace orv;

// The generated base and its students, made once a size.
struct TBaseEleves
{
    explicit TBaseEleves(uint32_t AEleves) : Base({.Graine = 3, .NombreRelationsVisees = 4000})
    {
        for (uint32_t e = 0; e < AEleves; ++e) {
            const uint32_t eleve = Base.Eleve(QStringLiteral("Étudiant %1").arg(e));
            Base.Inscrire(eleve, Base.Classes[e % Base.Classes.size()]);
            Eleves.push_back(eleve);
        }
    }
    test::TBaseEssaiGeneree Base;
    std::vector<uint32_t> Eleves;
};

class TMondeBanc : public bench::TServicesListeBanc<IMondeImpressionDomaineDePresence>
{
public:
    explicit TMondeBanc(TBaseEleves& ABase) : B(ABase)
    {
        // The name, the first name and the weeks band only.
        for (uint32_t n : TInfosColonneImp::ListeParRang(Catalogue, TypeEnumereListe::ListeImpressionEleve)) {
            TypeInfosColonne infos = TInfosColonneImp::Get(Catalogue, n);
            const int rang = QStringList{QStringLiteral("ColEleveNom"), QStringLiteral("ColElevePrenom"),
                                         QStringLiteral("ColElevePresents")}
                                 .indexOf(infos.NomColonne);
            if (rang >= 0)
                infos.Attributs.Inclure(TypeAttributColonne::ColVisible);
            else
                infos.Attributs.Exclure(TypeAttributColonne::ColVisible);
            infos.Rang = rang >= 0 ? uint32_t(rang + 1) : 100 + n;
            (void)Catalogue.Table().ModifierArticle(n, infos);
        }
    }

    TypeDecompteDonneesImp Decompte() override
    {
        TypeDecompteDonneesImp d;
        TypeDecompteImp n;
        n.Affecter(0, uint32_t(B.Eleves.size()), 0, 0);
        d.GetDecompteChoix(TypeChoixDonneesImp::impTout) = n;
        return d;
    }
    std::vector<TLigneDomaineDePresence> Lignes(TypeChoixDonneesImp, const QStringList&) override
    {
        TBaseXiOV& base = *B.Base.Base;
        std::vector<TLigneDomaineDePresence> lignes;
        for (const uint32_t e : B.Eleves) {
            const TypeEleve eleve = base.XiEleve()->Get(e);
            TLigneDomaineDePresence l;
            l.Numero = e;
            l.Nom = eleve.Nom;
            l.Textes.insert(QStringLiteral("ColEleveNom"), eleve.Nom);
            l.Textes.insert(QStringLiteral("ColElevePrenom"), eleve.Prenom);
            l.Presence = base.RequetesElevesCours()->DomaineDePresenceEleve(e, DomainePlein);
            lignes.push_back(std::move(l));
        }
        return lignes;
    }
    TJoursDePresence JoursDePresence(uint32_t ANumero) override
    {
        return B.Base.Base->RequetesElevesCours()->JoursDePresenceEleveParJour(ANumero, DomainePlein);
    }
    TAnneeCalendrier Annee() override
    {
        TAnneeCalendrier annee;
        TParametresTemps* temps = B.Base.Base->ParametresTemps();
        annee.PremiereDate = temps->PremiereDate();
        const TJoursOuvres* jours = &temps->JoursOuvres();
        annee.EstOuvre = [jours](TDateTime ADate) { return jours->EstUnJourOuvre(ADate); };
        return annee;
    }
    TCouleursDomaineDePresence CouleursParDefaut() override { return {}; }
    TColor CouleurJourPresent() override { return 0x00603000; }
    bool ChoisirCouleur(TColor&) override { return false; }
    TypeDomaine DomaineAffichage() override { return DomainePlein; }

    TBaseEleves& B;
};

void Mesurer(benchmark::State& AEtat, bool ACalendrier, const char* ACompteur)
{
    const auto n = uint32_t(AEtat.range(0));
    TBaseEleves base(n);
    TMondeBanc monde(base);
    TFicheImpEleveDomaineDePresence fiche(monde);
    fiche.show();
    QApplication::processEvents();
    if (ACalendrier)
        fiche.RBCalendrier->SetChecked(true);
    bench::MesurerApercuListe(AEtat, fiche, n, ACompteur);
}

void BM_CalendriersEleves(benchmark::State& AEtat)
{
    Mesurer(AEtat, true, "par_page");
}
BENCHMARK(BM_CalendriersEleves)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_SemainesEleves(benchmark::State& AEtat)
{
    Mesurer(AEtat, false, "par_ligne");
}
BENCHMARK(BM_SemainesEleves)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    // 10 times the students may take at most 12 times as long.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_CalendriersEleves", 12, 10}, {"BM_SemainesEleves", 12, 10}});
}
