/*
 * Checks the cell texts on rows that the model computes from a few courses instead of rows filled
 * in by hand. The tests that read a row lay down courses, run Calculer, build a TTextesServices
 * over the fixture's model and move the table to the row they want before comparing. The last test
 * needs no computed rows, because the without-resource texts depend on the service kind and the
 * column order alone.
 */
#include "screens/services/calcul/TextesServices.h"

#include "runtime/traduction/Dictionnaire.h"
#include "screens/services/testing/BaseServicesEssai.h"
#include "screens/services/calcul/Messages.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using namespace orv::test;

// Adds a search by content, so that a test names its row by course, level or resource and does not
// depend on row numbers.
class TextesServicesEssai : public BaseServicesEssai
{
protected:
    // The first row in display order that passes the test; the table is positioned on it.
    bool Positionner(const std::function<bool(const TypeService&)>& ATest)
    {
        // Follows the display order, so when several rows pass, the one displayed first is taken.
        // False means that no row passed, which the tests treat as fatal.
        for (uint32_t n : Modele.TableServices()->OrdreAffichage())
            if (ATest(Modele.TableServices()->Get(n)))
                return Modele.TableServices()->Acceder(n);
        return false;
    }
};

TEST_F(TextesServicesEssai, LesTextesDesCellules)
{
    // Durand: 2 hours a week over weeks 1 and 2, a quota of 4 hours: no gap. Martin: one hour
    // weighted 0.5 (−30 min). A course without teacher.
    const uint32_t durand = Cours(Durand, Classe6A, E::Pose, 0, 4, V::Semaines(1, 2));
    // Lengths count half-hours: the 4 of Durand's course is two hours a week and the 2 here is one
    // hour.
    const uint32_t martin = Cours(Martin, Classe6A, E::Pose, 20, 2, V::Semaines(1, 1));
    Ponderer(martin, 18000);
    const uint32_t sansProf = Cours(0, Classe6B, E::Pose, 40, 2, V::Semaines(1, 1));
    // The quota is given in hundredths of an hour: 400 is the 4 hours that the quota case expects
    // as 4 * 3600 seconds.
    Quotite(Durand, 400);
    ASSERT_TRUE(Calculer());
    // The three empty hooks make the texts fall back on the stored names and labels, which is what
    // the cases expect.
    TContexteTextesServices contexte{*F.Base, *Parametres, Ordre, {}, {}, {}};
    const TTextesServices t(Modele, contexte);
    const QString h;  // the default hour character

    using Ligne = std::function<bool(const TypeService&)>;
    using Texte = std::function<QString()>;
    const Ligne rubrique = [](const TypeService& l) { return l.NiveauAffichage == NiveauRubrique; };
    const Ligne ligneDurand = [&](const TypeService& l) { return l.NoCours == durand; };
    const Ligne ligneMartin = [&](const TypeService& l) { return l.NoCours == martin; };
    const Ligne ligneSansProf = [&](const TypeService& l) { return l.NoCours == sansProf; };
    // Grouping rows have no course of their own to look for, so they are found by level and main
    // resource. Rows store positions, hence Pos(Durand) and not the resource number.
    const Ligne niveau1Durand = [&](const TypeService& l) {
        return l.NiveauAffichage == 1 && l.RangRelRessPrincipal == Pos(Durand);
    };
    const Ligne niveau1Martin = [&](const TypeService& l) {
        return l.NiveauAffichage == 1 && l.RangRelRessPrincipal == Pos(Martin);
    };
    // Obtenu is a function and not a text because it must run after the table has moved to the
    // case's row. A text worked out while the array is built would come from whatever row was
    // current then.
    struct Cas
    {
        const char* Nom;
        Ligne Sur;
        Texte Obtenu;
        QString Attendu;
    };
    // Expected durations are written by TexteDuree itself, so these cases check which value and
    // options a cell uses, not the formatter. Durand's two hours over two weeks give 4 * 3600, and
    // Martin's hour weighted 0.5 gives −1800, leaving a gap of 1800 without a quota.
    const Cas cas[] = {
        {"rubrique sans sous-famille", rubrique, [&] { return t.NomRubriqueServiceCourant(); },
         LoadResString(SupAffServices_RS_NonAffecte)},
        {"enseignant", ligneDurand, [&] { return t.TexteColonneRessource(1, u','); }, QStringLiteral("Durand")},
        {"classes du cours", ligneDurand, [&] { return t.TexteColonneRessource(3, u','); }, QStringLiteral("6A")},
        {"sans enseignant", ligneSansProf, [&] { return t.TexteColonneRessource(1, u','); },
         Txt_(u"SupServiSansEnseignant")},
        // The class of a course without teacher, not the without-diploma text.
        {"classe d'un cours sans enseignant", ligneSansProf, [&] { return t.TexteColonneRessource(3, u','); },
         QStringLiteral("6B")},
        {"enseignée", ligneDurand, [&] { return t.TexteDureeEnseignee(h, true, false); },
         TTextesServices::TexteDuree(4 * 3600, h, true, false)},
        {"pondérée négative", ligneMartin, [&] { return t.TexteDureePonderee(h, true, false); },
         TTextesServices::TexteDuree(-1800, h, true, false)},
        {"pondérée nulle", ligneDurand, [&] { return t.TexteDureePonderee(h, true, false); }, QString()},
        {"non placée nulle", ligneDurand, [&] { return t.TexteDureeNonPlaces(h, true, false); }, QString()},
        {"écart d'un cours", ligneDurand, [&] { return t.TexteEcartApport(h, true, false); }, QString()},
        {"écart égal au quota", niveau1Durand, [&] { return t.TexteEcartApport(h, true, false); }, QString()},
        {"écart sans quota", niveau1Martin, [&] { return t.TexteEcartApport(h, true, false); },
         TTextesServices::TexteDuree(1800, h, true, false)},
        {"quota", niveau1Durand, [&] { return t.TexteApportDuService(h, true, false); },
         TTextesServices::TexteDuree(4 * 3600, h, true, false, QStringLiteral(" "))},
        {"colonne de rubrique inconnue", ligneDurand, [&] { return t.TexteResultatRubrique(QStringLiteral("X/Y"), h, true, false); },
         QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Fatal on purpose: if no row matched, the comparison below would read a row that the case
        // did not choose.
        ASSERT_TRUE(Positionner(c.Sur));
        EXPECT_EQ(c.Obtenu(), c.Attendu);
    }
    // Without this check the negative case could pass by comparing two empty texts.
    EXPECT_FALSE(TTextesServices::TexteDuree(-1800, h, true, false).isEmpty());
    // Places the table again, so that the two lookups below do not depend on which case came last.
    ASSERT_TRUE(Positionner(ligneDurand));
    EXPECT_EQ(t.IndiceResultatRubrique(QStringLiteral("X/Y")), -1);
    EXPECT_EQ(t.IndiceTotalRubrique(QStringLiteral("X/Y")), -1);
}

TEST_F(TextesServicesEssai, LesLibellesDePonderationRemplacentLEcartSurLesCoursDEnseignants)
{
    const uint32_t c = Cours(Durand, Classe6A, E::Pose, 0, 2, V::Semaines(1, 1));
    Ponderer(c, 54000);
    ASSERT_TRUE(Calculer());
    // The hook returns a fixed label whatever the weighting, so the comparison does not depend on
    // the user's label format.
    TContexteTextesServices contexte{*F.Base, *Parametres, Ordre, {}, {}, [](uint32_t) { return QStringLiteral("x1,5"); }};
    const TTextesServices t(Modele, contexte);
    ASSERT_TRUE(Positionner([&](const TypeService& l) { return l.NoCours == c; }));
    const QString ecart = t.TexteDureePonderee(QString(), true, false);
    EXPECT_FALSE(ecart.isEmpty());
    // The flag is read at each call: the same object, still on the same row, now gives the label
    // without a new computation.
    Modele.AfficherLibellesPonderation = true;
    EXPECT_EQ(t.TexteDureePonderee(QString(), true, false), QStringLiteral("x1,5"));
    // Durand has a single course here, so his level 1 row adds up to the same weighted duration as
    // the course row.
    ASSERT_TRUE(Positionner([](const TypeService& l) { return l.NiveauAffichage == 1; }));
    EXPECT_EQ(t.TexteDureePonderee(QString(), true, false), ecart) << "mother rows keep their durations";
}

TEST_F(TextesServicesEssai, LibelleSansRessourceSuitLOrdreDesColonnes)
{
    // Calculer is not called: LibelleSansRessource reads no row.
    TContexteTextesServices contexte{*F.Base, *Parametres, Ordre, {}, {}, {}};
    const TTextesServices t(Modele, contexte);
    const QString prof = Txt_(u"SupServiSansEnseignant");
    const QString diplome = Txt_(u"SupServiSansDiplome");
    struct Cas
    {
        TypeGenreService Genre;
        int32_t Colonne;
        QString Attendu;
    };
    // The expectations hold for the order the fixture starts with, where rank 4 of teacher
    // services is the diploma, seen here as column 3. Column 7 stands for one beyond the key
    // columns, which gives an empty text.
    const Cas cas[] = {
        {TypeGenreService::ServiceProf, 1, prof},       {TypeGenreService::ServiceProf, 2, QString()},
        {TypeGenreService::ServiceProf, 3, diplome},    {TypeGenreService::ServiceClasse, 1, diplome},
        {TypeGenreService::ServiceClasse, 3, prof},     {TypeGenreService::ServiceSalle, 1, Txt_(u"SupServiSansSalle")},
        {TypeGenreService::ServiceSalle, 3, prof},      {TypeGenreService::ServiceSalle, 4, diplome},
        {TypeGenreService::ServiceMatiere, 1, QString()}, {TypeGenreService::ServiceMatiere, 2, prof},
        {TypeGenreService::ServiceMatiere, 3, diplome}, {TypeGenreService::ServiceProf, 7, QString()},
    };
    for (const Cas& c : cas) {
        Modele.GenreServiceCourant = c.Genre;
        EXPECT_EQ(t.LibelleSansRessource(c.Colonne), c.Attendu) << int(c.Genre) << " " << c.Colonne;
    }
    // The text object keeps a reference to this order, so it sees the exchange without being built
    // again.
    Ordre.Permuter(TypeGenreService::ServiceProf, 3, 4);
    Modele.GenreServiceCourant = TypeGenreService::ServiceProf;
    EXPECT_EQ(t.LibelleSansRessource(2), diplome) << "the diploma column moved to rank 3";
    EXPECT_EQ(t.LibelleSansRessource(3), QString());
}

} // namespace
} // namespace orv
