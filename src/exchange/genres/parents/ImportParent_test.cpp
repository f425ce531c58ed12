// The parents' import over bases built in the test, with the real parents' service: which parent
// a line names, a line equal to the stored values, and the flags mapped or not.

#include "exchange/genres/parents/ImportParent.h"

#include "exchange/genres/parents/Module.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/testing/BasePersonnesImportEssai.h"
#include "exchange/rapport/EntitePourRapport.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "runtime/application/ApplicationOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace orv {
namespace {

// One row of the table driven by UneLigneSurLaBase: the parents put in a new base, the source
// imported over them, then the counts and parents expected once the run is over.
struct TCasImportParent
{
    const char* Nom;
    // May be null: the base then starts with no parent added by the case.
    std::function<void(test::TBasePersonnesImportEssai&)> Base;
    // Serves twice, as the headers of the source and as the reference names looked up among the
    // importer's fields, so a case writes "AD1" here and not the exported header "ADRESSE1".
    QStringList Colonnes;
    std::vector<QStringList> Lignes;
    // "Responsable" counted: creations, modifications.
    int32_t Creations;
    // Counts only the parents whose stored values a line changed; a line that names an existing
    // parent and changes nothing leaves both counts at 0.
    int32_t Modifications;
    // The parents of the base afterwards, "name first-name address1 town sms", in number order.
    QStringList Parents;
};

// Turns the parents' table into texts that compare in one EXPECT_EQ: a parent with a first address
// and the SMS flag but no town gives "Martin Paul 1 rue Haute sms".
QStringList ParentsDeLaBase(test::TBasePersonnesImportEssai& M)
{
    QStringList parents;
    // Sorted because the expected lists are written in number order, a created parent coming after
    // those the case put in.
    std::vector<uint32_t> numeros = M.B.Base->XiResponsable()->NumerosArticles();
    std::sort(numeros.begin(), numeros.end());
    for (const uint32_t n : numeros) {
        const TypeResponsable r = M.B.Base->XiResponsable()->Get(n);
        // A town shows as the fixed word "ville" as soon as its number is not 0, so the expected
        // texts depend neither on its number nor on its label.
        QStringList parties{r.Nom, r.Prenoms, r.Adresse.Adresse1, r.Adresse.Ville != 0 ? u"ville"_qs : QString(),
                            r.SMSAutorise ? u"sms"_qs : QString()};
        // Empty parts go before the join, otherwise a parent without address would show two spaces
        // in a row: "Durand", "Anne", "", "ville", "sms" must give "Durand Anne ville sms".
        parties.removeAll(QString());
        parents << parties.join(QLatin1Char(' '));
    }
    return parents;
}

class ImportParent : public ::testing::Test
{
protected:
    // Runs before each test; the module's start-up does its work on the first call only, while the
    // country is set every time because a test below changes it.
    void SetUp() override
    {
        InitialiserModule_exchange_genres_parents();
        DefinirVersionPaysCourante(uint8_t(TypePaysDistribution::FRANCE));
    }
};

TEST_F(ImportParent, UneLigneSurLaBase)
{
    // Stores the flag in a second step, by reading the new parent back, setting SMSAutorise and
    // writing the record again. Three cases start from this parent to tell a column not mapped, an
    // empty cell and a "yes" apart.
    const auto avecSMS = [](test::TBasePersonnesImportEssai& M) {
        const uint32_t p = M.Parent(u"Martin"_qs, u"Paul"_qs, u"1 rue Haute"_qs);
        TypeResponsable r = M.B.Base->XiResponsable()->Get(p);
        r.SMSAutorise = true;
        M.B.Base->XiResponsable()->ModifierCS(p, r);
    };
    // The cases go in pairs that differ by one condition: two homonyms or one, column mapped or
    // not, cell empty or filled. An unmapped SMS column keeps the flag, whereas a mapped one with
    // an empty cell clears it and counts one modification.
    const std::vector<TCasImportParent> cas{
        {"deux parents du même nom et prénom : un troisième créé",
         [](test::TBasePersonnesImportEssai& M) {
             M.Parent(u"Martin"_qs, u"Paul"_qs, u"1 rue Haute"_qs);
             M.Parent(u"Martin"_qs, u"Paul"_qs, u"2 rue Basse"_qs);
         },
         {"Nom", "Prenom", "AD1"},
         {{"Martin", "Paul", "3 place Neuve"}},
         1, 0,
         {u"Martin Paul 1 rue Haute"_qs, u"Martin Paul 2 rue Basse"_qs, u"Martin Paul 3 place Neuve"_qs}},
        {"un seul parent de ce nom : mis à jour, sa ville créée",
         [](test::TBasePersonnesImportEssai& M) { M.Parent(u"Martin"_qs, u"Paul"_qs, u"1 rue Haute"_qs); },
         {"Nom", "Prenom", "AD1", "Ville"},
         {{"Martin", "Paul", "4 rue Neuve", "Lyon"}},
         0, 1,
         {u"Martin Paul 4 rue Neuve ville"_qs}},
        {"une ligne égale aux valeurs enregistrées : rien n'est compté",
         [](test::TBasePersonnesImportEssai& M) { M.Parent(u"Martin"_qs, u"Paul"_qs, u"1 rue Haute"_qs); },
         {"Nom", "Prenom", "AD1", "Fixe"},
         {{"Martin", "Paul", "1 rue Haute", ""}},
         0, 0,
         {u"Martin Paul 1 rue Haute"_qs}},
        {"SMS non associé : l'indicateur reste",
         avecSMS,
         {"Nom", "Prenom", "AD1"},
         {{"Martin", "Paul", "1 rue Haute"}},
         0, 0,
         {u"Martin Paul 1 rue Haute sms"_qs}},
        {"SMS associé, cellule vide : la valeur du booléen vide est enregistrée",
         avecSMS,
         {"Nom", "Prenom", "SMS"},
         {{"Martin", "Paul", ""}},
         0, 1,
         {u"Martin Paul 1 rue Haute"_qs}},
        {"SMS associé, oui : rien ne change",
         avecSMS,
         {"Nom", "Prenom", "SMS"},
         {{"Martin", "Paul", "oui"}},
         0, 0,
         {u"Martin Paul 1 rue Haute sms"_qs}},
        {"aucun parent de ce nom : créé avec les valeurs de la ligne",
         nullptr,
         {"Nom", "Prenom", "SMS", "Ville"},
         {{"Durand", "Anne", "O", "Lyon"}},
         1, 0,
         {u"Durand Anne ville sms"_qs}},
    };
    // Each case gets its own base, importer and mapping, so no parent, count or mark passes from
    // one case to the next.
    for (const TCasImportParent& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBasePersonnesImportEssai M;
        if (c.Base)
            c.Base(M);
        Possede<TImportParent> imp = Creer<TImportParent>();
        imp->SetXiBase(M.B.Base);
        imp->SetRecherche(&M.B.Extraction, M.B.Parametres);
        std::vector<uint32_t> marques;
        // Collects the numbers handed over at creation; their count is checked against Creations
        // below, which also proves that an updated parent is not marked.
        imp->SetMarquageParentCree([&](uint32_t n) { marques.push_back(n); });
        TCorrespondanceImport correspondance(true);
        // The importer must exist by now, since its own field objects are what the columns are
        // tied to.
        for (const QString& colonne : c.Colonnes)
            correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
        test::TSourceImportScriptee source(c.Colonnes, c.Lignes);
        test::TRapportErreursEssai rapport;
        // The result counts the lines of the source, not the parents stored: the case whose line
        // equals the stored values expects 1 here and 0 in both counts.
        EXPECT_EQ(imp->LancerImport(source, correspondance, rapport.Handler()), int32_t(c.Lignes.size()));
        EXPECT_TRUE(rapport.Codes().empty());
        // The report entry can be null, which is read as 0 creations and 0 modifications.
        const TEntitePourRapport* compte = imp->EntiteRapport(cles_rapport::Responsable);
        EXPECT_EQ(compte ? compte->NbCreation() : 0, c.Creations);
        EXPECT_EQ(compte ? compte->NbModification() : 0, c.Modifications);
        EXPECT_EQ(marques.size(), size_t(c.Creations));
        EXPECT_EQ(ParentsDeLaBase(M), c.Parents);
    }
}

TEST_F(ImportParent, LaProvinceSeulementDansLaVersionItalienne)
{
    // The version is set before Creer, so that each importer declares its fields under the country
    // being tried; the field must be found for Italy and be null for France.
    for (const auto pays : {TypePaysDistribution::FRANCE, TypePaysDistribution::ITALIE}) {
        SCOPED_TRACE(int(pays));
        DefinirVersionPaysCourante(uint8_t(pays));
        Possede<TImportParent> imp = Creer<TImportParent>();
        EXPECT_EQ(imp->ChercherChampParNomRef(u"Province"_qs) != nullptr, pays == TypePaysDistribution::ITALIE);
    }
    // The version belongs to the process, not to the test, so the loop's last value, Italy, must
    // not stay for the tests that follow.
    DefinirVersionPaysCourante(uint8_t(TypePaysDistribution::FRANCE));
}

} // namespace
} // namespace orv
