// The letter stream (versions 203, 200, 102 and 103, refused versions, hostile counts), the merge
// of tags through a small catalogue, the names replaced, the window-envelope block and the
// archive names.

#include "mail/courrier/Courrier.h"
#include "mail/courrier/CourrierOV.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "mail/rubriques/RubriqueItem.h"
#include "mail/rubriques/Rubriques.h"
#include "platform/rtl/Exception.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <cstring>
#include <functional>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using C = TypeCategorieMessage;

// A field whose value is fixed, counting how often it is computed.
class TItemCompte : public TRubriqueItem
{
public:
    // The value handed in at construction is what GetValeur returns; the last argument picks the
    // tag type, plain text by default.
    TItemCompte(TRubriques* R, const QString& S, const QString& L, const QString& B, QString AValeur,
                EnumTypeBalise AType = EnumTypeBalise::TB_SimpleTexte)
        : TRubriqueItem(R, S, L, B), Valeur(std::move(AValeur)), Type(AType)
    {
    }
    QString GetValeur() const override
    {
        // Counted on each call, so a test can tell a value computed once and reused from one
        // computed again for every tag.
        ++Calculs;
        return Valeur;
    }
    // Builds a new table on each call from the current Lignes, so a test may change the row count
    // between two merges. Cell (1, 1) reads "Œ1"; with Lignes at 0 the table has two columns and
    // no rows.
    Possede<TDefinitionTableau2D> GetValeurTableau() const override
    {
        ++Calculs;
        auto t = FairePossede<TDefinitionTableau2D>();
        t->Init(Lignes, 2);
        // Column widths in centimetres: the merge test expects column 1 to come out at 4 cm.
        t->InitLargeursCols({3, 4});
        for (int l = 0; l < Lignes; ++l) {
            t->SetCellule(l, 0, QStringLiteral("L%1").arg(l));
            t->SetCellule(l, 1, QStringLiteral("Œ%1").arg(l));
        }
        return t;
    }
    QString Valeur;
    EnumTypeBalise Type;
    int Lignes = 0;
    // Mutable because both value getters are const and still have to count.
    mutable int Calculs = 0;

protected:
    EnumTypeBalise TypeBaliseInitial() const override { return Type; }
};

class TFamilleEssai : public TRubriques
{
public:
    using TRubriques::TRubriques;
    // The values are themselves tags between « and », so the envelope block can be checked as text
    // before any merge. The third address line and the country are left unset to show that empty
    // parts produce no line.
    TInfosEnveloppeAdresse GetInfosEnveloppeAdresse() const override
    {
        TInfosEnveloppeAdresse a;
        a.Civilite = QStringLiteral("«Civ»");
        a.Nom = QStringLiteral("«Nom»");
        a.Prenom = QStringLiteral("«Prenom»");
        a.Adresse1 = QStringLiteral("«A1»");
        a.Adresse2 = QStringLiteral("«A2»");
        a.Adresse4 = QStringLiteral("«A4»");
        a.Ville = QStringLiteral("«Ville»");
        a.CodePostal = QStringLiteral("«CP»");
        return a;
    }
};

class TCatalogueEssai : public TRubriquesCourrier
{
public:
    // One family holds three items, one for each way the merge treats a tag: replaced by text,
    // replaced by a table, left in place. The table item gets an empty text because its content
    // comes from GetValeurTableau.
    TCatalogueEssai()
    {
        Famille = AjouterFamille<TFamilleEssai>();
        Nom = Famille->Ajouter<TItemCompte>(QString(), QStringLiteral("Nom"), QStringLiteral("Nom"),
                                            QStringLiteral("Dupont"));
        Tableau = Famille->Ajouter<TItemCompte>(QString(), QStringLiteral("Tab"), QStringLiteral("Tab"), QString(),
                                                EnumTypeBalise::TB_Tableau);
        Signature = Famille->Ajouter<TItemCompte>(QString(), QStringLiteral("Sig"), QStringLiteral("Sig"),
                                                  QStringLiteral("X"), EnumTypeBalise::TB_Signature);
    }
    TRubriques* GetRubriques() const override { return Famille; }
    // Plain pointers to objects made through AjouterFamille and Ajouter, kept so that tests can
    // read the counters and set Lignes; nothing here deletes them.
    TFamilleEssai* Famille;
    TItemCompte* Nom;
    TItemCompte* Tableau;
    TItemCompte* Signature;
};

