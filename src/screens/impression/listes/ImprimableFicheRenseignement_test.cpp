// The information sheets through the recording target: one page and one document a person, the
// majority text from 6576 days of age, the sheet drawn again with lower text margins until it
// fits (and the next one from the set margins), the message when it cannot fit at all, the
// no-telephone line, the first two guardians only, homonyms told apart by their birth dates, a
// number of the other kind of person skipped, the teacher's sheet, the history or the list of
// assignments, and a student's sheet as a person sees it.

#include "screens/impression/listes/ImprimableFicheRenseignement.h"

#include "controls/testing/ImagesReferenceEssai.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/FormatSettings.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "screens/impression/listes/ContenuFichesRenseignement.h"
#include "screens/personnes/scolarite/testing/MondeScolariteEleveEssai.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {

namespace {

// Content held in memory, with students and teachers in separate maps. A number stored in one map
// is unknown to the other, which is how the tests get a person of the wrong kind.
class TContenuFichesEssai : public IContenuFichesRenseignement
{
public:
    std::map<uint32_t, TFicheEleveImp> Eleves;
    std::map<uint32_t, TFicheEnseignantImp> Enseignants;
    test::MondeScolariteEleveEssai Monde;
    // A fixed day keeps ages, and so the majority text, the same whenever the tests run. A student
    // born on 1 February 2009 is 6791 days old on it, past the 6575-day bound.
    TDateTime Jour = EncodeDate(2027, 9, 6);

    bool LireEleve(uint32_t ANumero, TFicheEleveImp& AEleve) override
    {
        const auto it = Eleves.find(ANumero);
        // An unknown number leaves the caller's record untouched and returns false, the answer
        // that makes the printable skip the sheet.
        if (it == Eleves.end())
            return false;
        AEleve = it->second;
        return true;
    }
    bool LireEnseignant(uint32_t ANumero, TFicheEnseignantImp& AEnseignant) override
    {
        const auto it = Enseignants.find(ANumero);
        if (it == Enseignants.end())
            return false;
        AEnseignant = it->second;
        return true;
    }
    // One world serves every student; the relations added to it carry the student's number.
    IMondeAppartenancesEleve& Appartenances() override { return Monde; }
    TDateTime Aujourdhui() override { return Jour; }
};

// The smallest useful student: an address, a mobile number and a promotion, but no guardian and no
// TD group. Tests add or clear just what they check.
TFicheEleveImp Eleve(const QString& ANom, const QString& APrenom, TDateTime ANaissance)
{
    TFicheEleveImp e;
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.DateNaissance = ANaissance;
    e.Adresse.Lignes = {QStringLiteral("12 rue des Lilas")};
    e.Adresse.CodePostal = QStringLiteral("69003");
    e.Adresse.Ville = QStringLiteral("Lyon");
    e.Telephones.Portable = QStringLiteral("0612345678");
    e.Promotions = QStringLiteral("1A");
    return e;
}

// Only the surname varies, so a guardian prints as "M. UN Paul (Père)" and the surname alone tells
// which one was drawn.
TResponsableFiche Responsable(const QString& ANom)
{
    TResponsableFiche r;
    r.Civilite = QStringLiteral("M.");
    r.Nom = ANom;
    r.Prenom = QStringLiteral("Paul");
    r.Parente = QStringLiteral("Père");
    r.Adresse.Lignes = {QStringLiteral("3 place Bellecour")};
    return r;
}

class FichesRenseignement : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no layout is checked without the
    // fonts it is measured with.
    void SetUp() override { ASSERT_TRUE(test::ChargerPolicesImpressionEssai()); }

    TImprimableFicheRenseignement& Imprimer(std::vector<uint32_t> ANumeros,
                                            TypeRessourceFicheImp AGenre = TypeRessourceFicheImp::rfiEtudiant,
                                            bool AHistorique = true)
    {
        // The printable keeps a reference to Contenu, so changes a test makes to the maps before
        // this call are seen by the run.
        auto& imp = E.Rapport.CreerImprimable<TImprimableFicheRenseignement>(Contenu);
        // Makes ImprimerTitrePage return false, leaving the page to the sheet itself.
        imp.OptionsListe().AvecTitre = false;
        // Must come before Lancer, since the start of the run builds its lists from the stored
        // numbers.
        imp.Init(std::move(ANumeros), AGenre, AHistorique);
        imp.PropagerPolice();
        Imprimable = &imp;
        E.Cible.Lancer();
        return imp;
    }

