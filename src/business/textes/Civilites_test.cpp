/*
 * Checks the functions that turn partitions, civilities, countries, admission modes and students
 * into texts, lists and record numbers, on records that each test creates itself. The fixture's
 * helpers return the number of the new record, and the assertions pass that number back to the
 * function under test. Many functions exist in two forms, one taking a record number and one
 * reading the cursor of the table, so a test must position the cursor with Acceder before it calls
 * the second form. Translated words come from the small table loaded in SetUp, so the expected
 * values are those stand-alone words and not the texts of a real language.
 */
#include "business/parcours/DelegueParcours.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/textes/AffichageEleve.h"
#include "business/textes/Civilites.h"
#include "domain/eleves/Eleve.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "runtime/testing/TraductionsEssai.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

// Google Test builds a new fixture object for each test, so records, cursors and translations from
// one test are not seen by the next.
class PersonnesTextesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without its translations. The
        // short and long gender keys are given four different texts, so an assertion shows exactly
        // which key the function looked up.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstPartitions1"), QStringLiteral("Options")},
                                         {QStringLiteral("SupAffEleveFeminin"), QStringLiteral("cle-feminin")},
                                         {QStringLiteral("SupAffEleveMasculin"), QStringLiteral("cle-masculin")},
                                         {QStringLiteral("SupAffEleveF"), QStringLiteral("cle-F")},
                                         {QStringLiteral("SupAffEleveM"), QStringLiteral("cle-M")},
                                         {QStringLiteral("SupAffEleveMajeur"), QStringLiteral("cle-majeur")}}));
        // Stores a blank civility and declares its number as the table's empty record. The test on
        // used civilities reads this number back through FNumeroArticleVide, so it must be set
        // before the test body starts.
        TypeCivilite vide;
        b().XiCivilite()->InitialiserArticle(vide);
        b().XiCivilite()->FNumeroArticleVide = b().XiCivilite()->CreerCS(vide);
    }
    TBaseXiOV& b() { return *Base.Base; }
    // Turns the common signature (base, number, output string) into a returned value, so that a
    // function can be passed as a pointer, compared in one expression and listed in a table of
    // cases.
    QString Texte(void (*AFonction)(TBaseXiOV&, uint32_t, QString&), uint32_t ANumero)
    {
        // The string starts with a text on purpose: when a test expects an empty result, the
        // function must have cleared its output and not merely left it alone.
        QString t = QStringLiteral("non vidé");
        AFonction(b(), ANumero, t);
        return t;
    }

    // The creation helpers share one pattern: initialise the record, set the fields the tests look
    // at, create it, and return its number for later calls.
    uint32_t Civilite(const QString& ANom)
    {
        TypeCivilite c;
        b().XiCivilite()->InitialiserArticle(c);
        c.Nom = ANom;
        return b().XiCivilite()->CreerCS(c);
    }
    // The three texts are passed separately and differ in the tests, so a function that reads the
    // name where the nationality is wanted gives a visible mismatch.
    uint32_t Pays(const QString& ACode, const QString& ANom, const QString& ANationalite)
    {
        TypePays p;
        b().XiPays()->InitialiserArticle(p);
        p.Code = ACode;
        p.Nom = ANom;
        p.Nationalite = ANationalite;
        return b().XiPays()->CreerCS(p);
    }
    uint32_t Modalite(const QString& ALibelle)
    {
        TypeModaliteAdmission m;
        b().XiModaliteAdmission()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        return b().XiModaliteAdmission()->CreerCS(m);
    }
    uint32_t Lieu(const QString& ALibelle)
    {
        TypeLieu l;
        b().XiLieu()->InitialiserArticle(l);
        l.Libelle = ALibelle;
        return b().XiLieu()->CreerCS(l);
    }
    // The base helper creates a teacher from a name alone, so the civility is added in a second
    // step. The local record is a copy: nothing changes in the table until ModifierArticle writes
    // it back under the same number.
    uint32_t Professeur(const QString& ANom, uint32_t ACivilite)
    {
        const uint32_t p = Base.Ressource(TypeGenreRessource::Professeur, ANom);
        TypeRessource r = b().XiRessource()->Get(p);
        r.NumeroCivilite = ACivilite;
        b().XiRessource()->ModifierArticle(p, r);
        return p;
    }
    // ARemplir runs after the names are set and before the record is created, so a test can fill
    // or replace fields of its choice and the student enters the table complete.
    uint32_t Eleve(const QString& ANom, const QString& APrenom, const std::function<void(TypeEleve&)>& ARemplir = {})
    {
        TypeEleve e;
        b().XiEleve()->InitialiserArticle(e);
        e.Nom = ANom;
        e.Prenom = APrenom;
        // Calling an empty std::function throws, hence the test for callers that pass only the two
        // names.
        if (ARemplir)
            ARemplir(e);
        return b().XiEleve()->CreerCS(e);
    }

    // Members are built in the order of declaration and destroyed in reverse, so the translations
    // exist before the base and are still there while it is destroyed.
    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide Base;
};

