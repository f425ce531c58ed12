// The iCalendar export of every teacher's timetable on generated bases (test::TBaseEssaiGeneree,
// seed 1) of 40 and 400 teachers (about 800 and 8,000 courses over the year, the whole year
// exported, times in UTC for the Paris zone):
//   Memoire: the calendars as texts (GenererFluxICAL over the teachers' list rows);
//   Fichiers: one ".ics" file per teacher in a temporary folder (GenererICALTableauRessource);
//   Dialogue: the export dialog opened on a saved content tree (subject by code and name, other
//     teachers, rooms, course type, memo), its "Générer" answered with the temporary folder and
//     the teachers' list rows written by the writer as the program's world writes them: the
//     dialog's own cost beside the writer's, per teacher as flat as Fichiers.
// "par_enseignant" is the time of one teacher's calendar: it should stay flat from 40 to 400
// teachers (x1.3 at most), each calendar walking only its own teacher's courses; the 400
// teachers' files are written at every save when the automatic export is on, so they should
// take under 2 s.
// Instructions counted by callgrind on Fichiers
// (--toggle-collect='orv::TExportIcalOV::GenererICALTableauRessource*', one iteration): 1.12 G
// for 40 teachers, 10.79 G for 400 (per teacher ×0.96); they were 1.49 G / 14.16 G before the
// lines were folded into one buffer, ASCII lines copied without conversion and the dates written
// digit by digit.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_export_ical.

#include "printing/ical/ExportIcal.h"
#include "printing/ical/ListeExportIcal.h"
#include "printing/ical/Module.h"
#include "screens/impression/ical/FicheExportICAL.h"
#include "screens/impression/ical/Module.h"
#include "screens/impression/ical/MondeExportICALEssai.h"

#include "printing/aides/RenduCoursOV.h"

#include "business/relations/Module.h"
#include "business/services/Module.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "core/proprietes/Proprietes.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/tables/RelationRessources.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimeZone>

