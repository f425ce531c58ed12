// The students' import over bases built in the test, with the real student, parent and tie
// services: which student a line names, what a refused line leaves, the memberships and the
// parents a line gives, and a file imported twice.

#include "exchange/genres/eleves/ImportEleve.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "exchange/genres/eleves/ExportEleve.h"
#include "exchange/genres/eleves/Module.h"
#include "exchange/genres/eleves/OperationsRelationEleveResponsable.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/OptionsFormatImportOV.h"
#include "exchange/ov/testing/BasePersonnesImportEssai.h"
#include "exchange/ov/testing/ExportEnListeEssai.h"
#include "exchange/rapport/EntitePourRapport.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "runtime/application/ApplicationOV.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/TexteQtEssai.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/Responsable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace orv {
namespace {

using TG = TypeGenreRessource;
using P = test::TBasePersonnesImportEssai;

// Creations and modifications counted under one key of the report.
struct TCompte
{
    int32_t Creations = 0;
    int32_t Modifications = 0;
    // Compares both numbers, so a TCompte{3, 0} expected by a test also demands that no
    // modification was counted.
    friend bool operator==(const TCompte&, const TCompte&) = default;
};
using TComptes = std::map<QString, TCompte>;

// Every key the run counted, with what it counted.
TComptes Comptes(const TImportEleve& AImport)
{
    TComptes comptes;
    // Only the keys listed here are looked up: a count the import keeps under another key stays
    // invisible to the tests, so a new report key must be added to this list. A key without an
    // entity and an entity with two zero counts are both left out, which is why an expected empty
    // map means that nothing was created or modified under these keys.
    for (const QString& cle : {cles_rapport::Eleve, cles_rapport::EleveHomonyme, cles_rapport::MauvaisNNI,
                               cles_rapport::Responsable, cles_rapport::RespHomonyme, cles_rapport::RespIgnore,
                               cles_rapport::Diplome, cles_rapport::Partition, cles_rapport::TD, cles_rapport::Parente,
                               cles_rapport::Civilite, cles_rapport::Lieu,
                               cles_rapport::Ville, cles_rapport::Famille, cles_rapport::SousFamille})
        if (const TEntitePourRapport* e = AImport.EntiteRapport(cle); e && (e->NbCreation() || e->NbModification()))
            comptes[cle] = {e->NbCreation(), e->NbModification()};
    return comptes;
}

// Turns the counts into text so that a failed comparison prints readable differences. TComptes is
// sorted by key, so equal counts give equal text whatever the order they were written in; one
// student modified gives its key followed by "0/1; ", and no count at all gives an empty string.
std::string Texte(const TComptes& AComptes)
{
    std::string t;
    for (const auto& [cle, c] : AComptes)
        t += cle.toStdString() + " " + std::to_string(c.Creations) + "/" + std::to_string(c.Modifications) + "; ";
    return t;
}

// One run of the import over the world.
struct TExecution
{
    int32_t Acceptees = 0;
    // Codes in the order they were reported, not one per line: two lines refused for their
    // national number leave 181, 32, 181, 32.
    std::vector<TypeCodeValidationImportExport> Codes;
    TComptes Comptes;
    // The reported messages, one per line; the tests print them when a check fails and never
    // compare them.
    QString Messages;
};

// Each call builds its own import, options, column matching and report, so only the base in AMonde
// carries over from one call to the next. Calling it twice on one world is therefore the same as
// importing a file again later.
TExecution Importer(P& AMonde, const QStringList& AColonnes, const std::vector<QStringList>& ALignes,
                    bool ADetruireAffectation = false, bool AAutoCorrection = true)
{
    Possede<TImportEleve> imp = Creer<TImportEleve>();
    // The base and the look-up context are set before PreparerImport, and the options are filled
    // before they are handed to it, since that is where the import reads whether students leave
    // their promotions.
    imp->SetXiBase(AMonde.B.Base);
    imp->SetRecherche(&AMonde.B.Extraction, AMonde.B.Parametres);
    TOptionsFormatImportOV options;
    options.SetDetruireAffectationEtudiant(ADetruireAffectation);
    imp->PreparerImport(options);
    TCorrespondanceImport correspondance(AAutoCorrection);
    // The same string is the column title in the source and the reference name of the import
    // field, so a test must spell its columns exactly as the import declares its fields, including
    // the case, as in "DtINPROMO" or "R1_Nom".
    for (const QString& colonne : AColonnes)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(AColonnes, ALignes);
    // Cells holding several values are split on this character: "6A;5B" gives two promotions.
    // ExporterEleves writes with the same one, which the round trip needs.
    source.Options().SetSeparateurListe(QLatin1Char(';'));
    test::TRapportErreursEssai rapport;
    TExecution r;
    r.Acceptees = imp->LancerImport(source, correspondance, rapport.Handler());
    r.Codes = rapport.Codes();
    // The counts live in the import object, so they are copied out here before it is released at
    // the end of the function.
    r.Comptes = Comptes(*imp);
    for (const test::TReportImportExportEssai& e : rapport.Reports)
        r.Messages += e.Message + QLatin1Char('\n');
    return r;
}

// Gives a copy of the record: changing it has no effect on the base until it is written back,
// which Changer does.
TypeEleve Lire(P& AMonde, uint32_t AEleve) { return AMonde.B.Base->XiEleve()->Get(AEleve); }

// Reads the student, lets AChangement alter the copy and writes the whole record back, so the
// fields it leaves alone keep their values. It prepares a base directly through the student table,
// without going through the import under test.
void Changer(P& AMonde, uint32_t AEleve, const std::function<void(TypeEleve&)>& AChangement)
{
    TypeEleve e = Lire(AMonde, AEleve);
    AChangement(e);
    AMonde.B.Base->XiEleve()->ModifierCS(AEleve, e);
}

// The students of the base as "name first-name", in number order.
QStringList Eleves(P& AMonde)
{
    QStringList noms;
    std::vector<uint32_t> numeros = AMonde.B.Base->XiEleve()->NumerosArticles();
    // The expected lists name the students in the order of their creation, a newly created one
    // last, so they rely on this sort and on numbers that grow with each creation.
    std::sort(numeros.begin(), numeros.end());
    for (const uint32_t n : numeros) {
        const TypeEleve e = Lire(AMonde, n);
        // Trimming removes the space left by an empty first name, so such a student reads "Durand"
        // and not "Durand " in the expected lists.
        noms << (e.Nom + QLatin1Char(' ') + e.Prenom).trimmed();
    }
    return noms;
}

// The names of the promotions, TD and options of a student, sorted.
QStringList Promotions(P& AMonde, uint32_t AEleve)
{
    QStringList noms;
    for (const uint32_t r : AMonde.B.Base->XiRelationRessourceEleve()->NumerosArticlesClassesTdsEtOptionsDEleveNumero(AEleve))
        noms << AMonde.B.Base->XiRessource()->Get(r).Nom;
    // Sorting by name makes the result independent of the order in which the memberships were
    // made: a student put into 6A, 4C, then 5B reads 4C, 5B, 6A.
    noms.sort();
    return noms;
}

// A student's parents as "level name first-name", by level.
QStringList Parents(P& AMonde, uint32_t AEleve)
{
    QStringList noms;
    TXiRelationEleveResponsable* liens = AMonde.B.Base->XiRelationEleveResponsable();
    // The ties are not sorted here: the order is the one the tie table answers, which the cases
    // expect to be level 1, then level 2.
    for (const uint32_t l : liens->NumerosArticlesDEleveNumero(AEleve)) {
        const TypeRelationEleveResponsable lien = liens->Get(l);
        const TypeResponsable r = AMonde.B.Base->XiResponsable()->Get(lien.NumeroResponsable);
        noms << QStringLiteral("%1 %2 %3").arg(lien.Niveau).arg(r.Nom, r.Prenoms);
    }
    return noms;
}

// Needs an exact match on both names and gives 0 when there is none. With homonyms it stops at the
// first one met, so the cases about homonyms compare the list from Eleves instead. An empty
// QString finds a student without a first name.
uint32_t Numero(P& AMonde, const QString& ANom, const QString& APrenom)
{
    for (const uint32_t n : AMonde.B.Base->XiEleve()->NumerosArticles()) {
        const TypeEleve e = Lire(AMonde, n);
        if (e.Nom == ANom && e.Prenom == APrenom)
            return n;
    }
    return 0;
}

class ImportEleve : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture runs this before each test, so the module's initialisation is called several
        // times in one process. The country is set again each time, so no test depends on what an
        // earlier one left.
        InitialiserModule_exchange_genres_eleves();
        DefinirVersionPaysCourante(uint8_t(TypePaysDistribution::FRANCE));
    }
};

