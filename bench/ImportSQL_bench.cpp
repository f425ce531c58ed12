// The SQL import at school sizes: teacher queries of 2,000 and 20,000 rows read from an SQLite
// file and from a MariaDB server the bench starts on the loopback (Qt's SQLite and MySQL
// drivers). Two runs: the preview (connect, run the query, read its columns and its first 10
// rows through the mapping) and the import of every row into an empty test base with the real
// teachers' import, the progress box counting the rows first as the dialog does.
//
// What to read: rows per second ("items_per_second") of each run at each size and the growth
// from the smaller size to the larger; "part_comptage" is the share of the import's time spent
// counting the rows (a counting pass over a run of the query again when the driver does not tell
// the count, as SQLite's does not; MySQL's tells it, so its share is nil). Every growth is at
// most linear in the rows (the bench allows x12 for x10). The preview from SQLite reads 10 rows
// whatever the size (x3 allowed); from MariaDB it grows with the query, since the server sends
// the whole result and the client library reads it all, the connection weighing most at 2,000.

#include "core/objet/ObjetInterfacable.h"
#include "exchange/genres/enseignants/ImportProfesseur.h"
#include "exchange/genres/enseignants/Module.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/sql/Module.h"
#include "exchange/sql/SourceImportSQL.h"
#include "exchange/testing/ServeurMariaDBEssai.h"
#include "runtime/application/Progression.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

using namespace orv;

constexpr int32_t KTailles[] = {2000, 20000};

// The rows of the table "profs<n>": name, first name, code, e-mail.
QString Valeurs(int32_t ANombre)
{
    QStringList lignes;
    lignes.reserve(ANombre);
    for (int32_t i = 0; i < ANombre; ++i) {
        lignes << QStringLiteral("('Nom%1','Prénom%2','P%2','prof%2@exemple.fr')").arg(i / 3).arg(i);
    }
    return lignes.join(u',');
}

QString Creation(int32_t ANombre)
{
    return QStringLiteral("CREATE TABLE profs%1 (nom VARCHAR(40), prenom VARCHAR(40), code VARCHAR(10), email VARCHAR(60))")
        .arg(ANombre);
}

// The data of both servers, made once for the whole run.
struct TDonneesSQL
{
    QTemporaryDir Dossier;
    QString FichierSQLite;
    std::unique_ptr<test::TServeurMariaDBEssai> MariaDB;
    QString Erreur;

    bool Preparer()
    {
        FichierSQLite = QDir(Dossier.path()).filePath(QStringLiteral("profs.db"));
        {
            QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("banc_sql"));
            base.setDatabaseName(FichierSQLite);
            if (!base.open()) {
                return Echec(QStringLiteral("le fichier SQLite ne s'ouvre pas"));
            }
            for (const int32_t n : KTailles) {
                QSqlQuery q(base);
                if (!q.exec(Creation(n)) || !q.exec(QStringLiteral("INSERT INTO profs%1 VALUES %2").arg(n).arg(Valeurs(n)))) {
                    return Echec(QStringLiteral("la table SQLite n'est pas écrite"));
                }
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("banc_sql"));
        MariaDB = std::make_unique<test::TServeurMariaDBEssai>();
        if (!MariaDB->Demarrer(QDir(Dossier.path()).filePath(QStringLiteral("mariadb")), &Erreur)) {
            return false;
        }
        QByteArray script = "CREATE DATABASE banc;\nUSE banc;\n";
        for (const int32_t n : KTailles) {
            script += (Creation(n) + QStringLiteral(";\nINSERT INTO profs%1 VALUES %2;\n").arg(n).arg(Valeurs(n))).toUtf8();
        }
        return MariaDB->Executer({}, script, nullptr, &Erreur);
    }
    bool Echec(const QString& AErreur)
    {
        Erreur = AErreur;
        return false;
    }
    // 0: SQLite, 1: MariaDB.
    QString Chaine(int64_t AServeur) const
    {
        return AServeur == 0 ? QStringLiteral("Pilote=QSQLITE;Database=") + FichierSQLite
                             : QStringLiteral("Pilote=QMYSQL;Server=127.0.0.1;Port=%1;Database=banc;UID=root")
                                   .arg(MariaDB->Port());
    }
};

TDonneesSQL* GDonnees = nullptr;

// The progress box of the dialog, reduced to what the source tells it.
class TProgressionComptee : public TObjetInterfacable, public virtual IProgression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgression)
    bool Interruption() override { return false; }
    void SetChangeTitre(const QString&) override {}
    void SetTexteInfo(const QString&) override {}
    void SetValeur(uint32_t AValeur) override { Valeur = AValeur; }
    void SetValeurMin(uint32_t) override {}
    void SetValeurMax(uint32_t AValeurMax) override { Maximum = AValeurMax; }
    void Progresser(uint32_t) override {}
    void SetOptions(TSXPatienceOptions) override {}
    TSXPatienceOptions GetOptions() override { return 0; }
    void Afficher() override {}
    void Masquer() override {}
    uint32_t Valeur = 0;
    uint32_t Maximum = 0;
};