    QStringList Textes(size_t APage) const { return test::TextesPage(E.Cible.Pages.at(APage)); }

    // Whether a text of the page contains ATexte.
    bool PageContient(size_t APage, const QString& ATexte) const
    {
        // Filter looks inside each text, while Textes(n).contains() wants a whole text to be
        // equal. Absence is best checked here, as the words may be part of a longer line.
        return !Textes(APage).filter(ATexte).isEmpty();
    }

    // Declared before the report so that it is destroyed after it: the printable created in E
    // refers to this content.
    TContenuFichesEssai Contenu;
    test::TRapportEssai E;
    TImprimableFicheRenseignement* Imprimable = nullptr;
};

TEST(TelephoneParPaires, ParPairesDepuisLaDroite)
{
    struct TCas
    {
        const char* Numero;
        const char* Attendu;
    };
    // An even count, an odd count that leaves one character in front, blanks that are dropped and
    // put back by pairs, and an empty number.
    for (const TCas& c : {TCas{"0612345678", "06 12 34 56 78"}, TCas{"612345678", "6 12 34 56 78"},
                          TCas{"06 12 34", "06 12 34"}, TCas{"", ""}})
        EXPECT_EQ(TelephoneParPaires(QString::fromUtf8(c.Numero)), QString::fromUtf8(c.Attendu)) << c.Numero;
}

TEST(LignesAdresseFiche, LignesNonVidesVilleEtPays)
{
    TAdresseFiche a;
    // Four entries of which two are blank: they vanish without leaving a gap, and the others lose
    // their outer blanks.
    a.Lignes = {QStringLiteral(" 1 rue A "), QString(), QStringLiteral("  "), QStringLiteral("Bât. C")};
    a.CodePostal = QStringLiteral("00100");
    a.Ville = QStringLiteral("Roma");
    a.Province = QStringLiteral("RM");
    a.Pays = QStringLiteral("Italie");
    EXPECT_EQ(LignesAdresseFiche(a), (QStringList{QStringLiteral("1 rue A"), QStringLiteral("Bât. C"),
                                                  QStringLiteral("00100 Roma RM"), QStringLiteral("Italie")}));
    // With nothing filled in, the blanks that join code, town and province must not come out as a
    // line.
    EXPECT_TRUE(LignesAdresseFiche(TAdresseFiche{}).isEmpty());
}

TEST_F(FichesRenseignement, MajoriteAuDelaDe6575Jours)
{
    struct TCas
    {
        double Jours;
        bool Majeur;
    };
    uint32_t numero = 0;
    // Subtracting whole days from the fixed day gives the exact age, so 6575 and 6576 fall on
    // either side of the strict bound. The numbers 1 to 3 follow the order of the cases.
    for (const TCas& c : {TCas{6575, false}, TCas{6576, true}, TCas{100, false}})
        Contenu.Eleves[++numero] = Eleve(QStringLiteral("AGE%1").arg(c.Jours), QStringLiteral("Eva"),
                                         TDateTime(double(Contenu.Jour) - c.Jours));
    Imprimer({1, 2, 3});
    ASSERT_EQ(E.Cible.Pages.size(), 3u);
    EXPECT_FALSE(PageContient(0, QStringLiteral("(Majeur)"))) << Textes(0).join(u'|').toStdString();
    EXPECT_TRUE(PageContient(1, QStringLiteral("(Majeur)"))) << Textes(1).join(u'|').toStdString();
    EXPECT_FALSE(PageContient(2, QStringLiteral("(Majeur)")));
    // The birth line: "Né le <date> (Majeur)".
    const QString naissance = QStringLiteral("Né le ") +
                              DateToStr(TDateTime(double(Contenu.Jour) - 6576), FormatSettingsFrancais()) +
                              QStringLiteral(" (Majeur)");
    // The whole line is compared, so the wording, the date format and the place of the majority
    // text are all checked.
    EXPECT_TRUE(Textes(1).contains(naissance)) << Textes(1).join(u'|').toStdString();
}

