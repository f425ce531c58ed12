/*
 * Checks the import correspondence against the fields of a test import: sorted and case-blind
 * names, rebinding, renaming, saving and reloading, delivery of values, and which fields still
 * lack a column. The fixture owns the import, and the correspondence only borrows its fields,
 * looked up by reference name through Champ. Associer fills the list in the tests, and Noms reads
 * it back in list order so that content and sorting are compared at once.
 */
#include "exchange/moteur/CorrespondanceImport.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/testing/ImportEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TChampImportTexteEssai;
using test::TImportEssai;

// Goes through the public positions only, so it works for any correspondence and shows the names
// in the order the list holds them.
QStringList Noms(const TCorrespondanceImportExport& ACorrespondance)
{
    QStringList noms;
    for (int32_t i = 0; i < ACorrespondance.NbChampsSources(); ++i)
        noms << ACorrespondance.GetChampSource(i);
    return noms;
}

class Correspondance : public ::testing::Test
{
protected:
    TChampImportExport* Champ(const char* ANom) const
    {
        return FImport->ChercherChampParNomRef(QString::fromUtf8(ANom));
    }

    // Declared before the correspondence, so it is destroyed after it and the lent fields outlive
    // their bindings.
    Possede<TImportEssai> FImport = Creer<TImportEssai>();
    TCorrespondanceImport FCorrespondance{true};
};

TEST_F(Correspondance, ColumnsAreSortedAndFoundWithoutRegardToCase)
{
    FCorrespondance.Associer(QStringLiteral("Nom"), Champ("NOM"));
    FCorrespondance.Associer(QStringLiteral("code"), Champ("CODE"));
    FCorrespondance.Associer(QStringLiteral("Élève"), nullptr);
    FCorrespondance.Associer(QStringLiteral("Age"), nullptr);
    // The order is that of a language, not of character codes: by codes, the capital N would come
    // before the small c, and the accented É after both.
    EXPECT_EQ(Noms(FCorrespondance), QStringList({"Age", "code", "Élève", "Nom"}));
    EXPECT_EQ(FCorrespondance.GetAssocie(QStringLiteral("CODE")), Champ("CODE"));
    EXPECT_EQ(FCorrespondance.GetAssocie(QStringLiteral("nom")), Champ("NOM"));
    EXPECT_EQ(FCorrespondance.GetAssocie(QStringLiteral("Prénom")), nullptr);
    // The same column in another case is the same entry.
    FCorrespondance.Associer(QStringLiteral("NOM"), Champ("ID"));
    // Still four: NOM reached the existing entry Nom and replaced its field instead of adding a
    // fifth column.
    EXPECT_EQ(FCorrespondance.NbChampsSources(), 4);
    EXPECT_EQ(FCorrespondance.GetAssocie(QStringLiteral("Nom")), Champ("ID"));
    // The two bound entries are code with CODE and Nom with ID; Age and Élève have no field.
    EXPECT_EQ(FCorrespondance.NbChampsAssocies(), 2);
    // The entry keeps the spelling it was created with, not the NOM used to rebind it.
    EXPECT_EQ(FCorrespondance.ChampSourceOf(Champ("ID")), QStringLiteral("Nom"));
    EXPECT_EQ(FCorrespondance.ChampSourceOf(Champ("NOM")), QString());
}

TEST_F(Correspondance, PositionsOutsideTheListAnswerNothing)
{
    FCorrespondance.Associer(QStringLiteral("Code"), Champ("CODE"));
    // With one entry, position 1 is the first one past the end; -1 and 100 cover the values below
    // and far above.
    for (int32_t position : {-1, 1, 100}) {
        EXPECT_EQ(FCorrespondance.GetChampSource(position), QString()) << position;
        EXPECT_EQ(FCorrespondance.GetAssocie(position), nullptr) << position;
    }
    EXPECT_EQ(FCorrespondance.GetAssocie(0), Champ("CODE"));
}