// One case: the base it starts from, one import, and what the base and the report show then.
struct TCasImport
{
    const char* Nom;
    // A null function means that the case starts from an empty world.
    std::function<void(P&)> Base;
    QStringList Colonnes;
    std::vector<QStringList> Lignes;
    int32_t Acceptees;
    std::vector<TypeCodeValidationImportExport> Codes;
    TComptes Comptes;
    std::function<void(P&)> Verifier;
    // These two come last and have defaults because the cases are filled by position: most stop at
    // Verifier, and a case that changes AutoCorrection must write DetruireAffectation before it.
    bool DetruireAffectation = false;
    bool AutoCorrection = true;
};

TEST_F(ImportEleve, UneLigneSurLaBase)
{
    // Creates a student whose first name is always Léa, then writes the identifiers into the
    // record. The checks therefore find the student again by the name given here and "Léa". The
    // CAS identifier stays empty unless a case gives one.
    const auto avecIdentifiants = [](P& M, const QString& ANom, const QString& AUID, const QString& ACAS = QString()) {
        const uint32_t e = M.Eleve(ANom, u"Léa"_qs);
        Changer(M, e, [&](TypeEleve& E) {
            E.Identifiant = AUID;
            E.IdentifiantCAS = ACAS;
        });
        return e;
    };
    const std::vector<TCasImport> cas{
        {"le CAS d'un étudiant existant avec un autre UID : refusée, rien ne change",
         [&](P& M) { avecIdentifiants(M, u"Martin"_qs, u"u1"_qs, u"c1"_qs); },
         {"CAS", "UID", "NOM", "EMAIL"},
         {{"c1", "u2", "Martin", "lea@exemple.fr"}},
         0,
         {CodeImportEleveRefuse, 32},
         {},
         [](P& M) {
             // The CAS "c1" finds Martin, but the line says "u2" where the record holds "u1", so
             // the line contradicts the student it names. The e-mail is checked because it would
             // be the visible trace of a line applied before being refused.
             EXPECT_EQ(Eleves(M), QStringList{u"Martin Léa"_qs});
             EXPECT_TRUE(Lire(M, Numero(M, u"Martin"_qs, u"Léa"_qs)).Email.isEmpty());
         }},
        {"nom et prénom, deux homonymes (prénom vide, autre prénom) : un homonyme créé",
         [](P& M) {
             // With two candidates, the one without a first name is not taken as Zoé; a third
             // student is created and counted as a homonym, not under Eleve. When the student
             // without a first name is the only Durand, as in a later case, he receives the first
             // name instead and counts as a modification.
             M.Eleve(u"Durand"_qs, QString());
             M.Eleve(u"Durand"_qs, u"Paul"_qs);
         },
         {"NOM", "PRENOM"},
         {{"Durand", "Zoé"}},
         1,
         {},
         {{cles_rapport::EleveHomonyme, {1, 0}}},
         [](P& M) { EXPECT_EQ(Eleves(M), (QStringList{u"Durand"_qs, u"Durand Paul"_qs, u"Durand Zoé"_qs})); }},
        // Students of one name and first name differ by their birth dates (the table's key).
        {"le nom seul, deux homonymes sans prénom : un troisième créé, homonyme",
         [](P& M) {
             // Both existing students have a birth date and the line has none, so the record to
             // create, Durand with neither first name nor date, does not collide with either of
             // them.
             M.Eleve(u"Durand"_qs, QString(), M.Jour(10));
             M.Eleve(u"Durand"_qs, QString(), M.Jour(20));
         },
         {"NOM"},
         {{"Durand"}},
         1,
         {},
         {{cles_rapport::EleveHomonyme, {1, 0}}},
         [](P& M) { EXPECT_EQ(Eleves(M), (QStringList{u"Durand"_qs, u"Durand"_qs, u"Durand"_qs})); }},
        {"le nom seul, un homonyme déjà sans prénom ni date : refusée, pas en silence",
         [](P& M) {
             // Here the first Durand already has neither first name nor date, which is exactly the
             // record the line would create. The creation cannot take place, and the case demands
             // a reported refusal with code 180, not a line that vanishes.
             M.Eleve(u"Durand"_qs, QString());
             M.Eleve(u"Durand"_qs, QString(), M.Jour(20));
         },
         {"NOM"},
         {{"Durand"}},
         0,
         {CodeImportEleveRefuse, 32},
         {},
         [](P& M) { EXPECT_EQ(Eleves(M), (QStringList{u"Durand"_qs, u"Durand"_qs})); }},
        {"nom et prénom, seul l'homonyme au prénom vide : il reçoit le prénom",
         [](P& M) { M.Eleve(u"Durand"_qs, QString()); },
         {"NOM", "PRENOM"},
         {{"Durand", "Zoé"}},
         1,
         {},
         {{cles_rapport::Eleve, {0, 1}}},
         [](P& M) { EXPECT_EQ(Eleves(M), QStringList{u"Durand Zoé"_qs}); }},
        {"NEW_UID remplace l'identifiant de l'étudiant trouvé par UID",
         [&](P& M) { avecIdentifiants(M, u"Martin"_qs, u"u1"_qs); },
         {"UID", "NEW_UID"},
         {{"u1", "u9"}},
         1,
         {},
         {{cles_rapport::Eleve, {0, 1}}},
         [](P& M) { EXPECT_EQ(Lire(M, Numero(M, u"Martin"_qs, u"Léa"_qs)).Identifiant, u"u9"_qs); }},
        {"un troisième parent : ignoré, les deux liens restent",
         [&](P& M) {
             // Levels 1 and 2 are both taken before the import. The R1_ columns only say that this
             // is the line's first parent; they do not make it replace the tie of level 1.
             const uint32_t e = avecIdentifiants(M, u"Martin"_qs, u"u1"_qs);
             M.Lien(e, M.Parent(u"Martin"_qs, u"Paul"_qs), 1);
             M.Lien(e, M.Parent(u"Martin"_qs, u"Anne"_qs), 2);
         },
         {"UID", "R1_Nom", "R1_Prenom"},
         {{"u1", "Tiers", "Jean"}},
         1,
         {},
         {{cles_rapport::RespIgnore, {1, 0}}},
         [](P& M) {
             EXPECT_EQ(Parents(M, Numero(M, u"Martin"_qs, u"Léa"_qs)), (QStringList{u"1 Martin Paul"_qs, u"2 Martin Anne"_qs}));
             // The ignored parent must not leave a record without a tie either, so the table still
             // holds the two parents of the start. The line itself counts as accepted.
             EXPECT_EQ(M.B.Base->XiResponsable()->NumerosArticles().size(), 2u);
         }},
        {"deux parents nouveaux : créés, liés aux niveaux 1 et 2 avec leur parenté",
         nullptr,
         {"NOM", "PRENOM", "R1_Nom", "R1_Prenom", "R1_Parente", "R2_Nom", "R2_Prenom", "R2_Ville"},
         {{"Martin", "Léa", "Martin", "Paul", "Père", "Martin", "Anne", "Lyon"}},
         1,
         {},
         {{cles_rapport::Eleve, {1, 0}},
          {cles_rapport::Responsable, {2, 0}},
          {cles_rapport::Parente, {1, 0}},
          {cles_rapport::Lieu, {1, 0}}},
         [](P& M) {
             const uint32_t e = Numero(M, u"Martin"_qs, u"Léa"_qs);
             EXPECT_EQ(Parents(M, e), (QStringList{u"1 Martin Paul"_qs, u"2 Martin Anne"_qs}));
             TXiRelationEleveResponsable* liens = M.B.Base->XiRelationEleveResponsable();
             // Only R1_Parente is given, so the tie of level 1 carries a kinship and the tie of
             // level 2 keeps 0, meaning none. This matches the single creation expected under
             // Parente.
             EXPECT_NE(liens->GetNumeroLienParente(liens->NumeroArticleDEleveEtNiveau(e, 1)), 0u);
             EXPECT_EQ(liens->GetNumeroLienParente(liens->NumeroArticleDEleveEtNiveau(e, 2)), 0u);
         }},
        {"moins de dates d'entrée que de promotions : les suivantes sans date",
         nullptr,
         {"NOM", "PROMOTION", "DtINPROMO"},
         {{"Petit", "6A;5B", "15/09/2026"}},
         1,
         {},
         {{cles_rapport::Eleve, {1, 0}}, {cles_rapport::Diplome, {2, 0}}},
         [](P& M) {
             const uint32_t e = Numero(M, u"Petit"_qs, QString());
             EXPECT_EQ(Promotions(M, e), (QStringList{u"5B"_qs, u"6A"_qs}));
             TXiRelationRessourceEleve* rel = M.B.Base->XiRelationRessourceEleve();
             for (const uint32_t n : rel->NumerosArticlesDEleveNumero(e)) {
                 const TypeRelationRessourceEleve r = rel->Get(n);
                 const bool sixieme = M.B.Base->XiRessource()->Get(r.NumeroRessource).Nom == u"6A"_qs;
                 // Compares two truths, so it fails both ways: when 6A lacks the date 15/09/2026
                 // and when 5B wrongly receives it. Dates are paired with promotions by position,
                 // and the single date goes to the first one.
                 EXPECT_EQ(r.DateEntree.Valeur() == EncodeDate(2026, 9, 15).Valeur(), sixieme);
             }
         }},
        {"sans l'option : l'étudiant garde ses promotions et reçoit celle de la ligne",
         [&](P& M) {
             // The base already holds 6A and 4C as promotions, so the line creates only 5B. The
             // new membership alone makes the student count as modified, though no field of his
             // record is given a new value.
             const uint32_t e = avecIdentifiants(M, u"Martin"_qs, u"u1"_qs);
             M.B.Vide.Inscrire(e, M.B.Vide.Ressource(TG::Classe, u"6A"_qs));
             M.B.Vide.Inscrire(e, M.B.Vide.Ressource(TG::Classe, u"4C"_qs));
         },
         {"UID", "PROMOTION"},
         {{"u1", "5B"}},
         1,
         {},
         {{cles_rapport::Eleve, {0, 1}}, {cles_rapport::Diplome, {1, 0}}},
         [](P& M) { EXPECT_EQ(Promotions(M, Numero(M, u"Martin"_qs, u"Léa"_qs)), (QStringList{u"4C"_qs, u"5B"_qs, u"6A"_qs})); }},
        {"avec l'option : il ne reste que les promotions de la ligne",
         [&](P& M) {
             // The student leaves 6A and 4C, then receives 5B and 6A from the line. 6A itself
             // stays in the base when he leaves it, so only 5B counts as a created promotion. The
             // last value of the case, true, switches the option on.
             const uint32_t e = avecIdentifiants(M, u"Martin"_qs, u"u1"_qs);
             M.B.Vide.Inscrire(e, M.B.Vide.Ressource(TG::Classe, u"6A"_qs));
             M.B.Vide.Inscrire(e, M.B.Vide.Ressource(TG::Classe, u"4C"_qs));
         },
         {"UID", "PROMOTION"},
         {{"u1", "5B;6A"}},
         1,
         {},
         {{cles_rapport::Eleve, {0, 1}}, {cles_rapport::Diplome, {1, 0}}},
         [](P& M) { EXPECT_EQ(Promotions(M, Numero(M, u"Martin"_qs, u"Léa"_qs)), (QStringList{u"5B"_qs, u"6A"_qs})); },
         true},
        {"un mot de passe plus court que le minimum : refusé",
         [&](P& M) { avecIdentifiants(M, u"Martin"_qs, u"u1"_qs); },
         {"UID", "MDP", "EMAIL"},
         {{"u1", "abc1234", "lea@exemple.fr"}, {"u1", "abcd1234", ""}},
         1,
         {21},
         {{cles_rapport::Eleve, {0, 1}}},
         [](P& M) {
             // Two lines for the same student: "abc1234" has seven characters and is refused,
             // "abcd1234" has eight and is stored. The e-mail stands only on the refused line, so
             // finding it empty shows that nothing of that line was written. This case runs
             // without automatic correction.
             const TypeEleve e = Lire(M, Numero(M, u"Martin"_qs, u"Léa"_qs));
             EXPECT_EQ(e.MotDePasse, u"abcd1234"_qs);
             EXPECT_TRUE(e.Email.isEmpty());
         },
         false,
         false},
        {"le numéro national d'un autre étudiant : la ligne ne change rien",
         [&](P& M) {
             // Aubert holds the number 123. One line names the existing student Blanc and the
             // other would create Nouveau, so the check is exercised on both paths; each refusal
             // adds one to the creations of MauvaisNNI.
             Changer(M, avecIdentifiants(M, u"Aubert"_qs, u"a"_qs), [](TypeEleve& E) { E.NumeroNational = u"123"_qs; });
             avecIdentifiants(M, u"Blanc"_qs, u"b"_qs);
         },
         {"UID", "NOM", "PRENOM", "NUMERONATI", "PROMOTION", "R1_Nom", "R1_Prenom"},
         {{"b", "Blanc", "Zoé", "123", "6A", "Blanc", "Paul"}, {"", "Nouveau", "Jean", "123", "6A", "", ""}},
         0,
         {CodeImportEleveNumeroNational, 32, CodeImportEleveNumeroNational, 32},
         {{cles_rapport::MauvaisNNI, {2, 0}}},
         [](P& M) {
             EXPECT_EQ(Eleves(M), (QStringList{u"Aubert Léa"_qs, u"Blanc Léa"_qs}));
             // The line would have renamed Blanc to Zoé, so finding the student under "Léa"
             // already depends on the first name being untouched.
             const uint32_t b = Numero(M, u"Blanc"_qs, u"Léa"_qs);
             EXPECT_TRUE(Lire(M, b).NumeroNational.isEmpty());
             EXPECT_TRUE(Promotions(M, b).isEmpty());
             EXPECT_TRUE(Parents(M, b).isEmpty());
             // Parents are written after the check on the national number, so Paul Blanc must not
             // exist at all, not merely lack a tie.
             EXPECT_TRUE(M.B.Base->XiResponsable()->NumerosArticles().empty());
         }},
        {"le CAS d'aucun étudiant, avec un nom : l'étudiant créé le reçoit",
         nullptr,
         {"CAS", "NOM", "PRENOM"},
         {{"c7", "Petit", "Jean"}, {"c8", "", ""}},
         1,
         {CodeImportEleveRefuse, 32},
         {{cles_rapport::Eleve, {1, 0}}},
         [](P& M) { EXPECT_EQ(Lire(M, Numero(M, u"Petit"_qs, u"Jean"_qs)).IdentifiantCAS, u"c7"_qs); }},
    };
    for (const TCasImport& c : cas) {
        // Adds the case's name to each failure inside the loop, since all cases share the same
        // checks.
        SCOPED_TRACE(c.Nom);
        // A new world for each case, so none sees what another left and their order is free.
        P monde;
        if (c.Base)
            c.Base(monde);
        const TExecution r = Importer(monde, c.Colonnes, c.Lignes, c.DetruireAffectation, c.AutoCorrection);
        EXPECT_EQ(r.Acceptees, c.Acceptees) << r.Messages.toStdString();
        // Compares the codes with their order and number, so an extra report fails the case as a
        // missing one does.
        EXPECT_EQ(r.Codes, c.Codes) << r.Messages.toStdString();
        EXPECT_EQ(Texte(r.Comptes), Texte(c.Comptes));
        if (c.Verifier)
            c.Verifier(monde);
    }
}

