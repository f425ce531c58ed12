/*
 * Checks the promotion notation and the import and export fields of the timetable. Import fields
 * are driven by tables of texts, each with the error expected and the value left in the field.
 * Export fields are filled from a small test base, and their values or written cells are compared
 * with exact texts where these are fixed. Most tests on the base share one fixture, which gtest
 * builds anew for each test, so articles changed in one do not reach another. Number 999999 plays
 * the article the base does not hold.
 */
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/champs/ChampExportDiplomeOV.h"
#include "exchange/ov/champs/ChampExportDureeOV.h"
#include "exchange/ov/champs/ChampExportSiteOV.h"
#include "exchange/ov/champs/ChampsExportArticlesOV.h"
#include "exchange/ov/champs/ChampsExportCursusOV.h"
#include "exchange/ov/champs/ChampsExportElevesOV.h"
#include "exchange/ov/champs/ChampsExportOccupationOV.h"
#include "exchange/ov/champs/ChampsFamillesOV.h"
#include "exchange/ov/champs/ChampExportMatiereOV.h"
#include "exchange/ov/champs/ChampExportRessourcesCoursOV.h"
#include "exchange/ov/champs/ChampImportDiplomeOV.h"
#include "exchange/ov/champs/ChampImportDomaineOV.h"
#include "exchange/ov/champs/ChampImportDureeOV.h"
#include "exchange/ov/champs/ChampImportPonderationOV.h"
#include "exchange/ov/champs/ChampImportProprietaireOV.h"
#include "exchange/ov/champs/Module.h"
#include "exchange/ov/champs/NotationPromotion.h"
#include "exchange/ov/champs/UtilisateursImportOV.h"
#include "exchange/ov/recherche/RechercheSalles.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "values/numerique/Type_TelephonePortable.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace orv {
namespace {

using G = TypeGenreRessource;
using Solution = TypeSolutionErreurImportation;

// ---- the notation: each text read into its parts, and the parts written back

TEST(NotationPromotion, ReadAndWrittenBack)
{
    // One text and the parts expected from it. The members are plain char pointers to literals,
    // converted from UTF-8 at each comparison, so the table itself needs no QString.
    struct Cas
    {
        const char* Texte;
        G Genre;
        const char* Groupe;
        const char* Diplome;
        const char* Partition;
        const char* Partie;
        // What writing the parts back gives; nullptr when the kind is not written from parts
        // (a group, a promotion).
        const char* Reecrit;
    };
    // Spaces around a part are dropped, so "< 6A > Latin " gives "6A" and "Latin". For a group,
    // Groupe holds the trimmed name while Diplome keeps the brackets and their inner spaces, as in
    // "[ Langues ]".
    const Cas cas[] = {
        {"6A", G::Classe, "", "6A", "", "", nullptr},
        {"  Terminale S  ", G::Classe, "", "Terminale S", "", "", nullptr},
        {"<6A>Latin", G::Option, "", "6A", "", "Latin", "<6A>Latin"},
        {"< 6A > Latin ", G::Option, "", "6A", "", "Latin", "<6A>Latin"},
        {"<6A><Groupes>G1", G::TD, "", "6A", "Groupes", "G1", "<6A><Groupes>G1"},
        {"<6A> <Groupes> G1", G::TD, "", "6A", "Groupes", "G1", "<6A><Groupes>G1"},
        // A promotion alone between brackets: an option without a name.
        {"<6A>", G::Option, "", "6A", "", "", "<6A>"},
        {"[Langues]", G::Groupe, "Langues", "[Langues]", "", "", nullptr},
        {"[ Langues ]", G::Groupe, "Langues", "[ Langues ]", "", "", nullptr},
        // "<" without ">": a promotion whose name keeps the "<".
        {"<6A", G::Classe, "", "<6A", "", "", nullptr},
        {"[]", G::Groupe, "", "[]", "", "", nullptr},
        {"<>", G::Option, "", "", "", "", "<>"},
        {"", G::Classe, "", "", "", "", nullptr},
    };
    for (const Cas& c : cas) {
        const TypeNomDiplome n = DecomposerNomDiplome(QString::fromUtf8(c.Texte));
        EXPECT_EQ(n.Genre, c.Genre) << c.Texte;
        EXPECT_EQ(n.Groupe, QString::fromUtf8(c.Groupe)) << c.Texte;
        EXPECT_EQ(n.Diplome, QString::fromUtf8(c.Diplome)) << c.Texte;
        EXPECT_EQ(n.Partition, QString::fromUtf8(c.Partition)) << c.Texte;
        EXPECT_EQ(n.Partie, QString::fromUtf8(c.Partie)) << c.Texte;
        // Writing back compares with a text of its own rather than with the input, because the
        // written form is normalised: "<6A> <Groupes> G1" comes back as "<6A><Groupes>G1".
        if (c.Reecrit != nullptr) {
            const QString ecrit = EcrireNomDiplome(n.Diplome, n.Partition, n.Partie);
            EXPECT_EQ(ecrit, QString::fromUtf8(c.Reecrit)) << c.Texte;
            // The written text is read once more: it has to lead to the same genre and part, which
            // shows that an exported name can be imported again.
            const TypeNomDiplome relu = DecomposerNomDiplome(ecrit);
            EXPECT_EQ(relu.Genre, n.Genre) << c.Texte;
            EXPECT_EQ(relu.Partie, n.Partie) << c.Texte;
        }
    }
}

TEST(NotationPromotion, APartLongerThanTheLimitIsCut)
{
    // 300 characters are meant to exceed the limit; the size is compared with the constant, so the
    // test follows a change of the limit as long as it stays at 300 or below.
    const TypeNomDiplome n = DecomposerNomDiplome(QStringLiteral("<6A>") + QString(300, QLatin1Char('x')));
    EXPECT_EQ(n.Partie.size(), LongueurMaxPartieDiplome);
}

// The fields that hold a promotion count brackets alone as empty, and split lists on demand.
TEST(NotationPromotion, ImportFieldsOfPromotions)
{
    TOptionsFormatImportExport options;
    TChampImportDiplomeOV diplome(QStringLiteral("DIPLOME"), false);
    // The third text has spaces both outside and inside its brackets. Automatic correction is on,
    // and the field still has to count as not filled.
    for (const char* vide : {"[]", "<>", "  [ ] "}) {
        diplome.InitialiserValeur();
        diplome.SetFrom(QString::fromUtf8(vide), options, true);
        EXPECT_FALSE(diplome.ValeurEstRenseignee()) << vide;
    }
    diplome.InitialiserValeur();
    diplome.SetFrom(QStringLiteral("<6A><Groupes>G1"), options, false);
    EXPECT_TRUE(diplome.ValeurEstRenseignee());
    EXPECT_EQ(diplome.Genre(), G::TD);
    EXPECT_EQ(diplome.Partition(), QStringLiteral("Groupes"));
    // After a reset the field is back to genre Classe with an empty promotion: nothing of the TD
    // read just before may remain for the next row.
    diplome.InitialiserValeur();
    EXPECT_EQ(diplome.Genre(), G::Classe);
    EXPECT_TRUE(diplome.Diplome().isEmpty());

    options.SetSeparateurListe(QLatin1Char(';'));
    TChampImportPromotionsOV promotions(QStringLiteral("PROMOTIONS"), false);
    promotions.InitialiserValeur();
    // One text gives three values of three different genres, so a value prepared at the wrong
    // position shows in its genre.
    promotions.SetFrom(QStringLiteral("6A;<6A>Latin;[Langues]"), options, false);
    ASSERT_EQ(promotions.NbValeurs(), 3);
    // Positions count from 0: 1 prepares "<6A>Latin", the second value, and 2 prepares
    // "[Langues]".
    promotions.PreparerValeurs(1);
    EXPECT_EQ(promotions.Genre(), G::Option);
    EXPECT_EQ(promotions.Partie(), QStringLiteral("Latin"));
    promotions.PreparerValeurs(2);
    EXPECT_EQ(promotions.Genre(), G::Groupe);
    // Position 3 is past the last of the three values. The field then goes back to the empty
    // promotion instead of keeping the group prepared before.
    promotions.PreparerValeurs(3);
    EXPECT_EQ(promotions.Genre(), G::Classe);
    EXPECT_TRUE(promotions.Diplome().isEmpty());
}

// ---- the import fields, one table of cases

// The users of a base as the owner field sees them: Dupont (1) and Durand (2); the connected
// user is Durand, administrator or not.
class TUtilisateursFactices : public IUtilisateursImportOV
{
public:
    uint32_t NumeroUtilisateurDeNom(const QString& ANom) override
    {
        // 0 is the answer for a name that is not known, which the owner field has to tell from a
        // real user number.
        return ANom == QStringLiteral("Dupont") ? 1 : ANom == QStringLiteral("Durand") ? 2 : 0;
    }
    uint32_t NumeroUtilisateurConnecte() override { return 2; }
    QString NomUtilisateurConnecte() override { return QStringLiteral("Durand"); }
    bool ConnecteAdministreLeProfilCourant() override { return Administrateur; }

