// The students' information sheets and the promotions' teaching teams, printed through their
// dialogs over worlds shaped like the tests' ones, offscreen: a preview click lays out every
// page, recorded (no file written).
// - The sheets of 100 and 1,000 students, each with an address, telephones, two TD groups and an
//   option with their history, a previous training and three guardians (two printed): one page
//   a student, so the time per sheet should stay flat (x10 for x10); the mean number of times a
//   sheet is drawn (1 when every sheet fits at once) is reported too.
// - The teaching teams of 30 and 300 promotions of twelve teachers each, down to their
//   personalised subjects, over the user's weeks (the ruler of weeks and months drawn): reported
//   per promotion, also linear.
// Release, on a machine loaded by other builds and tests: see docs/measured.md.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_fiches_renseignement.

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "screens/impression/listes/ContenuFichesRenseignement.h"
#include "screens/impression/listes/FicheImpEleveFicheIdent.h"
#include "screens/impression/listes/FicheImpEquipePedagogique.h"
#include "screens/impression/listes/ImprimableFicheRenseignement.h"
#include "screens/impression/listes/MondeImpressionEquipePedagogique.h"
#include "screens/impression/listes/MondeImpressionFichesRenseignement.h"
#include "screens/personnes/scolarite/testing/MondeScolariteEleveEssai.h"
#include "values/temps/Domaine.h"
#include "ExecutionBancs.h"
#include "ImpressionListeBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <map>

namespace {

using namespace orv;

// Joins both interfaces in one type, because TServicesListeBanc takes a single interface as its
// template argument.
struct IMondeFichesBanc : IMondeImpressionFichesRenseignement, IMondeImpressionListe
{
};

// The students, numbered from 1; promotions, TD groups and options numbered from 100,000 up.
class TMondeFichesBanc : public bench::TServicesListeBanc<IMondeFichesBanc>, public IContenuFichesRenseignement
{
public:
    // Each value is computed from the student's number, so two runs with the same size print the
    // same sheets. Students are spread over the 30 promotions by remainder: with 100 students, a
    // promotion gets three or four.
    explicit TMondeFichesBanc(uint32_t AEleves)
    {
        constexpr uint32_t KPromotions = 30;
        for (uint32_t p = 0; p < KPromotions; ++p) {
            // Each promotion owns a block of ten numbers: itself, its two TD groups, then its
            // option. Index 2 gives 100020, groups 100021 and 100022, option 100023. More than
            // nine dependants would run into the next block.
            Scolarite.AjouterRessource(Promotion(p), TypeGenreRessource::Classe, QStringLiteral("Promotion %1").arg(p + 1));
            for (uint32_t t = 0; t < 2; ++t)
                Scolarite.AjouterRessource(Promotion(p) + 1 + t, TypeGenreRessource::TD,
                                           QStringLiteral("TD %1").arg(t + 1), Promotion(p));
            Scolarite.AjouterRessource(Promotion(p) + 3, TypeGenreRessource::Option, QStringLiteral("Latin"), Promotion(p));
        }
        // One counter runs across the students, so relation numbers stay unique: student 1 takes 1
        // to 4, student 2 takes 5 to 8.
        uint32_t relation = 1;
        for (uint32_t e = 1; e <= AEleves; ++e) {
            const uint32_t p = e % KPromotions;
            TFicheEleveImp& f = Eleves[e];
            f.Civilite = e % 2 ? QStringLiteral("M.") : QStringLiteral("Mme");
            f.Feminin = e % 2 == 0;
            // 7919 shares no factor with 100 or 1,000, so the names are distinct but out of number
            // order: with 100 students, student 1 is NOM19 and student 2 is NOM38. A size that is
            // a multiple of 7919 would give them all the same name.
            f.Nom = QStringLiteral("NOM%1").arg(e * 7919 % AEleves);
            f.Prenom = QStringLiteral("Prénom %1").arg(e % 97);
            f.NumeroNational = QStringLiteral("%1").arg(100000000 + e, 11, 10, QLatin1Char('0'));
            // The day stays between 1 and 28, so the date is valid in every month. Student 12 gets
            // 13 January 2008.
            f.DateNaissance = EncodeDate(2008 + int(e % 4), 1 + int(e % 12), 1 + int(e % 28));
            f.Adresse = Adresse(e);
            f.Telephones = Telephones(e);
            f.Promotions = QStringLiteral("Promotion %1").arg(p + 1);
            f.TDs = {{Promotion(p), f.Promotions, QStringLiteral("Groupes"), QStringLiteral("TD %1").arg(1 + e % 2)}};
            f.Options = {{Promotion(p), f.Promotions, QString(), QStringLiteral("Latin")}};
            f.FormationAnterieure = QStringLiteral("Baccalauréat général, mention assez bien");
            // The first guardian uses the student's own seed, hence the same address and
            // telephones; the other two take those of the next two numbers. Only the first is
            // marked as receiving the mail.
            for (uint32_t r = 0; r < 3; ++r) {
                TResponsableFiche g;
                g.Civilite = r == 0 ? QStringLiteral("M.") : QStringLiteral("Mme");
                g.Nom = f.Nom;
                g.Prenom = QStringLiteral("Parent %1").arg(r + 1);
                g.Parente = r == 0 ? QStringLiteral("Père") : QStringLiteral("Mère");
                g.Adresse = Adresse(e + r);
                g.Telephones = Telephones(e + r);
                g.DestinataireCourriers = r == 0;
                g.Profession = QStringLiteral("Ingénieur");
                f.Responsables.push_back(std::move(g));
            }
            // The history: the promotion from the start, a TD group changed during the year,
            // the option.
            Scolarite.AjouterRelation(relation++, e, Promotion(p), 45000);
            // The first group ends on 45100, the day the second one starts, so the history shows a
            // change of group without a gap. The relations given no second date are left open.
            Scolarite.AjouterRelation(relation++, e, Promotion(p) + 1, 45000, 45100);
            Scolarite.AjouterRelation(relation++, e, Promotion(p) + 2, 45100);
            Scolarite.AjouterRelation(relation++, e, Promotion(p) + 3, 45000);
        }
    }