// The year's file: students with two parents and two promotions each, by name, first name and
// birth date.
std::vector<QStringList> FichierAnnee(int32_t ANombre)
{
    std::vector<QStringList> lignes;
    // The values follow ColonnesAnnee by position. For i = 1 the line is Eleve1, Prénom1, in 6A
    // and in its group G1, with an entry date for each, and the parents Paul and Anne Parent1.
    // Students 0 and 2 share G0.
    for (int32_t i = 0; i < ANombre; ++i) {
        const QString n = QString::number(i);
        lignes.push_back({u"Eleve"_qs + n, u"Prénom"_qs + n, u"01/02/2012"_qs, u"6A;<6A><Groupes>G"_qs + QString::number(i % 2),
                          u"01/09/2026;01/09/2026"_qs, u"Parent"_qs + n, u"Paul"_qs, u"Père"_qs, u"Parent"_qs + n,
                          u"Anne"_qs, u"eleve"_qs + n + u"@exemple.fr"_qs});
    }
    return lignes;
}

// There is no CAS or UID column, so a second import can only recognise a student by name, first
// name and birth date. The order is tied to FichierAnnee, and EMAIL must stay at index 10, where
// the last test run changes it.
const QStringList ColonnesAnnee{"NOM", "PRENOM", "DATEDENAIS", "PROMOTION", "DtINPROMO", "R1_Nom", "R1_Prenom",
                                "R1_Parente", "R2_Nom", "R2_Prenom", "EMAIL"};