TEST_F(Correspondance, BindingAFieldAgainFreesItsOtherColumnUnlessItAcceptsSeveral)
{
    FCorrespondance.Associer(QStringLiteral("A"), Champ("CODE"));
    FCorrespondance.Associer(QStringLiteral("B"), Champ("CODE"));
    // Column A loses its field but stays in the list, which is why two columns are still counted
    // below.
    EXPECT_EQ(FCorrespondance.GetAssocie(QStringLiteral("A")), nullptr);
    EXPECT_EQ(FCorrespondance.GetAssocie(QStringLiteral("B")), Champ("CODE"));
    EXPECT_EQ(FCorrespondance.NbChampsSources(), 2);

    // Unlike CODE above, this field accepts several columns, so binding F2 must leave F1 bound.
    TChampImportTexteEssai multiple(QStringLiteral("FAMILLE"), false, true);
    FCorrespondance.Associer(QStringLiteral("F1"), &multiple);
    FCorrespondance.Associer(QStringLiteral("F2"), &multiple);
    EXPECT_EQ(FCorrespondance.GetAssocie(QStringLiteral("F1")), &multiple);
    EXPECT_EQ(FCorrespondance.GetAssocie(QStringLiteral("F2")), &multiple);
}

TEST_F(Correspondance, RenamingAColumnKeepsItsBindingAndRefusesAnExistingName)
{
    FCorrespondance.Associer(QStringLiteral("A"), Champ("CODE"));
    FCorrespondance.Associer(QStringLiteral("M"), nullptr);
    FCorrespondance.ChangerChampSource(QStringLiteral("A"), QStringLiteral("Z"));
    // Z is placed after M, then A is removed: the renamed column moves to its own sorted place
    // instead of keeping the position of the old one.
    EXPECT_EQ(Noms(FCorrespondance), QStringList({"M", "Z"}));
    EXPECT_EQ(FCorrespondance.GetAssocie(QStringLiteral("Z")), Champ("CODE"));
    // An unknown old name changes nothing; in particular Y is not created.
    FCorrespondance.ChangerChampSource(QStringLiteral("absente"), QStringLiteral("Y"));
    EXPECT_EQ(Noms(FCorrespondance), QStringList({"M", "Z"}));
    // The small m clashes with the existing M because names are compared without case. The refusal
    // comes before the insertion, so the list checked next is intact and Z is still there.
    EXPECT_THROW(FCorrespondance.ChangerChampSource(QStringLiteral("Z"), QStringLiteral("m")), EListError);
    EXPECT_EQ(Noms(FCorrespondance), QStringList({"M", "Z"}));
}

TEST_F(Correspondance, SavedAndLoadedWithItsUnboundColumns)
{
    FCorrespondance.Associer(QStringLiteral("Code"), Champ("CODE"));
    FCorrespondance.Associer(QStringLiteral("Téléphone"), Champ("TEL"));
    FCorrespondance.Associer(QStringLiteral("Remarque"), nullptr);
    TProprietes arbre;
    FCorrespondance.Sauvegarder(arbre);
    EXPECT_EQ(arbre.Get(QStringLiteral("Téléphone"), QString()), QStringLiteral("TEL"));
    // The default "?" tells a property saved with an empty value from one that is absent: an
    // absent one would answer "?".
    EXPECT_EQ(arbre.Get(QStringLiteral("Remarque"), QStringLiteral("?")), QString());
    // Properties of other kinds are not columns.
    arbre.Ajouter(QStringLiteral("Version"), TypeValeurProp::DepuisInteger(3));

    TCorrespondanceImport relue(false);
    // Bound before loading and expected to be gone afterwards: loading replaces the entries
    // instead of adding to them.
    relue.Associer(QStringLiteral("Ancienne"), Champ("NOM"));
    FImport->ChargerCorrespondance(relue, arbre);
    EXPECT_EQ(Noms(relue), QStringList({"Code", "Remarque", "Téléphone"}));
    EXPECT_EQ(relue.GetAssocie(QStringLiteral("Code")), Champ("CODE"));
    EXPECT_EQ(relue.GetAssocie(QStringLiteral("Téléphone")), Champ("TEL"));
    EXPECT_EQ(relue.GetAssocie(QStringLiteral("Remarque")), nullptr);
}