    // The world is its own content provider, so the reference returned lives as long as the world.
    IContenuFichesRenseignement& Contenu() override { return *this; }
    // The choice is ignored: selection, extraction and all give the same students, in ascending
    // number since the map is ordered. Another kind of resource gives an empty list.
    std::vector<uint32_t> Ressources(TypeRessourceFicheImp AGenre, TypeChoixDonneesImp) override
    {
        std::vector<uint32_t> r;
        if (AGenre == TypeRessourceFicheImp::rfiEtudiant)
            for (const auto& [n, e] : Eleves)
                r.push_back(n);
        return r;
    }
    // Each count is taken from Ressources, so the numbers announced match the lists handed out for
    // the same kind and choice.
    TypeDecompteDonneesImp Decompte(TypeRessourceFicheImp AGenre) override
    {
        TypeDecompteDonneesImp d;
        for (const TypeChoixDonneesImp c :
             {TypeChoixDonneesImp::impSelection, TypeChoixDonneesImp::impExtraction, TypeChoixDonneesImp::impTout})
            d.GetDecompteChoix(c).Initialiser(uint32_t(Ressources(AGenre, c).size()));
        return d;
    }
    bool LireEleve(uint32_t ANumero, TFicheEleveImp& AEleve) override
    {
        const auto it = Eleves.find(ANumero);
        // The comma expression copies the sheet only when the student is found; for an unknown
        // number the result is false and AEleve is left as it was.
        return it != Eleves.end() && (AEleve = it->second, true);
    }
    bool LireEnseignant(uint32_t, TFicheEnseignantImp&) override { return false; }
    IMondeAppartenancesEleve& Appartenances() override { return Scolarite; }
    // A fixed day keeps the printed content independent of the date of the run.
    TDateTime Aujourdhui() override { return EncodeDate(2026, 9, 7); }

