/*
 * Checks the texts written about resources: names, codes, phones, rooms, hour maxima, owners,
 * calendars and subjects. Each fixture loads a few translation keys and holds a test base; the
 * tests adjust rows by copying a record, changing it and writing it back, then compare the
 * resulting text with a literal. Many texts come in two forms, one taking a resource number and
 * one reading the resource cursor, so a test must place that cursor with Acceder before calling
 * the second form. Expected texts such as cle-sms or cle-salles are the loaded translations, which
 * shows that the wording comes from the translation table.
 */
#include "business/testing/BaseEssaiRelations.h"
#include "business/textes/TextesRessource.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {

namespace {

class TextesRessourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so a failed load is not
        // reported as a series of wrong texts.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstDestinataireSMS"), QStringLiteral("cle-sms")},
                                         {QStringLiteral("SupConstSalles1"), QStringLiteral("cle-salles")}}));
    }
    // Creates a teacher under a placeholder name, lets ARemplir overwrite the fields it cares
    // about, saves the row and returns its number.
    uint32_t Professeur(const std::function<void(TypeRessource&)>& ARemplir)
    {
        const uint32_t p = Base.Ressource(TypeGenreRessource::Professeur, QStringLiteral("x"));
        TypeRessource r = Base.Base->XiRessource()->Get(p);
        // Cleared before ARemplir runs, so a teacher has a code only if the test gives one; the
        // fallback from code to name checked below depends on that.
        r.Code.clear();
        ARemplir(r);
        // r is a local copy: without this write the base would keep the placeholder row.
        Base.Base->XiRessource()->ModifierArticle(p, r);
        return p;
    }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide Base;
};

TEST_F(TextesRessourceTest, TextesDUnProfesseur)
{
    TypeCivilite c;
    Base.Base->XiCivilite()->InitialiserArticle(c);
    c.Nom = QStringLiteral("Mme");
    // The title must exist before the teacher, whose NumeroCivilite stores the number returned
    // here.
    const uint32_t mme = Base.Base->XiCivilite()->CreerCS(c);
    // The first name, code and phone number carry outer spaces on purpose: the expected texts
    // below have none, which proves that each is trimmed.
    const uint32_t durand = Professeur([&](TypeRessource& r) {
        r.Nom = QStringLiteral("Durand");
        r.Prenom = QStringLiteral(" Léa ");
        r.Code = QStringLiteral(" DUR ");
        r.NumeroCivilite = mme;
        r.Telephone.Portable.Indicatif = QStringLiteral("+33");
        r.Telephone.Portable.Numero = QStringLiteral(" 612345678 ");
        r.AvecReceptionSMS = true;
    });
    // The counterpart of durand: a dialling prefix and SMS reception but no number, no code and no
    // title, to reach the branches where a part is absent.
    const uint32_t sansNumero = Professeur([&](TypeRessource& r) {
        r.Nom = QStringLiteral(" Martin ");
        r.Telephone.Portable.Indicatif = QStringLiteral("+33");
        r.AvecReceptionSMS = true;
    });
    const uint32_t salle = Base.Salle(QStringLiteral("101"));

    EXPECT_EQ(IdentifiantRessource(*Base.Base, durand), QStringLiteral(" "));
    // The first flag adds the prefix in brackets, the second the SMS wording after a dash; with
    // both false only the trimmed number is left.
    EXPECT_EQ(TelephonePortableComplet(*Base.Base, durand, true, true), QStringLiteral("(+33) 612345678 - cle-sms"));
    EXPECT_EQ(TelephonePortableComplet(*Base.Base, durand, false, false), QStringLiteral("612345678"));
    // A prefix without a number is not worth showing, so the result is empty even though the
    // prefix was asked for.
    EXPECT_EQ(TelephonePortableComplet(*Base.Base, sansNumero, true, false), QString());
    // With no number the SMS wording stands alone, without the dash that would otherwise come
    // before it.
    EXPECT_EQ(TelephonePortableComplet(*Base.Base, sansNumero, true, true), QStringLiteral("cle-sms"));
    EXPECT_EQ(NomCompletRessource(*Base.Base, durand, true, true), QStringLiteral("Mme Durand Léa"));
    EXPECT_EQ(NomCompletRessource(*Base.Base, durand, false, false), QStringLiteral("Durand"));
    // A room has no full name in this sense: the function answers for the teacher and returns an
    // empty text here, even with both flags set.
    EXPECT_TRUE(NomCompletRessource(*Base.Base, salle, true, true).isEmpty());
    // The separator is passed as a bare dash and comes out with a space on each side. It appears
    // only between two parts: the next check asks for the code alone and gets no trailing dash.
    EXPECT_EQ(CodeEtNomProfesseur(*Base.Base, durand, true, false, true, QStringLiteral("-"), true),
              QStringLiteral("DUR - Durand Léa"));
    EXPECT_EQ(CodeEtNomProfesseur(*Base.Base, durand, true, false, false, QStringLiteral("-"), false),
              QStringLiteral("DUR"));
    // Code asked but empty: the trimmed name.
    EXPECT_EQ(CodeEtNomProfesseur(*Base.Base, sansNumero, true, false, false, QStringLiteral("-"), false),
              QStringLiteral("Martin"));
    EXPECT_TRUE(CodeEtNomProfesseur(*Base.Base, salle, true, false, true, QStringLiteral("-"), false).isEmpty());

    // The two forms differ for a single room: asked by number the count is left empty, asked
    // through the cursor it is written as 1. A count of 3 is written by the numbered form too.
    EXPECT_EQ(NombreSallesRessource(*Base.Base, salle), QString());
    // NombreSallesRessourceCourante takes no number, so the cursor has to be on the room first.
    ASSERT_TRUE(Base.Base->XiRessource()->_Courant()->Acceder(salle));
    EXPECT_EQ(NombreSallesRessourceCourante(*Base.Base), QStringLiteral("1"));
    EXPECT_EQ(NombreSallesRessource(*Base.Base, Base.Salle(QStringLiteral("Labo"), 3)), QStringLiteral("3"));
    EXPECT_TRUE(EffectifRessource(*Base.Base, salle).isEmpty());
    // A number that matches no row gives an empty text, not a failure.
    EXPECT_TRUE(IdentifiantRessource(*Base.Base, 9999).isEmpty());

    EXPECT_EQ(TitreGenreRessourceEx(uint8_t(TypeGenreRessourceEx::SalleEx)), QStringLiteral("cle-salles"));
    // The high bit set on top of the kind does not change the title: the value with 0x80 gives the
    // same text as the plain one.
    EXPECT_EQ(TitreGenreRessourceEx(uint8_t(TypeGenreRessourceEx::SalleEx) | 0x80), QStringLiteral("cle-salles"));
    EXPECT_TRUE(TitreGenreRessourceEx(uint8_t(TypeGenreRessourceEx::ResponsableEx)).isEmpty());
}

} // namespace

} // namespace orv