TEST_F(FichesRenseignement, UneFicheLegerementLongueTientParMargesReduites)
{
    // The sheet grows by one TD group at a time until it no longer fits at the set margins.
    const TDateTime naissance = EncodeDate(2009, 2, 1);
    TFicheEleveImp longue = Eleve(QStringLiteral("LONG"), QStringLiteral("Luc"), naissance);
    int32_t dessins = 1;
    long double haut = 0;
    // Stops at the first length that needs a second drawing, the smallest overflow there is. The
    // bound of 200 ends the loop if that never happens, and the assertion after it then fails.
    for (int32_t n = 1; n < 200 && dessins == 1; ++n) {
        longue.TDs.push_back({1, QStringLiteral("1A"), QStringLiteral("Groupes"), QStringLiteral("TD%1").arg(n)});
        // A new report each time, so the page count and the number of drawings belong to this
        // length alone.
        test::TRapportEssai essai;
        auto& imp = essai.Rapport.CreerImprimable<TImprimableFicheRenseignement>(Contenu);
        Contenu.Eleves[1] = longue;
        imp.Init({1}, TypeRessourceFicheImp::rfiEtudiant, true);
        imp.PropagerPolice();
        // Read before the run, so it is the margin as set, to be compared later with what the run
        // leaves behind.
        haut = imp.OptionsListe().MargesTexte.Haut();
        essai.Cible.Lancer();
        ASSERT_EQ(essai.Cible.Pages.size(), 1u) << n << " TD groups";
        dessins = imp.NombreDessins();
    }
    ASSERT_GT(dessins, 1) << "the sheet never went past its page";
    // With no top margin to begin with, finding it unchanged after the run would prove nothing.
    ASSERT_GT(haut, 0.0L);
    // Then a short sheet after it: drawn once, at the set margins.
    Contenu.Eleves[2] = Eleve(QStringLiteral("COURT"), QStringLiteral("Léa"), naissance);
    TImprimableFicheRenseignement& imp = Imprimer({1, 2});
    ASSERT_EQ(E.Cible.Pages.size(), 2u);
    // The long sheet takes as many attempts as it did alone, and the short one adds a single
    // drawing: 3 attempts alone would make 4 here. A short sheet started from lowered or
    // unfinished state would upset this sum.
    EXPECT_EQ(imp.NombreDessins(), dessins + 1);
    EXPECT_EQ(imp.OptionsListe().MargesTexte.Haut(), haut) << "the set margins are back";
    // The last TD group is on the long sheet's page, printed once: the attempts left nothing.
    const QString dernier = QStringLiteral("   <Groupes> TD%1").arg(longue.TDs.size());
    // Two would mean that a failed attempt had stayed on the page under the final one; none, that
    // the end of the sheet was cut off.
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages[0], dernier), 1);
    // The short sheet lies as it does printed alone.
    test::TRapportEssai seul;
    auto& imp2 = seul.Rapport.CreerImprimable<TImprimableFicheRenseignement>(Contenu);
    imp2.Init({2}, TypeRessourceFicheImp::rfiEtudiant, true);
    imp2.PropagerPolice();
    seul.Cible.Lancer();
    ASSERT_EQ(seul.Cible.Pages.size(), 1u);
    // This heading stands low on the sheet, under the sections before it, so text margins still
    // lowered from the long sheet would move it.
    EXPECT_EQ(test::PositionsTexte(E.Cible.Pages[1], QStringLiteral("Responsables légaux")),
              test::PositionsTexte(seul.Cible.Pages[0], QStringLiteral("Responsables légaux")));
}

TEST_F(FichesRenseignement, UneFicheQuiNeTientPasDemandeDeReduireLaPolice)
{
    TFicheEleveImp e = Eleve(QStringLiteral("TROP"), QStringLiteral("Long"), EncodeDate(2009, 2, 1));
    // Enough groups to overflow the page even with no text margins, so that every lowering is
    // tried before the message comes.
    for (int32_t n = 1; n <= 150; ++n)
        e.TDs.push_back({1, QStringLiteral("1A"), QStringLiteral("Groupes"), QStringLiteral("TD%1").arg(n)});
    Contenu.Eleves[1] = e;
    try {
        // The exception must cross the whole run to get here: ImprimerBloc restores its margins
        // and font on the way but does not swallow it.
        Imprimer({1});
        FAIL() << "a sheet longer than its page at zero margins prints";
    } catch (const EExceptionImpressionImpossibleEspace& x) {
        EXPECT_EQ(x.Message(), QStringLiteral("Réduisez la taille de la police ou les marges."));
    }
}