// The base letter: versions 200 to 203 only, its catalogue the one above.
class TCourrierEssai : public TCourrier
{
public:
    TCourrierEssai() : TCourrier(nullptr, true) {}
    // Refuses every number it is asked about, which is why this letter returns false on a version
    // 102 stream that TCourrierOV reads.
    bool LireCourrierDeLettreTypeNumero(uint32_t) override { return false; }
    // The cast holds because CreerRubriquesCourrier below creates a TCatalogueEssai and nothing
    // else.
    TCatalogueEssai& Catalogue() { return static_cast<TCatalogueEssai&>(RubriquesCourrier()); }

protected:
    Possede<TRubriquesCourrier> CreerRubriquesCourrier() override { return FairePossede<TCatalogueEssai>(); }
};

// Plain text gives one '\n' between paragraphs, so the expected strings below also check where
// paragraphs break.
QString Texte(const TCourrier& ALettre)
{
    return ALettre.Document()->toPlainText();
}

void SetTexte(TCourrier& ALettre, const QString& ATexte)
{
    ALettre.Document()->setPlainText(ATexte);
}

// Copies the value's bytes in the machine's own order, at an offset that need not be aligned.
// There is no bounds check: AOffset + sizeof(T) must stay within the array.
template <class T>
void Poser(QByteArray& AOctets, int AOffset, T AValeur)
{
    std::memcpy(AOctets.data() + AOffset, &AValeur, sizeof(T));
}

// A record of version 102 or 103 with its body.
QByteArray Flux10x(int32_t AVersion, const QString& ALibelle, int32_t AGenre, int32_t ACategorie, bool AEntete,
                   bool AEnveloppe, double ADate, bool AModifiable, int ALongueurStockee = -1)
{
    // Both records share one plan: version at 0, a 1 at 4, label at 272, then the fixed fields
    // from b on. Only the label's coding and the total size differ.
    const bool v102 = AVersion == 102;
    QByteArray e(v102 ? 344 : 384, '\x55'); // the bytes not read are not zero
    Poser<int32_t>(e, 0, AVersion);
    Poser<int32_t>(e, 4, 1);
    if (v102) {
        const QByteArray l = ALibelle.toLatin1();
        // A stored length of -1 means the label's real length. Any other value is written as it
        // stands while the text keeps its own size, so a record can announce 41 characters and
        // hold one.
        e[272] = char(ALongueurStockee >= 0 ? ALongueurStockee : int(l.size()));
        std::memcpy(e.data() + 273, l.constData(), size_t(l.size()));
    } else {
        // Version 103 counts UTF-16 units in two bytes, where version 102 has a single length byte
        // followed by Latin-1 text.
        Poser<uint16_t>(e, 272, uint16_t(ALongueurStockee >= 0 ? ALongueurStockee : int(ALibelle.size())));
        std::memcpy(e.data() + 274, ALibelle.utf16(), size_t(ALibelle.size()) * 2);
    }
    // The label has room for 40 characters: 273 + 40 = 313, carried to 316 for version 102, and
    // 274 + 80 = 354, carried to 356 for version 103.
    const int b = v102 ? 316 : 356;
    Poser<int32_t>(e, b, AGenre);
    Poser<int32_t>(e, b + 4, ACategorie);
    e[b + 8] = AEntete ? 1 : 0;
    e[b + 9] = AEnveloppe ? 1 : 0;
    // With b at 316 or 356 the date falls at 328 or 368, both multiples of 8; two bytes after the
    // flags are skipped to get there.
    Poser<double>(e, b + 12, ADate);
    e[b + 20] = AModifiable ? 1 : 0;
    // The body follows the whole record, padding included, so a reader that consumes too few or
    // too many bytes misses the opening brace.
    return e + QByteArray("{\\rtf1\\ansi Corps ancien}");
}