TEST_F(PersonnesTextesTest, NomsDePartitionEtDeCiviliteEtDePays)
{
    const uint32_t classe = Base.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    // A partition without a name shows the translated default, "Options", while the one named
    // "Groupes" shows its own name.
    const uint32_t options = Base.Partition(classe, QString(), {});
    const uint32_t groupes = Base.Partition(classe, QStringLiteral("Groupes"), {});
    EXPECT_EQ(Texte(NomPartition, options), QStringLiteral("Options"));
    EXPECT_EQ(Texte(NomPartition, groupes), QStringLiteral("Groupes"));
    // No record of this small base has the number 9999: an unknown number must give an empty text.
    EXPECT_TRUE(Texte(NomPartition, 9999).isEmpty());
    // The current form takes no number. It reads the partition under the table's cursor and must
    // apply the same default name.
    ASSERT_TRUE(b().XiPartition()->_Courant()->Acceder(options));
    QString t;
    NomPartitionCourante(b(), t);
    EXPECT_EQ(t, QStringLiteral("Options"));

    const uint32_t mme = Civilite(QStringLiteral("Mme"));
    const uint32_t durand = Professeur(QStringLiteral("Durand"), mme);
    const uint32_t salle = Base.Salle(QStringLiteral("101"));
    // The room receives a real civility number, so the empty text expected below can only come
    // from its being a room, not from a missing number.
    TypeRessource r = b().XiRessource()->Get(salle);
    r.NumeroCivilite = mme;
    b().XiRessource()->ModifierArticle(salle, r);
    EXPECT_EQ(Texte(NomCivilite, mme), QStringLiteral("Mme"));
    EXPECT_EQ(Texte(CiviliteRessource, durand), QStringLiteral("Mme"));
    // Only a teacher shows a civility, whatever number a room or a class holds.
    EXPECT_TRUE(Texte(CiviliteRessource, salle).isEmpty());
    EXPECT_TRUE(Texte(CiviliteRessource, classe).isEmpty());
    ASSERT_TRUE(b().XiRessource()->_Courant()->Acceder(salle));
    // The string still holds "Options" from the partition check, so this also proves that the
    // current form clears its output.
    CiviliteRessourceCourante(b(), t);
    EXPECT_TRUE(t.isEmpty());

    const uint32_t france = Pays(QStringLiteral("FR"), QStringLiteral("France"), QStringLiteral("française"));
    EXPECT_EQ(Texte(LibellePays, france), QStringLiteral("France"));
    EXPECT_EQ(Texte(NationalitePays, france), QStringLiteral("française"));
    EXPECT_EQ(Texte(CodePays, france), QStringLiteral("FR"));
    // Number 0 is treated like an unknown record and gives an empty text.
    EXPECT_TRUE(Texte(LibellePays, 0).isEmpty());
    ASSERT_TRUE(b().XiPays()->_Courant()->Acceder(france));
    NationalitePaysCourant(b(), t);
    EXPECT_EQ(t, QStringLiteral("française"));
    // The same question is asked before and after a student takes this nationality. Creating the
    // student leaves the country cursor in place, so the nationality is what changes the answer.
    EXPECT_FALSE(PaysCourantUtilise(b()));
    Eleve(QStringLiteral("Bernard"), QStringLiteral("Léa"), [&](TypeEleve& e) { e.InfoNaissance.Nationalite = france; });
    EXPECT_TRUE(PaysCourantUtilise(b()));
}