TEST_F(FichesRenseignement, TelephonesEtEmail)
{
    TFicheEleveImp sans = Eleve(QStringLiteral("SANS"), QStringLiteral("Tel"), EncodeDate(2009, 2, 1));
    // Clears the mobile number that Eleve() fills in; otherwise the no-telephone line could not
    // appear.
    sans.Telephones = {};
    // Copied after the clearing, so this student and the next start without any number.
    TFicheEleveImp email = sans;
    email.Nom = QStringLiteral("MAIL");
    email.Telephones.Email = QStringLiteral("mail@exemple.fr");
    TFicheEleveImp sms = sans;
    sms.Nom = QStringLiteral("SMS");
    sms.Telephones.Portable = QStringLiteral("0612345678");
    sms.Telephones.DestinataireSMS = true;
    sms.Telephones.Bureau = QStringLiteral("0478000000");
    Contenu.Eleves = {{1, sans}, {2, email}, {3, sms}};
    Imprimer({1, 2, 3});
    ASSERT_EQ(E.Cible.Pages.size(), 3u);
    EXPECT_TRUE(Textes(0).contains(QStringLiteral("Aucun téléphone renseigné")));
    // An e-mail alone: the no-telephone line and the address.
    EXPECT_TRUE(Textes(1).contains(QStringLiteral("Aucun téléphone renseigné")));
    EXPECT_TRUE(Textes(1).contains(QStringLiteral("mail@exemple.fr")));
    EXPECT_FALSE(Textes(2).contains(QStringLiteral("Aucun téléphone renseigné")));
    // The recipient mark follows the mobile number in the same text, while the office number below
    // stands alone, in pairs.
    EXPECT_TRUE(Textes(2).contains(QStringLiteral("06 12 34 56 78  -  Destinataire SMS")))
        << Textes(2).join(u'|').toStdString();
    EXPECT_TRUE(Textes(2).contains(QStringLiteral("04 78 00 00 00")));
}

TEST_F(FichesRenseignement, LesDeuxPremiersResponsables)
{
    TFicheEleveImp e = Eleve(QStringLiteral("FAMILLE"), QStringLiteral("Tom"), EncodeDate(2009, 2, 1));
    e.Responsables = {Responsable(QStringLiteral("UN")), Responsable(QStringLiteral("DEUX")),
                      Responsable(QStringLiteral("TROIS"))};
    // The details go to the second guardian, to show that this one is drawn in full and not by
    // name alone.
    e.Responsables[1].DestinataireCourriers = true;
    e.Responsables[1].Profession = QStringLiteral("Boulanger");
    TFicheEleveImp orphelin = Eleve(QStringLiteral("SEUL"), QStringLiteral("Max"), EncodeDate(2009, 2, 1));
    Contenu.Eleves = {{1, e}, {2, orphelin}};
    Imprimer({1, 2});
    ASSERT_EQ(E.Cible.Pages.size(), 2u);
    EXPECT_TRUE(Textes(0).contains(QStringLiteral("M. UN Paul (Père)")));
    EXPECT_TRUE(Textes(0).contains(QStringLiteral("M. DEUX Paul (Père)")));
    // Searched as part of a text, so the third guardian may not appear in any form.
    EXPECT_FALSE(PageContient(0, QStringLiteral("TROIS")));
    EXPECT_TRUE(Textes(0).contains(QStringLiteral("Destinataire des courriers liés aux absences")));
    EXPECT_TRUE(Textes(0).contains(QStringLiteral("Boulanger")));
    EXPECT_TRUE(Textes(1).contains(QStringLiteral("Pas de responsable défini.")));
}