TContexteRubriques ContexteVide()
{
    return {};
}

TEST(FluxCourrier, Version203RelueALIdentique)
{
    TCourrierOV a(ContexteVide());
    // Œ and ő lie outside Latin-1 and the tab is a control character: each must survive the
    // passage through RTF.
    SetTexte(a, QStringLiteral("Madame, Œuvre ő\tfin"));
    a.SetLibelle(QStringLiteral("Relevé d'absences"));
    a.SetGenreDestinataire(int32_t(G::GIM_Parent));
    a.SetCategorie(int32_t(C::CM_Absence));
    a.SetNumerotationPages(true);
    a.SetEnteteEtablissement(false);
    a.SetEnveloppeAFenetre(true);
    // The fraction .75 has an exact binary form, so the date can be compared for equality inside
    // Structure().
    a.SetDateCreation(45123.75);
    a.SetEstModifiable(true);
    a.Page().MargeHaut = 800;
    TMemoryStream flux;
    ASSERT_TRUE(a.EcrireCourrier(&flux));
    EXPECT_EQ(a.NumeroVersion(), 203);

    TCourrierOV b(ContexteVide());
    // Text already in the document must be replaced by the body read, not added to.
    b.Document()->setPlainText(QStringLiteral("avant"));
    // Nothing rewinds the stream between writing and reading, so this also checks that the pair
    // works on one stream without help from the caller.
    ASSERT_TRUE(b.LireCourrier(&flux));
    EXPECT_EQ(b.Structure(), a.Structure());
    EXPECT_EQ(b.NumeroVersion(), 203);
    EXPECT_EQ(b.NumeroSousVersion(), 0);
    EXPECT_EQ(b.GenreDestinataire(), G::GIM_Parent);
    EXPECT_EQ(b.Categorie(), C::CM_Absence);
    EXPECT_TRUE(b.NumerotationPages());
    EXPECT_FALSE(b.EnteteEtablissement());
    EXPECT_TRUE(b.EnveloppeAFenetre());
    EXPECT_EQ(Texte(b), QStringLiteral("Madame, Œuvre ő\tfin"));
    EXPECT_EQ(b.Page().MargeHaut, 800);
    EXPECT_FALSE(b.CourrierModifier()) << "reading resets the modified state";
    b.SetEnveloppeAFenetre(false);
    EXPECT_TRUE(b.CourrierModifier()) << "a layout flag set";

    // The header field by field.
    const QByteArray o = flux.Donnees();
    int32_t v = 0;
    std::memcpy(&v, o.constData(), 4);
    EXPECT_EQ(v, 203);
    const QByteArray libelle = QStringLiteral("Relevé d'absences").toUtf8();
    // Offset 8 comes after the version and the subversion, four bytes each. The count is in UTF-8
    // bytes: the label has 17 characters but 18 bytes, é taking two.
    std::memcpy(&v, o.constData() + 8, 4);
    EXPECT_EQ(v, libelle.size());
    EXPECT_EQ(o.mid(12, libelle.size()), libelle);
    const int apres = 12 + int(libelle.size());
    // After the label come the kind and the category, eight bytes, then one byte per flag: page
    // numbering on, establishment header off, window envelope on, as set above.
    EXPECT_EQ(o.mid(apres + 8, 3), QByteArray("\x01\x00\x01", 3));
    // The date takes the eight bytes from apres + 11 to apres + 18, the modifiable flag the next
    // one, and the RTF starts at apres + 20, byte 50 here.
    EXPECT_EQ(o.at(apres + 19), 1);
    EXPECT_TRUE(o.mid(apres + 20).startsWith("{\\rtf1"));
}

