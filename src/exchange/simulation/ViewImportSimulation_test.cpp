/*
 * Runs import previews over short in-memory texts and checks, cell by cell, the status, message
 * and value the view gives back. An import class made for the tests refuses one town and records
 * its writes, so a preview can be told from a real import. The fixture shares one table, one view
 * and one column binding between the runs of a test; its helper reads the settings, makes the
 * source, binds the columns and then simulates, in that order. The tests on composite fields,
 * settings and the clipboard build their own objects instead.
 */
#include "exchange/simulation/ViewImportSimulation.h"

#include "core/proprietes/Proprietes.h"
#include "core/serialisation/Stream.h"
#include "exchange/champs/ChampImportDate.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/moteur/Import.h"
#include "exchange/moteur/SourceImport.h"
#include "exchange/simulation/ImportSimulation.h"
#include "exchange/testing/ImportEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "exchange/texte/SourceImportTxt.h"
#include "exchange/texte/ViewSourceImportTxt.h"
#include "exchange/vues/ViewImportExportTable.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace orv {
namespace {

using Solution = TypeSolutionErreurImportation;

// Stands for the base an import writes to: it keeps what it is asked to write.
struct TBaseEnregistreuseSimulation
{
    // One entry for each write, in the order of the calls, so a test can compare both what was
    // written and in which order.
    QStringList Ecritures;
};

// Pupils: a code of at most 5 characters and a name, both mandatory, a birth date and a town;
// the town "Atlantide" is refused by the line's validation with an error that carries no status.
// Its lines are written when validated (unless simulating) and when transferred.
class TImportElevesSimulation : public TImport
{
public:
    ORV_META_CLASSE(TImportElevesSimulation, TImport)

    void InitialiserImport(TCorrespondanceImport&) override {}
    // Previews and real imports both come through here. The town is checked before the write, so a
    // refused line leaves no entry, and it is EnSimulation() that keeps a preview from recording
    // its lines.
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport&, const TypeHandlerImportExport&) override
    {
        if (FVille->Val() == QLatin1String("Atlantide"))
            throw EExceptionImportExport(QStringLiteral("La ville \"Atlantide\" est inconnue"));
        if (!EnSimulation() && Base != nullptr)
            Base->Ecritures.append(QStringLiteral("ligne %1 : %2").arg(ANumeroLigne).arg(FCode->Val()));
        return true;
    }
    // Records its entry without looking at the mode, so a preview that went as far as the transfer
    // would show up in Ecritures.
    void ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) override
    {
        if (Base != nullptr)
            Base->Ecritures.append(QStringLiteral("transfert"));
    }

    // Lent, not owned. It stays null until the fixture sets it, and without a base the lines are
    // validated but nothing is recorded.
    TBaseEnregistreuseSimulation* Base = nullptr;

protected:
    // Each field is given its reference name, then whether it is mandatory and, for CODE, its
    // greatest length. Plain pointers to CODE and VILLE are kept because ValiderTuple reads their
    // values on every line.
    void DeclarerChamps() override
    {
        FCode = AjouterChampType(Creer<TChampImportString>(QStringLiteral("CODE"), true, 5));
        AjouterChamp(Creer<TChampImportString>(QStringLiteral("NOM"), true));
        AjouterChamp(Creer<TChampImportDate>(QStringLiteral("NAISSANCE"), false));
        FVille = AjouterChampType(Creer<TChampImportString>(QStringLiteral("VILLE"), false));
    }

private:
    TChampImportString* FCode = nullptr;
    TChampImportString* FVille = nullptr;
};

// The reference name comes first, then the label that messages quote: an empty CODE is reported as
// "Code", not as "CODE".
const TListeViewImportExportChamps KChampsEleves{{QStringLiteral("CODE"), QStringLiteral("Code"), 5},
                                                 {QStringLiteral("NOM"), QStringLiteral("Nom"), 30},
                                                 {QStringLiteral("NAISSANCE"), QStringLiteral("Date de naissance"), 10},
                                                 {QStringLiteral("VILLE"), QStringLiteral("Ville"), 30}};