const QStringList KColonnes{"nom", "prenom", "code", "email"};
const QStringList KChamps{"NOM", "PRENOM", "CODE", "EMAIL"};

QString Requete(int32_t ANombre) { return QStringLiteral("SELECT nom, prenom, code, email FROM profs%1").arg(ANombre); }

// Arguments: the rows, the server (0 SQLite, 1 MariaDB).
void BM_ApercuSQL(benchmark::State& AEtat)
{
    const int32_t nombre = int32_t(AEtat.range(0));
    int64_t lues = 0;
    auto monde = std::make_unique<test::TBaseImportOVEssai>();
    Possede<TImportProfesseur> imp = Creer<TImportProfesseur>();
    imp->SetXiBase(monde->Base);
    imp->SetEnSimulation(true);
    for (auto _ : AEtat) {
        TOptionsFormatImportExport options;
        TSourceImportSQL source(GDonnees->Chaine(AEtat.range(1)), Requete(nombre), &options);
        source.InitialiserListeChamps();
        source.SetNombreLignes(10);
        TCorrespondanceImport correspondance(true);
        for (qsizetype i = 0; i < KColonnes.size(); ++i) {
            correspondance.Associer(KColonnes.at(i), imp->ChercherChampParNomRef(KChamps.at(i)));
        }
        source.InitialiserSource();
        while (source.ProchainTupleImport()) {
            source.ImporterTuple(correspondance);
            ++lues;
        }
        source.FinaliserSource();
    }
    if (lues != 10 * int64_t(AEtat.iterations())) {
        AEtat.SkipWithError("l'aperçu n'a pas lu 10 lignes");
    }
    AEtat.SetItemsProcessed(lues);
}
BENCHMARK(BM_ApercuSQL)->ArgsProduct({{2000, 20000}, {0, 1}})->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_ImportSQL(benchmark::State& AEtat)
{
    const int32_t nombre = int32_t(AEtat.range(0));
    int64_t importees = 0;
    double comptage = 0;
    double total = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto monde = std::make_unique<test::TBaseImportOVEssai>();
        Possede<TImportProfesseur> imp = Creer<TImportProfesseur>();
        imp->SetXiBase(monde->Base);
        TOptionsFormatImportExport options;
        TSourceImportSQL source(GDonnees->Chaine(AEtat.range(1)), Requete(nombre), &options);
        source.InitialiserListeChamps();
        TCorrespondanceImport correspondance(true);
        for (qsizetype i = 0; i < KColonnes.size(); ++i) {
            correspondance.Associer(KColonnes.at(i), imp->ChercherChampParNomRef(KChamps.at(i)));
        }
        const IPtr<TProgressionComptee> progression = CreerPartage<TProgressionComptee>();
        AEtat.ResumeTiming();
        const auto debut = std::chrono::steady_clock::now();
        source.SetNombreLignes(-1);
        const int32_t lignes = source.NombreLignesResultat();
        const auto compte = std::chrono::steady_clock::now();
        source.SetProgression(IPtr<IProgression>(progression.get()));
        importees += imp->LancerImport(source, correspondance, nullptr);
        const auto fin = std::chrono::steady_clock::now();
        AEtat.PauseTiming();
        comptage += std::chrono::duration<double>(compte - debut).count();
        total += std::chrono::duration<double>(fin - debut).count();
        source.SetProgression(IPtr<IProgression>());
        monde.reset();
        AEtat.ResumeTiming();
        if (lignes != nombre || int32_t(progression->Maximum) != nombre) {
            AEtat.SkipWithError("le compte des lignes est faux");
            return;
        }
    }
    if (importees != int64_t(nombre) * int64_t(AEtat.iterations())) {
        AEtat.SkipWithError("une ligne a été refusée ou manque");
    }
    AEtat.SetItemsProcessed(importees);
    AEtat.counters["part_comptage"] = total > 0 ? comptage / total : 0;
}
BENCHMARK(BM_ImportSQL)->ArgsProduct({{2000, 20000}, {0, 1}})->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orv::InitialiserModule_exchange_genres_enseignants();
    orv::InitialiserModule_exchange_sql();
    TDonneesSQL donnees;
    if (!donnees.Preparer()) {
        std::fprintf(stderr, "ImportSQL_bench : %s\n", qPrintable(donnees.Erreur));
        return 1;
    }
    GDonnees = &donnees;
    // The preview from SQLite reads 10 rows at every size; from MariaDB and in the import, the
    // growth is linear in the rows at most.
    const int code = orv::bench::ExecuterBancs(argc, argv,
                                               {{"BM_ApercuSQL/n/0", 3, 10},
                                                {"BM_ApercuSQL/n/1", 12, 10},
                                                {"BM_ImportSQL/n/0/iterations:1", 12, 10},
                                                {"BM_ImportSQL/n/1/iterations:1", 12, 10}});
    GDonnees = nullptr;
    return code;
}