TEST(FluxCourrier, LibelleVideEtVersion200)
{
    TCourrierOV a(ContexteVide());
    TMemoryStream flux;
    ASSERT_TRUE(a.EcrireCourrier(&flux));
    // An empty label: a count of 0 and no bytes, the kind right after.
    EXPECT_EQ(flux.Donnees().mid(8, 4), QByteArray(4, '\0'));
    // With no label the header is 12 + 8 + 3 + 8 + 1 = 32 bytes: counters, kind and category,
    // flags, date, modifiable flag.
    EXPECT_TRUE(flux.Donnees().mid(12 + 8 + 3 + 8 + 1).startsWith("{\\rtf1"));

    // Version 200: two flags; and a negative label count stands for the empty label.
    QByteArray v200;
    {
        TMemoryStream s;
        TBinaryFormatter f(TEncodage::UTF8(), true, &s, false);
        // The fields in stream order: version, subversion, label count, kind, category, two flags,
        // date, modifiable flag. Page numbering has no place in this version.
        f.WriteLongInt(200);
        f.WriteLongInt(4);
        f.WriteLongInt(-3);
        f.WriteLongInt(1);
        f.WriteLongInt(0);
        f.WriteBool(true);
        f.WriteBool(true);
        f.WriteDouble(40000.5);
        f.WriteBool(false);
        v200 = s.Donnees() + QByteArray("{\\rtf1 Vieux}");
    }
    TMemoryStream s(v200);
    TCourrierEssai b;
    // Set beforehand so that the check after reading proves the flag is reset when the stream does
    // not carry it, rather than left as it was.
    b.SetNumerotationPages(true);
    ASSERT_TRUE(b.LireCourrier(&s));
    EXPECT_EQ(b.NumeroVersion(), 200);
    EXPECT_EQ(b.NumeroSousVersion(), 4);
    EXPECT_TRUE(b.Libelle().isEmpty());
    EXPECT_FALSE(b.NumerotationPages());
    EXPECT_TRUE(b.EnteteEtablissement());
    EXPECT_TRUE(b.EnveloppeAFenetre());
    // The base letter gives the kind as the number stored in the stream.
    EXPECT_EQ(b._GenreDestinataire(), 1);
    EXPECT_DOUBLE_EQ(b.DateCreation(), 40000.5);
    EXPECT_EQ(Texte(b), QStringLiteral("Vieux"));
}

TEST(FluxCourrier, Versions102Et103)
{
    struct TCas
    {
        int32_t Version;
        int32_t Genre, Categorie;
        G GenreLu;
        C CategorieLue;
    };
    // Old numbers are translated, not copied. Kind 1 gives the student while 5, 0 and -1 give the
    // teacher; category 0 gives CM_Divers while 7, 1 and 2 give CM_MotDePasse. So the old 2 is not
    // today's 2, which is CM_Absence.
    const TCas cas[] = {
        {102, 1, 0, G::GIM_Etudiant, C::CM_Divers},
        {102, 5, 7, G::GIM_Enseignant, C::CM_MotDePasse},
        {102, 0, 1, G::GIM_Enseignant, C::CM_MotDePasse},
        {103, 1, 0, G::GIM_Etudiant, C::CM_Divers},
        {103, -1, 2, G::GIM_Enseignant, C::CM_MotDePasse},
    };
    for (const TCas& c : cas) {
        // Each label suits its version's coding: é and è fit in Latin-1, whereas ő needs the
        // UTF-16 of version 103.
        const QString libelle = c.Version == 102 ? QStringLiteral("Mot de passe élève") : QStringLiteral("Lettre ő");
        TMemoryStream s(Flux10x(c.Version, libelle, c.Genre, c.Categorie, true, false, 39000.25, true));
        TCourrierOV l(ContexteVide());
        l.SetNumerotationPages(true);
        ASSERT_TRUE(l.LireCourrier(&s)) << c.Version;
        EXPECT_EQ(l.NumeroVersion(), c.Version);
        EXPECT_EQ(l.Libelle(), libelle);
        EXPECT_EQ(l.GenreDestinataire(), c.GenreLu) << c.Version << " " << c.Genre;
        EXPECT_EQ(l.Categorie(), c.CategorieLue) << c.Version << " " << c.Categorie;
        EXPECT_FALSE(l.NumerotationPages());
        EXPECT_TRUE(l.EnteteEtablissement());
        EXPECT_FALSE(l.EnveloppeAFenetre());
        EXPECT_DOUBLE_EQ(l.DateCreation(), 39000.25);
        EXPECT_TRUE(l.EstModifiable());
        EXPECT_EQ(Texte(l), QStringLiteral("Corps ancien"));
    }
    // The base letter reads none of them.
    TMemoryStream s(Flux10x(102, QStringLiteral("x"), 0, 0, false, false, 0, false));
    TCourrierEssai b;
    EXPECT_FALSE(b.LireCourrier(&s));
    // A short string longer than its 40 characters raises its error.
    for (int32_t v : {102, 103}) {
        // 41 is the first length over the limit. The label really holds one character, so it is
        // the announced length alone that raises the error.
        TMemoryStream t(Flux10x(v, QStringLiteral("x"), 0, 0, false, false, 0, false, 41));
        TCourrierOV l(ContexteVide());
        EXPECT_THROW(l.LireCourrier(&t), Exception) << v;
    }
}