// The columns of the files below, "1" to "4", bound to the pupils' fields.
const std::vector<std::pair<const char*, const char*>> KLiaisonsCompletes{
    {"1", "CODE"}, {"2", "NOM"}, {"3", "NAISSANCE"}, {"4", "VILLE"}};

// A fixed instant keeps the example date in the messages the same on every run. Day 15 cannot be
// taken for a month, so "15/03/2024" also proves the day-first order.
TDateTime JourDeLApercu() { return EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0, 0); }

// Holds what a preview needs for one test. gtest builds a new fixture for each test, so neither
// the bindings nor the recorded writes pass from one test to the next.
class SimulationImport : public ::testing::Test
{
protected:
    SimulationImport()
        : FTable(QStringLiteral("Élèves"), {}, KChampsEleves, &TImportElevesSimulation::MetaClasse()),
          FVue(TypeSourceImport::tsiTexteAvecSeparateur)
    {
        // Import() goes through FTable, which is already built here because members are
        // initialised in the order of their declaration, before this body runs.
        Import().Base = &FBase;
        FVue.SetHorloge(&JourDeLApercu);
        FVue.SetViewTable(&FTable);
    }

    // The cast is not checked at run time. It holds because FTable was built with the metaclass of
    // TImportElevesSimulation.
    TImportElevesSimulation& Import() { return *static_cast<TImportElevesSimulation*>(FTable.Table()); }

    // The preview of a file of ";"-separated text as a dialog makes it: the settings read, the
    // source made, its columns bound, the simulation run.
    void Apercu(const QByteArray& ATexte, const std::vector<std::pair<const char*, const char*>>& ALiaisons,
                const TProprietes& AGeneral)
    {
        // The settings are read before the source is made, so that the separator, the header lines
        // and the number of lines to show already apply to it.
        FVue.LireOptions(AGeneral);
        FFlux.SetDonnees(ATexte);
        FVue.SetFichier(&FFlux, QStringLiteral("eleves.txt"));
        FSource = FVue.InitSourceImport(true);
        // An ASSERT that fails leaves this helper, not the test that called it: the test goes on,
        // and FLus keeps its earlier value.
        ASSERT_TRUE(FSource);
        FSource->InitialiserCorrespondance(FCorrespondance);
        ASSERT_TRUE(FCorrespondance);
        // Columns are bound by their number and fields by their reference name, so the titles in
        // the file's header play no part.
        for (const auto& [colonne, champ] : ALiaisons)
            FCorrespondance->Associer(QString::fromUtf8(colonne),
                                      Import().ChercherChampParNomRef(QString::fromUtf8(champ)));
        FLus = SimulerImport(FVue, Import(), *FCorrespondance, *FSource);
    }
    void Apercu(const QByteArray& ATexte, const std::vector<std::pair<const char*, const char*>>& ALiaisons)
    {
        // The temporary settings live until the end of this full expression, so the reference
        // stays valid for the whole run.
        Apercu(ATexte, ALiaisons, *General());
    }
    // The defaults describe the files of most tests here: one header line, ";" as separator, and a
    // preview that stops at 10 lines.
    static Possede<TProprietes> General(bool AToutVoir = false, bool AAvecEntete = true, int32_t ALignesEntete = 1)
    {
        auto general = FairePossede<TProprietes>();
        general->Affecter(QStringLiteral("AVECENTETE"), TypeValeurProp::DepuisBoolean(AAvecEntete));
        general->Affecter(QStringLiteral("LIGNESENTETE"), TypeValeurProp::DepuisInteger(ALignesEntete));
        // The separator is stored as the integer code of its character, the same form that
        // EcrireOptions writes.
        general->Affecter(QStringLiteral("SEPARATEUR"), TypeValeurProp::DepuisInteger(';'));
        general->Affecter(QStringLiteral("TOUTVOIR"), TypeValeurProp::DepuisBoolean(AToutVoir));
        return general;
    }

