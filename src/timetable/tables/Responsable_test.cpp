/*
 * Checks the parents table through its public calls: uniqueness of the identity, the optional
 * references with their lists, and who can be told of an absence. The tests create articles
 * through a shared fixture and keep the numbers that creation returns, then compare lookups and
 * lists with those numbers. Refused operations are recognised by the type of the exception, which
 * differs for a creation, a modification, an unknown reference and a deletion.
 */
#include "timetable/tables/Responsable.h"

#include "data/xi/ExceptionsXi.h"
#include "timetable/testing/ResponsablesEssai.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orv;
using namespace orv::test;

namespace {

using Numeros = std::vector<uint32_t>;

// Googletest builds a new fixture object for each test, so the articles and numbers of one test do
// not reach another.
class ResponsablesEleves : public ::testing::Test
{
protected:
    // A parent whose fields AChangement sets.
    uint32_t ResponsableAvec(const QString& ANom, const std::function<void(TypeResponsable&)>& AChangement)
    {
        TypeResponsable r;
        // Defaults come first, then the surname, then the caller's changes; in another order the
        // initialisation could overwrite what the caller set.
        T.Responsables.InitialiserArticle(r);
        r.Nom = ANom;
        AChangement(r);
        // A refused creation throws from here, through the helper, which is what the tests of
        // unknown references rely on.
        return T.Responsables.CreerCS(r);
    }

    TTablesResponsablesEssai T;
};

} // namespace

// The three parents share surname and first name. The second differs from the first by its address
// alone and the third by its civility alone, so each of these two fields is shown to be enough to
// make a parent distinct.
TEST_F(ResponsablesEleves, IdentiteUniqueSansTenirCompteDeLaCasse)
{
    TypeCivilite m{0, TypeChaineCourte<5>(QStringLiteral("M."))};
    const uint32_t monsieur = T.E.Civilites.CreerCS(m);
    // No civility is given, so the field stays at 0, and 0 takes part in the identity like any
    // other value.
    const uint32_t dupont = T.Responsable(QStringLiteral("Dupont"), QStringLiteral("Jean"), QStringLiteral("1 rue Haute"));
    const uint32_t autreAdresse =
        T.Responsable(QStringLiteral("Dupont"), QStringLiteral("Jean"), QStringLiteral("2 rue Basse"));
    const uint32_t autreCivilite =
        T.Responsable(QStringLiteral("Dupont"), QStringLiteral("Jean"), QStringLiteral("1 rue Haute"), monsieur);

    // Surname, first name and address all differ in case from what was stored, yet the first
    // parent is found. Civility 0 is matched exactly, so the parent with the same texts but a
    // civility is not the answer.
    EXPECT_EQ(T.Responsables.NumeroArticleDeNomPrenomAdresseEtCivilite(QStringLiteral("DUPONT"), QStringLiteral("jean"),
                                                                       QStringLiteral("1 RUE HAUTE"), 0),
              dupont);
    EXPECT_EQ(T.Responsables.NumeroArticleDeNomPrenomAdresseEtCivilite(QStringLiteral("Dupont"), QStringLiteral("Jean"),
                                                                       QStringLiteral("2 rue Basse"), 0),
              autreAdresse);
    EXPECT_EQ(T.Responsables.NumeroArticleDeNomPrenomAdresseEtCivilite(QStringLiteral("Dupont"), QStringLiteral("Jean"),
                                                                       QStringLiteral("1 rue Haute"), monsieur),
              autreCivilite);
    // One differing field, here the first name, is enough for the lookup to give 0.
    EXPECT_EQ(T.Responsables.NumeroArticleDeNomPrenomAdresseEtCivilite(QStringLiteral("Dupont"), QStringLiteral("Paul"),
                                                                       QStringLiteral("1 rue Haute"), 0),
              0u);

    // Same identity as the first parent once case is ignored, with civility 0 on both sides, so
    // the creation is refused.
    EXPECT_THROW(T.Responsable(QStringLiteral("dupont"), QStringLiteral("JEAN"), QStringLiteral("1 rue haute")),
                 EExceptionCreationImpossible);
    // Uniqueness holds for modifications too: moved to the first address, the second parent would
    // have exactly the identity of the first.
    TypeResponsable copie = T.Responsables.Get(autreAdresse);
    copie.Adresse.Adresse1 = QStringLiteral("1 rue Haute");
    EXPECT_THROW(T.Responsables.ModifierCS(autreAdresse, copie), EExceptionModificationImpossible);
    // Neither refused operation adds or removes a parent.
    EXPECT_EQ(T.Responsables.NombreArticles(), 3u);
}