TEST(FluxCourrier, VersionsRefuseesEtFluxHostiles)
{
    TCourrierOV l(ContexteVide());
    SetTexte(l, QStringLiteral("intact"));
    l.SetLibelle(QStringLiteral("garde"));
    const TypeStructureCourrier avant = l.Structure();
    EXPECT_FALSE(l.LireCourrier(nullptr));
    EXPECT_FALSE(l.EcrireCourrier(nullptr));
    for (int32_t version : {199, 204, 101, 104, 0, -5}) {
        // The 64 bytes are more than a header with an empty label needs, so the refusal comes from
        // the version number and not from a short read. 199, 204, 101 and 104 sit just outside the
        // accepted ranges.
        QByteArray o(64, '\0');
        Poser<int32_t>(o, 0, version);
        TMemoryStream s(o);
        EXPECT_FALSE(l.LireCourrier(&s)) << version;
        EXPECT_EQ(l.Structure(), avant) << version;
        EXPECT_EQ(Texte(l), QStringLiteral("intact")) << version;
    }

    TCourrierOV ecrite(ContexteVide());
    ecrite.SetLibelle(QStringLiteral("Convocation"));
    TMemoryStream complet;
    ASSERT_TRUE(ecrite.EcrireCourrier(&complet));
    const QByteArray octets = complet.Donnees();
    // Cut inside the header: the formatter's read error, nothing changed.
    for (int taille : {2, 6, 10, 15, 24, 30, 33, 38}) {
        // The label "Convocation" takes 11 bytes, so the header is 43 long and each size stops in
        // a different field: version, subversion, count, label, kind, category, the third flag,
        // then the date.
        TMemoryStream s(octets.left(taille));
        EXPECT_THROW(l.LireCourrier(&s), EReadError) << taille;
        EXPECT_EQ(l.Structure(), avant) << taille;
        EXPECT_EQ(Texte(l), QStringLiteral("intact")) << taille;
    }
    // A label count beyond the bytes left (2 GB asked of a 40-byte stream), and a body that is
    // not RTF: refused before anything is allocated or changed.
    QByteArray hostile = octets;
    // The count is positive, so it cannot pass for the negative count that stands for an empty
    // label.
    Poser<int32_t>(hostile, 8, 0x7FFFFFF0);
    TMemoryStream s(hostile);
    EXPECT_THROW(l.LireCourrier(&s), EReadError);
    // The header is kept whole and only the body is wrong, so this case returns false instead of
    // throwing. The header fields already read must not reach the letter either.
    QByteArray pasRtf = octets.left(octets.indexOf("{\\rtf")) + "MZ\x90";
    TMemoryStream t(pasRtf);
    EXPECT_FALSE(l.LireCourrier(&t));
    EXPECT_EQ(l.Structure(), avant);
    EXPECT_EQ(Texte(l), QStringLiteral("intact"));
    // Version 102 cut inside its record.
    TMemoryStream u(Flux10x(102, QStringLiteral("x"), 0, 0, false, false, 0, false).left(300));
    // 300 bytes pass the label but stop short of the 344 of the record, before the kind at 316.
    EXPECT_THROW(l.LireCourrier(&u), EReadError);
    EXPECT_EQ(l.Structure(), avant);
}

