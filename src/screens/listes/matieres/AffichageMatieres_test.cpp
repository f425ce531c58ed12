// The subject display routines on a base built in the test (2 places an hour): the hours
// texts, the counts by extraction and visibility, the owner's profile, the colour read without
// moving the cursor, an unknown subject, and the grouping order of the service lists.

#include "screens/listes/matieres/AffichageMatieres.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "presentation/colonnes/EnumereListe.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace orv {
namespace {

// Each test gets its own empty base, settings and translations, so subjects made in one test are
// unknown to the next. The members depend on their order: C keeps references to F's base and to P,
// so both must be declared before it.
class AffichageMatieres : public ::testing::Test
{
protected:
    // The hour mark is a translated text, so the cases that pass an empty separator get their "h"
    // from this entry. A failed load here ends the test before its body runs.
    void SetUp() override { ASSERT_TRUE(Traductions.Charger({{"SupConstH", "h"}})); }
    // Creates a subject and returns its number. The extraction mark goes to the user's settings P,
    // not into the subject's record, so it can only be set once CreerCS has given the number. The
    // two maxima are counts of grid places, and the code is the first four letters in capitals:
    // "Maths" gives "MATH".
    uint32_t MatiereEssai(const QString& ALibelle, uint32_t AMhj = 0, uint32_t AMhh = 0, bool AExtraite = true)
    {
        TypeMatiere m;
        F.Base->XiMatiere()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.CodeMatiere = ALibelle.left(4).toUpper();
        m.MaxHeuresJour = AMhj;
        m.MaxHeuresHebdo = AMhh;
        m.CouleurMatiere = 0x123456;
        const uint32_t n = F.Base->XiMatiere()->CreerCS(m);
        P.MarquerExtrait(TypeEnsembleExtraits::Matieres, n, AExtraite);
        return n;
    }

