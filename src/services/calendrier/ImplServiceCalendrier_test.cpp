// The calendar service over a small timetable base: the default calendar rules (one at most, the
// first may be it, moving it by an administrator, a base without one), the calendar right, and
// the deletion cases.

#include "services/calendrier/ImplServiceCalendrier.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;

// The refusals are compared by message text, so rewording the message makes these tests fail even
// when the right is still enforced.
const QString Insuffisants = QStringLiteral("Droits insuffisants");

// Grants the complete mask and then overrides one right, so a refusal that appears once the flag
// is off comes from the calendar right alone. The rights are rebuilt at each call, which lets a
// test switch the flag after the service has been built.
class TDroitsCalendrierEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        TypeDroitsFonctionnels d = ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
        d.AutoriserEditionCalendrier = Calendrier;
        return d;
    }
    bool Calendrier = true;
};

class ServiceCalendrier : public ::testing::Test
{
protected:
    // The transaction object is set on the base before the service is built over that base. The
    // concrete pointer is held here to set the administrator test, which the class declares itself
    // and not as an override; the tests then go through the interface fetched from the list.
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        Droits = CreerPartage<TDroitsCalendrierEssai>();
        const IPtr<TServiceCalendrier> s =
            CreerPartage<TServiceCalendrier>(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(Droits.get()));
        // The lambda reads the fixture's flag when it is called, so a test that changes
        // Administrateur later changes the answer. It captures the fixture, which must therefore
        // outlive any use of the service.
        s->DefinirAdministrateur([this] { return Administrateur; });
        Service = DonnerServiceCalendrier(&Liste);
    }
    // Runs before the fixture's members are destroyed, so the base is detached from the
    // transaction object while both still exist.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    // A refusal leaves as an exception before n is returned, so calls expected to fail are wrapped
    // in Refus. A model of 0 asks for no copy, whereas an unknown number such as 999999 is
    // refused.
    uint32_t Calendrier(const QString& ALibelle, bool AParDefaut = false, uint32_t AModele = 0)
    {
        uint32_t n = 0;
        Service->Creer(ALibelle, AModele, AParDefaut, n);
        return n;
    }
    // Reads the stored calendars directly and not through the service. Returning a list rather
    // than one number lets a test see both broken cases: empty when no calendar is the default,
    // two entries when an old flag was not cleared.
    std::vector<uint32_t> ParDefaut()
    {
        std::vector<uint32_t> r;
        for (uint32_t n : B.XiCalendrier()->NumerosArticles())
            if (B.XiCalendrier()->Get(n).EstParDefaut)
                r.push_back(n);
        return r;
    }
    // Answers the message of the exception raised by the call, or an empty string when nothing is
    // raised. Inside this template F is the type of the callable and hides the fixture member of
    // the same name.
    template <class F>
    static QString Refus(F&& AAppel)
    {
        try {
            AAppel();
        } catch (Exception& e) {
            return e.Message();
        }
        return {};
    }

    // Declared first because B is initialised from it, and so destroyed last: the service, the
    // list and the transaction object all go before the base they work on.
    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    IPtr<TDroitsCalendrierEssai> Droits;
    bool Administrateur = true;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceCalendrier> Service;
};

TEST_F(ServiceCalendrier, UnSeulCalendrierParDefaut)
{
    // The first calendar of a base may be the default; a second default is refused.
    const uint32_t annee = Calendrier(QStringLiteral("Année"), true);
    EXPECT_EQ(ParDefaut(), (std::vector<uint32_t>{annee}));
    EXPECT_EQ(Refus([&] { Calendrier(QStringLiteral("Autre"), true); }), QStringLiteral("Modification impossible"));
    // An empty label is refused at creation, although ModifierLibelle accepts one on a calendar
    // that already exists.
    EXPECT_EQ(Refus([&] { Calendrier({}); }), QStringLiteral("Contexte d'appel incorrect"));

    // A copy takes the model's periods, never its default flag.
    TypeCalendrier modele = B.XiCalendrier()->Get(annee);
    // One period gets its own weeks and its own name, so that a copy can be told from a blank
    // calendar by both values.
    modele.Calendrier[1] = test::TBaseEssaiVide::Semaines(3, 9);
    modele.LibPeriodes[1] = QStringLiteral("Début");
    Service->Modifier(annee, modele);
    const uint32_t copie = Calendrier(QStringLiteral("Copie"), false, annee);
    const TypeCalendrier c = B.XiCalendrier()->Get(copie);
    EXPECT_EQ(c.Calendrier[1], test::TBaseEssaiVide::Semaines(3, 9));
    EXPECT_EQ(c.LibPeriodes[1], QStringLiteral("Début"));
    EXPECT_FALSE(c.EstParDefaut);
    EXPECT_EQ(Refus([&] { Calendrier(QStringLiteral("X"), false, 999999); }), QStringLiteral("Article inexistant"));

    // Modifier keeps the number and which calendar is the default.
    TypeCalendrier autre = c;
    // Both fields are set wrongly on purpose. Had the service stored the flag, ParDefaut would
    // list two calendars; had it stored the number, Ident would read 12345.
    autre.EstParDefaut = true;
    autre.Ident = 12345;
    Service->Modifier(copie, autre);
    EXPECT_EQ(ParDefaut(), (std::vector<uint32_t>{annee}));
    EXPECT_EQ(B.XiCalendrier()->Get(copie).Ident, c.Ident);

    // Designating the default one again changes nothing and answers why; another moves it.
    const IPtr<IResultat> r = Service->ModifierParDefaut(annee);
    // Stops the test here on a null result, since the next lines read through it.
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->GetEstUneErreur());
    EXPECT_EQ(r->GetStrMessage(), QStringLiteral("Pour modifier le calendrier par défaut, vous devez désigner le nouveau."));
    EXPECT_EQ(ParDefaut(), (std::vector<uint32_t>{annee}));
    // A null result means the default was moved, so the false value is the success case.
    EXPECT_FALSE(Service->ModifierParDefaut(copie));
    EXPECT_EQ(ParDefaut(), (std::vector<uint32_t>{copie}));

    // Only an administrator of the profile, with the calendar right, moves it.
    Administrateur = false;
    EXPECT_EQ(Refus([&] { (void)Service->ModifierParDefaut(annee); }), Insuffisants);
    // Put back before the calendar right is withdrawn, so that the next refusal has a single
    // cause.
    Administrateur = true;
    Droits->Calendrier = false;
    EXPECT_EQ(Refus([&] { (void)Service->ModifierParDefaut(annee); }), Insuffisants);
    // Checked after both refusals: neither attempt has cleared the old default or set the new one.
    EXPECT_EQ(ParDefaut(), (std::vector<uint32_t>{copie}));
}