namespace orv {

namespace {

using G = TypeGenreRessource;

// Works on TBaseEssaiRelations, whose classes, parts, groups, rooms and people already exist and
// are linked; the tests alter only the fields they need. The base belongs to one test, since gtest
// builds a new fixture object for each.
class TextesRessourceRelationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstPartitions1"), QStringLiteral("cle-options")},
                                         {QStringLiteral("SupConstH"), QStringLiteral("H")}}));
    }
    TBaseXiOV& b() { return *F.Base; }
    // Applies AChanger to a copy of the row, then saves the whole record, so fields that AChanger
    // leaves alone keep their values.
    void Changer(uint32_t ARessource, const std::function<void(TypeRessource&)>& AChanger)
    {
        TypeRessource r = b().XiRessource()->Get(ARessource);
        AChanger(r);
        b().XiRessource()->ModifierArticle(ARessource, r);
    }
    // Moves the resource cursor and tells whether the row was found. Callers assert on it, because
    // a failed move would let the next text describe another row.
    bool Courante(uint32_t ARessource) { return b().XiRessource()->_Courant()->Acceder(ARessource); }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiRelations F;
};

TEST_F(TextesRessourceRelationsTest, ClassesPartiesEtPartitions)
{
    // A code unlike the name lets the expected text show where each of the two is placed.
    Changer(F.TD6AG1, [](TypeRessource& r) { r.Code = QStringLiteral("G1c"); });
    Changer(F.Latin6A, [](TypeRessource& r) { r.Code.clear(); });
    struct Cas
    {
        // The three flags are in the order of the arguments of NomClasseGroupePartie. Parts come
        // out as class, partition, code, then name: with all three set, TD6AG1 gives <6A>
        // <Groupes> G1c 6A G1.
        uint32_t Ressource;
        bool Code, Partition, Classe;
        QString Attendu;
    };
    // A whole class gets no bracketed class of its own, only code and name, hence 6A 6A. A group
    // has neither class nor partition to show, and teachers and rooms give an empty text whatever
    // the flags.
    const std::vector<Cas> cas = {
        {F.TD6AG1, true, true, true, QStringLiteral("<6A> <Groupes> G1c 6A G1")},
        {F.TD6AG1, false, true, false, QStringLiteral("<Groupes> 6A G1")},
        {F.TD6AG1, true, false, false, QStringLiteral("G1c 6A G1")},
        // An option shows its class, never its partition; an empty code adds nothing.
        {F.Latin6A, true, true, true, QStringLiteral("<6A> Latin 6A")},
        {F.Classe6A, true, true, true, QStringLiteral("6A 6A")},
        {F.Langues, false, true, true, QStringLiteral("Langues")},
        {F.Durand, true, true, true, QString()},
        {F.Labo, true, true, true, QString()},
    };
    for (const Cas& k : cas) {
        ASSERT_TRUE(Courante(k.Ressource));
        // The resource number is streamed so that a failure tells which row of the table it came
        // from.
        EXPECT_EQ(NomClasseGroupePartie(b(), k.Code, k.Partition, k.Classe), k.Attendu) << k.Ressource;
    }
    ASSERT_TRUE(Courante(F.Latin6A));
    // An option has no partition name of its own to show here: the text is the translation loaded
    // for SupConstPartitions1. The part TD6BG2 below gives the name of its partition instead.
    EXPECT_EQ(NomPartitionDeRessourceCourante(b()), QStringLiteral("cle-options"));
    EXPECT_EQ(NomClasseDeRessourceCourante(b()), QStringLiteral("6A"));
    ASSERT_TRUE(Courante(F.TD6BG2));
    EXPECT_EQ(NomPartitionDeRessourceCourante(b()), QStringLiteral("Groupes"));
    EXPECT_EQ(CodeClasseOuGroupeCourant(b()), b().XiRessource()->Get(F.TD6BG2).Code);
    ASSERT_TRUE(Courante(F.Classe6B));
    // A whole class is neither in a partition nor in another class, so both texts are empty.
    EXPECT_TRUE(NomPartitionDeRessourceCourante(b()).isEmpty());
    EXPECT_TRUE(NomClasseDeRessourceCourante(b()).isEmpty());
    ASSERT_TRUE(Courante(F.Martin));
    EXPECT_TRUE(CodeClasseOuGroupeCourant(b()).isEmpty());
    // Display parameters: without brackets asked, a part shown alone loses its "<>" mark and a
    // group its square brackets.
    const TypeParametresAffichage p{TypeParametreAffichage::PAI_NomTDOpt};
    EXPECT_EQ(NomClasseOuGroupeSelonParametres(b(), F.TD6AG1, p, true), QStringLiteral("<>6A G1"));
    EXPECT_EQ(NomClasseOuGroupeSelonParametres(b(), F.TD6AG1, p, false), QStringLiteral("6A G1"));
    const TypeParametresAffichage nom{TypeParametreAffichage::PAI_Nom};
    EXPECT_EQ(NomClasseOuGroupeSelonParametres(b(), F.Langues, nom, true), QStringLiteral("[Langues]"));
    EXPECT_EQ(NomClasseOuGroupeSelonParametres(b(), F.Langues, nom, false), QStringLiteral("Langues"));
    // An empty class name leaves the brackets empty rather than naming another resource.
    Changer(F.Classe6A, [](TypeRessource& r) { r.Nom.clear(); });
    // This change to Classe6A comes last because the checks above expect its name to be 6A.
    ASSERT_TRUE(Courante(F.TD6AG2));
    EXPECT_EQ(NomClasseGroupePartie(b(), false, false, true), QStringLiteral("<> 6A G2"));
}

