// The students' absence statements laid out, with the subject detail, for 100 and 1,000
// students of generated statements: each student about 30 absences spread over the 40 weeks of
// the year (one a week or so, some justified) and 8 subjects missed, printed on the recording
// target (TImprimableAbsenceReleve: one statement a student on new pages, the absences then the
// subjects, the continued pages under their title again). What the statements read of the base
// is measured with the absence list's own benches; here the rows are handed in, so the figures
// are the print's own. Ten times the students should cost about ten times the time: each
// statement is laid out alone. Measured (Release, load about 7): 1.20 ms then 1.31 ms a student,
// one page each, x10.9 for x10 (fitted exponent 1.04).
//
// Beside them, the course starts of 40 and 400 teachers of a generated base (TImprimableDebutCours:
// one list a teacher, its lines read of the base when the print starts, each teacher on a new
// page, the period drawn on the ruler of the year): each of the n teachers teaches 12 courses,
// spread over n / 10 classes (at least 4) and 20 subjects, so the base grows with the teachers
// (12 lines a teacher). The time covers the lists built and every page laid out then freed.
// Measured (Release, load 7 to 10, seven runs): 1.00 to 1.36 ms a teacher at 40, 1.13 to
// 1.45 ms at 400, one page each, x10.0 to x11.3 for x10 (fitted exponent 1.00 to 1.05); 40
// teachers of a base of 400 cost what 40 of a base of 40 do, so what a teacher reads does not
// grow with the base.
//
// Run: build with -DORV_BENCH=ON (Release), then build-rel/bench/orv_bench_releves_absences.

#include "business/relations/AccesUtilisateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/skin/JeuxCouleurs.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "screens/coursressource/AffichageDebutCours.h"
#include "screens/impression/absences/ContenuRelevesAbsences.h"
#include "screens/impression/absences/ImprimableAbsenceReleve.h"
#include "screens/impression/absences/Module.h"
#include "screens/impression/absences/OptionsAbsenceReleve.h"
#include "screens/impression/coursderessource/ImprimableDebutCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <vector>