// A tie the service refuses answers the service's reason, and a tie it makes becomes the current
// one with its number.
TEST_F(ImportEleve, UnLienRefuseParLeServiceDonneSaRaison)
{
    P monde;
    TBaseXiOV& base = *monde.B.Base;
    const uint32_t eleve = monde.Eleve(QStringLiteral("MARTIN"), QStringLiteral("Léa"));
    const uint32_t parent = monde.Parent(QStringLiteral("MARTIN"), QStringLiteral("Paul"));
    TXiRelationEleveResponsable* liens = base.XiRelationEleveResponsable();

    TypeRelationEleveResponsable inconnu;
    liens->InitialiserArticle(inconnu);
    // The base holds a single student, so this number names nobody and the service has to refuse
    // the tie.
    inconnu.NumeroEleve = eleve + 1000;
    inconnu.NumeroResponsable = parent;
    inconnu.Niveau = 1;
    const TStatut refus = CreerRelationEleveResponsableSurModele(base, inconnu);
    ASSERT_FALSE(refus);
    EXPECT_FALSE(refus.Message().isEmpty());
    // The model passed in receives its number only when the tie is made; after a refusal it must
    // still read 0.
    EXPECT_EQ(inconnu.Ident, 0u);
    EXPECT_TRUE(liens->NumerosArticlesDEleveNumero(eleve).empty());

    TypeRelationEleveResponsable lien;
    liens->InitialiserArticle(lien);
    lien.NumeroEleve = eleve;
    lien.NumeroResponsable = parent;
    lien.Niveau = 1;
    // Stops the test on failure, because the next checks use the number the creation writes into
    // the model.
    ASSERT_TRUE(CreerRelationEleveResponsableSurModele(base, lien));
    EXPECT_NE(lien.Ident, 0u);
    EXPECT_EQ(liens->NumerosArticlesDEleveNumero(eleve), std::vector<uint32_t>{lien.Ident});
}

