// The students' import on the base of school size the program opened, its file on disk: a file of
// 1,000 students with their classes is one change of the base: it reaches the file in one
// commit (at most three flushes of the base file, where each student and each membership once
// flushed on their own), the report and the refused lines are those the import always gave, and
// a failure in the middle of the file leaves the base, in memory and on disk, as it was.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/BaseEcoleReglagesIsolesEssai.h"

#include "business/testing/BaseEcoleEssai.h"
#include "data/base/NetFichier.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "exchange/genres/eleves/ImportEleve.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "platform/system/MagasinReglages.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace orv;

namespace {

const QStringList KColonnes{"NOM", "PRENOM", "DATEDENAIS", "NUMERONATI", "PROMOTION"};

// Line ALigneNNIRepris takes the national number of line 10 (refused: another student has it),
// line ALigneSansNom has no name (incomplete); every other line is a new student in one of four
// new classes, which the first lines create.
constexpr int32_t KLignes = 1000;
constexpr int32_t KLigneNNIRepris = 500;
constexpr int32_t KLigneSansNom = 750;

std::vector<QStringList> Fichier()
{
    std::vector<QStringList> lignes;
    for (int32_t i = 1; i <= KLignes; ++i) {
        const int32_t nni = i == KLigneNNIRepris ? 10 : i;
        lignes.push_back({i == KLigneSansNom ? QString() : QStringLiteral("Importé%1").arg(i),
                          QStringLiteral("Prénom%1").arg(i),
                          QStringLiteral("%1/0%2/2010").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 9),
                          QStringLiteral("NNI%1").arg(nni, 6, 10, QLatin1Char('0')),
                          QStringLiteral("Import %1").arg(1 + i % 4)});
    }
    return lignes;
}

// What a run gave: the lines accepted, the report, each event of the handler ("code@line"), or
// the failure that stopped it.
struct TRunImport
{
    int32_t Acceptees = -1;
    QString Rapport;
    QStringList Evenements;
    QString Echec;
};

TRunImport Importer(TBaseXiOV& ABase, const std::function<void(int32_t)>& ASurTuple = {})
{
    TRunImport run;
    Possede<TImportEleve> import = Creer<TImportEleve>();
    import->SetXiBase(&ABase);
    TCorrespondanceImport correspondance(true);
    for (const QString& colonne : KColonnes)
        correspondance.Associer(colonne, import->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(KColonnes, Fichier());
    source.SurTuple = ASurTuple;
    try {
        run.Acceptees = import->LancerImport(source, correspondance,
                                             [&](TypeCodeValidationImportExport ACode, TObject*,
                                                 const EExceptionImportExport*, int32_t ALigne) {
                                                 run.Evenements << QStringLiteral("%1@%2").arg(ACode).arg(ALigne);
                                             });
        run.Rapport = import->RecupererRapportFinal();
    } catch (const Exception& e) {
        run.Echec = e.Message();
    }
    return run;
}

// The articles of the tables the import changes: students, resources (the classes it creates)
// and memberships.
std::array<size_t, 3> Tailles(const TBaseXiOV& ABase)
{
    return {ABase.XiEleve()->NumerosArticles().size(), ABase.XiRessource()->NumerosArticles().size(),
            ABase.XiRelationRessourceEleve()->NumerosArticles().size()};
}

int64_t Vidages(TNetBaseTrans& ANet)
{
    return ANet.NetFichierCommandes() ? ANet.NetFichierCommandes()->NombreVidages() : -1;
}

class ImportElevesBaseEcole : public test::TBaseEcoleReglagesIsoles
{
protected:
    // The tables' sizes of the base file as a new opening reads it.
    static std::array<size_t, 3> TaillesRelues(test::TProgrammeSurBaseEssai& AProgramme)
    {
        std::array<size_t, 3> tailles{};
        (void)AProgramme.Executer(AProgramme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) { tailles = Tailles(ABase); });
        EXPECT_TRUE(AProgramme.BaseOuverte);
        return tailles;
    }
};

} // namespace

// The report and the handler's events the import gave when every student and membership was
// committed on its own, line for line.
TEST_F(ImportElevesBaseEcole, MilleElevesEnUnCommitAvecLeMemeRapport)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(Source));
    TRunImport run;
    std::array<size_t, 3> avant{}, apres{};
    int64_t vidages = -1;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        avant = Tailles(ABase);
        const int64_t vidagesAvant = Vidages(ANet);
        run = Importer(ABase);
        vidages = Vidages(ANet) - vidagesAvant;
        apres = Tailles(ABase);
    });
    ASSERT_EQ(code, 0) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(run.Echec.isEmpty()) << run.Echec.toStdString();
    EXPECT_EQ(run.Acceptees, KLignes - 2);
    RecordProperty("vidages", std::to_string(vidages));
    EXPECT_LE(vidages, 3) << "flushes of the base file during the import";
    EXPECT_GE(vidages, 1) << "the import never reached the disk";
    EXPECT_EQ(run.Rapport.split(QStringLiteral("\r\n")),
              (QStringList{QString(), QStringLiteral("- 998 étudiants ont été ajoutés"), QString(),
                           QStringLiteral("Autres données créées ou modifiées"), QString(),
                           QStringLiteral("- 4 promotions ont été ajoutées"),
                           QStringLiteral("- Un numéro national a été ignoré car il existe déjà")}))
        << run.Rapport.toStdString();
    // Line 500 refused by the kind (181, then the engine's 32), line 750 incomplete (the name
    // group missing, then 31).
    EXPECT_EQ(run.Evenements, (QStringList{"181@500", "32@500", "1@0", "31@750"}));
    // 998 students, 4 classes, one membership each; the refused line left nothing.
    EXPECT_EQ(apres[0], avant[0] + KLignes - 2);
    EXPECT_EQ(apres[1], avant[1] + 4);
    EXPECT_EQ(apres[2], avant[2] + KLignes - 2);
    // What the commit wrote is what the next opening reads.
    EXPECT_EQ(TaillesRelues(programme), apres);
}

// A failure of the whole (the source breaks at line 500) leaves no student, class nor membership
// of the lines before it, neither in the open base nor in its file.
TEST_F(ImportElevesBaseEcole, UnEchecAuMilieuLaisseLaBaseCommeAvant)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(Source));
    TRunImport run;
    std::array<size_t, 3> avant{}, apres{};
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        avant = Tailles(ABase);
        run = Importer(ABase, [](int32_t ALigne) {
            if (ALigne == 500)
                throw Exception(QStringLiteral("Lecture interrompue"));
        });
        apres = Tailles(ABase);
    });
    ASSERT_EQ(code, 0) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(run.Echec, QStringLiteral("Lecture interrompue"));
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(TaillesRelues(programme), avant);
}