TEST_F(ServiceCalendrier, UneBaseSansCalendrierParDefautPrendCeluiDonne)
{
    // Neither calendar is created as the default, which gives a base holding calendars but no
    // default. The service must then accept a calendar although there is no former default to take
    // the flag from.
    const uint32_t a = Calendrier(QStringLiteral("A"));
    Calendrier(QStringLiteral("B"));
    ASSERT_TRUE(ParDefaut().empty());
    EXPECT_FALSE(Service->ModifierParDefaut(a));
    EXPECT_EQ(ParDefaut(), (std::vector<uint32_t>{a}));
}

TEST_F(ServiceCalendrier, LeDroitCalendrier)
{
    // Created while the right is still granted, so that the later calls are refused for the right
    // and not for a missing calendar.
    const uint32_t a = Calendrier(QStringLiteral("A"));
    Droits->Calendrier = false;
    EXPECT_EQ(Refus([&] { Calendrier(QStringLiteral("B")); }), Insuffisants);
    EXPECT_EQ(Refus([&] { Service->ModifierLibelle(a, QStringLiteral("Z")); }), Insuffisants);
    EXPECT_EQ(Refus([&] { Service->Supprimer(a); }), Insuffisants);
    // The right is raised by the array form, not collected.
    EXPECT_EQ(Refus([&] { (void)Service->SupprimerTableau({a}, O::OOT_ContinuerSiErreur); }), Insuffisants);
    // The owner needs no right.
    EXPECT_FALSE(Service->ModifierProprietaire(a, 0));
    // Neither the single deletion nor the array form removed the calendar before raising.
    EXPECT_TRUE(B.XiCalendrier()->Existe(a));
    Droits->Calendrier = true;
    Service->ModifierLibelle(a, {});
    EXPECT_TRUE(B.XiCalendrier()->Get(a).Libelle.isEmpty());
}

TEST_F(ServiceCalendrier, CasDeSuppression)
{
    // One calendar for each outcome: refused as the default, refused as used by a class, and
    // deleted.
    const uint32_t defaut = Calendrier(QStringLiteral("Défaut"), true);
    const uint32_t utilise = Calendrier(QStringLiteral("Utilisé"));
    const uint32_t libre = Calendrier(QStringLiteral("Libre"));
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    TypeRessource r = B.XiRessource()->Get(classe);
    // The class is written straight to the base, which is enough to make the calendar count as
    // used.
    r.NumeroCalendrier = utilise;
    B.XiRessource()->ModifierCS(classe, r);

    // The free calendar comes last, after three numbers that fail, so its deletion shows that the
    // loop went on after each failure. Four numbers give one success and three failures, listed in
    // the order given.
    const IPtr<IResultat> res = Service->SupprimerTableau({defaut, utilise, 999999, libre}, O::OOT_ContinuerSiErreur);
    const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(res);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NombreSucces(), 1);
    EXPECT_EQ(t->Echecs(), (std::vector<uint32_t>{defaut, utilise, 999999}));
    EXPECT_TRUE(B.XiCalendrier()->Existe(defaut));
    EXPECT_TRUE(B.XiCalendrier()->Existe(utilise));
    EXPECT_FALSE(B.XiCalendrier()->Existe(libre));
    // The single form raises the reason that the array form collects as a failure.
    EXPECT_EQ(Refus([&] { Service->Supprimer(utilise); }), QStringLiteral("L'élement est déjà affecté"));
    EXPECT_EQ(Refus([&] { Service->Supprimer(defaut); }),
              QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
}

} // namespace
} // namespace orv