    struct TInfosCellule
    {
        Solution Statut;
        QString Message;
        QString Valeur;
    };
    // Lines are numbered from 1 and columns are named by their number as text: Cellule("3", 2) is
    // the birth date of the second data line.
    TInfosCellule Cellule(const char* AColonne, int32_t ALigne) const
    {
        TInfosCellule c{};
        FVue.GetInfosChamp(QString::fromUtf8(AColonne), ALigne, c.Message, c.Statut, c.Valeur);
        return c;
    }

    // Members are destroyed in the reverse of this order, so whatever is lent outlives its
    // borrower: the source goes before the stream and the view, the view before the table, and the
    // table with its import before the base. Keep the order when adding a member.
    TBaseEnregistreuseSimulation FBase;
    TViewImportExportTable FTable;
    TViewImportSimulation FVue;
    TMemoryStream FFlux;
    Possede<TCorrespondanceImport> FCorrespondance;
    Possede<TSourceImport> FSource;
    // What SimulerImport returned. It is -1 until a run has finished, which no count of lines
    // could be.
    int32_t FLus = -1;
};

// Ends with its own line break, so data lines can be appended directly.
const QByteArray KEntete = "code;nom;naissance;ville\r\n";

// All the cases go through one run, one line each. This also proves that an error on one line does
// not spread to the next: the valid cells of a line keep SEI_OK after a refused line.
TEST_F(SimulationImport, EachCellSaysWhatTheImportWouldDoWithIt)
{
    // Separates the two sentences of a message, as in the date and the trim errors.
    const QString saut = QStringLiteral("\r\n");
    // Must stay equal to the text thrown by ValiderTuple: an error without status has its message
    // shown unchanged.
    const QString refusVille = QStringLiteral("La ville \"Atlantide\" est inconnue");
    // A status tied to one field marks only its column, and the three others stay SEI_OK. A
    // refusal of the line puts the same status and message on all four columns, while each cell
    // keeps its own raw value, blanks and wrong dates included.
    const struct
    {
        const char* Cas;
        const char* Ligne;
        // Status and message of columns 1 to 4.
        TInfosCellule Attendus[4];
    } cas[] = {
        {"a valid line", "A1;Dupont;01/02/2010;Lyon", {{Solution::SEI_OK, {}, "A1"}, {Solution::SEI_OK, {}, "Dupont"},
                                                        {Solution::SEI_OK, {}, "01/02/2010"}, {Solution::SEI_OK, {}, "Lyon"}}},
        {"a text too long marks its own cell only",
         "ABCDEFG;Dupont;;Lyon",
         {{Solution::SEI_Modification,
           QStringLiteral("La valeur \"ABCDEFG\" est trop longue (7 caractères pour 5 caractères maximum)"), "ABCDEFG"},
          {Solution::SEI_OK, {}, "Dupont"},
          {Solution::SEI_OK, {}, ""},
          {Solution::SEI_OK, {}, "Lyon"}}},
        {"a wrong date shows today's date as example",
         "A1;Dupont;32/13/2010;Lyon",
         {{Solution::SEI_OK, {}, "A1"},
          {Solution::SEI_OK, {}, "Dupont"},
          {Solution::SEI_ValeurDefaut, QStringLiteral("Le format de date est incorrect.") + saut + "Exemple correct : 15/03/2024",
           "32/13/2010"},
          {Solution::SEI_OK, {}, "Lyon"}}},
        {"blanks around a value",
         " A1 ;Dupont;;Lyon",
         {{Solution::SEI_Modification,
           QStringLiteral("Les espaces présents au début ou à la fin seront supprimés.") + saut + "\" A1 \" devient \"A1\"",
           " A1 "},
          {Solution::SEI_OK, {}, "Dupont"},
          {Solution::SEI_OK, {}, ""},
          {Solution::SEI_OK, {}, "Lyon"}}},
        {"a validation error without status marks every column",
         "A1;Dupont;;Atlantide",
         {{Solution::SEI_PasDeSolution, refusVille, "A1"},
          {Solution::SEI_PasDeSolution, refusVille, "Dupont"},
          {Solution::SEI_PasDeSolution, refusVille, ""},
          {Solution::SEI_PasDeSolution, refusVille, "Atlantide"}}},
        {"an empty mandatory value refuses the line",
         ";Dupont;;Lyon",
         {{Solution::SEI_PasDeSolution, QStringLiteral("Le champ obligatoire \"Code\" est vide"), ""},
          {Solution::SEI_PasDeSolution, QStringLiteral("Le champ obligatoire \"Code\" est vide"), "Dupont"},
          {Solution::SEI_PasDeSolution, QStringLiteral("Le champ obligatoire \"Code\" est vide"), ""},
          {Solution::SEI_PasDeSolution, QStringLiteral("Le champ obligatoire \"Code\" est vide"), "Lyon"}}},
    };
    QByteArray texte = KEntete;
    for (const auto& c : cas)
        texte += QByteArray(c.Ligne) + "\r\n";
    Apercu(texte, KLiaisonsCompletes);
    ASSERT_EQ(FVue.GetNbLignes(), int32_t(std::size(cas)));
    // Six lines are counted although two of them, the unknown town and the empty code, show
    // SEI_PasDeSolution.
    EXPECT_EQ(FLus, int32_t(std::size(cas))) << "a preview refuses no line";
    EXPECT_EQ(FVue.GetNbColonnes(), 4);
    for (size_t l = 0; l < std::size(cas); ++l) {
        SCOPED_TRACE(cas[l].Cas);
        for (int colonne = 1; colonne <= 4; ++colonne) {
            const QByteArray nom = QByteArray::number(colonne);
            const TInfosCellule lu = Cellule(nom.constData(), int32_t(l) + 1);
            const TInfosCellule& attendu = cas[l].Attendus[colonne - 1];
            EXPECT_EQ(lu.Statut, attendu.Statut) << "column " << colonne;
            EXPECT_EQ(lu.Message, attendu.Message) << "column " << colonne;
            EXPECT_EQ(lu.Valeur, attendu.Valeur) << "column " << colonne;
        }
    }
    // Outside the lines and columns: nothing to say.
    EXPECT_EQ(Cellule("1", 0).Statut, Solution::SEI_OK);
    EXPECT_EQ(Cellule("1", FVue.GetNbLignes() + 1).Valeur, QString());
    EXPECT_EQ(Cellule("9", 1).Valeur, QString());
}