namespace {

using namespace orv;

// The rows of every student made once; each statement reads its own.
class TContenuRelevesGeneres : public IContenuRelevesAbsences
{
public:
    explicit TContenuRelevesGeneres(uint32_t AEleves)
    {
        static const QStringList matieres{QStringLiteral("Mathématiques"), QStringLiteral("Physique"),
                                          QStringLiteral("Français"),      QStringLiteral("Anglais"),
                                          QStringLiteral("Histoire"),      QStringLiteral("Biologie"),
                                          QStringLiteral("Philosophie"),   QStringLiteral("Sport")};
        for (uint32_t e = 0; e < AEleves; ++e) {
            std::vector<TLigneReleveAbsence> absences;
            const uint32_t nombre = 25 + (e * 7) % 11;
            for (uint32_t a = 0; a < nombre; ++a) {
                const uint32_t semaine = 1 + (a * 40) / nombre;
                absences.push_back({QStringLiteral("sem. %1 lundi %2h00").arg(semaine).arg(8 + (a + e) % 9),
                                    QStringLiteral("%1h00").arg(1 + a % 3), QStringLiteral("%1h00").arg(a % 3),
                                    (a + e) % 4 == 0 ? QStringLiteral("Oui") : QStringLiteral("Non")});
            }
            FAbsences.push_back(std::move(absences));
            std::vector<TLigneDetailMatiere> detail;
            for (const QString& m : matieres)
                detail.push_back({m, QStringLiteral("%1h00").arg(2 + e % 5), QStringLiteral("%1h00").arg(e % 3)});
            FMatieres.push_back(std::move(detail));
        }
    }
    QString LigneEleve(uint32_t ANumeroEleve) const override
    {
        return QStringLiteral("ELEVE %1 Prénom - Terminale %2").arg(ANumeroEleve).arg(ANumeroEleve % 12);
    }
    QString NomDocumentEleve(uint32_t ANumeroEleve) const override { return QStringLiteral("ELEVE %1").arg(ANumeroEleve); }
    std::vector<TLigneReleveAbsence> AbsencesEleve(uint32_t ANumeroEleve, const TypeDomaine&, int32_t, int32_t,
                                                   TypeFiltreJustification) const override
    {
        return FAbsences.at(ANumeroEleve - 1);
    }
    std::vector<TLigneDetailMatiere> MatieresEleve(uint32_t ANumeroEleve, const TypeDomaine&, int32_t, int32_t) const override
    {
        return FMatieres.at(ANumeroEleve - 1);
    }
    TDateTime PremiereDate() const override { return EncodeDate(2027, 9, 6); }
    TypeJourOV JourDeLaPlace(uint32_t APlace) const override { return TypeJourOV(JourLundi + APlace / 20); }

private:
    std::vector<std::vector<TLigneReleveAbsence>> FAbsences;
    std::vector<std::vector<TLigneDetailMatiere>> FMatieres;
};

void BM_RelevesAbsences(benchmark::State& AState)
{
    const uint32_t nombre = uint32_t(AState.range(0));
    const TContenuRelevesGeneres contenu(nombre);
    std::vector<uint32_t> eleves;
    for (uint32_t e = 1; e <= nombre; ++e)
        eleves.push_back(e);
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 40);
    test::TRapportEssai e;
    auto& imp = e.Rapport.CreerImprimable<TImprimableAbsenceReleve>(contenu);
    imp.GetOptionsRecap().Titre = QStringLiteral("Relevé d'absences");
    imp.GetOptionsRecap().FAvecDetailMatiere = true;
    imp.Init(eleves, 0, semaines, 119);
    imp.PropagerPolice();
    size_t pages = 0;
    for (auto _ : AState) {
        e.Cible.Lancer();
        pages = e.Cible.Pages.size();
        benchmark::DoNotOptimize(pages);
    }
    AState.counters["etudiants"] = double(nombre);
    AState.counters["pages"] = double(pages);
    AState.counters["par_etudiant"] =
        benchmark::Counter(double(nombre), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RelevesAbsences)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The lines of a teacher read of the base as the program's print reads them.
class TSourceDebutCoursBanc : public ISourceDebutCours
{
public:
    TSourceDebutCoursBanc(TBaseXiOV& ABase, TParametresUtilisateur& AParametres) : FBase(ABase), FParametres(AParametres) {}
    Possede<TAffichageDebutCours> LignesDeRessource(uint32_t ARessource) override
    {
        auto t = FairePossede<TAffichageDebutCours>(TContexteDebutCours{FBase, FParametres, {}});
        t->Initialiser(ARessource, nullptr);
        Lignes += size_t(t->NombreLignes());
        return t;
    }
    QString NomRessource(uint32_t ARessource) const override { return FBase.XiRessource()->Get(ARessource).Nom; }
    QString NomDocument(uint32_t ARessource) const override { return NomRessource(ARessource); }
    TDateTime PremiereDate() const override { return FBase.ParametresTemps()->PremiereDate(); }

