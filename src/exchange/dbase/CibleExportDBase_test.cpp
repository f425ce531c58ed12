/*
 * Checks the dBase target by running small exports into a temporary folder and reading the files
 * back, through their raw bytes and through a separate reader. The fixture holds the test export,
 * the options and the error report shared by a test's helpers; a test chooses columns and widths,
 * runs the export, then compares fields, records and reported errors. The last two tests do
 * without the fixture: one fills a file through the builder interface, the other checks how a
 * collection of flows compares names.
 */
#include "exchange/dbase/CibleExportDBase.h"

#include "core/serialisation/Stream.h"
#include "exchange/dbase/CollectionFluxImportExport.h"
#include "exchange/dbase/ExportDBase.h"
#include "exchange/dbase/FichierDBase.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/Export.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/testing/DbfLuEssai.h"
#include "exchange/testing/ExportEssai.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/texte/FichierSortieExport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

// An export of the test kind's rows ("CODE", then "RUE" and "VILLE" of the composite
// "ADRESSE") into the dBase target of a file.
class CibleDBase : public ::testing::Test
{
protected:
    // The fixture is built anew for each test, so neither rows nor reported errors pass from one
    // to another.
    void SetUp() override
    {
        Export = Creer<test::TExportEssai>();
        Export->SetNombreTuple(-1);
    }

    // The order of the calls is the order of the columns in the file, and so of the fields read
    // back.
    void Colonne(TCorrespondanceExport& AColonnes, const char* ANomRef)
    {
        AColonnes.AjouterChampAExporter(Export->ChercherChampParNomRef(QString::fromUtf8(ANomRef)));
    }