// 25 lines are more than the default limit of 10, so the two runs must differ: the first ends at
// C10, the second, with TOUTVOIR set, at C25.
TEST_F(SimulationImport, TenLinesUnlessEverythingIsToBeSeen)
{
    QByteArray texte = KEntete;
    for (int i = 1; i <= 25; ++i)
        texte += "C" + QByteArray::number(i) + ";Nom;;Lyon\r\n";
    Apercu(texte, KLiaisonsCompletes);
    EXPECT_EQ(FVue.GetNbLignes(), 10);
    EXPECT_EQ(Cellule("1", 10).Valeur, QStringLiteral("C10"));

    Apercu(texte, KLiaisonsCompletes, *General(true));
    EXPECT_EQ(FVue.GetNbLignes(), 25);
    EXPECT_EQ(Cellule("1", 25).Valeur, QStringLiteral("C25"));
    // The import reads them all, whatever the preview showed.
    Possede<TSourceImport> import = FVue.InitSourceImport(false);
    // This check must come first: the static_cast below relies on the source really being a text
    // source.
    ASSERT_NE(dynamic_cast<TSourceImportTxt*>(import.get()), nullptr);
    // -1 means no limit on the number of lines.
    EXPECT_EQ(static_cast<TSourceImportTxt&>(*import).NombreTuplesAImporter(), -1);
    // The view now refers to the source made last, while the caller owns it.
    EXPECT_EQ(FVue.ViewSource()->Source(), import.get());
}

TEST_F(SimulationImport, WithoutHeaderNoLineIsSkippedWhateverTheCountSays)
{
    const QByteArray texte = "A1;Dupont;;Lyon\r\nA2;Durand;;Lyon\r\nA3;Martin;;Lyon\r\n";
    // AVECENTETE is false, so the count of 3 header lines is ignored and all three lines show. Had
    // it been applied, nothing would be left to preview.
    Apercu(texte, KLiaisonsCompletes, *General(false, false, 3));
    ASSERT_EQ(FVue.GetNbLignes(), 3);
    EXPECT_EQ(Cellule("1", 1).Valeur, QStringLiteral("A1"));

    Apercu(texte, KLiaisonsCompletes, *General(false, true, 2));
    ASSERT_EQ(FVue.GetNbLignes(), 1);
    EXPECT_EQ(Cellule("1", 1).Valeur, QStringLiteral("A3"));
}