TEST_F(FichesRenseignement, HomonymesDansDeuxDocumentsNommesParLaDateDeNaissance)
{
    Contenu.Eleves[1] = Eleve(QStringLiteral("DUPONT"), QStringLiteral("Jean"), EncodeDate(2009, 2, 1));
    Contenu.Eleves[2] = Eleve(QStringLiteral("DUPONT"), QStringLiteral("Jean"), EncodeDate(2010, 4, 3));
    // Both sheets carry the same heading; only the birth date, added when the lists are built,
    // separates the document names.
    Imprimer({1, 2});
    ASSERT_EQ(E.Cible.Pages.size(), 2u);
    ASSERT_EQ(E.Cible.Documents.size(), 2u);
    EXPECT_EQ(E.Cible.Documents[0].Nom, QStringLiteral("DUPONT Jean 01/02/2009"));
    EXPECT_EQ(E.Cible.Documents[1].Nom, QStringLiteral("DUPONT Jean 03/04/2010"));
    EXPECT_TRUE(Textes(0).contains(QStringLiteral("DUPONT Jean")));
}

TEST_F(FichesRenseignement, UnNumeroDeLAutreGenreEstSaute)
{
    Contenu.Eleves[1] = Eleve(QStringLiteral("PREMIER"), QStringLiteral("A"), EncodeDate(2009, 2, 1));
    Contenu.Eleves[2] = Eleve(QStringLiteral("SECOND"), QStringLiteral("B"), EncodeDate(2009, 2, 1));
    Contenu.Enseignants[7] = {QStringLiteral("M."), QStringLiteral("PROF"), QStringLiteral("Paul"), {}, {}, {}, {}};
    // Asks for 7 as a student while only the teachers know it. Its list is queued with empty
    // names, its drawing fails and the page is cut back, so the next student takes the second
    // page.
    Imprimer({1, 7, 2});
    ASSERT_EQ(E.Cible.Pages.size(), 2u);
    EXPECT_TRUE(PageContient(0, QStringLiteral("PREMIER")));
    EXPECT_TRUE(PageContient(1, QStringLiteral("SECOND")));
    EXPECT_FALSE(PageContient(1, QStringLiteral("PROF")));
    ASSERT_EQ(E.Cible.Documents.size(), 2u);
    // The skipped number must leave no empty document between the two students.
    EXPECT_EQ(E.Cible.Documents[1].Nom, QStringLiteral("SECOND B 01/02/2009"));
}

TEST_F(FichesRenseignement, FicheEnseignant)
{
    TFicheEnseignantImp p;
    p.Civilite = QStringLiteral("Mme");
    p.Nom = QStringLiteral("MARTIN");
    p.Prenom = QStringLiteral("Claire");
    p.NomJeuneFille = QStringLiteral("DURAND");
    p.DateNaissance = EncodeDate(1980, 5, 17);
    p.Adresse.Lignes = {QStringLiteral("8 avenue Foch")};
    p.Adresse.CodePostal = QStringLiteral("75016");
    p.Adresse.Ville = QStringLiteral("Paris");
    p.Telephones.Fixe = QStringLiteral("0145000000");
    Contenu.Enseignants[5] = p;
    // The same skip in the other direction: a student's number among teachers adds neither page
    // nor document.
    Contenu.Eleves[6] = Eleve(QStringLiteral("ELEVE"), QStringLiteral("Non"), EncodeDate(2009, 2, 1));
    Imprimer({5, 6}, TypeRessourceFicheImp::rfiEnseignant);
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const QStringList t = Textes(0);
    EXPECT_TRUE(t.contains(QStringLiteral("Mme MARTIN Claire"))) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("DURAND")));
    // The record of a teacher has no gender set here, and the line is expected with both forms.
    EXPECT_TRUE(t.contains(QStringLiteral("Né(e) le 17/05/1980")));
    EXPECT_TRUE(t.contains(QStringLiteral("8 avenue Foch")));
    EXPECT_TRUE(t.contains(QStringLiteral("75016 Paris")));
    EXPECT_TRUE(t.contains(QStringLiteral("01 45 00 00 00")));
    EXPECT_FALSE(t.contains(QStringLiteral("Scolarité")));
    ASSERT_EQ(E.Cible.Documents.size(), 1u);
    // Neither the civility nor the birth date enters a teacher's document name, although both are
    // filled in.
    EXPECT_EQ(E.Cible.Documents[0].Nom, QStringLiteral("MARTIN Claire"));
}