    // Runs the export into the file ANom of the test's folder and answers its bytes.
    QByteArray Exporter(TCibleExportDBase& ACible, TCorrespondanceExport& AColonnes, TFichierSortieExport& AFichier)
    {
        // The run takes the target through its start, its records and its end; the file is
        // validated before it is opened under its final path.
        Export->LancerExport(ACible, AColonnes, Rapport.Handler(), nullptr);
        AFichier.Valider();
        QFile f(AFichier.Chemin());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // A reading error is recorded without stopping the test, so the callers check sizes with
    // ASSERT_EQ before they index the result.
    test::TDbfLu Relire(const QString& AChemin)
    {
        QString erreur;
        test::TDbfLu lu = test::LireAvecDbfread(AChemin, &erreur);
        EXPECT_TRUE(erreur.isEmpty()) << erreur.toStdString();
        return lu;
    }

    // The folder and the files in it are deleted with the fixture.
    QTemporaryDir Dossier;
    Possede<test::TExportEssai> Export;
    TOptionsFormatImportExport Options;
    test::TRapportErreursEssai Rapport;
};

TEST_F(CibleDBase, EveryLineIsARecordOfCharacterFieldsAsWideAsTheirColumns)
{
    // The values of a row are CODE, RUE and VILLE in that order. RUE is filled in the first row
    // but is not among the columns, so "rue" must not appear in the file.
    Export->Donnees = {{"C1", "rue", "Lyon"}, {"C2", "", "Saint-Étienne"}, {"C3", "", ""}};
    TCorrespondanceExport colonnes(u"Adresses"_qs);
    Colonne(colonnes, "CODE");
    // A part of a composite takes the composite's width.
    Colonne(colonnes, "VILLE");
    TFichierSortieExport fichier(Dossier.filePath(u"adresses.dbf"_qs));
    TCibleExportDBase cible(fichier.Flux(), Options);
    // No entry for VILLE: the search climbs to ADRESSE and finds 8.
    cible.SetTableLongueur({{u"CODE"_qs, {}, QString(), 30}, {u"ADRESSE"_qs, {}, QString(), 8}});
    const QByteArray octets = Exporter(cible, colonnes, fichier);
    // A 32-byte header, two descriptors of 32, two bytes closing them, three records of 39
    // (deletion mark 1 + 30 + 8) and the end byte: 216 in all.
    ASSERT_EQ(octets.size(), 32 + 64 + 2 + 3 * 39 + 1);
    // Descriptors start at bytes 32 and 64; in each, byte 11 is the field's type and byte 16 its
    // length.
    EXPECT_EQ(octets.at(32 + 11), 'C');
    EXPECT_EQ(octets.at(64 + 11), 'C');
    // Through uint8_t because char may be signed, which would turn a length above 127 into a
    // negative number.
    EXPECT_EQ(uint8_t(octets.at(32 + 16)), 30);
    EXPECT_EQ(uint8_t(octets.at(64 + 16)), 8);
    EXPECT_TRUE(Rapport.Reports.empty());
    const test::TDbfLu lu = Relire(fichier.Chemin());
    ASSERT_EQ(lu.Champs.size(), 2u);
    // Fields are named after the titles "Code" and "Ville", not after the references "CODE" and
    // "VILLE" used to choose them.
    EXPECT_EQ(lu.Champs[0].Nom, u"Code"_qs);
    EXPECT_EQ(lu.Champs[1].Nom, u"Ville"_qs);
    ASSERT_EQ(lu.Enregistrements.size(), 3u);
    EXPECT_EQ(lu.Enregistrements[0], (QJsonArray{u"C1"_qs, u"Lyon"_qs}));
    // Cut to the column's width, through code page 850.
    EXPECT_EQ(lu.Enregistrements[1], (QJsonArray{u"C2"_qs, u"Saint-Ét"_qs}));
    // An empty value is stored as spaces, which the reader strips.
    EXPECT_EQ(lu.Enregistrements[2], (QJsonArray{u"C3"_qs, QString()}));
}

// A kind of three text fields titled as the test says, one tuple of their names.
class TExportTitres : public TExport
{
public:
    explicit TExportTitres(QStringList ATitres) : FTitres(std::move(ATitres)) {}
    // Rearms the single tuple, so that the same object can be run again.
    void InitialiserExport(TCibleExport&) override { FFait = false; }
    bool ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override
    {
        if (FFait)
            return false;
        // The value is a letter drawn from the field's position: "a" for the first, "b" for the
        // second. A value landing in the wrong column would therefore show.
        for (int32_t i = 0; i < GetNbChamps(); ++i)
            dynamic_cast<test::TChampExportTexteEssai*>(TImportExport::GetChamp(i))->Val = QString(QChar(u'a' + i));
        FFait = true;
        return true;
    }

protected:
    void DeclarerChamps() override
    {
        // The references C0, C1, C2... are made from the position, and are the paths the width
        // table of the test uses.
        for (int32_t i = 0; i < FTitres.size(); ++i)
            AjouterChamp(Creer<test::TChampExportTexteEssai>(QStringLiteral("C%1").arg(i), FTitres[i]));
    }

private:
    QStringList FTitres;
    bool FFait = false;
};

// Titles cut to 10 characters that would meet (names are Windows-1252 bytes, which the reader
// decodes as code page 850: ASCII titles here) are made unique, widths held within what one
// byte holds, a column without width as wide as a field goes.
TEST_F(CibleDBase, NamesAreUniqueAndWidthsWithinTheFormat)
{
    // The first three titles give the same 10 characters but for their case; the last is null, so
    // it has no character to make a name from.
    Possede<TExportTitres> exp = Creer<TExportTitres>(QStringList{u"Nom et prenom"_qs, u"NOM ET PRENOM du pere"_qs,
                                                                  u"Nom et pre"_qs, QString()});
    exp->SetNombreTuple(-1);
    TCorrespondanceExport colonnes(u"T"_qs);
    for (int32_t i = 0; i < exp->GetNbChamps(); ++i)
        colonnes.AjouterChampAExporter(exp->TImportExport::GetChamp(i));
    TFichierSortieExport fichier(Dossier.filePath(u"noms.dbf"_qs));
    TCibleExportDBase cible(fichier.Flux(), Options);
    // One case an entry: 300 is above the limit, 0 below it, C2 is left out to have no width, and
    // 3 is kept as it is. The record stays far below 65,535 bytes, so no narrowing comes into
    // play.
    cible.SetTableLongueur({{u"C0"_qs, {}, QString(), 300}, {u"C1"_qs, {}, QString(), 0}, {u"C3"_qs, {}, QString(), 3}});
    exp->LancerExport(cible, colonnes, Rapport.Handler(), nullptr);
    fichier.Valider();
    const test::TDbfLu lu = Relire(fichier.Chemin());
    ASSERT_EQ(lu.Champs.size(), 4u);
    EXPECT_EQ(lu.Champs[0].Nom, u"Nom et pre"_qs);
    // "NOM ET PRE" meets "Nom et pre" once both are in capitals, and its last letter gives way to
    // 1.
    EXPECT_EQ(lu.Champs[1].Nom, u"NOM ET PR1"_qs);
    // Here 1 is refused too, since "Nom et pr1" equals the second column's name without regard to
    // case; 2 is the first free number.
    EXPECT_EQ(lu.Champs[2].Nom, u"Nom et pr2"_qs);
    EXPECT_EQ(lu.Champs[3].Nom, u"CHAMP"_qs);
    EXPECT_EQ(lu.Champs[0].Longueur, 255);
    EXPECT_EQ(lu.Champs[1].Longueur, 1);
    // The column missing from the table gets the full 255, the same result as the 300 brought down
    // to the limit.
    EXPECT_EQ(lu.Champs[2].Longueur, 255);
    ASSERT_EQ(lu.Enregistrements.size(), 1u);
    EXPECT_EQ(lu.Enregistrements[0], (QJsonArray{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs}));
}

// A target that writes a column as a number: a value that does not fit its field is the line's
// writing error, and that line is not written.
class TCibleExportDBaseNombres : public TCibleExportDBase
{
public:
    using TCibleExportDBase::TCibleExportDBase;
    // The path of a part is that of its composite, "~" and its own reference. The other columns
    // keep the character kind, so one record mixes both.
    TypeChampDBase GenreChampColonne(const TChampImportExport* AChamp) const override
    {
        return AChamp->GetPath() == u"ADRESSE~RUE"_qs ? TypeChampDBase::DBNUM : TypeChampDBase::DBCHAINE;
    }
};

TEST_F(CibleDBase, ANumberTooLongForItsColumnIsReportedAndItsLineLeftOut)
{
    // Four cases for a number column of width 4: one that fits, one of seven digits, a text that
    // is no number, and one with a decimal comma.
    Export->Donnees = {{"A", "12", ""}, {"B", "1234567", ""}, {"C", "douze", ""}, {"D", "3,5", ""}};
    TCorrespondanceExport colonnes(u"T"_qs);
    Colonne(colonnes, "CODE");
    Colonne(colonnes, "RUE");
    TFichierSortieExport fichier(Dossier.filePath(u"nombres.dbf"_qs));
    TCibleExportDBaseNombres cible(fichier.Flux(), Options);
    cible.SetTableLongueur({{u"CODE"_qs, {}, QString(), 2}, {u"ADRESSE~RUE"_qs, {}, QString(), 4}});
    Exporter(cible, colonnes, fichier);
    // Too long and unreadable both end as code 22, and the run goes on after each: the fourth line
    // is still exported.
    ASSERT_EQ(Rapport.Codes(), (std::vector<int32_t>{22, 22}));
    // Lines are numbered from 1, so "B" is 2 and "C" is 3.
    EXPECT_EQ(Rapport.Reports[0].NumeroTuple, 2);
    EXPECT_EQ(Rapport.Reports[0].Message, u"La valeur 1234567 ne tient pas dans la colonne \"Rue\" de 4 caractères"_qs);
    EXPECT_EQ(Rapport.Reports[1].NumeroTuple, 3);
    const test::TDbfLu lu = Relire(fichier.Chemin());
    // The refused lines leave neither a gap nor a blank record: "A" is followed directly by "D".
    ASSERT_EQ(lu.Enregistrements.size(), 2u);
    EXPECT_EQ(lu.Enregistrements[0], (QJsonArray{u"A"_qs, 12}));
    // The field is defined with 0 decimals, so 3.5 is stored as 4. Both numbers are read back as
    // numbers, not as texts.
    EXPECT_EQ(lu.Enregistrements[1], (QJsonArray{u"D"_qs, 4}));
}

// The order matters: fields are declared first, then the export is started, then a record is
// emptied, filled and written, and finalising hands over the file.
TEST(BuilderDBase, BuildsANamedFileAndHandsItOverAsAFlow)
{
    const IPtr<IExportDBase> exp = CreerExportDBase(u"OZM_SALLE.dbf"_qs);
    IChampExportNum* ident = exp->AjouterChampNum(u"IDENT"_qs, 10);
    IChampExportChaine* nom = exp->AjouterChampChaine(u"NOM"_qs, 4);
    exp->AjouterChampDate(u"DEBUT"_qs);
    exp->DebuterExport();
    // DEBUT receives no value afterwards, so its eight bytes remain the spaces put here.
    exp->ViderArticleDB();
    ident->EcrireNum(7);
    nom->EcrireChaine(u"B12"_qs, true);
    exp->EcrireArticleDB();
    const IPtr<IFluxImportExport> flux = exp->FinaliserExport();
    ASSERT_TRUE(flux);
    EXPECT_EQ(flux->GetNom(), u"OZM_SALLE.dbf"_qs);
    const QByteArray octets = flux->GetStream()->LireTout();
    // The record of 23 is the deletion mark, 10 for IDENT, 4 for NOM and 8 for the date: 32 + 96 +
    // 2 + 23 + 1 = 154.
    EXPECT_EQ(octets.size(), 32 + 3 * 32 + 2 + 23 + 1);
    // The record starts at 32 + 96 + 2 = 130. The first space is the deletion mark; the number is
    // set to the right of its 10 characters, the text to the left of its 4.
    EXPECT_EQ(octets.mid(130, 23), QByteArray("          7B12         "));
    // The builder let go of its file.
    EXPECT_FALSE(exp->DetacherFichier());
}

TEST(CollectionFlux, NamesAreUniqueWithoutRegardToCase)
{
    const IPtr<TCollectionFluxImportExport> c = CreerPartage<TCollectionFluxImportExport>();
    const IPtr<TFichierDBase> premier = CreerPartage<TFichierDBase>(u"A_B_C.dbf"_qs);
    const IPtr<TFichierDBase> second = CreerPartage<TFichierDBase>(u"a_b_c.DBF"_qs);
    const IPtr<TFichierDBase> autre = CreerPartage<TFichierDBase>(u"É_B.dbf"_qs);
    EXPECT_TRUE(c->AjouterFlux(IPtr<IFluxImportExport>(premier.get())));
    // Same letters as the first name in another case, extension included: refused, and the
    // collection keeps the flow it already had.
    EXPECT_FALSE(c->AjouterFlux(IPtr<IFluxImportExport>(second.get())));
    EXPECT_TRUE(c->AjouterFlux(IPtr<IFluxImportExport>(autre.get())));
    EXPECT_EQ(c->GetNombreFlux(), 2);
    // Compared as interface pointers, to check that the very object added comes back and not
    // merely one of the same name.
    EXPECT_EQ(c->GetFlux(0).get(), static_cast<IFluxImportExport*>(premier.get()));
    EXPECT_EQ(c->GetFlux(1).get(), static_cast<IFluxImportExport*>(autre.get()));
    // An index past the end or negative gives an empty pointer, not an error.
    EXPECT_FALSE(c->GetFlux(2));
    EXPECT_FALSE(c->GetFlux(-1));
    EXPECT_EQ(c->ChercherFlux(u"A_b_C.dbf"_qs).get(), static_cast<IFluxImportExport*>(premier.get()));
    EXPECT_TRUE(c->ContientFlux(u"a_B_c.dbf"_qs));
    // Only the letters A to Z are compared without regard to case.
    EXPECT_FALSE(c->ContientFlux(u"é_B.dbf"_qs));
    EXPECT_EQ(c->GetEnumerator().size(), 2u);
    // For "A_B_C.dbf" the description opens with "B_C": neither the part up to the first
    // underscore nor the extension is in it.
    EXPECT_TRUE(premier->GetDescription().startsWith(u"B_C; Nom; Genre; Description\r\n"_qs));
}

} // namespace
} // namespace orv