TEST_F(PersonnesTextesTest, UneCiviliteEstUtiliseeParUnProfesseurUnEleveOuSaTable)
{
    // Each civility gets a different kind of holder: "M." a teacher, "Mme" a student, "Dr" a room
    // and "Pr" nobody. The expectations below can therefore test each source of use on its own.
    const uint32_t m = Civilite(QStringLiteral("M."));
    const uint32_t mme = Civilite(QStringLiteral("Mme"));
    const uint32_t dr = Civilite(QStringLiteral("Dr"));
    const uint32_t libre = Civilite(QStringLiteral("Pr"));
    Professeur(QStringLiteral("Martin"), m);
    Eleve(QStringLiteral("Bernard"), QStringLiteral("Léa"), [&](TypeEleve& e) { e.NumeroCivilite = mme; });
    const uint32_t salle = Base.Salle(QStringLiteral("101"));
    TypeRessource r = b().XiRessource()->Get(salle);
    r.NumeroCivilite = dr; // a room's civility number does not count
    b().XiRessource()->ModifierArticle(salle, r);

    EXPECT_TRUE(CiviliteUtilisee(b(), m));
    EXPECT_TRUE(CiviliteUtilisee(b(), mme));
    EXPECT_FALSE(CiviliteUtilisee(b(), dr));
    EXPECT_FALSE(CiviliteUtilisee(b(), libre));
    // The empty civility is refused for deletion by its table: it counts as used.
    EXPECT_TRUE(CiviliteUtilisee(b(), b().XiCivilite()->FNumeroArticleVide));
    // The current form is checked on the civility held by the teacher, so it must agree with the
    // by-number answer above.
    ASSERT_TRUE(b().XiCivilite()->_Courant()->Acceder(m));
    EXPECT_TRUE(CiviliteCouranteUtilisee(b()));
}

TEST_F(PersonnesTextesTest, LesProfesseursDUneCiviliteParNom)
{
    const uint32_t mme = Civilite(QStringLiteral("Mme"));
    const uint32_t m = Civilite(QStringLiteral("M."));
    // Petit is created before Bernard but expected after him, which tells an order by name from an
    // order of creation. Martin holds the other civility and must not appear.
    const uint32_t petit = Professeur(QStringLiteral("Petit"), mme);
    Professeur(QStringLiteral("Martin"), m);
    const uint32_t bernard = Professeur(QStringLiteral("Bernard"), mme);
    // The resource cursor is parked on a room, which the walk never visits, so a cursor that is
    // not put back shows up in the checks on its number.
    const uint32_t avant = Base.Salle(QStringLiteral("101"));
    ASSERT_TRUE(b().XiRessource()->_Courant()->Acceder(avant));
    ASSERT_TRUE(b().XiCivilite()->_Courant()->Acceder(mme));

    std::vector<uint32_t> vus;
    // The callback learns which teacher is visited from the resource cursor alone, so the walk
    // must position it before each call. Returning false asks for the next teacher.
    auto noter = [&](void*) {
        vus.push_back(b().XiRessource()->_Courant()->Numero());
        return false;
    };
    // The walk returns false when no callback asked it to stop.
    EXPECT_FALSE(ParcourirProfesseursDeCiviliteCourante(b(), noter, nullptr));
    EXPECT_EQ(vus, (std::vector<uint32_t>{bernard, petit}));
    EXPECT_EQ(b().XiRessource()->_Courant()->Numero(), avant);

    vus.clear();
    // Returning true stops the walk at once: only Bernard is seen, the walk itself returns true,
    // and the cursor must be restored on this early exit too.
    auto arreter = [&](void*) {
        vus.push_back(b().XiRessource()->_Courant()->Numero());
        return true;
    };
    EXPECT_TRUE(ParcourirProfesseursDeCiviliteCourante(b(), arreter, nullptr));
    EXPECT_EQ(vus, (std::vector<uint32_t>{bernard}));
    EXPECT_EQ(b().XiRessource()->_Courant()->Numero(), avant);
}