TEST_F(FichesRenseignement, HistoriqueOuListeDesAffectations)
{
    using G = TypeGenreRessource;
    Contenu.Monde.AjouterRessource(10, G::Classe, QStringLiteral("1A"));
    Contenu.Monde.AjouterRessource(11, G::TD, QStringLiteral("TD1"), 10);
    Contenu.Monde.AjouterRelation(100, 1, 10, 45020);
    // The assignment has an end, 45060, which must appear as a date in the history as well as in
    // the list.
    Contenu.Monde.AjouterRelation(101, 1, 11, 45020, 45060);
    Contenu.Eleves[1] = Eleve(QStringLiteral("PARCOURS"), QStringLiteral("Ana"), EncodeDate(2009, 2, 1));
    Imprimer({1}, TypeRessourceFicheImp::rfiEtudiant, true);
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    QStringList t = Textes(0);
    EXPECT_TRUE(t.contains(QStringLiteral("Historique des changements")));
    EXPECT_TRUE(t.contains(DateToStr(TDateTime(45060), FormatSettingsFrancais()))) << t.join(u'|').toStdString();
    // The two presentations exclude each other, so each run checks that the other heading is
    // absent.
    EXPECT_FALSE(t.contains(QStringLiteral("Liste des affectations")));

    // A second report keeps the pages of this run apart from those already recorded in E, so its
    // sheet is again page 0.
    test::TRapportEssai autre;
    auto& imp = autre.Rapport.CreerImprimable<TImprimableFicheRenseignement>(Contenu);
    imp.Init({1}, TypeRessourceFicheImp::rfiEtudiant, false);
    imp.PropagerPolice();
    autre.Cible.Lancer();
    ASSERT_EQ(autre.Cible.Pages.size(), 1u);
    t = test::TextesPage(autre.Cible.Pages[0]);
    for (const QString& s : {QStringLiteral("Liste des affectations"), QStringLiteral("Promotion"),
                             QStringLiteral("Entrée"), QStringLiteral("Sortie"), QStringLiteral("1A"),
                             DateToStr(TDateTime(45060), FormatSettingsFrancais())})
        EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n" << t.join(u'|').toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Historique des changements")));
}

TEST_F(FichesRenseignement, ImageDUneFicheEleve)
{
    using G = TypeGenreRessource;
    // Fills nearly every section, so that the image covers both columns, the history and the
    // guardians together.
    Contenu.Monde.AjouterRessource(10, G::Classe, QStringLiteral("1A"));
    Contenu.Monde.AjouterRessource(11, G::TD, QStringLiteral("TD1"), 10);
    Contenu.Monde.AjouterRelation(100, 1, 10);
    Contenu.Monde.AjouterRelation(101, 1, 11, 45020);
    TFicheEleveImp e = Eleve(QStringLiteral("DUPONT"), QStringLiteral("Marie"), EncodeDate(2009, 2, 1));
    e.Feminin = true;
    e.NumeroNational = QStringLiteral("123456789AB");
    e.Nationalite = QStringLiteral("Française");
    e.LieuNaissance = QStringLiteral("Lyon");
    e.Telephones.Email = QStringLiteral("marie.dupont@exemple.fr");
    e.ModaliteAdmission = QStringLiteral("Concours");
    e.TDs = {{10, QStringLiteral("1A"), QStringLiteral("Groupes"), QStringLiteral("TD1")}};
    e.Options = {{10, QStringLiteral("1A"), QString(), QStringLiteral("Latin")}};
    e.FormationAnterieure = QStringLiteral("Baccalauréat");
    // Two guardians, the number a sheet can show, given different civilities, first names and
    // relationships so that a swap would be visible.
    e.Responsables = {Responsable(QStringLiteral("DUPONT")), Responsable(QStringLiteral("MARTIN"))};
    e.Responsables[1].Civilite = QStringLiteral("Mme");
    e.Responsables[1].Prenom = QStringLiteral("Anne");
    e.Responsables[1].Parente = QStringLiteral("Mère");
    e.Responsables[1].Telephones.Portable = QStringLiteral("0698765432");
    Contenu.Eleves[1] = e;
    Imprimer({1});
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    // Compares the drawn page with a stored picture, which catches shifts and overlaps that the
    // text checks above cannot see. A wanted change of layout therefore needs a new reference
    // picture.
    EXPECT_TRUE(test::ComparerAvecReference(test::ImagePage(E.Cible.Pages[0], E.Cible.PapierPortrait),
                                            test::DossierReferencesEssai(), QStringLiteral("fiche-renseignement-eleve")));
}

} // namespace

} // namespace orv