TEST_F(TextesRessourceRelationsTest, SallesEtGroupesDeSalles)
{
    // A room outside a group and an unknown number both give an empty text, so the caller cannot
    // tell them apart from the result.
    EXPECT_EQ(NomGroupeDeSalles(b(), F.Labo2), QStringLiteral("Labo"));
    EXPECT_TRUE(NomGroupeDeSalles(b(), F.Salle101).isEmpty());
    EXPECT_TRUE(NomGroupeDeSalles(b(), 9999).isEmpty());
    ASSERT_TRUE(Courante(F.Labo1));
    EXPECT_EQ(NomGroupeDeSallesCourant(b()), QStringLiteral("Labo"));
    // The group follows in round brackets only when asked for and when there is one: Salle102,
    // which has none, gives 102 with no empty brackets.
    EXPECT_EQ(NomSalleAvecGroupe(b(), true), QStringLiteral("Labo 1 (Labo)"));
    EXPECT_EQ(NomSalleAvecGroupe(b(), false), QStringLiteral("Labo 1"));
    ASSERT_TRUE(Courante(F.Salle102));
    EXPECT_EQ(NomSalleAvecGroupe(b(), true), QStringLiteral("102"));
    // The cursor may stand on something other than a room; the text is then empty rather than the
    // teacher's name.
    ASSERT_TRUE(Courante(F.Durand));
    EXPECT_TRUE(NomSalleAvecGroupe(b(), true).isEmpty());
}