TEST_F(PersonnesTextesTest, ModaliteTrouveeSurSonLibelleExact)
{
    const uint32_t apprentissage = Modalite(QStringLiteral("Apprentissage"));
    const uint32_t initiale = Modalite(QStringLiteral("Initiale"));
    TXiModaliteAdmission* t = b().XiModaliteAdmission();
    // The cursor starts on the other mode, so a failed search that moved it would be caught by the
    // check inside the loop.
    ASSERT_TRUE(t->_Courant()->Acceder(initiale));
    // The near misses are one letter short, one letter too long, a different case and an empty
    // label. Each must be refused, which rules out a search by prefix or one that ignores case.
    for (const QString& faux : {QStringLiteral("Apprentissag"), QStringLiteral("Apprentissages"),
                                QStringLiteral("apprentissage"), QString()}) {
        EXPECT_FALSE(AccederModaliteAdmissionParLibelle(b(), TypeChaineCourte<60>(faux))) << faux.toStdString();
        EXPECT_EQ(t->_Courant()->Numero(), initiale);
    }
    EXPECT_TRUE(AccederModaliteAdmissionParLibelle(b(), TypeChaineCourte<60>(QStringLiteral("Apprentissage"))));
    EXPECT_EQ(t->_Courant()->Numero(), apprentissage);
    QString texte;
    LibelleModaliteAdmissionCourante(b(), texte);
    EXPECT_EQ(texte, QStringLiteral("Apprentissage"));
    // The found mode is still under the cursor. It is unreferenced until a student of the base
    // carries its number in InfoAnnee.
    EXPECT_FALSE(ModaliteAdmissionCouranteReferencee(b()));
    Eleve(QStringLiteral("Bernard"), QStringLiteral("Léa"),
          [&](TypeEleve& e) { e.InfoAnnee.NumeroModaliteAdmission = apprentissage; });
    EXPECT_TRUE(ModaliteAdmissionCouranteReferencee(b()));
    EXPECT_TRUE(Texte(LibelleModaliteAdmission, 9999).isEmpty());
}

TEST_F(PersonnesTextesTest, TextesDUnEleve)
{
    const uint32_t mme = Civilite(QStringLiteral("Mme"));
    const uint32_t france = Pays(QStringLiteral("FR"), QStringLiteral("France"), QStringLiteral("française"));
    const uint32_t lyon = Lieu(QStringLiteral("Lyon"));
    const uint32_t modalite = Modalite(QStringLiteral("Initiale"));
    // This student has a value in each field read below, and the two identifiers and the phone
    // parts all differ, so reading a neighbouring field would give a wrong text.
    const uint32_t lea = Eleve(QStringLiteral("Bernard"), QStringLiteral("Léa"), [&](TypeEleve& e) {
        e.NumeroCivilite = mme;
        e.Identifiant = QStringLiteral("ID-042");
        e.NumeroNational = QStringLiteral("123456789AB");
        e.InfoNaissance.Date = EncodeDate(2010, 3, 14);
        e.InfoNaissance.NumeroLieu = lyon;
        e.InfoNaissance.Nationalite = france;
        // True selects the feminine keys. The second student keeps the initial value, for which
        // the cases below expect the masculine ones.
        e.InfoNaissance.Sexe = true;
        e.InfoAnnee.NumeroModaliteAdmission = modalite;
        e.Adresse.Ville = lyon;
        e.Adresse.NumeroPays = france;
        e.Telephone.Fixe = QStringLiteral("0102030405");
        e.Telephone.Portable.Indicatif = QStringLiteral("+33");
        e.Telephone.Portable.Numero = QStringLiteral("612345678");
        e.Email = QStringLiteral("lea@exemple.fr");
    });
    // Without first name, date, country or civility (the empty one).
    const uint32_t sansPrenom = Eleve(QStringLiteral("Dupont"), QString());

    struct Cas
    {
        void (*Fonction)(TBaseXiOV&, uint32_t, QString&);
        uint32_t Eleve;
        QString Attendu;
    };
    // Each row runs one by-number function on one student. The rows for sansPrenom cover fields
    // left unset: "Dupont" must come out without a trailing space, and the date, country and
    // civility must be empty. The rows with 9999 cover a number that names no student.
    const Cas cas[] = {
        {NomPrenomEleve, lea, QStringLiteral("Bernard Léa")},
        {NomPrenomEleve, sansPrenom, QStringLiteral("Dupont")},
        {PrenomEleve, lea, QStringLiteral("Léa")},
        {IdentifiantEleve, lea, QStringLiteral("ID-042")},
        {CiviliteEleve, lea, QStringLiteral("Mme")},
        {CiviliteEleve, sansPrenom, QString()},
        {NumeroNationalEleve, lea, QStringLiteral("123456789AB")},
        {TexteDateEleve, lea, QStringLiteral("14/03/2010")},
        {TexteDateEleve, sansPrenom, QString()},
        {LieuNaissanceEleve, lea, QStringLiteral("Lyon")},
        {NationaliteEleve, lea, QStringLiteral("française")},
        {ModaliteAdmissionEleve, lea, QStringLiteral("Initiale")},
        {VilleEleve, lea, QStringLiteral("Lyon")},
        {PaysAdresseEleve, lea, QStringLiteral("France")},
        {PaysAdresseEleve, sansPrenom, QString()},
        {TelephoneFixeEleve, lea, QStringLiteral("0102030405")},
        {NumeroPortableEleve, lea, QStringLiteral("612345678")},
        {IndicatifPortableEleve, lea, QStringLiteral("+33")},
        {EmailEleve, lea, QStringLiteral("lea@exemple.fr")},
        {SexeEleve, lea, QStringLiteral("cle-F")},
        {SexeEleve, sansPrenom, QStringLiteral("cle-M")},
        {NomPrenomEleve, 9999, QString()},
        {EmailEleve, 9999, QString()},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Texte(c.Fonction, c.Eleve), c.Attendu) << c.Attendu.toStdString();

    // The current-student forms read the cursor's student; only they give the long gender.
    ASSERT_TRUE(b().XiEleve()->_Courant()->Acceder(sansPrenom));
    QString t;
    NomPrenomEleveCourant(b(), t);
    EXPECT_EQ(t, QStringLiteral("Dupont"));
    // The flag chooses the form: true gives the long text "cle-masculin", false the short "cle-M"
    // that SexeEleve also gives by number.
    SexeEleveCourant(b(), true, t);
    EXPECT_EQ(t, QStringLiteral("cle-masculin"));
    SexeEleveCourant(b(), false, t);
    EXPECT_EQ(t, QStringLiteral("cle-M"));
    // Reading another student by number must leave the cursor on sansPrenom.
    NomPrenomEleve(b(), lea, t);
    EXPECT_EQ(b().XiEleve()->_Courant()->Numero(), sansPrenom);
}