    std::map<uint32_t, TFicheEleveImp> Eleves;
    test::MondeScolariteEleveEssai Scolarite;

private:
    static uint32_t Promotion(uint32_t AIndex) { return 100000 + AIndex * 10; }
    // The same seed gives the same address. Street numbers run from 1 to 150 and start again, so
    // seeds 0 and 150 share one.
    static TAdresseFiche Adresse(uint32_t AGraine)
    {
        TAdresseFiche a;
        a.Lignes = {QStringLiteral("%1 rue des Écoles").arg(1 + AGraine % 150), QStringLiteral("Bâtiment B")};
        a.CodePostal = QStringLiteral("%1").arg(69000 + AGraine % 9, 5, 10, QLatin1Char('0'));
        a.Ville = QStringLiteral("Lyon");
        a.Pays = QStringLiteral("France");
        return a;
    }
    static TTelephonesFiche Telephones(uint32_t AGraine)
    {
        TTelephonesFiche t;
        // Eight digits, padded with zeros, follow the prefix, so the numbers all have the same
        // length. Seed 7 ends in 00000007 here and, multiplied by 31, in 00000217 for the mobile.
        t.Fixe = QStringLiteral("04%1").arg(AGraine % 100000000, 8, 10, QLatin1Char('0'));
        t.Portable = QStringLiteral("06%1").arg(AGraine * 31 % 100000000, 8, 10, QLatin1Char('0'));
        t.DestinataireSMS = true;
        t.Email = QStringLiteral("personne%1@exemple.fr").arg(AGraine);
        return t;
    }
};

void BM_ImprimerFichesEleves(benchmark::State& AEtat)
{
    const uint32_t n = uint32_t(AEtat.range(0));
    // The world and the settings are declared before the dialog, which is given a reference to one
    // and a pointer to the other, so they are destroyed after it.
    TMondeFichesBanc monde(n);
    TProprietes reglages;
    TFicheImpEleveFicheIdent fiche(monde);
    fiche.Init({QStringLiteral("ETUDIANTS"), QStringLiteral("IDENTITE")}, &reglages, nullptr,
               QStringLiteral("ImpEleveFicheIdent"));
    // AEtat is not iterated in this function: the timed loop belongs to the helper, and n is the
    // number of sheets the time is divided by.
    bench::MesurerApercuListe(AEtat, fiche, n, "par_fiche");
    // Read after the measure, once the pages have been laid out. With no printable the counter is
    // 0, which cannot be mistaken for the ideal value of 1.
    const TImprimableFicheRenseignement* imprimable = fiche.Imprimable();
    AEtat.counters["dessins_par_fiche"] = imprimable ? double(imprimable->NombreDessins()) / double(n) : 0.0;
}

BENCHMARK(BM_ImprimerFichesEleves)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The promotions, each of twelve teachers teaching two subjects, one of them personalised.
class TMondeEquipesBanc : public bench::TServicesListeBanc<IMondeImpressionEquipePedagogique>
{
public:
    // Each promotion receives 12 teachers of four lines, so 48 lines: 1,440 for 30 promotions and
    // 14,400 for 300.
    explicit TMondeEquipesBanc(uint32_t APromotions)
    {
        DroitsEssai.EnseignantsOccConsult = true;
        for (uint32_t p = 1; p <= APromotions; ++p) {
            // The promotion's number fills both leading fields, so either one finds its team under
            // the same key in Equipes.
            Ressources_.push_back({p, p, TypeGenreRessource::Classe, QStringLiteral("Promotion %1").arg(p)});
            std::vector<TLigneEquipeImp>& lignes = Equipes[p];
            for (uint32_t e = 0; e < 12; ++e) {
                // Sixty names are shared among the promotions, and the twelve of one promotion are
                // distinct. Promotion 1 has 13 to 24; promotion 4 wraps round, with 52 to 59 then
                // 0 to 3.
                const QString nom = QStringLiteral("ENSEIGNANT%1 Prénom").arg((p * 13 + e) % 60);
                // The first field is the depth, and a line comes before those it contains. The
                // teacher's 180 is the sum of the two subjects, 120 and 60; the 60 at depth 3 is
                // part of the 120 above it.
                lignes.push_back({1, nom, QString(), 180});
                lignes.push_back({2, nom, QStringLiteral("Matière %1").arg(e), 120});
                lignes.push_back({3, nom, QStringLiteral("Matière %1 renforcée").arg(e), 60});
                lignes.push_back({2, nom, QStringLiteral("Atelier %1").arg(e), 60});
            }
        }
        Semaines.AjouterIntervalle(1, 36);
    }

    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Classe; }
    TypeDecompteDonneesImp Decompte() override
    {
        TypeDecompteDonneesImp d;
        for (const TypeChoixDonneesImp c :
             {TypeChoixDonneesImp::impSelection, TypeChoixDonneesImp::impExtraction, TypeChoixDonneesImp::impTout})
            d.GetDecompteChoix(c).Initialiser(uint32_t(Ressources_.size()));
        return d;
    }
    // The three choices give the same promotions, in line with Decompte, and the caller receives
    // its own copy of the list.
    std::vector<TRessourceEquipeImp> RessourcesDuChoix(TypeChoixDonneesImp) override { return Ressources_; }
    TAffichageEquipeImp AffichageEquipe() override { return {false, 3}; }
    TypeDomaine SemainesAffichees() override { return Semaines; }
    TDateTime PremiereDateAnnee() override { return EncodeDate(2026, 9, 1); }
    bool SemainesCalendaires() override { return false; }
    bool AvecComposantes() override { return false; }
    QString NomDocument(uint32_t ARessource) override { return QStringLiteral("Promotion %1").arg(ARessource); }
    // Teams are joined in the order of ARelations, and the other arguments have no effect. A
    // number without a team adds no line, though operator[] then leaves an empty entry in the map.
    std::vector<TLigneEquipeImp> Equipe(const std::vector<uint32_t>& ARelations, bool, uint64_t, int32_t) override
    {
        std::vector<TLigneEquipeImp> lignes;
        for (const uint32_t r : ARelations)
            lignes.insert(lignes.end(), Equipes[r].begin(), Equipes[r].end());
        return lignes;
    }

    std::vector<TRessourceEquipeImp> Ressources_;
    std::map<uint32_t, std::vector<TLigneEquipeImp>> Equipes;
    TypeDomaine Semaines;
};

void BM_ImprimerEquipesPedagogiques(benchmark::State& AEtat)
{
    const uint32_t n = uint32_t(AEtat.range(0));
    TMondeEquipesBanc monde(n);
    TProprietes reglages;
    TFicheImpEquipePedagogique fiche(monde);
    fiche.Init({QStringLiteral("CLASSES"), QStringLiteral("INTERVENANT")}, &reglages, nullptr,
               QStringLiteral("ImpEquipePedagogique"));
    bench::MesurerApercuListe(AEtat, fiche, n, "par_promotion");
}

BENCHMARK(BM_ImprimerEquipesPedagogiques)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    // Both benchmarks grow their size tenfold, 100 to 1,000 and 30 to 300, which is the last
    // figure of each entry; new Arg sizes would need that figure to follow.
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_ImprimerFichesEleves", 13, 10}, {"BM_ImprimerEquipesPedagogiques", 13, 10}});
}
