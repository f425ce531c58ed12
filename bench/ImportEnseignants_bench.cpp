// The teachers' import and export at school sizes, over the test base with the real resource
// services: files of 2,000 and 20,000 teachers (name, first name, code, e-mail, three subjects
// among 60) imported into an empty base, then the same file again into the base the first run
// filled, which updates only; then the teachers exported with their subjects and their annual and
// period occupancy texts.
//
// What to read: lines per second ("items_per_second") of each run at each size, and the growth
// from the smaller size to the larger. A line is a bounded number of look-ups by sorted keys (the
// teacher by name, first name and code, each subject, each subject link) and, the first time, its
// creations, so the runs are linear in the lines (the bench allows x12 for x10). The second run
// must create nothing: a teacher it adds stops the bench with an error.

#include "domain/ressources/Ressource.h"
#include "exchange/genres/enseignants/ExportProfesseur.h"
#include "exchange/genres/enseignants/ImportProfesseur.h"
#include "exchange/genres/enseignants/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace orv;

const QStringList KColonnes{"NOM", "PRENOM", "CODE", "EMAIL", "MAT_NOM"};

std::vector<QStringList> Fichier(int32_t ANombre)
{
    std::vector<QStringList> lignes;
    lignes.reserve(size_t(ANombre));
    for (int32_t i = 0; i < ANombre; ++i)
        lignes.push_back({QStringLiteral("Nom%1").arg(i / 3), QStringLiteral("Prénom%1").arg(i), QStringLiteral("P%1").arg(i),
                          QStringLiteral("prof%1@exemple.fr").arg(i),
                          QStringLiteral("Matière %1;Matière %2;Matière %3").arg(i % 60).arg((i + 7) % 60).arg((i + 19) % 60)});
    return lignes;
}

int32_t Importer(test::TBaseImportOVEssai& AMonde, const std::vector<QStringList>& ALignes)
{
    Possede<TImportProfesseur> imp = Creer<TImportProfesseur>();
    imp->SetXiBase(AMonde.Base);
    TCorrespondanceImport correspondance(true);
    for (const QString& colonne : KColonnes)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(KColonnes, ALignes);
    source.Options().SetSeparateurListe(QLatin1Char(';'));
    return imp->LancerImport(source, correspondance, nullptr);
}

// Counts the lines and reads each value, as a file target would.
class TCibleComptee : public TCibleExport
{
public:
    void InitialiserCible(TCorrespondanceExport& ACorrespondance) override { ACorrespondance.InitialiserArbre(Options); }
    void ExporterTuple(TCorrespondanceExport& ACorrespondance) override
    {
        TChampImportExport* champ = nullptr;
        QVariant valeur;
        ACorrespondance.InitialiserParcoursArbre();
        while (ACorrespondance.GetNextDonneeExport(Options, champ, valeur))
            Caracteres += valeur.toString().size();
        ++Lignes;
    }
    TOptionsFormatImportExport* GetOptionsFormat() const override { return &Options; }

    mutable TOptionsFormatExportOV Options;
    int64_t Lignes = 0;
    int64_t Caracteres = 0;
};

std::vector<uint32_t> Professeurs(const test::TBaseImportOVEssai& AMonde)
{
    TypeRessource masque;
    masque.Genre = TypeGenreRessource::Professeur;
    return AMonde.Base->XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 1);
}

// Arguments: the teachers, and 0 the first run into the empty base, 1 the second one, 2 the
// export of the filled base.
void BM_ImportEnseignants(benchmark::State& AEtat)
{
    const int32_t nombre = int32_t(AEtat.range(0));
    const int64_t genre = AEtat.range(1);
    const std::vector<QStringList> lignes = Fichier(nombre);
    int64_t traitees = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto monde = std::make_unique<test::TBaseImportOVEssai>();
        if (genre != 0 && Importer(*monde, lignes) != nombre) {
            AEtat.SkipWithError("la première importation a refusé des lignes");
            return;
        }
        const size_t avant = monde->Base->XiRessource()->NumerosArticles().size();
        if (genre == 2) {
            Possede<TExportProfesseur> exp = Creer<TExportProfesseur>();
            exp->SetXiBase(monde->Base);
            exp->SetProfesseursExtraits(Professeurs(*monde));
            exp->SetFormateurOccupation([](uint32_t, int32_t ATaux, const TypeDomaine& ASemaines, TypeAffichageOccupation,
                                           bool) { return QString::number(ATaux * int32_t(ASemaines.NombreSemaines())); });
            TypeDomaine semaines;
            semaines.AjouterIntervalle(1, 35);
            exp->SetSemainesAffichage(semaines);
            exp->SetNombreTuple(-1);
            TCibleComptee cible;
            TCorrespondanceExport correspondance(QStringLiteral("Enseignant"));
            for (const char* nom : {"NUMERO", "NOM", "PRENOM", "CODE", "EMAIL", "MAT_NOM", "MAT_CODE", "AN_VOL", "PER_VOL"})
                correspondance.AjouterChampAExporter(exp->GetChampParPath(QString::fromLatin1(nom)));
            AEtat.ResumeTiming();
            exp->LancerExport(cible, correspondance, nullptr, nullptr);
            AEtat.PauseTiming();
            traitees += cible.Lignes;
        } else {
            AEtat.ResumeTiming();
            traitees += Importer(*monde, lignes);
            AEtat.PauseTiming();
            if (genre == 1 && monde->Base->XiRessource()->NumerosArticles().size() != avant) {
                AEtat.SkipWithError("la seconde importation a créé des enseignants");
                return;
            }
        }
        monde.reset();
        AEtat.ResumeTiming();
    }
    if (traitees != int64_t(nombre) * int64_t(AEtat.iterations()))
        AEtat.SkipWithError("une ligne a été refusée ou manque");
    AEtat.SetItemsProcessed(traitees);
}
BENCHMARK(BM_ImportEnseignants)
    ->ArgsProduct({{2000, 20000}, {0, 1, 2}})
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orv::InitialiserModule_exchange_genres_enseignants();
    // Linear in the lines, every run.
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_ImportEnseignants/n/0/iterations:1", 12, 10},
                                      {"BM_ImportEnseignants/n/1/iterations:1", 12, 10},
                                      {"BM_ImportEnseignants/n/2/iterations:1", 12, 10}});
}