namespace {

using namespace orv;

// 2/7 of the relations are courses, one teacher per 20 courses.
uint32_t RelationsPourEnseignants(int64_t AEnseignants)
{
    return uint32_t(AEnseignants) * 20 * 7 / 2;
}

test::TBaseEssaiGeneree& BaseBanc(int64_t AEnseignants)
{
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(RelationsPourEnseignants(AEnseignants));
    g.Base->LibelleHeure()->RemplirLibelleHeures(0, QStringLiteral("8h00"));
    return g;
}

// The ranks of the teachers' own rows in the relation table's order.
std::vector<uint32_t> RangsEnseignants(TBaseXiOV& ABase)
{
    TXiRelationRessources& relations = *ABase.XiRelationRessources();
    TIndexXi* ordre = relations.FIndexParGenre1Ressource1Genre2EtRessource2;
    std::vector<uint32_t> r;
    for (uint32_t rang = 1; relations._Courant()->AccederParRang(ordre, rang); ++rang) {
        const TypeRelationRessources& rel = relations._Courant()->Contenu;
        if (rel.GenreRessource1 == TypeGenreRessource::Professeur && rel.NumeroRessource1 == rel.NumeroRessource2)
            r.push_back(rang);
    }
    relations._Courant()->AccederAuPremier(ordre);
    return r;
}

Possede<TExportIcalOV> ExportBanc(TBaseXiOV& ABase, const TRenduCoursOV& ARendu, const QString& ADossier)
{
    auto e = FairePossede<TExportIcalOV>(ABase, DomainePlein, &ARendu, ADossier, false, true, false, false);
    e->SetFuseauHoraire("Europe/Paris");
    e->SetHorloge([] { return QDateTime(QDate(2026, 9, 1), QTime(10, 0), QTimeZone::utc()); });
    return e;
}

void Compteurs(benchmark::State& AState, size_t AEnseignants, qint64 AOctets)
{
    AState.counters["enseignants"] = double(AEnseignants);
    AState.counters["octets"] = double(AOctets);
    AState.counters["par_enseignant"] = benchmark::Counter(
        double(AEnseignants), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Memoire(benchmark::State& AState)
{
    test::TBaseEssaiGeneree& g = BaseBanc(AState.range(0));
    const std::vector<uint32_t> rangs = RangsEnseignants(*g.Base);
    TRenduCoursOV rendu;
    auto e = ExportBanc(*g.Base, rendu, QString());
    QStringList textes;
    for (auto _ : AState) {
        e->GenererFluxICAL(rangs, 0, textes);
        benchmark::DoNotOptimize(textes.size());
    }
    qint64 octets = 0;
    for (const QString& t : textes)
        octets += t.toUtf8().size();
    Compteurs(AState, rangs.size(), octets);
}

void BM_Fichiers(benchmark::State& AState)
{
    test::TBaseEssaiGeneree& g = BaseBanc(AState.range(0));
    QTemporaryDir dossier;
    TRenduCoursOV rendu;
    auto e = ExportBanc(*g.Base, rendu, dossier.path());
    for (auto _ : AState) {
        if (!e->GenererICALTableauRessource(g.Professeurs, 0, false, true))
            AState.SkipWithError("dossier temporaire refusé");
    }
    qint64 octets = 0;
    for (const QFileInfo& f : QDir(dossier.path()).entryInfoList(QDir::Files))
        octets += f.size();
    Compteurs(AState, g.Professeurs.size(), octets);
}

// The program's world as far as the writing goes: the teachers' list rows in the writer, with what
// the dialog asks.
class TMondeBancExportICAL : public test::TMondeExportICALEssai
{
public:
    TMondeBancExportICAL(TBaseXiOV& ABase, std::vector<uint32_t> ARangs) : FBase(ABase), FRangs(std::move(ARangs)) {}

    bool GenererIcal(const TDemandeExportIcal& ADemande) override
    {
        TExportIcalOV e(FBase, ADemande.Semaines, ADemande.Rendu, ADemande.Repertoire, ADemande.AjoutDateNomFichier,
                        ADemande.GestionFuseauHoraire, false, ADemande.IgnorerCalendrierVide);
        e.SetFuseauHoraire("Europe/Paris");
        e.SetHorloge([] { return QDateTime(QDate(2026, 9, 1), QTime(10, 0), QTimeZone::utc()); });
        return e.GenererICAL(TListeExportIcalOV(FRangs), ADemande.FiltreCours, ADemande.NomFichierAvecUID,
                             ADemande.NomFichierAvecCleUnique);
    }

private:
    TBaseXiOV& FBase;
    std::vector<uint32_t> FRangs;
};

// A content tree as a user leaves it: the subject by code and name, the other teachers, the rooms,
// the course type and the memo.
void ReglagesSauves(TProprietes& AReglages)
{
    TRenduCoursOV rendu;
    rendu.MettreRenduMatiere(impAffCode, true);
    rendu.Enseignant.SetActif(true);
    rendu.Typologie.SetActif(true);
    rendu.Memo.SetActif(true);
    rendu.EcrireProps(AReglages);
    AReglages.Affecter(QStringLiteral("GestionFuseauHoraire"), TypeValeurProp::DepuisBoolean(true));
}

void BM_Dialogue(benchmark::State& AState)
{
    test::TBaseEssaiGeneree& g = BaseBanc(AState.range(0));
    const std::vector<uint32_t> rangs = RangsEnseignants(*g.Base);
    QTemporaryDir dossier;
    TMondeBancExportICAL monde(*g.Base, rangs);
    monde.DossierChoisi = dossier.path();
    const QString cle = QStringLiteral("ImpEnseignantIcal");
    for (auto _ : AState) {
        AState.PauseTiming();
        // The settings as the catalogue hands them at each opening.
        TProprietes& reglages = monde.Arbre(cle);
        reglages.Vider();
        ReglagesSauves(reglages);
        AState.ResumeTiming();
        TFicheExportICAL fiche(monde);
        fiche.Init({QStringLiteral("PROFESSEURS"), QStringLiteral("EXPORTICAL")}, &reglages, nullptr, cle);
        fiche.Preparer();
        fiche.BtnGenerer->ButtonClick();
        if (!fiche.DeroulementOK())
            AState.SkipWithError("génération refusée");
    }
    qint64 octets = 0;
    for (const QFileInfo& f : QDir(dossier.path()).entryInfoList(QDir::Files))
        octets += f.size();
    Compteurs(AState, rangs.size(), octets);
}

// 40 and 400 teachers; in the suite's quick run 20 and 200 (x10 still).
const int64_t PetiteBase = orv::bench::ModeRapide() ? 20 : 40;
const int64_t GrandeBase = orv::bench::ModeRapide() ? 200 : 400;

// Every case of the small base first, then the large one: each size is generated once.
BENCHMARK(BM_Memoire)->Arg(PetiteBase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fichiers)->Arg(PetiteBase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialogue)->Arg(PetiteBase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memoire)->Arg(GrandeBase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fichiers)->Arg(GrandeBase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialogue)->Arg(GrandeBase)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    orv::InitialiserModule_business_relations();
    orv::InitialiserModule_business_services();
    orv::InitialiserModule_printing_ical();
    orv::InitialiserModule_screens_impression_ical();
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_Memoire", 13, 10}, {"BM_Fichiers", 13, 10}, {"BM_Dialogue", 13, 10}});
}