// A mandatory field that no column feeds is an error of the binding, not of a value. It is
// reported on every line with SEI_ImportImpossible, which differs from the SEI_PasDeSolution of a
// mandatory value left empty.
TEST_F(SimulationImport, UnmappedMandatoryFieldsRefuseEveryLine)
{
    const QByteArray texte = KEntete + "A1;Dupont;;Lyon\r\nA2;Durand;;Lyon\r\n";
    // One missing field gives the singular sentence, several give the plural one with their labels
    // in the order of the fields.
    const struct
    {
        const char* Cas;
        std::vector<std::pair<const char*, const char*>> Liaisons;
        int32_t Manquants;
        QString Message;
    } cas[] = {
        {"one", {{"1", "CODE"}, {"3", "NAISSANCE"}}, 1, QStringLiteral("Le champ obligatoire \"Nom\" n'est pas spécifié")},
        {"two", {{"4", "VILLE"}}, 2, QStringLiteral("Les champs obligatoires \"Code\", \"Nom\" ne sont pas spécifiés")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        // Starts from an empty binding. Otherwise the columns bound by the first case would
        // remain, and CODE would not be missing in the second.
        FCorrespondance.reset();
        Apercu(texte, c.Liaisons);
        EXPECT_TRUE(FVue.ErreursCorrespondance());
        EXPECT_EQ(FVue.NbChampsObligatoiresManquants(), c.Manquants);
        ASSERT_EQ(FVue.GetNbLignes(), 2);
        for (int32_t ligne = 1; ligne <= 2; ++ligne)
            for (const char* colonne : {"1", "2", "4"}) {
                // The columns tested include unbound ones, such as "2" and "4" in the first case,
                // since the error belongs to the whole line.
                const TInfosCellule lu = Cellule(colonne, ligne);
                EXPECT_EQ(lu.Statut, Solution::SEI_ImportImpossible) << ligne << " " << colonne;
                EXPECT_EQ(lu.Message, c.Message) << ligne << " " << colonne;
            }
        // In the second case column "1" feeds no field, and its text is shown all the same.
        EXPECT_EQ(Cellule("1", 2).Valeur, QStringLiteral("A2")) << "the values still show";
    }

    // Mapped again, the next run starts afresh.
    Apercu(texte, KLiaisonsCompletes);
    // The flag, the message and the cell statuses of the failed runs must all be gone, although
    // the same view is used again.
    EXPECT_FALSE(FVue.ErreursCorrespondance());
    EXPECT_EQ(FVue.MsgErreurCorrespondance(), QString());
    EXPECT_EQ(Cellule("2", 1).Statut, Solution::SEI_OK);
}

TEST_F(SimulationImport, ALineWhoseReadingFailedStillAppears)
{
    test::TSourceImportScriptee source({QStringLiteral("1"), QStringLiteral("2")},
                                       {{QStringLiteral("A1"), QStringLiteral("Dupont")},
                                        {QStringLiteral("A2"), QStringLiteral("Durand")},
                                        {QStringLiteral("A3"), QStringLiteral("Martin")}});
    source.SurTuple = [](int32_t ANumero) {
        if (ANumero == 2)
            throw EExceptionImportExport(QStringLiteral("Ligne illisible"));
    };
    Possede<TCorrespondanceImport> correspondance;
    source.InitialiserCorrespondance(correspondance);
    correspondance->Associer(QStringLiteral("1"), Import().ChercherChampParNomRef(QStringLiteral("CODE")));
    correspondance->Associer(QStringLiteral("2"), Import().ChercherChampParNomRef(QStringLiteral("NOM")));
    EXPECT_EQ(SimulerImport(FVue, Import(), *correspondance, source), 2);
    ASSERT_EQ(FVue.GetNbLignes(), 3);
    EXPECT_EQ(FVue.GetNbColonnes(), 2);
    EXPECT_EQ(Cellule("1", 1).Valeur, QStringLiteral("A1"));
    const TInfosCellule illisible = Cellule("2", 2);
    EXPECT_EQ(illisible.Statut, Solution::SEI_PasDeSolution);
    // The line is marked as lost, but the text of the reading error is not given to its cells.
    EXPECT_EQ(illisible.Message, QString());
    EXPECT_EQ(illisible.Valeur, QString());
    EXPECT_EQ(Cellule("1", 3).Valeur, QStringLiteral("A3"));
    EXPECT_EQ(Cellule("1", 3).Statut, Solution::SEI_OK);
}

TEST_F(SimulationImport, ThePreviewWritesNothing)
{
    const QByteArray texte = KEntete + "A1;Dupont;;Lyon\r\nA2;Durand;;Nice\r\n";
    Apercu(texte, KLiaisonsCompletes);
    EXPECT_EQ(FVue.GetNbLignes(), 2);
    // Both lines are valid, so an import outside simulation would have recorded them. The empty
    // list therefore comes from the simulation and not from a refusal.
    EXPECT_EQ(FBase.Ecritures, QStringList());
    EXPECT_FALSE(Import().EnSimulation()) << "the import is itself again after the preview";

    // The same lines imported for real are written: the fake base does see writes.
    Possede<TSourceImport> source = FVue.InitSourceImport(false);
    // Receives the columns of the new source and gets no binding of its own: the import below uses
    // FCorrespondance, which still holds the bindings of the preview.
    Possede<TCorrespondanceImport> colonnes;
    source->InitialiserCorrespondance(colonnes);
    Import().LancerImport(*source, *FCorrespondance, {});
    // Each line is recorded when it is validated, and the single transfer comes after the last
    // one.
    EXPECT_EQ(FBase.Ecritures, QStringList({QStringLiteral("ligne 1 : A1"), QStringLiteral("ligne 2 : A2"),
                                            QStringLiteral("transfert")}));
}

// The same empty value has two outcomes. In an optional group it marks its own column and the line
// can still be imported; when a mandatory group needs it, the whole line is refused.
TEST(SimulationImportGroupes, AnEmptyFieldOfAGroupMarksItsColumnOrTheLine)
{
    // CODE; IDOUNOM (ID, NOM); ADRESSE (VOIE (RUE, LIEUDIT), VILLE); RESP (RESP_NOM, CONTACT (TEL, MAIL)).
    Possede<test::TImportEssai> import = Creer<test::TImportEssai>();
    test::TSourceImportScriptee source(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
         QStringLiteral("6")},
        {{QStringLiteral("C1"), QStringLiteral("7"), QString(), QStringLiteral("Lyon"), QStringLiteral("Durand"),
          QStringLiteral("0102")},
         {QStringLiteral("C2"), QStringLiteral("8"), QStringLiteral("rue A"), QStringLiteral("Lyon"),
          QStringLiteral("Durand"), QString()}});
    Possede<TCorrespondanceImport> correspondance;
    source.InitialiserCorrespondance(correspondance);
    // The position gives the column: index 2, RUE, is bound to column "3". LIEUDIT and MAIL stay
    // unbound, so they cannot complete their groups.
    const char* champs[] = {"CODE", "ID", "RUE", "VILLE", "RESP_NOM", "TEL"};
    for (int i = 0; i < 6; ++i)
        correspondance->Associer(QString::number(i + 1), import->ChercherChampParNomRef(QString::fromUtf8(champs[i])));
    // No table view: the labels are the fields' names.
    TViewImportSimulation vue(TypeSourceImport::tsiTexteAvecSeparateur);
    EXPECT_EQ(SimulerImport(vue, *import, *correspondance, source), 2);
    ASSERT_EQ(vue.GetNbLignes(), 2);
    QString message, valeur;
    Solution statut{};
    // The street is empty, the address is not: the group of the street or the place is incomplete.
    vue.GetInfosChamp(QStringLiteral("3"), 1, message, statut, valeur);
    EXPECT_EQ(statut, Solution::SEI_ValeurDefaut);
    EXPECT_EQ(message, QStringLiteral("Champ composite incomplet : champ complémentaire manquant ou vide"));
    // The town belongs to the same address but not to the incomplete group, so its column stays
    // clean.
    vue.GetInfosChamp(QStringLiteral("4"), 1, message, statut, valeur);
    EXPECT_EQ(statut, Solution::SEI_OK);
    // The contact's telephone is empty, and the mandatory person in charge needs it.
    vue.GetInfosChamp(QStringLiteral("1"), 2, message, statut, valeur);
    // Read on column "1", far from the telephone in column "6": this proves that the error covers
    // the whole line.
    EXPECT_EQ(statut, Solution::SEI_PasDeSolution);
    EXPECT_EQ(message, QStringLiteral("Le champ obligatoire \"TEL\" est vide"));
    EXPECT_EQ(valeur, QStringLiteral("C2"));
    EXPECT_EQ(import->Acceptes, QStringList({QStringLiteral("1:C1"), QStringLiteral("2:C2")}))
        << "the real validation saw every line";
}