TEST_F(Correspondance, ValuesGoToTheBoundFieldOnly)
{
    TOptionsFormatImportExport options;
    FCorrespondance.Associer(QStringLiteral("Code"), Champ("CODE"));
    FCorrespondance.Associer(QStringLiteral("Libre"), nullptr);
    FCorrespondance.Associer(QStringLiteral("Groupe"), Champ("RESP"));
    // The column is found without regard to case, and the answer is true only when a bound field
    // took the value.
    EXPECT_TRUE(FCorrespondance.NotifierDonneeImport(QStringLiteral("code"), options, QStringLiteral("A1")));
    EXPECT_EQ(FImport->Champ(QStringLiteral("CODE"))->Val, QStringLiteral("A1"));
    EXPECT_TRUE(FImport->Champ(QStringLiteral("CODE"))->AutoCorrection);
    // A column left unbound and an unknown column give the same answer, false, and neither raises.
    EXPECT_FALSE(FCorrespondance.NotifierDonneeImport(QStringLiteral("Libre"), options, QStringLiteral("x")));
    EXPECT_FALSE(FCorrespondance.NotifierDonneeImport(QStringLiteral("Absente"), options, QStringLiteral("x")));
    // A composite takes no value.
    EXPECT_FALSE(FCorrespondance.NotifierDonneeImport(QStringLiteral("Groupe"), options, QStringLiteral("x")));
}

TEST_F(Correspondance, FieldsStillToBeBound)
{
    // One row of the table: the fields bound beforehand, the field asked about, and the three
    // answers expected for it. In the rows below a field is missing only if it is also required,
    // but a required one need not be missing: with ID bound, NOM is required and not missing,
    // since its group is already served.
    struct Cas
    {
        std::vector<const char*> Lies;
        const char* Champ;
        bool Concerne;
        bool Requis;
        bool Manquant;
    };
    const Cas cas[] = {
        {{}, "CODE", false, true, true},
        {{"CODE"}, "CODE", true, true, false},
        // A group of alternatives: each of its fields is required, missing while none is bound.
        {{}, "IDOUNOM", false, true, true},
        {{}, "NOM", false, true, true},
        {{"ID"}, "NOM", false, true, false},
        {{"ID"}, "IDOUNOM", true, true, false},
        // An optional top-level composite is required only once concerned.
        {{}, "ADRESSE", false, false, false},
        {{}, "RUE", false, false, false},
        {{"VILLE"}, "ADRESSE", true, true, false},
        {{"VILLE"}, "RUE", false, true, true},
        {{"VILLE", "LIEUDIT"}, "RUE", false, true, false},
        // The nested optional composite of a mandatory one, while nothing of it is bound.
        {{}, "CONTACT", false, true, true},
        {{}, "TEL", false, true, true},
        // Once its parent is concerned, an optional composite is required only when concerned too.
        {{"RESP_NOM"}, "TEL", false, false, false},
        {{"TEL"}, "MAIL", false, false, false},
    };
    for (const Cas& c : cas) {
        // A new correspondence for each row keeps the bindings of one case out of the next. Each
        // listed field is bound to a column bearing its own name, so two fields of a row never
        // share an entry.
        TCorrespondanceImport correspondance(false);
        for (const char* nom : c.Lies)
            correspondance.Associer(QString::fromUtf8(nom), Champ(nom));
        const TChampImportExport* champ = Champ(c.Champ);
        // The field name is added to the failure message, as the loop alone would not tell which
        // row failed.
        EXPECT_EQ(correspondance.ConcerneChamp(champ), c.Concerne) << c.Champ;
        EXPECT_EQ(correspondance.RequiertChamp(champ), c.Requis) << c.Champ;
        EXPECT_EQ(correspondance.ChampEstManquant(champ), c.Manquant) << c.Champ;
    }
}

} // namespace
} // namespace orv