    // The lines read since the last reset.
    size_t Lignes = 0;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
};

// The printed columns, in this order: the element, the first date, the period, the last date,
// the sessions.
void ColonnesDebutCoursBanc(TCatalogueColonnes& ACatalogue)
{
    const QStringList noms{QStringLiteral("ColMatiereDC"), QStringLiteral("ColDebutDC"), QStringLiteral("ColPeriodeDC"),
                           QStringLiteral("ColFinDC"), QStringLiteral("ColNbSeanceDC")};
    for (uint32_t n : TInfosColonneImp::ListeParRang(ACatalogue, TypeEnumereListe::ListeImpressionDebutCours)) {
        TypeInfosColonne infos = TInfosColonneImp::Get(ACatalogue, n);
        const qsizetype rang = noms.indexOf(infos.NomColonne);
        if (rang >= 0) {
            infos.Attributs.Inclure(TypeAttributColonne::ColVisible);
            infos.Rang = uint32_t(rang + 1);
        } else {
            infos.Attributs.Exclure(TypeAttributColonne::ColVisible);
            infos.Rang = 100 + n;
        }
        (void)ACatalogue.Table().ModifierArticle(n, infos);
    }
}

void BM_DebutCoursEnseignants(benchmark::State& AState)
{
    constexpr uint32_t coursParProf = 12;
    constexpr uint32_t placesParSemaine = 100;
    const uint32_t nombre = uint32_t(AState.range(0));
    test::TBaseEssaiVide base;
    TParametresUtilisateur parametres(*base.Base);
    std::vector<uint32_t> classes;
    for (uint32_t c = 0; c < std::max<uint32_t>(4, nombre / 10); ++c) {
        classes.push_back(base.Ressource(TypeGenreRessource::Classe, QStringLiteral("Classe %1").arg(c)));
        base.Relier(classes.back(), classes.back());
    }
    std::vector<uint32_t> matieres;
    for (uint32_t m = 0; m < 20; ++m)
        matieres.push_back(base.Matiere(QStringLiteral("Matière %1").arg(m, 2, 10, QLatin1Char('0'))));
    std::vector<uint32_t> profs;
    for (uint32_t p = 0; p < nombre; ++p) {
        const uint32_t prof = base.Ressource(TypeGenreRessource::Professeur, QStringLiteral("PROF %1").arg(p));
        base.Relier(prof, prof);
        for (uint32_t i = 0; i < coursParProf; ++i) {
            // Runs of 9 to 28 weeks, starting in the first 20 weeks of the year.
            const uint32_t debut = 1 + (p + i * 3) % 20;
            const TypeDomaine semaines = test::TBaseEssaiVide::Semaines(debut, debut + 8 + (p * i) % 20);
            const uint32_t c = base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose,
                                          (p * 7 + i * 2) % placesParSemaine, 2, semaines);
            TypeCours cours = base.Base->XiCours()->Get(c);
            cours.NumeroMatiere = matieres[(p * 3 + i) % matieres.size()];
            base.Base->XiCours()->ModifierCS(c, cours);
            base.RelationCours(c, prof, semaines);
            base.RelationCours(c, classes[(p + i / 3) % classes.size()], semaines);
        }
        profs.push_back(prof);
    }
    TCatalogueColonnes catalogue;
    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    ColonnesDebutCoursBanc(catalogue);
    TSourceDebutCoursBanc source(*base.Base, parametres);
    test::TRapportEssai e;
    auto& imp = e.Rapport.CreerImprimable<TImprimableDebutCours>(source, catalogue,
                                                                 CouleursDebutCoursParDefaut(JeuxCouleursReference()));
    imp.OptionsListe().Titre = QStringLiteral("Débuts des cours");
    imp.OptionsDebutCours().FAvecSautDePage = true;
    imp.Init(profs);
    imp.PropagerPolice();
    // The report's own pages laid out then freed, as the preview does: the recording target's
    // copy of every page, all kept at once, grows faster than the print (x15 for x10 teachers).
    size_t pages = 0;
    for (auto _ : AState) {
        source.Lignes = 0;
        e.Rapport.GenererPages();
        pages = size_t(e.Rapport.NumeroDernierePage());
        e.Rapport.LibererPages();
        benchmark::DoNotOptimize(pages);
    }
    if (pages < nombre || !imp.AvecColonnePeriode())
        AState.SkipWithError("une page par enseignant, avec la période, attendue");
    AState.counters["enseignants"] = double(nombre);
    AState.counters["lignes"] = double(source.Lignes);
    AState.counters["pages"] = double(pages);
    AState.counters["par_enseignant"] =
        benchmark::Counter(double(nombre), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DebutCoursEnseignants)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    if (!orv::test::ChargerPolicesImpressionEssai())
        return 1;
    orv::InitialiserModule_screens_impression_absences();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RelevesAbsences", 12.5, 10}, {"BM_DebutCoursEnseignants", 12.5, 10}});
}