TEST_F(SimulationImport, HandlersAndCellsOutsideARun)
{
    QString message;
    // The outputs start with values other than the expected ones, so the checks prove that
    // GetInfosChamp overwrites them even when no run has taken place.
    Solution statut = Solution::SEI_Modification;
    QString valeur = QStringLiteral("x");
    FVue.GetInfosChamp(QStringLiteral("1"), 1, message, statut, valeur);
    EXPECT_EQ(statut, Solution::SEI_OK);
    EXPECT_EQ(message, QString());
    EXPECT_EQ(valeur, QString());

    // Codes the preview run does not give, each on the line it names.
    Apercu(KEntete + "A1;Dupont;;Lyon\r\nA2;Durand;;Lyon\r\nA3;Martin;;Lyon\r\n", KLiaisonsCompletes);
    TChampImportExport* ville = Import().ChercherChampParNomRef(QStringLiteral("VILLE"));
    FVue.HandlerErreurImportSimulation(CodeIEGroupeObligatoire, ville, nullptr, 0);
    FVue.HandlerErreurImportSimulation(CodeIECorrespondanceIncomplete, nullptr, nullptr, 1);
    // A code the view does not list: it falls back to the general message and refuses the line.
    FVue.HandlerErreurImportSimulation(150, nullptr, nullptr, 2);
    EXPECT_EQ(Cellule("4", 1).Statut, Solution::SEI_ValeurDefaut);
    EXPECT_EQ(Cellule("4", 1).Message,
              QStringLiteral("Champ composite incomplet : champ complémentaire manquant ou vide"));
    EXPECT_EQ(Cellule("1", 1).Statut, Solution::SEI_OK) << "the group's other columns are fine";
    EXPECT_EQ(Cellule("1", 2).Message, QStringLiteral("Problème de correspondance"));
    EXPECT_EQ(Cellule("3", 3).Message, QStringLiteral("Erreur non répertoriée. La ligne sera ignorée"));
    EXPECT_EQ(Cellule("3", 3).Statut, Solution::SEI_PasDeSolution);
}