    test::TBaseEssaiVide F;
    test::TParametresUtilisateurEssai P;
    test::TTraductionsEssai Traductions;
    std::set<uint32_t> Cachees;
    // The filter reads Cachees at each call, so a test may fill the set after C is built and the
    // next count already sees it.
    TContexteMatieres C{*F.Base, P, [this](uint32_t M) { return Cachees.count(M) == 0; }};
};

TEST_F(AffichageMatieres, LesHeuresMaximalesSEcriventEnHeuresMinutesOuEnCentiemes)
{
    struct Cas
    {
        uint32_t Places;
        bool Centiemes;
        bool Cadrees;
        QString Separateur;
        QString Attendu;
    };
    // All rows are computed at 2 places an hour. 3 places make one hour and a half, written "1h30"
    // or "1,50". The padding concerns the hours alone: " 1h30" gains a space, while "10h00"
    // already fills its two places.
    const Cas cas[] = {
        {0, false, true, QString(), QString()},                          // no maximum: an empty cell
        {0, true, true, QString(), QString()},
        {3, false, false, QStringLiteral(":"), QStringLiteral("1:30")}, // 3 places = 5,400 s
        {3, true, false, QString(), QStringLiteral("1,50")},
        {3, false, false, QString(), QStringLiteral("1h30")},          // the hour mark by default
        {3, false, true, QString(), QStringLiteral(" 1h30")},          // hours on two places
        {3, true, true, QString(), QStringLiteral(" 1,50")},
        {20, false, true, QString(), QStringLiteral("10h00")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Places);
        EXPECT_EQ(TexteMaxHeuresMatiere(c.Places, 2, c.Centiemes, c.Cadrees, c.Separateur), c.Attendu);
    }
    // A grid without hours writes nothing rather than dividing by zero.
    EXPECT_EQ(TexteMaxHeuresMatiere(3, 0, false, true, QString()), QString());

    // From here the base's own grid supplies the places per hour, so the same 3 places must give
    // the same texts as in the table above. The weekly maximum stays at 0 and must give an empty
    // text, even with padded hours.
    const uint32_t maths = MatiereEssai(QStringLiteral("Maths"), 3, 0);
    EXPECT_EQ(DonnerTexteMaxHeuresJour(*F.Base, maths, false, false, QString()), QStringLiteral("1h30"));
    EXPECT_EQ(DonnerTexteMaxHeuresJour(*F.Base, maths, true, false, QString()), QStringLiteral("1,50"));
    EXPECT_EQ(DonnerTexteMaxHeuresHebdo(*F.Base, maths, false, true, QString()), QString());
}

TEST_F(AffichageMatieres, UnNumeroInconnuDonneDesTextesVidesEtLaCouleurZero)
{
    // No subject is created in this test, so 999 names none. The calls must come back empty rather
    // than fail.
    const uint32_t inconnue = 999;
    EXPECT_EQ(DonnerTexteMaxHeuresJour(*F.Base, inconnue, false, true, QString()), QString());
    EXPECT_EQ(DonnerTexteMaxHeuresHebdo(*F.Base, inconnue, true, true, QString()), QString());
    EXPECT_EQ(DonnerNomProfilProprietaireMatiere(*F.Base, inconnue), QString());
    EXPECT_EQ(DonnerNomProprietaireMatiere(*F.Base, inconnue), QString());
    EXPECT_EQ(DonnerNomMatiereSelonParametres(C, inconnue, TypeGenreAffichage::GA_Liste), QString());
    EXPECT_EQ(DonnerCouleurMatiere(*F.Base, inconnue), TColor(0));
    EXPECT_EQ(DonnerCouleurMatiere(*F.Base, 0), TColor(0));
}

TEST_F(AffichageMatieres, LaCouleurSeLitSansDeplacerLeCurseur)
{
    const uint32_t maths = MatiereEssai(QStringLiteral("Maths"));
    const uint32_t francais = MatiereEssai(QStringLiteral("Français"));
    // The cursor stands on another subject than the one whose colour is asked, otherwise a routine
    // that moved it would pass unnoticed.
    ASSERT_TRUE(F.Base->XiMatiere()->_Courant()->Acceder(francais));
    EXPECT_EQ(DonnerCouleurMatiere(*F.Base, maths), TColor(0x123456));
    EXPECT_EQ(F.Base->XiMatiere()->_Courant()->Numero(), francais);
    // A failed lookup must leave the cursor in place just as a successful one does.
    EXPECT_EQ(DonnerCouleurMatiere(*F.Base, 999), TColor(0));
    EXPECT_EQ(F.Base->XiMatiere()->_Courant()->Numero(), francais);
}

TEST_F(AffichageMatieres, LesComptesSuiventLExtractionEtLaVisibilite)
{
    const uint32_t maths = MatiereEssai(QStringLiteral("Maths"));
    const uint32_t francais = MatiereEssai(QStringLiteral("Français"));
    const uint32_t latin = MatiereEssai(QStringLiteral("Latin"), 0, 0, false);
    const uint32_t grec = MatiereEssai(QStringLiteral("Grec"));
    // Grec is extracted but hidden, and Latin is visible but not extracted, so the counts differ
    // by kind: 4 subjects in all, 3 without Grec, 2 without Latin as well.
    Cachees = {grec};

    // Kind 0 counts every subject but the empty one, hidden ones too; 1 and 2 only visible ones.
    EXPECT_EQ(NombreMatieres(C, 0), 4u);
    EXPECT_EQ(NombreMatieres(C, 1), 3u);
    EXPECT_EQ(NombreMatieres(C, 2), 2u);
    EXPECT_EQ(NombreMatieres(C, 3), 0u);
    // The vectors are compared in order, so these lines also check that the numbers come out
    // ascending.
    EXPECT_EQ(ListerNumerosMatieres(C, TypeListeMatieres::Extraites), (std::vector<uint32_t>{maths, francais}));
    EXPECT_EQ(ListerNumerosMatieres(C, TypeListeMatieres::NonExtraites), (std::vector<uint32_t>{latin}));
    EXPECT_EQ(ListerNumerosMatieres(C, TypeListeMatieres::Toutes), (std::vector<uint32_t>{maths, francais, latin}));
}

// The profile is reached in two steps, from the subject to its owner and from the owner to the
// user group. The three subjects cover the full chain, a chain without owner, and one that stops
// at an owner without group.
TEST_F(AffichageMatieres, LeProfilEstLeGroupeDuProprietaire)
{
    TypeCopieGroupeUtilisateur g;
    F.Base->XiCopieGroupeUtilisateur()->InitialiserArticle(g);
    g.Nom = QStringLiteral("Direction");
    const uint32_t groupe = F.Base->XiCopieGroupeUtilisateur()->CreerCS(g);
    TypeCopieUtilisateur u;
    F.Base->XiCopieUtilisateur()->InitialiserArticle(u);
    u.Nom = QStringLiteral("Dupont");
    u.NoCopieGroupe = groupe;
    const uint32_t dupont = F.Base->XiCopieUtilisateur()->CreerCS(u);
    // The same record is used again for the second user, so the group must be set back to 0 or
    // this user would inherit Direction.
    u.Nom = QStringLiteral("Seul");
    u.NoCopieGroupe = 0;
    const uint32_t seul = F.Base->XiCopieUtilisateur()->CreerCS(u);

    const uint32_t maths = MatiereEssai(QStringLiteral("Maths"));
    const uint32_t sansProprietaire = MatiereEssai(QStringLiteral("Latin"));
    const uint32_t sansGroupe = MatiereEssai(QStringLiteral("Grec"));
    for (const auto& [matiere, proprietaire] :
         std::map<uint32_t, uint32_t>{{maths, dupont}, {sansProprietaire, 0}, {sansGroupe, seul}}) {
        TypeMatiere m;
        // The whole record is read before it is written back, so that the name, code and maxima
        // survive the change of owner.
        ASSERT_TRUE(F.Base->XiMatiere()->TryGet(matiere, m));
        m.Proprietaire = proprietaire;
        F.Base->XiMatiere()->ModifierCS(matiere, m);
    }
    EXPECT_EQ(DonnerNomProfilProprietaireMatiere(*F.Base, maths), QStringLiteral("Direction"));
    EXPECT_EQ(DonnerNomProprietaireMatiere(*F.Base, maths), QStringLiteral("Dupont"));
    EXPECT_EQ(DonnerNomProfilProprietaireMatiere(*F.Base, sansProprietaire), QString());
    EXPECT_EQ(DonnerNomProprietaireMatiere(*F.Base, sansProprietaire), QString());
    EXPECT_EQ(DonnerNomProfilProprietaireMatiere(*F.Base, sansGroupe), QString());
}

// The grouping order from the columns' ranks of the four service lists.
class OrdreRegroupements : public ::testing::Test
{
protected:
    // The list kind can be ignored because the column names already differ by their suffix (SM,
    // SP, SC, SS). A name absent from Rang gives 0, the rank of a column the catalogue does not
    // have. The map is read at call time, so tests may change Rang before or after asking for the
    // function.
    TRangColonneService Rangs()
    {
        return [this](TypeEnumereListe, const char* AColonne) {
            const auto it = Rang.find(AColonne);
            return it == Rang.end() ? 0u : it->second;
        };
    }
    std::map<std::string, uint32_t> Rang{
        {"ColFamilleSM", 1},    {"ColMatiereSM", 3},    {"ColProfesseurSM", 2}, {"ColDiplomeSM", 4},
        {"ColFamilleSP", 1},    {"ColProfesseurSP", 2}, {"ColMatiereSP", 3},    {"ColDiplomeSP", 4},
        {"ColFamilleSC", 1},    {"ColDiplomeSC", 2},    {"ColMatiereSC", 3},    {"ColProfesseurSC", 4},
        {"ColFamilleSS", 1},    {"ColSalleSS", 2},      {"ColMatiereSS", 3},    {"ColProfesseurSS", 4},
        {"ColDiplomeSS", 5}};
    // Zeroed at the start, so a level no column claims reads as Aucun.
    TOrdreRegroupementsServices Ordre{};
};

TEST_F(OrdreRegroupements, LesRangsDesColonnesDonnentLesNiveaux)
{
    InitialiserOrdreRegroupementsServices(Ordre, Rangs(), true);
    using A = std::array<uint8_t, NombreNiveauxServices>;
    // A column of rank r writes its grouping at index r - 1. In the list by subject the family has
    // rank 1, the teacher 2, the subject 3 and the class 4, which gives 1, 3, 2, 4, and the fifth
    // level stays 0.
    EXPECT_EQ(Ordre[0], (A{1, 3, 2, 4, 0}));
    EXPECT_EQ(Ordre[1], (A{1, 3, 2, 4, 0}));
    EXPECT_EQ(Ordre[2], (A{1, 4, 2, 3, 0}));
    // Only the room list fills the five levels here, its class column having rank 5.
    EXPECT_EQ(Ordre[3], (A{1, 5, 2, 3, 4}));
}

TEST_F(OrdreRegroupements, SansMatierePourServicesLaMatiereEstAuNiveauDeux)
{
    // The subject's rank is not even read: level 2 is the subject, whatever the rank.
    Rang["ColMatiereSM"] = 4;
    // The teacher leaves level 2, which the subject takes when the flag is off. The subject's rank
    // of 4 equals the class's, yet level 4 still shows the class.
    Rang["ColProfesseurSM"] = 3;
    InitialiserOrdreRegroupementsServices(Ordre, Rangs(), false);
    using A = std::array<uint8_t, NombreNiveauxServices>;
    EXPECT_EQ(Ordre[0], (A{1, 2, 3, 4, 0}));
}

TEST_F(OrdreRegroupements, UneMatiereAuRangCinqRemonteMatiereEtProfesseur)
{
    // Rank 5 for the subject and 4 for the teacher leave level 3 without a column. Both move up
    // one level, the subject to 4 and the teacher to 3, while the class stays at level 2.
    Rang["ColMatiereSC"] = 5;
    Rang["ColProfesseurSC"] = 4;
    Rang["ColDiplomeSC"] = 2;
    InitialiserOrdreRegroupementsServices(Ordre, Rangs(), true);
    EXPECT_EQ(Ordre[2][3], uint8_t(TypeRegroupementService::Matiere));
    EXPECT_EQ(Ordre[2][2], uint8_t(TypeRegroupementService::Professeur));
    EXPECT_EQ(Ordre[2][1], uint8_t(TypeRegroupementService::Diplome));
}

TEST_F(OrdreRegroupements, UnRangHorsDesNiveauxNEcritRien)
{
    // Rank 9 of the room list's subject, rank 0 (absent) of its teacher: the row keeps its bytes.
    Rang["ColMatiereSS"] = 9;
    Rang.erase("ColProfesseurSS");
    // 7 is no value of TypeRegroupementService, so a byte that still holds it was not written.
    // Family, room and class have valid ranks 1, 2 and 5 and replace theirs.
    Ordre[3] = {7, 7, 7, 7, 7};
    InitialiserOrdreRegroupementsServices(Ordre, Rangs(), true);
    using A = std::array<uint8_t, NombreNiveauxServices>;
    EXPECT_EQ(Ordre[3], (A{1, 5, 7, 7, 4}));
}

} // namespace
} // namespace orv