TEST(FluxCourrier, SansDocumentLEnteteSeule)
{
    struct TSansDocument : TCourrierOV
    {
        // The last argument, false, makes a letter without a document: only the header is written
        // and read.
        TSansDocument() : TCourrierOV(ContexteVide(), nullptr, false) {}
    } l;
    EXPECT_EQ(l.Document(), nullptr);
    l.SetLibelle(QStringLiteral("Tête"));
    TMemoryStream s;
    ASSERT_TRUE(l.EcrireCourrier(&s));
    // That is 37 bytes in all, with 5 for the label because ê takes two in UTF-8. Nothing follows
    // the modifiable flag.
    EXPECT_EQ(s.Donnees().size(), 8 + 4 + 5 + 8 + 3 + 8 + 1);
    TSansDocument m;
    ASSERT_TRUE(m.LireCourrier(&s));
    EXPECT_EQ(m.Libelle(), QStringLiteral("Tête"));
}

TEST(FluxCourrier, GenreEtCategorieHorsLimites)
{
    TCourrierOV l(ContexteVide());
    // The setters take plain integers and check them before they become enumerated values, so a
    // number out of range throws instead of being stored.
    EXPECT_THROW(l.SetGenreDestinataire(3), ERangeError);
    EXPECT_THROW(l.SetCategorie(-1), ERangeError);
    EXPECT_NO_THROW(l.SetCategorie(2));
    EXPECT_EQ(l.Categorie(), C::CM_Absence);
}

TEST(PublipostageCourrier, BalisesSimplesTableauxEtSignature)
{
    TCourrierEssai l;
    // The second tag differs from the first by its case only and must be replaced as well.
    SetTexte(l, QStringLiteral("Cher «Nom», «nom» encore.\nListe : «Tab»\nVide «Tab» fin\n«Sig»"));
    TCatalogueEssai& c = l.Catalogue();
    // The merge rewrites the letter's own document, so the text must be set again before another
    // merge.
    c.InstancierBalises(l, nullptr);
    EXPECT_EQ(c.Nom->Calculs, 1) << "one value for every occurrence";
    EXPECT_EQ(c.Tableau->Calculs, 1);
    // A signature tag is recognised without its value being asked for, and its text remains in the
    // letter.
    EXPECT_EQ(c.Signature->Calculs, 0);
    EXPECT_EQ(Texte(l), QStringLiteral("Cher Dupont, Dupont encore.\nListe : \nVide  fin\n«Sig»"))
        << "a table without rows removes its tag; the signature stays";
    EXPECT_TRUE(l.Document()->rootFrame()->childFrames().isEmpty());

    // Two rows: a table of two columns at the tag's place, widths in points from centimetres.
    SetTexte(l, QStringLiteral("Avant «Tab» après"));
    c.Tableau->Lignes = 2;
    c.InstancierBalises(l, nullptr);
    // The table splits the line: block 0 holds the text before the tag, and block 1 is the first
    // cell.
    QTextCursor dansTable(l.Document()->findBlockByNumber(1));
    QTextTable* t = dansTable.currentTable();
    EXPECT_EQ(l.Document()->rootFrame()->childFrames().size(), 1);
    // An assertion that stops the test, because the lines below use the pointer.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(t->columns(), 2);
    QTextCursor cellule = t->cellAt(1, 1).firstCursorPosition();
    cellule.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    EXPECT_EQ(cellule.selectedText(), QStringLiteral("Œ1"));
    // 1440 twips and 96 layout units make an inch, hence 15 twips per unit: 4 cm is 2268 twips, or
    // 151.2 units.
    EXPECT_NEAR(t->format().columnWidthConstraints().at(1).rawValue(), TCourrier::CmEnTwips(4) / 15.0, 1e-9);
    EXPECT_FALSE(Texte(l).contains(QStringLiteral("«Tab»")));
    EXPECT_TRUE(Texte(l).startsWith(QStringLiteral("Avant ")));
    EXPECT_TRUE(Texte(l).endsWith(QStringLiteral(" après")));
}