// Settings are written by one view and read by another of a different kind, which shows that text
// files and the clipboard share the same keys.
TEST(SimulationImportVue, SettingsSourcesAndFilters)
{
    TViewImportSimulation texte(TypeSourceImport::tsiTexteAvecSeparateur);
    EXPECT_EQ(texte.GetExtensionSource(), QStringLiteral("txt"));
    EXPECT_EQ(texte.GetFiltreSource(), QStringLiteral("Fichier texte (*.txt) |*.txt|Autre format texte |*.*|"));
    EXPECT_EQ(texte.InitSourceImport(true), nullptr) << "no file, no source";

    // Absent keys take their defaults: a header of one line, the tab, 10 lines.
    TProprietes vide;
    texte.LireOptions(vide);
    ASSERT_NE(texte.ViewSourceTxt(), nullptr);
    EXPECT_TRUE(texte.ViewSourceTxt()->AvecEntete());
    EXPECT_EQ(texte.ViewSourceTxt()->NePasImporterXPremieresLignes(), 1);
    EXPECT_EQ(texte.ViewSourceTxt()->Separateur(), QLatin1Char('\t'));
    EXPECT_EQ(texte.ViewSource()->NombreLignesASimuler(), 10);

    // Each setting is moved away from its default (tab, header, 1 line, 10 lines), so a value that
    // was not saved would be noticed when read back.
    texte.ViewSourceTxt()->SetSeparateur(QLatin1Char('|'));
    texte.ViewSourceTxt()->SetAvecEntete(false);
    texte.ViewSourceTxt()->SetNePasImporterXPremieresLignes(2);
    texte.ViewSource()->SetNombreLignesASimuler(-1);
    TProprietes general;
    texte.EcrireOptions(general);
    // The fallback given to each Get differs from the expected value, so a missing key fails the
    // check instead of passing by its default.
    EXPECT_EQ(general.Get(QStringLiteral("SEPARATEUR"), int32_t(0)), int32_t('|'));
    EXPECT_FALSE(general.Get(QStringLiteral("AVECENTETE"), true));
    EXPECT_EQ(general.Get(QStringLiteral("LIGNESENTETE"), int32_t(0)), 2);
    // A limit of -1 is saved as TOUTVOIR and comes back as -1 when the settings are read.
    EXPECT_TRUE(general.Get(QStringLiteral("TOUTVOIR"), false));
    TViewImportSimulation relue(TypeSourceImport::tsiClipboard);
    relue.LireOptions(general);
    EXPECT_EQ(relue.ViewSourceTxt()->Separateur(), QLatin1Char('|'));
    EXPECT_FALSE(relue.ViewSourceTxt()->AvecEntete());
    EXPECT_EQ(relue.ViewSourceTxt()->NePasImporterXPremieresLignes(), 2);
    EXPECT_EQ(relue.ViewSource()->NombreLignesASimuler(), -1);
    EXPECT_EQ(relue.GetExtensionSource(), QString());
    EXPECT_EQ(relue.GetFiltreSource(), QString());

    // A directory keeps only what every source has.
    TViewImportSimulation annuaire(TypeSourceImport::tsiLDAP);
    // Without a text source there is no source view, so callers must expect null here; no source
    // is made and no key is written.
    EXPECT_EQ(annuaire.ViewSource(), nullptr);
    EXPECT_EQ(annuaire.InitSourceImport(true), nullptr);
    TProprietes seul;
    annuaire.EcrireOptions(seul);
    EXPECT_EQ(seul.NbProprietes(), 0);
}