TEST_F(TextesRessourceRelationsTest, MaximaEtQuotiteEnTextesHoraires)
{
    // The grid has 2 places an hour.
    Changer(F.Durand, [](TypeRessource& r) {
        // Maxima are stored in grid places, so at 2 places an hour 6 becomes 3 hours and 45
        // becomes 22.5 hours, written 22,50 in hundredths or 22:30 in hours and minutes.
        r.MaxHeuresJour = 6;
        r.MaxHeuresHebdo = 45;
        r.QuotiteService = 1850; // 18,50 centi-hours: 18h30
    });
    // Each case fills the caller's string through Calculer, since these functions write to an
    // output argument instead of returning a text.
    struct Cas
    {
        const char* Nom;
        std::function<void(QString&)> Calculer;
        QString Attendu;
    };
    const uint32_t d = F.Durand;
    // The first flag chooses hundredths over hours and minutes. The second pads a single-digit
    // hour with a space, so 3,00 gains one and 22,50 does not. With an empty separator the maxima
    // use the translated H while the service quota uses a lower-case h; a separator that is given
    // is used as it is.
    const std::vector<Cas> cas = {
        {"jour centiemes", [&](QString& t) { MaxHeuresJourTexte(b(), d, true, false, QString(), t); },
         QStringLiteral("3,00")},
        {"jour centiemes un chiffre", [&](QString& t) { MaxHeuresJourTexte(b(), d, true, true, QString(), t); },
         QStringLiteral(" 3,00")},
        {"jour heures, marque traduite", [&](QString& t) { MaxHeuresJourTexte(b(), d, false, false, QString(), t); },
         QStringLiteral("3H00")},
        {"hebdo separateur donne", [&](QString& t) { MaxHeuresHebdoTexte(b(), d, false, false, QStringLiteral(":"),
                                                                         t); },
         QStringLiteral("22:30")},
        {"hebdo centiemes", [&](QString& t) { MaxHeuresHebdoTexte(b(), d, true, true, QString(), t); },
         QStringLiteral("22,50")},
        {"quotite centiemes", [&](QString& t) { QuotiteServiceTexte(b(), d, true, false, QString(), t); },
         QStringLiteral("18,50")},
        {"quotite heures", [&](QString& t) { QuotiteServiceTexte(b(), d, false, true, QString(), t); },
         QStringLiteral("18h30")},
        {"quotite separateur donne", [&](QString& t) { QuotiteServiceTexte(b(), d, false, false, QStringLiteral(":"),
                                                                           t); },
         QStringLiteral("18:30")},
        // Nothing to write: the caller's text stays.
        {"sans maximum", [&](QString& t) { MaxHeuresJourTexte(b(), F.Martin, true, false, QString(), t); },
         QStringLiteral("avant")},
        {"sans quotite", [&](QString& t) { QuotiteServiceTexte(b(), F.Martin, true, false, QString(), t); },
         QStringLiteral("avant")},
        {"inconnue", [&](QString& t) { MaxHeuresHebdoTexte(b(), 9999, true, false, QString(), t); },
         QStringLiteral("avant")},
    };
    for (const Cas& k : cas) {
        // A recognisable starting value separates "left untouched" from "set to empty"; it is
        // renewed for each case so that no result leaks into the next.
        QString t = QStringLiteral("avant");
        k.Calculer(t);
        EXPECT_EQ(t, k.Attendu) << k.Nom;
    }
    ASSERT_TRUE(Courante(F.Durand));
    QString t;
    QuotiteServiceTexteCourant(b(), true, false, QString(), t);
    EXPECT_EQ(t, QStringLiteral("18,50"));
    // t still holds 18,50 here, so the check also shows that the text is replaced and not appended
    // to.
    MaxHeuresJourTexteCourant(b(), true, false, QString(), t);
    EXPECT_EQ(t, QStringLiteral("3,00"));
}