TEST(PublipostageCourrier, NomsDeBalisesRemplacesEtEffaces)
{
    TCourrierEssai l;
    SetTexte(l, QStringLiteral("A «Adresse» B «Adresse»"));
    // One tag becomes several: each name is wrapped in « and », while "\r\n" goes in as a line
    // break and not as a tag. Both occurrences are replaced in one call.
    EXPECT_TRUE(l.RemplaceNomBalise(QStringLiteral("Adresse"),
                                    {QStringLiteral("Nom"), QStringLiteral("\r\n"), QStringLiteral("Ville")}));
    EXPECT_EQ(Texte(l), QStringLiteral("A «Nom» \n«Ville» B «Nom» \n«Ville»"));
    // False means that no tag of that name was found; the call above has already replaced them
    // all.
    EXPECT_FALSE(l.RemplaceNomBalise(QStringLiteral("Adresse"), {QStringLiteral("X")}));
    EXPECT_TRUE(l.EffaceNomBalise(QStringLiteral("Ville")));
    // Only the tag goes: the space and the line break around it stay.
    EXPECT_EQ(Texte(l), QStringLiteral("A «Nom» \n B «Nom» \n"));
    EXPECT_FALSE(l.EffaceNomBalise(QStringLiteral("Ville")));
}

TEST(PublipostageCourrier, BlocAdresseDeLEnveloppeAFenetre)
{
    EXPECT_EQ(TCourrier::CmEnTwips(1), 567);
    EXPECT_EQ(TCourrier::CmEnTwips(4.42), 2506);
    struct TCas
    {
        int32_t MargeHaut, MargeGauche;
        // Blank lines expected above the address. With a top margin of 0, 2506 / 229.606245 = 10.9
        // gives 10; a margin of 3000 is first brought down to 2494, leaving 12 twips and so no
        // blank line.
        int Blancs;
        int32_t MargeGaucheApres;
    };
    // 1 cm: truncate((2506 - 567) / 229.606245) = 8; a top margin above 4.4 cm becomes 4.4 cm.
    const TCas cas[] = {{567, 1417, 8, 1417}, {0, 7000, 10, 6180}, {3000, 0, 0, 0}};
    for (const TCas& c : cas) {
        TCourrierEssai l;
        SetTexte(l, QStringLiteral("Corps"));
        l.Page().MargeHaut = c.MargeHaut;
        l.Page().MargeGauche = c.MargeGauche;
        l.InsererEnveloppeAdresse(nullptr);
        QStringList lignes = Texte(l).split(u'\n');
        // Ten lines must follow the blanks: five of address, four blank ones and the body. The
        // test stops here if they are missing, since the indexes below count on them.
        ASSERT_GE(lignes.size(), c.Blancs + 10);
        for (int i = 0; i < c.Blancs; ++i)
            EXPECT_EQ(lignes.at(i), QStringLiteral(" ")) << c.MargeHaut;
        const QStringList bloc = lignes.mid(c.Blancs);
        EXPECT_EQ(bloc.mid(0, 10),
                  (QStringList{"\t«Civ» «Nom» «Prenom»", "\t«A1»", "\t«A2»", "\t«A4»", "\t«CP» «Ville»", " ", " ", " ",
                               " ", "Corps"}))
            << "address 3 and country empty: no line";
        EXPECT_EQ(l.Page().MargeGauche, c.MargeGaucheApres);
        EXPECT_LE(l.Page().MargeHaut, 2494);
        const QTextBlock premier = l.Document()->findBlockByNumber(c.Blancs);
        ASSERT_EQ(premier.blockFormat().tabPositions().size(), 1);
        // The tab stop is measured from the left margin, so the margin is subtracted to keep the
        // address 10.92 cm from the paper's edge. A margin of 1417 twips gives about 318 units;
        // the cap of 6180 keeps the result just above zero.
        EXPECT_NEAR(premier.blockFormat().tabPositions().at(0).position,
                    (TCourrier::CmEnTwips(10.92) - c.MargeGaucheApres) / 15.0, 1e-9);
        EXPECT_EQ(premier.charFormat().fontPointSize(), 10);
        // Nine lines below the first address line comes "Corps", which must not inherit the tab
        // stop.
        EXPECT_EQ(l.Document()->findBlockByNumber(c.Blancs + 9).blockFormat().tabPositions().size(), 0)
            << "the letter's own text keeps its format";
    }
}