    // Public and changeable, so that a test can withdraw the rights between two readings of the
    // same field.
    bool Administrateur = true;
};

// One reading of an import field: the text, whether automatic correction is on, the error expected
// and the value left afterwards. The value is checked after a refusal too.
struct CasImport
{
    // Goes into the trace of a failure, and so names the situation rather than the text.
    const char* Nom;
    const char* Valeur;
    bool AutoCorrection;
    // The solution of the error raised; nothing when the value is accepted.
    std::optional<Solution> Erreur;
    // What the field holds afterwards, read by the case's reader.
    const char* Attendu;
};

TEST(ChampsImportOV, CasDesChamps)
{
    InitialiserModule_exchange_ov_champs();
    TOptionsFormatImportExport options;
    // The separator matters for the weeks: "1;3..5" is read with it, while "1,3..5" has to work
    // although the comma is not the separator set here.
    options.SetSeparateurListe(QLatin1Char(';'));
    TUtilisateursFactices utilisateurs;

    TChampImportProprietaireOV proprietaire(QStringLiteral("PROPRIETAIRE"), false);
    proprietaire.SetUtilisateurs(&utilisateurs);
    TChampImportPonderationOV ponderation(QStringLiteral("PONDERATION"), false);
    TChampImportDomaineOV domaine(QStringLiteral("SEMAINES"), false);
    // The last argument is false, so the numbers are weeks of the school year and come out
    // unchanged: "1" gives week 1.
    domaine.SetParametresSemaines(EncodeDate(2026, 8, 31), false);
    // The last argument is the number of places per hour. With 2, a place lasts half an hour, so
    // "1h30" gives 3 places and "2" gives 4.
    TChampImportDureeOV duree(QStringLiteral("DUREE"), false, 2);

    // One field with its reader and its cases. The pointer owns nothing and the readers capture by
    // reference, so the fields have to be declared before the table and outlive it.
    struct Groupe
    {
        TChampImport* Champ;
        // Turns the value of the field into text, which lets one loop compare numbers, fractions
        // and sets of weeks alike.
        std::function<QString()> Lire;
        std::vector<CasImport> Cas;
    };
    // The same unknown owner appears with and without correction: corrected, it becomes user 2,
    // the connected one; otherwise it is refused and the field stays at 0. Weeks outside the year
    // are refused even with correction on. For the fractions, "1/2" gives 0.5 and "1,5" is read
    // with a decimal comma, whereas "1/0" is refused rather than divided.
    const Groupe groupes[] = {
        {&proprietaire,
         [&] { return QString::number(proprietaire.RefUser()); },
         {
             {"known owner", "Dupont", false, std::nullopt, "1"},
             {"unknown owner, corrected to the connected user", "Inconnu", true, std::nullopt, "2"},
             {"unknown owner refused", "Inconnu", false, Solution::SEI_Modification, "0"},
             {"no owner", "", false, std::nullopt, "0"},
         }},
        {&ponderation,
         [&] { return QString::number(ponderation.Val()); },
         {
             {"one over two", "1/2", false, std::nullopt, "0.5"},
             {"zero over two", "0/2", false, std::nullopt, "0"},
             {"spaces around", " 3 / 4 ", false, std::nullopt, "0.75"},
             {"a real", "1,5", false, std::nullopt, "1.5"},
             {"zero denominator read as a real and refused", "1/0", false, Solution::SEI_ValeurDefaut, "0"},
             {"a side that is no integer", "a/2", false, Solution::SEI_ValeurDefaut, "0"},
         }},
        {&domaine,
         [&] { return domaine.GetDomaine().EnChaine(); },
         {
             {"weeks with the list separator", "1;3..5", false, std::nullopt, "[1,3..5]"},
             {"weeks with commas", "1,3..5", false, std::nullopt, "[1,3..5]"},
             {"weeks between brackets", "[1;3..5]", false, std::nullopt, "[1,3..5]"},
             {"empty", "", false, std::nullopt, "[]"},
             {"brackets alone", "[]", false, std::nullopt, "[]"},
             {"no week", "abc", false, Solution::SEI_PasDeSolution, "[]"},
             {"out of the year", "[60]", true, Solution::SEI_PasDeSolution, "[]"},
         }},
        {&duree,
         [&] { return QString::number(duree.GetEnNombreDePlaces()); },
         {
             {"one hour and a half on half-hour places", "1h30", false, std::nullopt, "3"},
             {"two hours", "2", false, std::nullopt, "4"},
             {"no value", "", false, std::nullopt, "0"},
         }},
    };
    for (const Groupe& g : groupes) {
        for (const CasImport& c : g.Cas) {
            SCOPED_TRACE(c.Nom);
            // The cases of a group share one field, so it is reset before each. Without this, a
            // refused text would leave the value of the previous case and hide a wrong result.
            g.Champ->InitialiserValeur();
            // Stays without a value when nothing is thrown, so one comparison covers both the
            // accepted and the refused cases.
            std::optional<Solution> erreur;
            try {
                g.Champ->SetFrom(QString::fromUtf8(c.Valeur), options, c.AutoCorrection);
            } catch (const EExceptionImportStatut& e) {
                // Only the import status exceptions are turned into a solution. An exception of an
                // unrelated type leaves the loops and makes the test fail.
                erreur = e.Solution();
            }
            EXPECT_EQ(erreur, c.Erreur);
            // Compared after a refusal as well: a text that is turned down must not leave a
            // half-read value behind.
            EXPECT_EQ(g.Lire(), QString::fromUtf8(c.Attendu));
        }
    }
}

// The message of an unknown owner names the connected user; a user who does not administer the
// profile may name himself, not another.
TEST(ChampsImportOV, OwnerMessagesAndRights)
{
    test::TTraductionsEssai traductions;
    // The texts are loaded because the messages themselves are compared below. The %s of the first
    // one receives the name of the connected user. ASSERT stops the test here if loading fails,
    // since the comparisons would then mean nothing.
    ASSERT_TRUE(traductions.Charger(
        {{QStringLiteral("SupConstCet_utilisateur_est_inconnu,_il_sera_rem8"),
          QStringLiteral("Cet utilisateur est inconnu, il sera remplacé par %s")},
         {QStringLiteral("EslPrincipalVosDroitsInsuff"),
          QStringLiteral("Vos droits sont insuffisants pour effectuer cette opération.")}}));
    TOptionsFormatImportExport options;
    TUtilisateursFactices utilisateurs;
    TChampImportProprietaireOV proprietaire(QStringLiteral("PROPRIETAIRE"), false);
    proprietaire.SetUtilisateurs(&utilisateurs);
    try {
        proprietaire.SetFrom(QStringLiteral("Inconnu"), options, false);
        // Reached only when SetFrom does not throw. Without this line, an accepted owner would let
        // the test pass unnoticed.
        ADD_FAILURE() << "an unknown owner is refused";
    } catch (const EExceptionImportStatut& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cet utilisateur est inconnu, il sera remplacé par Durand"));
    }

    // From here the connected user no longer administers the profile. The field holds a pointer to
    // the fake, so the change counts without handing it over again.
    utilisateurs.Administrateur = false;
    proprietaire.InitialiserValeur();
    // The connected user names himself: accepted even without the rights.
    proprietaire.SetFrom(QStringLiteral("Durand"), options, false);
    EXPECT_EQ(proprietaire.RefUser(), 2u);
    EXPECT_TRUE(proprietaire.ValeurEstRenseignee());
    proprietaire.InitialiserValeur();
    try {
        // Automatic correction is on, and the row is refused all the same: lacking rights are not
        // repaired by putting the connected user in place of the one named.
        proprietaire.SetFrom(QStringLiteral("Dupont"), options, true);
        ADD_FAILURE() << "another user is refused to a user who does not administer the profile";
    } catch (const EExceptionImportStatut& e) {
        // The solution differs from that of an unknown owner: the value is to be ignored, not
        // modified.
        EXPECT_EQ(e.Solution(), Solution::SEI_AIgnorer);
        EXPECT_EQ(e.Message(), QStringLiteral("Vos droits sont insuffisants pour effectuer cette opération."));
    }
}

// A fraction above the maximum is refused with the maximum, or takes the default.
TEST(ChampsImportOV, AFractionAboveTheMaximum)
{
    TOptionsFormatImportExport options;
    TChampImportPonderationOV ponderation(QStringLiteral("PONDERATION"), false);
    // With a maximum of 2.0 and a default of 1.0, "5/2" is 2.5 and too large, while "3/2" is 1.5
    // and fits. The default differs from the maximum, so the corrected value shows which of the
    // two was taken.
    ponderation.SetValMax(2.0);
    ponderation.SetValDefaut(1.0);
    // A value out of bounds raises its own exception type, which is why the type is checked here
    // and not a solution.
    EXPECT_THROW(ponderation.SetFrom(QStringLiteral("5/2"), options, false), EExceptionImportExportHorsBornes);
    // The same text with correction on does not throw: the default 1.0 replaces 2.5.
    ponderation.SetFrom(QStringLiteral("5/2"), options, true);
    EXPECT_EQ(ponderation.Val(), 1.0);
    ponderation.SetFrom(QStringLiteral("3/2"), options, false);
    EXPECT_EQ(ponderation.Val(), 1.5);
}

// Calendar weeks: the school year of 31 August 2026 starts in calendar week 36.
TEST(ChampsImportOV, CalendarWeeks)
{
    TOptionsFormatImportExport options;
    TChampImportDomaineOV domaine(QStringLiteral("SEMAINES"), false);
    // The true asks for calendar numbering, so the first date of the year is needed to turn a
    // calendar week into a week of the school year.
    domaine.SetParametresSemaines(EncodeDate(2026, 8, 31), true);
    domaine.SetFrom(QStringLiteral("36,37"), options, false);
    // Calendar week 36 is week 1 of the school year and 37 is week 2, and two neighbouring weeks
    // are written as a range.
    EXPECT_EQ(domaine.GetDomaine().EnChaine(), QStringLiteral("[1..2]"));
}

// ---- the export fields

TEST(ChampsExportOV, MobilesAndDurations)
{
    TChampExportPortableOV portable(QStringLiteral("PORTABLE"), QStringLiteral("PORTABLE"), false);
    // One mobile number: its prefix and digits as stored, whether the prefix is asked for, and the
    // text expected.
    struct Cas
    {
        const char* Indicatif;
        const char* Numero;
        bool AvecIndicatif;
        const char* Attendu;
    };
    // With the prefix, separators go, the leading 0 is dropped and one "+" stands in front,
    // whether or not the stored prefix has its own: "33" and "06 12.34-56 78" give "+33612345678".
    // A missing prefix or a number without digits gives an empty text. Without the prefix, only
    // the spaces at both ends go and the inner ones stay.
    const Cas cas[] = {
        {"33", "06 12.34-56 78", true, "+33612345678"},
        {"+33", "06 12 34 56 78", true, "+33612345678"},
        {" 33 ", "0612345678", true, "+33612345678"},
        {"", "06 12 34 56 78", true, ""},
        {"33", " - . ", true, ""},
        {"33", " 06 12 34 56 78 ", false, "06 12 34 56 78"},
    };
    for (const Cas& c : cas) {
        portable.SetValeur(TypeTelephonePortable{QString::fromUtf8(c.Indicatif), QString::fromUtf8(c.Numero)},
                           c.AvecIndicatif);
        EXPECT_EQ(portable.Val(), QString::fromUtf8(c.Attendu)) << c.Numero;
    }

    TOptionsFormatImportExport options;
    QVariant texte;
    // The last argument is true here, and the untouched duration comes out as an empty text
    // instead of a zero duration.
    TChampExportDureeOV duree(QStringLiteral("DUREE"), QStringLiteral("DUREE"), true);
    duree.InitialiserValeur();
    duree.GetAs(options, texte);
    EXPECT_EQ(texte.toString(), QString()) << "the default duration written empty";
    // 3 places at 2 per hour are 3 / 2 = 1.5 hours, written "1h30".
    duree.SetEnNombreDePlaces(3, 2);
    duree.GetAs(options, texte);
    EXPECT_EQ(texte.toString(), QStringLiteral("1h30"));
    // 0 places per hour must not lead to a division by zero: the 3 places are then written as 3
    // hours.
    duree.SetEnNombreDePlaces(3, 0);
    duree.GetAs(options, texte);
    EXPECT_EQ(texte.toString(), QStringLiteral("3h00"));
    // 150 hundredths of an hour are 1.5 hours. With the decimal option this is written "1,50",
    // with a comma and two decimals, where the hour form would split it into hours and minutes.
    duree.SetEnCentiemeHeure(150);
    options.SetDureeEnDecimal(true);
    duree.GetAs(options, texte);
    EXPECT_EQ(texte.toString(), QStringLiteral("1,50"));
}

// Holds the small base shared by the export tests. It brings its courses, resources and relations,
// and the tests add articles of their own or change those present.
class ChampsExportBase : public ::testing::Test
{
protected:
    // Declared before B on purpose: members are initialised in the order of their declaration, and
    // B is bound to the base that F holds.
    test::TBaseEssaiRelations F;
    TBaseXiOV& B = *F.Base;
};

// A setter handed an article the base does not hold gives an empty value.
TEST_F(ChampsExportBase, MissingArticlesGiveEmptyValues)
{
    TChampExportMatiereOV matiere(QStringLiteral("MAT"), QStringLiteral("MAT"), false);
    for (const auto info : {TypeInfoRessourceExterne::tireNom, TypeInfoRessourceExterne::tireCode,
                            TypeInfoRessourceExterne::tireId}) {
        // An old value is put in first. A setter that merely returned on a missing article would
        // leave it there, so the empty text proves that the field was cleared.
        matiere.SetVal(QStringLiteral("ancienne"));
        matiere.SetValeur(B, 999999, info);
        EXPECT_EQ(matiere.Val(), QString());
    }
    EXPECT_EQ(NomRessourceAvecDiplome(B, 999999, false, true), QString());
    // Number 0 and an unknown number are both tried, as they may be turned away at different
    // points: 0 means no resource, 999999 a resource that cannot be read.
    EXPECT_EQ(NomRessourceAvecDiplome(B, 0, true, true), QString());

    TChampExportRessourcesCoursOV ressources(QStringLiteral("RES"), QStringLiteral("RES"), false);
    ressources.SetValeurs(B, 999999, DomainePlein, TypeCategorieRessource::CR_Salles,
                          {TypeParametreAffichage::PAI_Nom});
    // For a list the expected result is no value at all, not one empty value.
    EXPECT_EQ(ressources.NombreDeValeurs(), 0);
}

TEST_F(ChampsExportBase, PartsWrittenWithTheirPromotion)
{
    // With the full name asked, a part is written after its promotion and its partition: promotion
    // "6A", partition "Groupes", part "6A G1".
    EXPECT_EQ(NomRessourceAvecDiplome(B, F.TD6AG1, false, true), QStringLiteral("<6A><Groupes>6A G1"));
    // The option's partition has no name.
    EXPECT_EQ(NomRessourceAvecDiplome(B, F.Latin6A, false, true), QStringLiteral("<6A>Latin 6A"));
    // Without the full name the same part gives its own name alone. That text no longer tells its
    // promotion, so it could not be read back as a TD.
    EXPECT_EQ(NomRessourceAvecDiplome(B, F.TD6AG1, false, false), QStringLiteral("6A G1"));
    // A promotion stands for itself and takes no brackets, even when the full name is asked for.
    EXPECT_EQ(NomRessourceAvecDiplome(B, F.Classe6A, false, true), QStringLiteral("6A"));
    // The text written from the base is read by the import side, which ties the two halves of the
    // notation together.
    const TypeNomDiplome relu = DecomposerNomDiplome(NomRessourceAvecDiplome(B, F.TD6AG1, false, true));
    EXPECT_EQ(relu.Genre, G::TD);
    EXPECT_EQ(relu.Diplome, QStringLiteral("6A"));
    EXPECT_EQ(relu.Partition, QStringLiteral("Groupes"));
}

// The resources of a course by category, in one cell or one per line.
TEST_F(ChampsExportBase, ResourcesOfACourse)
{
    using P = TypeParametreAffichage;
    // The same field is used for the whole test, so each call to SetValeurs also shows that the
    // values of the previous category are gone.
    TChampExportRessourcesCoursOV champ(QStringLiteral("RES"), QStringLiteral("RES"), false);
    TOptionsFormatExportOV options;
    options.SetSeparateurListe(QLatin1Char(','));
    QVariant texte;

    // Name and partition are both asked for, and the part comes out in the notation of brackets.
    champ.SetValeurs(B, F.TPLabo, DomainePlein, TypeCategorieRessource::CR_Diplomes, {P::PAI_Nom, P::PAI_Partition});
    champ.GetAs(options, texte);
    EXPECT_EQ(texte.toString(), QStringLiteral("<6A><Groupes>6A G1"));

    // The group of a course stands for its promotions and parts.
    champ.SetValeurs(B, F.LanguesCours, DomainePlein, TypeCategorieRessource::CR_Diplomes, {P::PAI_Nom});
    ASSERT_EQ(champ.NombreDeValeurs(), 1);
    // The list holds the group's name and nothing for the promotions and parts inside it, hence
    // the single value.
    EXPECT_EQ(champ.Val().GetElement(0), QStringLiteral("Langues"));

    champ.SetValeurs(B, F.MathsA, DomainePlein, TypeCategorieRessource::CR_Enseignants, {P::PAI_Nom});
    champ.GetAs(options, texte);
    EXPECT_EQ(texte.toString(), QStringLiteral("Durand"));
    // With this switch on, the teacher comes out in capitals followed by a slash. Only the
    // beginning is compared, so the test does not settle what follows the slash.
    champ.SeteStarSA(true);
    champ.SetValeurs(B, F.MathsA, DomainePlein, TypeCategorieRessource::CR_Enseignants, {P::PAI_Nom});
    champ.GetAs(options, texte);
    EXPECT_TRUE(texte.toString().startsWith(QStringLiteral("DURAND/"))) << texte.toString().toStdString();
    // Switched off again, because the later categories are read through the same field.
    champ.SeteStarSA(false);

    // Two categories the course does not have.
    champ.SetValeurs(B, F.Mobile, DomainePlein, TypeCategorieRessource::CR_Salles, {P::PAI_Nom});
    EXPECT_EQ(champ.NombreDeValeurs(), 0);
    champ.SetValeurs(B, F.MathsA, DomainePlein, TypeCategorieRessource::CR_Matieres, {P::PAI_Nom});
    EXPECT_EQ(champ.NombreDeValeurs(), 0);

    // Deployed: one value a line, whatever the list option; otherwise all in one cell.
    const uint32_t salle = F.Ressource(G::Salle, QStringLiteral("103"));
    // The course already has room 101. A second room is linked to it, since with a single value a
    // joined cell and a deployed one would look alike.
    F.RelationCours(F.MathsA, salle, DomainePlein);
    champ.SetValeurs(B, F.MathsA, DomainePlein, TypeCategorieRessource::CR_Salles, {P::PAI_Nom});
    ASSERT_EQ(champ.NombreDeValeurs(), 2);
    // One value per line is asked for, and the cell still holds both rooms: this option alone does
    // not spread the resources, the deploying option below does.
    options.SetOptionListe(TypeFormatExportListe::tfelUneParLigne);
    champ.GetAs(options, texte);
    // The separator is followed by a space in the joined text: "101, 103" for the separator ','.
    EXPECT_EQ(texte.toString(), QStringLiteral("101, 103"));
    options.SetDeployerLesRessources(true);
    // Reading in deployed mode moves on by itself, so the position is put back to the first value
    // before the two calls that follow.
    champ.SetCurrentIndex(0);
    champ.GetAs(options, texte);
    EXPECT_EQ(texte.toString(), QStringLiteral("101"));
    // The same call gives the next room: the first reading advanced the position from 101 to 103.
    champ.GetAs(options, texte);
    EXPECT_EQ(texte.toString(), QStringLiteral("103"));
}

// UID and CAS identifiers.
TEST_F(ChampsExportBase, IdentifiersOfTheResources)
{
    // The article is edited in a local variable, so the change reaches the base only through
    // ModifierArticle. The two identifiers differ, which would reveal a setter that reads the
    // wrong one.
    TypeRessource durand = B.XiRessource()->Get(F.Durand);
    durand.Identifiant = QStringLiteral("uid-durand");
    durand.IdentifiantCAS = QStringLiteral("cas-durand");
    ASSERT_TRUE(B.XiRessource()->ModifierArticle(F.Durand, durand));
    TChampExportRessourcesCoursOV champ(QStringLiteral("RES"), QStringLiteral("RES"), false);
    champ.SetUIDs(B, F.MathsA, DomainePlein, TypeCategorieRessource::CR_Enseignants);
    ASSERT_EQ(champ.NombreDeValeurs(), 1);
    EXPECT_EQ(champ.Val().GetElement(0), QStringLiteral("uid-durand"));
    // The CAS setter takes no category, unlike the one for UIDs, and gives the teacher's
    // identifier for this course. The count of 1 shows that it replaces the earlier value.
    champ.SetCASs(B, F.MathsA, DomainePlein);
    ASSERT_EQ(champ.NombreDeValeurs(), 1);
    EXPECT_EQ(champ.Val().GetElement(0), QStringLiteral("cas-durand"));
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// Promotions, TDs and options by code and name; rooms with their group; small tables; sites.
TEST_F(ChampsExportBase, ArticlesAndRoomsAndSites)
{
    // The promotion, its part, the group of rooms and one of its rooms receive short codes, all
    // different from their names, so a text that mixes code and name is noticed.
    for (const auto& [numero, code] : {std::pair{F.Classe6A, "C6A"}, std::pair{F.TD6AG1, "G1"}, std::pair{F.Labo, "LAB"},
                                       std::pair{F.Labo1, "L1"}}) {
        TypeRessource r = B.XiRessource()->Get(numero);
        r.Code = QString::fromLatin1(code);
        ASSERT_TRUE(B.XiRessource()->ModifierArticle(numero, r));
    }
    TChampExportDiplomeOV diplome(QStringLiteral("DIP"), QStringLiteral("DIP"), false);
    diplome.SetCodeDiplome(B, F.TD6AG1);
    // Promotion and part are given by code, while the partition keeps its name between the
    // brackets.
    EXPECT_EQ(diplome.Val(), QStringLiteral("<C6A><Groupes>G1"));
    diplome.SetNomDiplome(B, F.TD6AG1);
    EXPECT_EQ(diplome.Val(), QStringLiteral("<6A><Groupes>6A G1"));
    diplome.SetCodeEtNomDiplome(B, F.TD6AG1);
    // Code and name are joined inside each bracket, with the code first: "C6A 6A" for the
    // promotion and "G1 6A G1" for the part.
    EXPECT_EQ(diplome.Val(), QStringLiteral("<C6A 6A><Groupes>G1 6A G1"));
    diplome.SetCodeEtNomDiplome(B, F.Classe6A);
    EXPECT_EQ(diplome.Val(), QStringLiteral("C6A 6A"));
    diplome.SetCodeEtNomDiplome(B, 999999);
    // The field held "C6A 6A" a moment before, so the empty text also shows that it was cleared.
    EXPECT_EQ(diplome.Val(), QString());

    // The two fields differ only in the last argument: true puts the group of the room between
    // brackets in front, false gives the room alone.
    TChampExportSalleOV avecGroupe(QStringLiteral("SAL"), QStringLiteral("SAL"), true);
    TChampExportSalleOV seule(QStringLiteral("SAL"), QStringLiteral("SAL"), false);
    avecGroupe.SetValeurNom(B, F.Labo1);
    EXPECT_EQ(avecGroupe.Val(), QStringLiteral("<Labo>Labo 1"));
    avecGroupe.SetValeurCode(B, F.Labo1);
    EXPECT_EQ(avecGroupe.Val(), QStringLiteral("<LAB>L1"));
    avecGroupe.SetValeurNom(B, F.Salle101);
    // Room 101 belongs to no group, so no brackets appear even in the field that writes groups.
    EXPECT_EQ(avecGroupe.Val(), QStringLiteral("101"));
    seule.SetValeurNom(B, F.Labo1);
    EXPECT_EQ(seule.Val(), QStringLiteral("Labo 1"));

    // The small tables, a missing article and 0.
    TChampExportProvinceOV province(QStringLiteral("P"), QStringLiteral("P"), false);
    TChampExportParenteOV parente(QStringLiteral("P"), QStringLiteral("P"), false);
    TChampExportProfessionOV profession(QStringLiteral("P"), QStringLiteral("P"), false);
    TChampExportSituationOV situation(QStringLiteral("P"), QStringLiteral("P"), false);
    TChampExportAdmissionOV admission(QStringLiteral("P"), QStringLiteral("P"), false);
    TChampExportLibelleSalleOV libelleSalle(QStringLiteral("P"), QStringLiteral("P"), false);
    TChampExportLibelleClasseOV libelleClasse(QStringLiteral("P"), QStringLiteral("P"), false);
    // Each class declares its own SetValeur, which cannot be called through the common parent. A
    // small function per field hides the difference, and one loop can then try them all.
    const std::vector<std::pair<TChampExportString*, std::function<void(uint32_t)>>> champs = {
        {&province, [&](uint32_t n) { province.SetValeur(B, n); }},
        {&parente, [&](uint32_t n) { parente.SetValeur(B, n); }},
        {&profession, [&](uint32_t n) { profession.SetValeur(B, n); }},
        {&situation, [&](uint32_t n) { situation.SetValeur(B, n); }},
        {&admission, [&](uint32_t n) { admission.SetValeur(B, n); }},
        {&libelleSalle, [&](uint32_t n) { libelleSalle.SetValeur(B, n); }},
        {&libelleClasse, [&](uint32_t n) { libelleClasse.SetValeur(B, n); }},
    };
    for (const auto& [champ, remplir] : champs) {
        for (const uint32_t numero : {0u, 999999u}) {
            // An old value goes in before each call, so that a setter which leaves the field alone
            // on a bad number fails the comparison.
            champ->SetVal(QStringLiteral("ancienne"));
            remplir(numero);
            EXPECT_EQ(champ->Val(), QString()) << numero;
        }
    }

    // Occupations: the formatter is handed the resource's reference rate and the weeks.
    TypeRessource salle = B.XiRessource()->Get(F.Salle101);
    // The two reference rates differ, so the number written tells which one a field handed to the
    // formatter.
    salle.TauxOccupation1 = 70;
    salle.TauxOccupation2 = 80;
    ASSERT_TRUE(B.XiRessource()->ModifierArticle(F.Salle101, salle));
    // Writes its arguments one after the other instead of computing an occupation: rate, weeks,
    // kind as a number, then "d" for decimal or "h" for hours. The expected texts below thus show
    // exactly what the fields passed on.
    const TFormateurOccupationOV formateur = [](uint32_t, int32_t ATaux, const TypeDomaine& ASemaines,
                                                TypeAffichageOccupation AGenre, bool AEnDecimal) {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(ATaux)
            .arg(ASemaines.EnChaine())
            .arg(int(AGenre))
            .arg(AEnDecimal ? QStringLiteral("d") : QStringLiteral("h"));
    };
    TChampExportOccAnnuelleOV annuelle(QStringLiteral("OCC"), QStringLiteral("OCC"), false);
    // The room exists and has a rate, so the missing formatter is the only reason left for an
    // empty text.
    annuelle.SetValeur(B, TypeAffichageOccupation::AOccup_Taux, F.Salle101, false);
    EXPECT_EQ(annuelle.Val(), QString()) << "no formatter";
    annuelle.SetFormateur(formateur);
    annuelle.SetValeur(B, TypeAffichageOccupation::AOccup_Taux, F.Salle101, false);
    // Rate 70 is the first reference rate, the full set of weeks is written [1..52], the rate kind
    // has the value 1, and "h" stands for the decimal argument being false.
    EXPECT_EQ(annuelle.Val(), QStringLiteral("70 [1..52] 1 h"));
    TChampExportOccPeriodeOV periode(QStringLiteral("OCC"), QStringLiteral("OCC"), false);
    periode.SetFormateur(formateur);
    // The display weeks are set before the value is asked for: the field starts without weeks, and
    // the formatter would otherwise be handed an empty set.
    periode.SetSemainesAffichage(test::TRemplissageBaseEssai::Semaines(1, 10));
    periode.SetValeur(B, TypeAffichageOccupation::AOccup_Volume, F.Salle101, true);
    // The second reference rate and the ten display weeks arrive here, where the annual field gave
    // 70 and [1..52].
    EXPECT_EQ(periode.Val(), QStringLiteral("80 [1..10] 0 d"));
    // The formatter is set this time, so the empty text comes from the missing resource. The
    // previous text "80 [1..10] 0 d" has to disappear.
    periode.SetValeur(B, TypeAffichageOccupation::AOccup_Volume, 999999, true);
    EXPECT_EQ(periode.Val(), QString());

    // Sites: none, then the rooms' own.
    TChampExportSiteOV site(QStringLiteral("SITE"), QStringLiteral("SITE"), false);
    // Two forms of SetValeur are tried: with weeks the number is that of a course, without them it
    // is that of a site.
    site.SetValeur(B, 999999, DomainePlein);
    EXPECT_EQ(site.Val(), QString());
    site.SetValeur(B, 0);
    EXPECT_EQ(site.Val(), QString());
    // Creates a site and gives its number. InitialiserArticle comes before the name, so that it
    // cannot undo the name.
    auto creerSite = [&](const char* ANom) {
        TypeSite s;
        B.XiSite()->InitialiserArticle(s);
        s.Nom = QString::fromUtf8(ANom);
        return B.XiSite()->CreerCS(s);
    };
    const uint32_t nord = creerSite("Nord");
    const uint32_t sud = creerSite("Sud");
    // The two rooms are put on different sites. This is what later makes the course spread over
    // two sites once both rooms are linked to it.
    for (const auto& [numero, s] : {std::pair{F.Salle101, nord}, std::pair{F.Salle102, sud}}) {
        TypeRessource r = B.XiRessource()->Get(numero);
        r.NumeroSite = s;
        ASSERT_TRUE(B.XiRessource()->ModifierArticle(numero, r));
    }
    site.SetValeur(B, nord);
    EXPECT_EQ(site.Val(), QStringLiteral("Nord"));
    site.SetValeur(B, F.MathsA, DomainePlein);
    // The course has no site of its own and uses room 101 alone, so the site of that room stands
    // for the course.
    EXPECT_EQ(site.Val(), QStringLiteral("Nord"));
    // Room 102 is on the other site, so no single site is left to name. The field then lists the
    // rooms themselves between double angle brackets.
    F.RelationCours(F.MathsA, F.Salle102, DomainePlein);
    site.SetValeur(B, F.MathsA, DomainePlein);
    EXPECT_EQ(site.Val(), QStringLiteral("<<101, 102>>"));
    TypeCours cours = B.XiCours()->Get(F.MathsA);
    // The course still uses rooms on both sites. Giving it a site of its own has to end the
    // ambiguity and replace the list of rooms.
    cours.NumeroSite = sud;
    ASSERT_TRUE(B.XiCours()->ModifierArticle(F.MathsA, cours));
    site.SetValeur(B, F.MathsA, DomainePlein);
    EXPECT_EQ(site.Val(), QStringLiteral("Sud")) << "the course's own site first";
}

// A student's promotions and parts, and the students of a course's audiences.
TEST_F(ChampsExportBase, StudentsAndTheirPromotions)
{
    const uint32_t alice = F.Eleve(QStringLiteral("Alice"));
    const uint32_t bruno = F.Eleve(QStringLiteral("Bruno"));
    // One student is in the promotion and in one of its parts, the other in the promotion only.
    // The first shows how the options filter parts, and the second must be missing from the course
    // of the part.
    F.Inscrire(alice, F.Classe6A);
    F.Inscrire(alice, F.TD6AG1);
    F.Inscrire(bruno, F.Classe6A);
    TOptionsFormatExportOV options;
    TChampExportPromotionsOV promotions(QStringLiteral("PROMO"), QStringLiteral("PROMO"), false);
    // Set explicitly for each case, because the same options object serves all the calls of this
    // test.
    options.SetAvecUniquementPromotion(true);
    promotions.SetPromoEleve(B, options, alice, TypeInfoRessourceExterne::tireNom);
    EXPECT_EQ(promotions.Val(), ListeString{QStringLiteral("6A")});
    options.SetAvecUniquementPromotion(false);
    options.SetAvecNomCompletTDOptions(true);
    promotions.SetPromoEleve(B, options, alice, TypeInfoRessourceExterne::tireNom);
    // The promotion comes before the part because the values follow the ascending number of the
    // resources, not their names.
    EXPECT_EQ(promotions.Val(), (ListeString{QStringLiteral("6A"), QStringLiteral("<6A><Groupes>6A G1")}));
    options.SetAvecNomCompletTDOptions(false);
    // The part is still listed, but by its own name. This option changes how it is written, while
    // the previous one decides whether it appears.
    promotions.SetPromoEleve(B, options, alice, TypeInfoRessourceExterne::tireNom);
    EXPECT_EQ(promotions.Val(), (ListeString{QStringLiteral("6A"), QStringLiteral("6A G1")}));
    // An unknown student has no relations, so the list ends up empty. It held two values before,
    // which shows that the old ones are removed.
    promotions.SetPromoEleve(B, options, 999999, TypeInfoRessourceExterne::tireNom);
    EXPECT_EQ(promotions.NombreDeValeurs(), 0);

    TChampExportElevesCoursOV eleves(QStringLiteral("ELEVES"), QStringLiteral("ELEVES"), false);
    eleves.SetValeurs(B, F.MathsA, DomainePlein, false);
    // ASSERT and not EXPECT: element 0 is read just after, which makes no sense if the list is not
    // filled.
    ASSERT_EQ(eleves.NombreDeValeurs(), 2);
    // Only the beginning is compared, since the value goes on with a space and the first name.
    EXPECT_TRUE(eleves.Val().GetElement(0).startsWith(QStringLiteral("Alice")));
    // One cell whatever the list option.
    TOptionsFormatImportExport format;
    // One value per line is the option most likely to split the list, so it is the one used to
    // show that everything stays in one cell.
    format.SetOptionListe(TypeFormatExportListe::tfelUneParLigne);
    format.SetSeparateurListe(QLatin1Char(';'));
    QVariant texte;
    eleves.GetAs(format, texte);
    // Two students need one separator between them and none at the end. The separator ';' is
    // followed by a space.
    EXPECT_EQ(texte.toString().count(QStringLiteral("; ")), 1) << texte.toString().toStdString();
    // This course is given to the part 6A G1, so the student who is only in the promotion must not
    // appear.
    eleves.SetValeurs(B, F.TPLabo, DomainePlein, false);
    ASSERT_EQ(eleves.NombreDeValeurs(), 1) << "only Alice is in 6A G1";

    TChampExportMatiereProfOV matieres(QStringLiteral("MAT"), QStringLiteral("MAT"), false);
    const uint32_t maths = F.Matiere(QStringLiteral("Mathématiques"));
    const uint32_t physique = F.Matiere(QStringLiteral("Physique"));
    // Physics is linked to the teacher before maths, yet maths is expected first: the order of the
    // values is not the order in which the links were made.
    F.RelationMatiere(F.Durand, physique, 0);
    F.RelationMatiere(F.Durand, maths, 0);
    matieres.SetValeurs(B, F.Durand, TypeInfoRessourceExterne::tireNom);
    EXPECT_EQ(matieres.Val(), (ListeString{QStringLiteral("Mathématiques"), QStringLiteral("Physique")}));
    matieres.SetValeurs(B, F.Petit, TypeInfoRessourceExterne::tireNom);
    // A teacher without subjects leaves the list empty, and the two subjects of the previous
    // teacher are gone.
    EXPECT_EQ(matieres.NombreDeValeurs(), 0);
}

// Families: what an import attaches, the export gives back by rank.
TEST(ChampsFamillesOV, ImportedThenExported)
{
    test::TTraductionsEssai traductions;
    // The third value imported below has no family, so the name given to that family comes from
    // this text. It is compared further down and has to be known before the import.
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("EcrImportFamilleNonDesigne"), QStringLiteral("Non désignée")}}));
    test::TBaseImportOVEssai b;
    const TContexteRechercheImport contexte = b.Contexte();
    // The room is made through the same look-ups as the import uses, so it belongs to the base
    // that the context describes.
    const uint32_t salle = TrouverOuCreerSalle(contexte, QStringLiteral("101"), QString()).Numero;
    ASSERT_NE(salle, 0u);
    TOptionsFormatImportExport options;
    options.SetSeparateurListe(QLatin1Char(';'));
    // The four values cover two sub-families of one family, a sub-family without a family, and a
    // family without a sub-family.
    TChampImportFamillesOV import(QStringLiteral("FAMILLES"), false, TypeGenreFamilles::GF_Salles);
    import.SetContexte(&contexte);
    import.SetFrom(QStringLiteral("<Niveau> Bas;<Niveau> Haut;Seule;<Vide>"), options, false);
    import.CreerEtAssocierFamilles(salle);
    // "<Vide>" has no sub-family and therefore creates nothing, not even its family. "<Niveau>" is
    // created by the first value and found again by the second, so it counts once.
    EXPECT_EQ(import.NbCreationFamille(), 2) << "Niveau, and the family of a sub-family without one";
    // Bas, Haut and Seule.
    EXPECT_EQ(import.NbCreationSousFamille(), 3);
    import.SetFrom(QStringLiteral("<Niveau> Bas"), options, false);
    import.CreerEtAssocierFamilles(salle);
    // The counter runs on from one reading to the next: it still shows 2 because nothing was
    // added, not because it started again.
    EXPECT_EQ(import.NbCreationFamille(), 2) << "found the second time";

    TChampExportFamillesOV exp(QStringLiteral("FAMILLES"), QStringLiteral("FAM"), TypeGenreFamilles::GF_Salles);
    // The base is lent to the export field before anything is asked of it; without it the number
    // of families would be 0.
    exp.SetXiBase(b.Base);
    EXPECT_EQ(exp.InitialiserNombreFamille(), 2);
    TOptionsFormatImportExport colonnes;
    colonnes.SetOptionListe(TypeFormatExportListe::tfelUneParColonne);
    // The names come in rank order, the same order as the ranks used below: "Niveau" is column 1
    // and the unnamed family column 2.
    EXPECT_EQ(exp.InitialiserSousChamps(colonnes), (QStringList{QStringLiteral("Niveau"), QStringLiteral("Non désignée")}));
    // These options do not ask for one column per value, so there are no columns to name.
    EXPECT_TRUE(exp.InitialiserSousChamps(options).isEmpty());
    // Both sub-families of the first family are given. The import text "<Niveau> Bas" had a space
    // that the exported form does not keep.
    EXPECT_EQ(exp.GetValeurParRang(salle, 1), (ListeString{QStringLiteral("<Niveau>Bas"), QStringLiteral("<Niveau>Haut")}));
    EXPECT_EQ(exp.GetValeurParRang(salle, 2), ListeString{QStringLiteral("<Non désignée>Seule")});
    // Outside the ranks: the user's family, or none.
    EXPECT_TRUE(exp.GetValeurParRang(salle, 9).EstVide());
    // Rank 9 is beyond the 2 families. With the user's rank at its initial 0 it gave nothing; set
    // to 2, it gives the values of the second family.
    exp.SetRangFamilleUtilisateur(2);
    EXPECT_EQ(exp.GetValeurParRang(salle, 9), ListeString{QStringLiteral("<Non désignée>Seule")});
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// The cursus of a course and of a resource, with the periods of their calendars.
TEST_F(ChampsExportBase, CursusOfCoursesAndResources)
{
    test::TTraductionsEssai traductions;
    // The label for the whole year is a translated text and is compared below, so the test loads
    // its own wording.
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstTouteLAnnee"), QStringLiteral("Toute l'année")}}));
    // Creates a cursus from its label and code and gives its number. The codes differ from the
    // labels, so the two setters cannot be confused.
    auto creerCursus = [&](const char* ALibelle, const char* ACode) {
        TypeCursus c;
        B.XiCursus()->InitialiserArticle(c);
        c.Libelle = QString::fromUtf8(ALibelle);
        c.Code = QString::fromUtf8(ACode);
        return B.XiCursus()->CreerCS(c);
    };
    const uint32_t licence = creerCursus("Licence", "L1");
    const uint32_t bts = creerCursus("BTS", "B1");
    // Both cursus are linked to the same course, "Licence" first. Sorted by label, "BTS" would
    // come first, so the order of linking cannot pass for a sorted one.
    for (const uint32_t cursus : {licence, bts}) {
        TypeRelationCoursCursus lien;
        lien.NumeroCours = F.MathsA;
        lien.NumeroCursus = cursus;
        B.XiRelationCoursCursus()->CreerCS(lien);
    }
    TChampExportCursusCoursOV cursusCours(QStringLiteral("CURSUS"), QStringLiteral("CURSUS"), false);
    cursusCours.SetValeurs(B, F.MathsA, {TypeParametreAffichage::PAI_Nom});
    ASSERT_EQ(cursusCours.NombreDeValeurs(), 2);
    // The two values are compared with each other and not with fixed texts, so the check holds
    // whatever form the display settings give the labels. Ignoring case matches the way the field
    // sorts.
    EXPECT_LE(cursusCours.Val().GetElement(0).compare(cursusCours.Val().GetElement(1), Qt::CaseInsensitive), 0)
        << "sorted";
    cursusCours.SetValeurs(B, F.FrancaisB, {TypeParametreAffichage::PAI_Nom});
    // A course without cursus empties the field that held two values.
    EXPECT_EQ(cursusCours.NombreDeValeurs(), 0);

    TypeCalendrier calendrier;
    B.XiCalendrier()->InitialiserArticle(calendrier);
    calendrier.Libelle = QStringLiteral("Semestres");
    // Labels are stored from index 0 and periods counted from 1, so index 1 is the label of period
    // 2, the one used by the second link.
    calendrier.LibPeriodes[1] = QStringLiteral("Semestre 2");
    const uint32_t numeroCalendrier = B.XiCalendrier()->CreerCS(calendrier);
    const struct
    {
        // One link of the promotion to a cursus, with its calendar and period. The rows cover both
        // readings of a period: 0 for the whole year and 2 for a named one.
        uint32_t Cursus;
        uint32_t Calendrier;
        uint32_t Periode;
    } liens[] = {{licence, numeroCalendrier, 0}, {bts, numeroCalendrier, 2}};
    for (const auto& l : liens) {
        TypeRessourceCursus lien;
        lien.NumeroRessource = F.Classe6A;
        lien.NumeroCursus = l.Cursus;
        lien.NumeroCalendrier = l.Calendrier;
        lien.PeriodeCalendrier = l.Periode;
        B.XiRessourceCursus()->CreerCS(lien);
    }
    TChampExportCursusOV cursus(QStringLiteral("CURSUS"), QStringLiteral("CURSUS"), false);
    cursus.SetValeurNom(B, F.Classe6A);
    // The resource field does not sort: "Licence" stays before "BTS", where the course field would
    // turn them round.
    EXPECT_EQ(cursus.Val(), (ListeString{QStringLiteral("Licence"), QStringLiteral("BTS")}));
    cursus.SetValeurCode(B, F.Classe6A);
    // The codes come in the same order as the labels, so value by value the lists describe the
    // same links.
    EXPECT_EQ(cursus.Val(), (ListeString{QStringLiteral("L1"), QStringLiteral("B1")}));
    cursus.SetValeurPeriode(B, F.Classe6A);
    // Period 0 gives the translated text for the whole year, and period 2 gives the label stored
    // at index 1. The order again matches that of the names and codes.
    EXPECT_EQ(cursus.Val(), (ListeString{QStringLiteral("Toute l'année"), QStringLiteral("Semestre 2")}));
    cursus.SetValeurNom(B, F.Classe6B);
    // The other promotion has no link, so no value is left from the first one.
    EXPECT_EQ(cursus.NombreDeValeurs(), 0);
}

} // namespace
} // namespace orv