TEST_F(PersonnesTextesTest, MajoriteApres6575Jours)
{
    // With this birth date, 6575 days lead to 10 January 2026, the eighteenth birthday: 18 times
    // 365 is 6570, plus the leap days of 2008, 2012, 2016, 2020 and 2024. The text is still empty
    // on that day and appears from day 6576.
    const TDateTime naissance = EncodeDate(2008, 1, 10);
    const uint32_t e = Eleve(QStringLiteral("Bernard"), QStringLiteral("Léa"),
                             [&](TypeEleve& x) { x.InfoNaissance.Date = naissance; });
    const uint32_t sansDate = Eleve(QStringLiteral("Dupont"), QStringLiteral("Jean"));
    QString t;
    TexteMajoriteEleveAu(b(), e, TDateTime(naissance.Valeur() + 6575), t);
    EXPECT_TRUE(t.isEmpty());
    TexteMajoriteEleveAu(b(), e, TDateTime(naissance.Valeur() + 6576), t);
    EXPECT_EQ(t, QStringLiteral("cle-majeur"));
    // A student without a birth date must get no text. If the missing date were counted as day 0,
    // the difference of 60000 days would be far above the limit.
    TexteMajoriteEleveAu(b(), sansDate, TDateTime(60000), t);
    EXPECT_TRUE(t.isEmpty());
    TexteMajoriteEleveAu(b(), 9999, TDateTime(60000), t);
    EXPECT_TRUE(t.isEmpty());
}