TEST_F(ImportEleve, LeMemeFichierDeuxFoisNeCreeRienLaSecondeFois)
{
    P monde;
    // Sizes of the four tables an import can fill here: students, parents, ties and memberships.
    // Comparing them catches an added record even if the report does not count it.
    const auto taille = [&] {
        return std::vector<size_t>{monde.B.Base->XiEleve()->NumerosArticles().size(),
                                   monde.B.Base->XiResponsable()->NumerosArticles().size(),
                                   monde.B.Base->XiRelationEleveResponsable()->NumerosArticles().size(),
                                   monde.B.Base->XiRelationRessourceEleve()->NumerosArticles().size()};
    };
    std::vector<QStringList> fichier = FichierAnnee(3);
    const TExecution premier = Importer(monde, ColonnesAnnee, fichier);
    EXPECT_EQ(premier.Acceptees, 3) << premier.Messages.toStdString();
    // Three students, with two parents each, hence six parents and six ties, and two memberships
    // each, 6A and a group, hence six.
    EXPECT_EQ(taille(), (std::vector<size_t>{3, 6, 6, 6}));
    EXPECT_EQ(premier.Comptes.at(cles_rapport::Eleve), (TCompte{3, 0}));

    const TExecution second = Importer(monde, ColonnesAnnee, fichier);
    EXPECT_EQ(second.Acceptees, 3) << second.Messages.toStdString();
    EXPECT_EQ(taille(), (std::vector<size_t>{3, 6, 6, 6}));
    // The tables could keep their sizes while records are rewritten; the empty text also rules out
    // any counted modification.
    EXPECT_EQ(Texte(second.Comptes), "");

    // One value changed: that student alone counts a modification.
    fichier[1][10] = u"autre@exemple.fr"_qs;
    // The changed cell is the e-mail of Eleve1, which plays no part in recognising the student, so
    // the line still finds him and writes that one field.
    const TExecution troisieme = Importer(monde, ColonnesAnnee, fichier);
    EXPECT_EQ(Texte(troisieme.Comptes), Texte({{cles_rapport::Eleve, {0, 1}}}));
    EXPECT_EQ(taille(), (std::vector<size_t>{3, 6, 6, 6}));
}