TEST_F(TextesRessourceRelationsTest, ProprietairesCalendriersCourrielsEtMatieres)
{
    TypeCopieGroupeUtilisateur groupe;
    b().XiCopieGroupeUtilisateur()->InitialiserArticle(groupe);
    groupe.Nom = QStringLiteral("Direction");
    // The group is created first because the user's row stores its number.
    const uint32_t noGroupe = b().XiCopieGroupeUtilisateur()->CreerCS(groupe);
    TypeCopieUtilisateur copie;
    b().XiCopieUtilisateur()->InitialiserArticle(copie);
    copie.Nom = QStringLiteral("admin");
    copie.NoCopieGroupe = noGroupe;
    const uint32_t admin = b().XiCopieUtilisateur()->CreerCS(copie);
    // The same record is reused for a second user; NoCopieGroupe goes back to 0, which gives an
    // owner with a name but no group.
    copie.Nom = QStringLiteral("seul");
    copie.NoCopieGroupe = 0;
    const uint32_t seul = b().XiCopieUtilisateur()->CreerCS(copie);
    TypeCalendrier calendrier;
    b().XiCalendrier()->InitialiserArticle(calendrier);
    calendrier.Libelle = QStringLiteral("Alternance");
    const uint32_t alternance = b().XiCalendrier()->CreerCS(calendrier);
    // SVT is created and linked before Anglais, yet the expected list is Anglais, SVT: the text
    // does not follow the order of entry.
    const uint32_t svt = F.Matiere(QStringLiteral("SVT")), anglais = F.Matiere(QStringLiteral("Anglais"));
    F.RelationMatiere(F.Durand, svt, 0);
    F.RelationMatiere(F.Durand, anglais, 0);
    Changer(F.Durand, [&](TypeRessource& r) {
        r.Proprietaire = admin;
        r.NumeroCalendrier = alternance;
        r.Email = QStringLiteral("d@x.fr");
        r.EmailResponsable = QStringLiteral("resp@x.fr");
        r.NomJF = QStringLiteral("Leroy");
        r.InfoNaissance.Date = EncodeDate(1980, 2, 29);
    });
    Changer(F.Martin, [&](TypeRessource& r) { r.Proprietaire = seul; });

    EXPECT_EQ(NomProprietaireRessource(b(), F.Durand), QStringLiteral("admin"));
    EXPECT_EQ(NomGroupeProprietaireRessource(b(), F.Durand), QStringLiteral("Direction"));
    EXPECT_EQ(NomProprietaireRessource(b(), F.Martin), QStringLiteral("seul"));
    EXPECT_TRUE(NomGroupeProprietaireRessource(b(), F.Martin).isEmpty());
    // Without an owner the name is empty, as is the calendar label of a resource that has no
    // calendar.
    EXPECT_TRUE(NomProprietaireRessource(b(), F.Petit).isEmpty());
    EXPECT_EQ(LibelleCalendrierRessource(b(), F.Durand), QStringLiteral("Alternance"));
    EXPECT_TRUE(LibelleCalendrierRessource(b(), F.Petit).isEmpty());
    EXPECT_EQ(EmailMasque(b(), F.Durand, false), QStringLiteral("d@x.fr"));
    EXPECT_EQ(EmailMasque(b(), F.Durand, true), QStringLiteral("******"));
    EXPECT_EQ(EmailResponsableMasque(b(), F.Durand, true), QStringLiteral("*********"));
    EXPECT_EQ(AdresseEmailRessource(b(), F.Durand), QStringLiteral("d@x.fr"));
    EXPECT_EQ(NomJFRessource(b(), F.Durand), QStringLiteral("Leroy"));
    // A leap day, written day first with two digits for the month; Martin, who was given no birth
    // date, yields an empty text.
    EXPECT_EQ(DateNaissanceRessource(b(), F.Durand), QStringLiteral("29/02/1980"));
    EXPECT_TRUE(DateNaissanceRessource(b(), F.Martin).isEmpty());
    EXPECT_EQ(MatieresRessource(b(), F.Durand), QStringLiteral("Anglais, SVT"));
    EXPECT_TRUE(MatieresRessource(b(), F.Martin).isEmpty());

    ASSERT_TRUE(Courante(F.Durand));
    EXPECT_EQ(NomProprietaireRessourceCourante(b()), QStringLiteral("admin"));
    EXPECT_EQ(LibelleCalendrierRessourceCourante(b()), QStringLiteral("Alternance"));
    EXPECT_EQ(EmailResponsableMasqueCourant(b(), false), QStringLiteral("resp@x.fr"));
    EXPECT_EQ(MatieresRessourceCourante(b()), QStringLiteral("Anglais, SVT"));
    // The cursor texts above read owners, calendars and subjects, and must leave the resource
    // cursor on the row where the caller put it.
    EXPECT_EQ(b().XiRessource()->_Courant()->Numero(), F.Durand);
}

} // namespace

} // namespace orv