TEST_F(PersonnesTextesTest, ListesComptesEtRecherches)
{
    // The suffixes keep the three identifiers of one student distinct, so each lookup must search
    // its own field. With an empty identifier the connection identifier stays empty too, while the
    // CAS one becomes "-cas".
    auto eleve = [&](const QString& nom, bool visible, bool extrait, const QString& identifiant) {
        return Eleve(nom, QStringLiteral("X"), [&](TypeEleve& e) {
            e.EstVisualisable = visible;
            e.EstExtrait = extrait;
            e.Identifiant = identifiant;
            e.IdentifiantCAS = identifiant + QStringLiteral("-cas");
            e.IdentifiantConnexion = identifiant.isEmpty() ? QString() : identifiant + QStringLiteral("-cnx");
        });
    };
    // The four students cover the cases: two visible and extracted, one visible only, and one
    // extracted but not visible. They are created out of alphabetical order.
    const uint32_t zoe = eleve(QStringLiteral("Zoé"), true, true, QStringLiteral("Z1"));
    const uint32_t anne = eleve(QStringLiteral("Anne"), true, true, QStringLiteral("A12"));
    const uint32_t marc = eleve(QStringLiteral("Marc"), true, false, QStringLiteral("M1"));
    const uint32_t cache = eleve(QStringLiteral("Caché"), false, true, QString());

    // The full lists follow the order of creation, while the visible lists below go by name, with
    // Anne before Zoé. The hidden student appears in neither visible list, although it is
    // extracted.
    EXPECT_EQ(NumerosTousLesEleves(b()), (std::vector<uint32_t>{zoe, anne, marc, cache}));
    EXPECT_EQ(ListeTousLesEleves(b()), NumerosTousLesEleves(b()));
    EXPECT_EQ(NumerosElevesVisualisables(b(), true), (std::vector<uint32_t>{anne, zoe}));
    EXPECT_EQ(NumerosElevesVisualisables(b(), false), (std::vector<uint32_t>{marc}));
    // Mode 0 counts all 4 students, mode 1 the 3 visible ones and mode 2 the 2 that are both
    // visible and extracted. An unknown mode such as 7 counts like mode 0.
    EXPECT_EQ(NombreEleves(b(), 0), 4u);
    EXPECT_EQ(NombreEleves(b(), 1), 3u);
    EXPECT_EQ(NombreEleves(b(), 2), 2u);
    EXPECT_EQ(NombreEleves(b(), 1), NombreEleves(b(), 2) + NumerosElevesVisualisables(b(), false).size());
    EXPECT_EQ(NombreEleves(b(), 7), 4u);

    EXPECT_EQ(EleveParIdentifiant(b(), QStringLiteral("A12")), anne);
    EXPECT_EQ(EleveParIdentifiant(b(), QStringLiteral("A1")), 0u);  // only the start of one
    EXPECT_EQ(EleveParIdentifiant(b(), QStringLiteral("a12")), 0u); // case counts
    EXPECT_EQ(EleveParIdentifiantCAS(b(), QStringLiteral("M1-cas")), marc);
    EXPECT_EQ(EleveParIdentifiantConnexion(b(), QStringLiteral("Z1-cnx")), zoe);
    // The hidden student does have an empty connection identifier, so an empty search must be
    // refused before it can match that record.
    EXPECT_EQ(EleveParIdentifiantConnexion(b(), QString()), 0u);
    EXPECT_FALSE(EleveExcluDeLaSuppression());

    // The result tells whether the student exists: true for Marc, whose flag changes, and false
    // for 9999.
    EXPECT_TRUE(ModifierExtractionEleve(b(), marc, true));
    EXPECT_TRUE(b().XiEleve()->Get(marc).EstExtrait);
    EXPECT_FALSE(ModifierExtractionEleve(b(), 9999, true));
    ASSERT_TRUE(b().XiEleve()->_Courant()->Acceder(zoe));
    EXPECT_TRUE(ModifierEstExtraitEleveCourant(b(), false));
    EXPECT_FALSE(b().XiEleve()->Get(zoe).EstExtrait);
    // Marc has become extracted and Zoé no longer is, so the visible and extracted students are
    // now Anne and Marc: still 2.
    EXPECT_EQ(NombreEleves(b(), 2), 2u);

    // A login that names no one designates nobody, not a student without a CAS identifier.
    const uint32_t sansCas = Eleve(QStringLiteral("Sans"), QStringLiteral("X"), [](TypeEleve& e) { e.IdentifiantCAS.clear(); });
    // Makes sure that a student with an empty CAS identifier really exists, otherwise the next
    // expectation would hold without proving anything.
    ASSERT_TRUE(b().XiEleve()->Get(sansCas).IdentifiantCAS.isEmpty());
    EXPECT_EQ(EleveParIdentifiantCAS(b(), QString()), 0u);
}

} // namespace

} // namespace orv