// The students' file read back by their import: over the same base nothing is created nor
// changed, over an empty base the same students, promotions, families and parents come back.
const QStringList ColonnesAllerRetour{"NOM",      "PRENOM", "DATEDENAIS", "SEXE",    "EMAIL",    "ADRESSE1", "CP",
                                      "FIXE",     "PROMOTION", "DtINPROMO", "REDOUBLANT", "CURSUS", "FAMILLE",
                                      "R1_Nom",   "R1_Prenom", "R1_Parente", "R1_AD1",  "R1_Email", "R2_Nom",
                                      "R2_Prenom"};

std::vector<QStringList> ExporterEleves(P& AMonde)
{
    Possede<TExportEleve> exp = Creer<TExportEleve>();
    // Exports exactly the columns the import will read back, with the list separator Importer
    // sets, so that the promotions and dates of one cell split again as they were joined.
    return test::ExporterEnListe(*exp, AMonde.B.Base, QStringLiteral("Etudiants"), ColonnesAllerRetour, QLatin1Char(';'));
}

std::string Texte(const std::vector<QStringList>& ALignes)
{
    std::string t;
    for (const QStringList& l : ALignes)
        t += l.join(QLatin1Char('|')).toStdString() + "\n";
    return t;
}

TEST_F(ImportEleve, ExportesPuisRelusParLImport)
{
    // Declared outside the block because it must outlive the base A, which is gone before B is
    // built: what comes back in B can only come from the exported lines.
    std::vector<QStringList> fichier;
    {
        P A;
        // These columns only fill the base and differ from the ones exported: EMAIL and the second
        // parent are missing here, so they come out empty and their empty cells must create
        // nothing when read back.
        const QStringList colonnes{"NOM", "PRENOM", "DATEDENAIS", "SEXE", "ADRESSE1", "CP", "FIXE", "REDOUBLANT",
                                   "CURSUS", "FAMILLE", "PROMOTION", "DtINPROMO", "R1_Nom", "R1_Prenom",
                                   "R1_Parente", "R1_AD1", "R1_Email"};
        // One student with nearly everything filled in and one with nearly nothing, so the round
        // trip covers both given and empty values.
        const TExecution remplie = Importer(
            A, colonnes,
            {{"Martin", "Léa", "01/02/2012", "F", "3 rue d'Anjou", "49000", "0241000000", "Oui", "CM2",
              "<Option>Latin", "6A", "01/09/2026", "Martin", "Paul", "Père", "3 rue d'Anjou", "p@exemple.fr"},
             {"Petit", "Jean", "03/04/2012", "M", "", "", "", "Non", "", "", "6B", "", "", "", "", "", ""}});
        ASSERT_EQ(remplie.Acceptees, 2) << remplie.Messages.toStdString();
        fichier = ExporterEleves(A);
        ASSERT_EQ(fichier.size(), 2u);

        const TExecution memeBase = Importer(A, ColonnesAllerRetour, fichier);
        EXPECT_EQ(memeBase.Acceptees, 2) << memeBase.Messages.toStdString();
        EXPECT_EQ(Texte(memeBase.Comptes), "");
        // Exporting again shows a change to an exported value even if no counter recorded it.
        EXPECT_EQ(Texte(ExporterEleves(A)), Texte(fichier));
    }
    P B;
    const TExecution baseVide = Importer(B, ColonnesAllerRetour, fichier);
    EXPECT_EQ(baseVide.Acceptees, 2) << baseVide.Messages.toStdString();
    // Checked first because at() throws when the key is missing.
    ASSERT_EQ(baseVide.Comptes.count(cles_rapport::Eleve), 1u);
    EXPECT_EQ(baseVide.Comptes.at(cles_rapport::Eleve), (TCompte{2, 0}));
    // Compares the whole text, so B must give the same values and also list the students in the
    // same order as A did.
    EXPECT_EQ(Texte(ExporterEleves(B)), Texte(fichier));
}

} // namespace
} // namespace orv