TEST(SimulationImportVue, TheClipboardSourceReadsWhatWasCopied)
{
    // Tabs separate the columns because the empty settings read below give the tab as separator.
    QGuiApplication::clipboard()->setText(QStringLiteral("code\tnom\nA1\tDupont\nA2\tDurand\n"));
    TViewImportSimulation vue(TypeSourceImport::tsiClipboard);
    TProprietes vide;
    vue.LireOptions(vide);
    Possede<TSourceImport> source = vue.InitSourceImport(true);
    ASSERT_TRUE(source);
    EXPECT_EQ(vue.ViewSource()->Source(), source.get());
    Possede<TCorrespondanceImport> correspondance;
    source->InitialiserCorrespondance(correspondance);
    ASSERT_TRUE(correspondance);
    EXPECT_EQ(correspondance->NbChampsSources(), 2);
    auto* texte = dynamic_cast<TSourceImportTxt*>(source.get());
    ASSERT_NE(texte, nullptr);
    // The default header of one line is skipped and the default limit of 10 lines applies, as for
    // a file.
    EXPECT_EQ(texte->NbLignesIgnorees(), 1);
    EXPECT_EQ(texte->NombreTuplesAImporter(), 10);
    // The clipboard is shared by the whole process, so the text is removed to keep it out of other
    // tests.
    QGuiApplication::clipboard()->clear();
}

} // namespace
} // namespace orv