// One parent has no reference at all and two have all six. Each reference is then tried with an
// unknown number, with the shared number and with 0.
TEST_F(ResponsablesEleves, ReferencesFacultativesEtListesParReference)
{
    TypeCivilite m{0, TypeChaineCourte<5>(QStringLiteral("Mme"))};
    const uint32_t civilite = T.E.Civilites.CreerCS(m);
    TypePays p{0, QStringLiteral("FR"), QStringLiteral("France"), QStringLiteral("française")};
    const uint32_t pays = T.E.Pays.CreerCS(p);
    // The town refers to the country, so the country must be created first for its number to be
    // known.
    TypeLieu l{0, pays, QStringLiteral("Lyon")};
    const uint32_t ville = T.E.Lieux->CreerCS(l);
    TypeProvince pr{0, QStringLiteral("Rhône")};
    const uint32_t province = T.E.Provinces.CreerCS(pr);
    TypeProfession pf{0, QStringLiteral("Infirmière")};
    const uint32_t profession = T.Professions.CreerCS(pf);
    TypeSituation s{0, QStringLiteral("Mariée")};
    const uint32_t situation = T.Situations.CreerCS(s);

    // Its six references stay at 0, which is accepted; it is the parent the lists for number 0
    // must give.
    const uint32_t sansRien = T.Responsable(QStringLiteral("Martin"), QStringLiteral("Luc"));
    auto complet = [&](TypeResponsable& r) {
        r.NumeroCivilite = civilite;
        r.Adresse.Ville = ville;
        r.Adresse.NumeroPays = pays;
        r.Adresse.NumeroProvince = province;
        r.NumeroProfession = profession;
        r.NumeroSituation = situation;
    };
    // Bernard is created before Arnaud so that the order by number is the reverse of the order by
    // surname. The lists expected below can then only come from the numbers.
    const uint32_t b = ResponsableAvec(QStringLiteral("Bernard"), complet);
    const uint32_t a = ResponsableAvec(QStringLiteral("Arnaud"), complet);
    // The expected lists are written as b then a, which is ascending only if this holds, so the
    // test stops here otherwise.
    ASSERT_LT(b, a);

    using Requete = Numeros (TXiResponsable_Base::*)(uint32_t);
    // One row per reference: a change that sets it to an unknown number, the method that lists by
    // it, and the number both complete parents carry.
    struct Cas
    {
        const char* Champ;
        std::function<void(TypeResponsable&)> Inexistant;
        Requete Liste;
        uint32_t Valeur;
    };
    const Cas cas[] = {
        {"civility", [](TypeResponsable& r) { r.NumeroCivilite = 99; }, &TXiResponsable_Base::NumerosArticlesDeCiviliteNumero,
         civilite},
        {"town", [](TypeResponsable& r) { r.Adresse.Ville = 99; }, &TXiResponsable_Base::NumerosArticlesDeVilleAdresseNumero,
         ville},
        {"country", [](TypeResponsable& r) { r.Adresse.NumeroPays = 99; },
         &TXiResponsable_Base::NumerosArticlesDePaysAdresseNumero, pays},
        {"province", [](TypeResponsable& r) { r.Adresse.NumeroProvince = 99; },
         &TXiResponsable_Base::NumerosArticlesDeProvinceAdresseNumero, province},
        {"profession", [](TypeResponsable& r) { r.NumeroProfession = 99; },
         &TXiResponsable_Base::NumerosArticlesDeProfessionNumero, profession},
        {"situation", [](TypeResponsable& r) { r.NumeroSituation = 99; },
         &TXiResponsable_Base::NumerosArticlesDeSituationNumero, situation},
    };
    for (const Cas& c : cas) {
        // The other five references stay at 0, so the refusal can only come from the one under
        // test. The row's name tells which one failed.
        EXPECT_THROW(ResponsableAvec(QStringLiteral("Inconnu"), c.Inexistant), EExceptionReferencementInvalide)
            << c.Champ;
        EXPECT_EQ((T.Responsables.*c.Liste)(c.Valeur), (Numeros{b, a})) << c.Champ;
        // 0 is searched like any other value and gives the parents without that reference, not an
        // empty list. The refused parents above do not show up here either.
        EXPECT_EQ((T.Responsables.*c.Liste)(0), (Numeros{sansRien})) << c.Champ;
    }
    // A situation or a profession that parents still refer to cannot be deleted.
    EXPECT_THROW(T.Situations.DetruireCS(situation), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(T.Professions.DetruireCS(profession), EExceptionReferencementArticleSurSuppression);
}

// Letter and e-mail depend on receiving the information, SMS on its own permission. The parents
// below separate these conditions, and the lists then combine them.
TEST_F(ResponsablesEleves, DestinatairesDesMessagesDAbsence)
{
    auto parent = [&](const char* ANom, bool AInfo, bool ASMS, const QString& AEMail) {
        return ResponsableAvec(QString::fromUtf8(ANom), [&](TypeResponsable& r) {
            r.DestinataireEnvoiInfo = AInfo;
            r.SMSAutorise = ASMS;
            r.EMail = AEMail;
        });
    };
    // Has a valid-looking address but does not receive the information, so it counts for SMS and
    // not for e-mail.
    const uint32_t smsSeul = parent("SMS", false, true, QStringLiteral("sms@exemple.fr"));
    // Spaces, tab, line ends and a control character together still count as a blank address.
    const uint32_t infoSansMail = parent("Info", true, false, QStringLiteral(" \t\r\n\x01 "));
    // Spaces around a real address do not make it blank.
    const uint32_t infoAvecMail = parent("Mail", true, false, QStringLiteral("  parent@exemple.fr "));
    const uint32_t aucun = parent("Aucun", false, false, QStringLiteral("x@exemple.fr"));
    const uint32_t inconnu = 999;

    struct Cas
    {
        Numeros Parents;
        bool Lettre, SMS, EMail;
    };
    // In the row with three parents, the letter comes from the third and the SMS from the second.
    // E-mail stays false: the first two have an address but do not receive the information, and
    // the third receives it but has a blank address.
    const Cas cas[] = {
        {{}, false, false, false},
        {{inconnu}, false, false, false},
        {{smsSeul}, false, true, false},
        {{infoSansMail}, true, false, false},
        {{inconnu, infoAvecMail}, true, false, true},
        {{aucun, smsSeul, infoSansMail}, true, true, false},
        {{aucun}, false, false, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(T.Responsables.AuMoinsUnResponsableDestinataireDesMessagesAbsence(c.Parents, true), c.Lettre)
            << ::testing::PrintToString(c.Parents);
        EXPECT_EQ(T.Responsables.AuMoinsUnResponsableDestinataireDesMessagesAbsence(c.Parents, false), c.SMS)
            << ::testing::PrintToString(c.Parents);
        EXPECT_EQ(T.Responsables.AuMoinsUnResponsableDestinataireDesEmailAbsence(c.Parents), c.EMail)
            << ::testing::PrintToString(c.Parents);
    }
}