TEST(PublipostageCourrier, NomsDArchives)
{
    const QRegularExpression forme(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}\\.AC[POR]$"));
    const QString parent = TCourrierOV::GetNomFichierArchiveDeGenreDestinataire(G::GIM_Parent);
    // 38 characters for the identifier with its braces and dashes, and 4 for the extension.
    EXPECT_EQ(parent.size(), 42);
    EXPECT_TRUE(parent.endsWith(QStringLiteral(".ACR")));
    EXPECT_TRUE(forme.match(parent).hasMatch()) << qPrintable(parent);
    EXPECT_TRUE(TCourrierOV::GetNomFichierArchiveDeGenreDestinataire(G::GIM_Etudiant).endsWith(QStringLiteral(".ACO")));
    EXPECT_TRUE(TCourrierOV::GetNomFichierArchiveDeGenreDestinataire(G::GIM_Enseignant).endsWith(QStringLiteral(".ACP")));
    // Two calls for the same kind give different names, so one archive does not take the name of
    // another.
    EXPECT_NE(parent, TCourrierOV::GetNomFichierArchiveDeGenreDestinataire(G::GIM_Parent));
}

// The bold, italic and underline shortcuts, from the first letter of their translated keys: the
// attribute switched on, then off, the key cleared; any other key left alone.
TEST(CourrierRaccourcis, GrasItaliqueSoulignePuisRetour)
{
    test::TTraductionsEssai traductions;
    // The lower-case "italique" shows that the case of the first letter does not matter: it still
    // answers to Ctrl+I.
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("CourrierStructureRaccourciGras"), QStringLiteral("Gras")},
                                     {QStringLiteral("CourrierStructureRaccourciItalique"), QStringLiteral("italique")},
                                     {QStringLiteral("CourrierStructureRaccourciSouligne"), QStringLiteral("Souligné")}}));
    TCourrierEssai lettre;
    lettre.Document()->setPlainText(QStringLiteral("Madame"));
    struct Cas
    {
        char16_t Touche; // the control character: Ctrl+G is 7
        std::function<bool(const QTextCharFormat&)> Attribut;
    };
    const Cas cas[] = {
        {7, [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; }},
        {9, [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {19, [](const QTextCharFormat& f) { return f.fontUnderline(); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Touche));
        QTextCursor curseur(lettre.Document());
        // The whole text is selected so that the shortcut changes existing characters, whose
        // format can then be read back.
        curseur.select(QTextCursor::Document);
        for (const bool attendu : {true, false}) {
            // Made again for each pass, because the call before has cleared it.
            QChar touche(c.Touche);
            EXPECT_TRUE(lettre.GereRaccourci(touche, curseur));
            EXPECT_TRUE(touche.isNull());
            EXPECT_EQ(c.Attribut(lettre.Document()->find(QStringLiteral("Madame")).charFormat()), attendu);
        }
    }
    // Ctrl+A is no shortcut of the letter; nor is a key without translation.
    QTextCursor curseur(lettre.Document());
    QChar autre(char16_t(1));
    EXPECT_FALSE(lettre.GereRaccourci(autre, curseur));
    EXPECT_EQ(autre, QChar(char16_t(1)));
}

} // namespace
} // namespace orv
