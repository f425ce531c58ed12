// The shared cursus routines on a base built in the test: texts, lookups, the list of cursus
// the user may see and the duplication of the selected cursus.

#include "screens/cursus/SupAffCursus.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Exception.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "rules/testing/ServiceCursusEssai.h"
#include "rules/testing/ServicesReglesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

// A cursus service whose answer the test prepares: it notes what it receives, then either raises
// or hands back Crees and Resultat.
class TServiceDuplicationCursusEssai : public test::TServiceCursusBaseEssai
{
public:
    IPtr<IResultat> DupliquerTableau(const TTableauNumeros& ATableau, TTableauNumeros& ACrees, TOption) override
    {
        // Noted before the raise, so the test can check the received selection in the failing case
        // too. When Leve is set, ACrees stays untouched and the caller has nothing to show.
        Recus = ATableau;
        if (Leve)
            throw Exception(QStringLiteral("refus"));
        ACrees = Crees;
        return Resultat;
    }
    TTableauNumeros Recus, Crees;
    IPtr<IResultat> Resultat;
    bool Leve = false;
};

// Gives each test an empty base, user settings, translations and a context whose visibility filter
// hides the numbers in Masques.
class SupAffCursus : public ::testing::Test
{
protected:
    // These are the keys the routines pass to Txt_. A failed ASSERT here keeps the test body from
    // running on missing texts.
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({
            {"SupConstMatière2", "Matière"},
            {"SupConstModule", "Module"},
            {"SupConstNature", "Nature"},
            {"SupConstECTS", "Crédits ECTS"},
            {"SupAffModuleErreurSurDuplication", "Erreur lors de la duplication"},
        }));
    }
    // Creates a cursus and answers its number; the default owner 0 means a cursus without owner.
    uint32_t Cursus(const QString& ALibelle, const QString& ACode, uint32_t AProprietaire = 0)
    {
        TypeCursus c;
        F.Base->XiCursus()->InitialiserArticle(c);
        c.Libelle = ALibelle;
        c.Code = ACode;
        c.Proprietaire = AProprietaire;
        return F.Base->XiCursus()->CreerCS(c);
    }
    // The code is the first two letters of the label: "Algèbre" gets "Al".
    uint32_t Module(const QString& ALibelle) { return F.Module(ALibelle, ALibelle.left(2)); }
    uint32_t Lier(uint32_t ACursus, uint32_t AModule) { return F.LierCursusModule(ACursus, AModule); }
    uint32_t Suivre(uint32_t ARessource, uint32_t ACursus) { return F.SuivreCursus(ARessource, ACursus); }

    test::TBaseEssaiVide F;
    test::TParametresUtilisateurEssai P;
    test::TTraductionsEssai Traductions;
    std::set<uint32_t> Masques;
    // Declared after F and P because it binds references to them, and members are built in
    // declaration order. The lambda reads Masques at each call, so a test may change the set after
    // the context is built.
    TContexteCursus C{*F.Base, P, [this](uint32_t n) { return Masques.count(n) == 0; }};
};

TEST_F(SupAffCursus, ProfilDuProprietaireSeulementAvecUnGroupe)
{
    TypeCopieGroupeUtilisateur groupe;
    F.Base->XiCopieGroupeUtilisateur()->InitialiserArticle(groupe);
    groupe.Nom = QStringLiteral("Scolarité");
    const uint32_t noGroupe = F.Base->XiCopieGroupeUtilisateur()->CreerCS(groupe);
    // Creates a user copy in the given group; 0 leaves the user without one.
    const auto copie = [&](const QString& ANom, uint32_t AGroupe) {
        TypeCopieUtilisateur u;
        F.Base->XiCopieUtilisateur()->InitialiserArticle(u);
        u.Nom = ANom;
        u.NoCopieGroupe = AGroupe;
        return F.Base->XiCopieUtilisateur()->CreerCS(u);
    };
    const uint32_t avecGroupe = copie(QStringLiteral("Dupont"), noGroupe);
    const uint32_t sansGroupe = copie(QStringLiteral("Durand"), 0);
    // In these links 0 means none. If a creation had answered 0, the cases below would give an
    // empty text for the wrong reason.
    ASSERT_NE(noGroupe, 0u);
    ASSERT_NE(avecGroupe, 0u);
    ASSERT_NE(sansGroupe, 0u);

    // TStrCursus keeps a reference to the context, so it is built on the fixture's member, which
    // outlives it, and not on a temporary.
    const TStrCursus textes(C);
    // Each case stops the walk at another step: no owner, an owner without group, the full path,
    // and a cursus that cannot be read.
    struct Cas
    {
        const char* Nom;
        uint32_t Cursus;
        QString Profil;
    } cas[] = {
        {"sans propriétaire", Cursus(QStringLiteral("A"), QStringLiteral("A"), 0), QString()},
        {"propriétaire sans groupe", Cursus(QStringLiteral("B"), QStringLiteral("B"), sansGroupe), QString()},
        {"propriétaire d'un groupe", Cursus(QStringLiteral("C"), QStringLiteral("C"), avecGroupe), QStringLiteral("Scolarité")},
        {"cursus inexistant", 999, QString()},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(textes.StrProfilUtilisateurDeCursusNumero(c.Cursus), c.Profil) << c.Nom;
}

// A module in two cursus names each of them once (the table refuses a second link to one cursus).
TEST_F(SupAffCursus, UnModuleNommeChacunDeSesCursusUneFois)
{
    // Both cursus are linked to the one module, so its text must hold two different names.
    const uint32_t licence = Cursus(QStringLiteral("Licence"), QStringLiteral("L1"));
    const uint32_t master = Cursus(QStringLiteral("Master"), QStringLiteral("M1"));
    const uint32_t algebre = Module(QStringLiteral("Algèbre"));
    Lier(licence, algebre);
    Lier(master, algebre);

    const TStrCursus textes(C);
    const QString texte = textes.StrCursusUtilisantLeModule(algebre);
    // The expected names come from the same naming method, so the test does not depend on how the
    // label settings compose them.
    const QString nomLicence = textes.StrNomCursusSelonConfig(licence, TypeGenreAffichage::GA_Liste);
    const QString nomMaster = textes.StrNomCursusSelonConfig(master, TypeGenreAffichage::GA_Liste);
    // Counting an empty name in the text would prove nothing, so the test stops here in that case.
    ASSERT_FALSE(nomLicence.isEmpty());
    EXPECT_EQ(texte.count(nomLicence), 1) << texte.toStdString();
    EXPECT_EQ(texte.count(nomMaster), 1) << texte.toStdString();
    EXPECT_TRUE(textes.StrCursusUtilisantLeModule(9999).isEmpty()) << "no module, no text";
    EXPECT_TRUE(textes.StrPromotionsUtilisantLeCursus(9999).isEmpty()) << "no cursus, no text";
}

TEST_F(SupAffCursus, LiensEtRecherches)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"), QStringLiteral("L1"));
    // Same label as the first cursus but another code: the lookup must use both fields. "Licence"
    // with "L3" matches on the label alone and has to give 0.
    const uint32_t libre = Cursus(QStringLiteral("Licence"), QStringLiteral("L2"));
    // This cursus alone gets a resource, so the two checks that follow cover both answers.
    Suivre(F.Ressource(TypeGenreRessource::Classe, QStringLiteral("L1A")), licence);
    EXPECT_TRUE(CursusUtiliseParUneRessource(*F.Base, licence));
    EXPECT_FALSE(CursusUtiliseParUneRessource(*F.Base, libre));
    EXPECT_EQ(NumeroCursusDeLibelleEtCode(*F.Base, QStringLiteral("Licence"), QStringLiteral("L2")), libre);
    EXPECT_EQ(NumeroCursusDeLibelleEtCode(*F.Base, QStringLiteral("Licence"), QStringLiteral("L3")), 0u);
}

// The promotions of a cursus one text each, in the order of the joined text the list shows.
TEST_F(SupAffCursus, LesPromotionsDuCursusUneParTexte)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"), QStringLiteral("L1"));
    // L1B is linked before L1A. The test states no order of its own, since that belongs to the
    // sort settings; it checks that the list and the joined text agree.
    Suivre(F.Ressource(TypeGenreRessource::Classe, QStringLiteral("L1B")), licence);
    Suivre(F.Ressource(TypeGenreRessource::Classe, QStringLiteral("L1A")), licence);
    const TStrCursus textes(C);
    const QStringList promotions = textes.ListePromotionsUtilisantLeCursus(licence);
    ASSERT_EQ(promotions.size(), 2) << promotions.join(u'|').toStdString();
    // The two names must differ, or comparing their positions in the joined text would mean
    // nothing.
    EXPECT_NE(promotions[0], promotions[1]);
    const QString joint = textes.StrPromotionsUtilisantLeCursus(licence);
    EXPECT_LT(joint.indexOf(promotions[0]), joint.indexOf(promotions[1])) << joint.toStdString();
    EXPECT_TRUE(textes.ListePromotionsUtilisantLeCursus(9999).isEmpty()) << "no cursus, no promotion";
}

TEST_F(SupAffCursus, TitresDesColonnesDeLAffichage)
{
    TypeTypologieCours typologie;
    F.Base->XiTypologieCours()->InitialiserArticle(typologie);
    typologie.Nom = QStringLiteral("Travaux dirigés");
    const uint32_t td = F.Base->XiTypologieCours()->CreerCS(typologie);
    ASSERT_NE(td, 0u);
    // The column is named by the ident, so the article number is converted here and
    // TitreColonneAffichageCursus converts it back.
    const QString identTD = QString::number(F.Base->XiTypologieCours()->NumeroEnIdent(td));
    // The last two cases reach the empty title by different ways: "Coefficient" is not a number,
    // while "987654" is one but no typology has that ident.
    struct Cas
    {
        QString Colonne;
        QString Titre;
    } cas[] = {
        {QStringLiteral("Matiere"), QStringLiteral("Matière")},
        {QStringLiteral("Module"), QStringLiteral("Module")},
        {QStringLiteral("Nature"), QStringLiteral("Nature")},
        {QStringLiteral("ECTS"), QStringLiteral("Crédits ECTS")},
        {identTD, QStringLiteral("Travaux dirigés")},
        {QStringLiteral("Coefficient"), QString()},
        {QStringLiteral("987654"), QString()},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TitreColonneAffichageCursus(*F.Base, c.Colonne), c.Titre) << c.Colonne.toStdString();
}

TEST_F(SupAffCursus, LeFiltreNeRendJamaisUnCursusMasque)
{
    const uint32_t a = Cursus(QStringLiteral("A"), QStringLiteral("A"));
    const uint32_t b = Cursus(QStringLiteral("B"), QStringLiteral("B"));
    const uint32_t c = Cursus(QStringLiteral("C"), QStringLiteral("C"));
    P.MarquerExtrait(TypeEnsembleExtraits::Cursus, a, true);
    P.MarquerExtrait(TypeEnsembleExtraits::Cursus, b, true);
    // So a is extracted and visible, b is extracted but masked, and c is masked and not extracted.
    Masques = {b, c};
    // Keeps the three cursus of the test, in the order received, so other cursus in the base would
    // not matter and the ascending order is checked as well.
    const auto sans = [&](std::vector<uint32_t> l) {
        std::vector<uint32_t> r;
        for (uint32_t n : l)
            if (n == a || n == b || n == c)
                r.push_back(n);
        return r;
    };
    // With filtering on, b and c drop out of all three lists. Filter 1 ends empty because c is the
    // one cursus not extracted.
    P.Filtrage = true;
    EXPECT_EQ(sans(ListerCursusSelonFiltre(C, 0)), (std::vector<uint32_t>{a}));
    EXPECT_EQ(sans(ListerCursusSelonFiltre(C, 1)), (std::vector<uint32_t>{}));
    EXPECT_EQ(sans(ListerCursusSelonFiltre(C, 2)), (std::vector<uint32_t>{a}));
    // Masques still holds b and c, but with filtering off it is no longer consulted: they come
    // back, and the extraction state alone separates filter 0 from filter 1.
    P.Filtrage = false;
    EXPECT_EQ(sans(ListerCursusSelonFiltre(C, 0)), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(sans(ListerCursusSelonFiltre(C, 1)), (std::vector<uint32_t>{c}));
    EXPECT_EQ(sans(ListerCursusSelonFiltre(C, 2)), (std::vector<uint32_t>{a, b, c}));
}

// Whatever the service answers, the cursus it created are extracted and shown; only a failure
// shows the alert.
TEST_F(SupAffCursus, DuplicationMontreLesCursusCrees)
{
    const uint32_t a = Cursus(QStringLiteral("A"), QStringLiteral("A"));
    const uint32_t b = Cursus(QStringLiteral("B"), QStringLiteral("B"));
    // A partial duplication: one success and one failed cursus in the same result, which must show
    // the alert and still show what was created.
    const auto echecDe = [](uint32_t ACursus) {
        IPtr<TResultatOperationTableau> r = CreerPartage<TResultatOperationTableau>();
        r->AjouterSucces(1);
        r->AjouterEchec(ACursus);
        return IPtr<IResultat>(r);
    };
    // A result that is present but reports no failure, which must not show the alert.
    const auto succesSeuls = [] {
        IPtr<TResultatOperationTableau> r = CreerPartage<TResultatOperationTableau>();
        r->AjouterSucces(1);
        return IPtr<IResultat>(r);
    };
    // The created numbers a + 100 and b + 100 need no article in the base, because the routine
    // marks and shows them without reading them.
    struct Cas
    {
        const char* Nom;
        IPtr<IResultat> Resultat;
        bool Leve;
        std::vector<uint32_t> Crees;
        bool Alerte;
    } cas[] = {
        {"tout dupliqué, sans résultat", {}, false, {a + 100, b + 100}, false},
        {"tout dupliqué, résultat des succès", succesSeuls(), false, {a + 100, b + 100}, false},
        {"un cursus refusé", echecDe(b), false, {a + 100}, true},
        {"le service lève", {}, true, {}, true},
    };
    for (const Cas& c : cas) {
        // Services and service are new for each case, so nothing received or prepared in one case
        // reaches the next.
        test::TServicesReglesEssai services{*F.Base};
        const IPtr<TServiceDuplicationCursusEssai> service = CreerPartage<TServiceDuplicationCursusEssai>();
        // Registered before the call, because the routine asks the base's list of services for the
        // cursus service.
        services.Enregistrer<IServiceCursus>(service.get());
        service->Crees = TTableauNumeros(c.Crees.begin(), c.Crees.end());
        service->Resultat = c.Resultat;
        service->Leve = c.Leve;
        // P lives across the loop. Without this reset the third case, which creates a + 100 alone,
        // would still find b + 100 extracted by the earlier ones.
        P.DefinirExtraits(TypeEnsembleExtraits::Cursus, {});
        QStringList alertes;
        // Stays empty when the callback is not called, which is what the raising case expects.
        std::vector<uint32_t> montres;
        TEcransDuplicationCursus ecrans{[&] { return std::vector<uint32_t>{a, b}; },
                                        [&](const QString& ATitre) { alertes << ATitre; },
                                        [&](const std::vector<uint32_t>& l) { montres = l; }};

        EXPECT_EQ(DupliquerCursusSelectionnes(C, ecrans), c.Crees) << c.Nom;
        EXPECT_EQ(service->Recus, (TTableauNumeros{a, b})) << c.Nom;
        // Compares the whole list, so an alert shown twice fails as well as a missing one.
        EXPECT_EQ(alertes, c.Alerte ? QStringList{QStringLiteral("Erreur lors de la duplication")} : QStringList{})
            << c.Nom;
        EXPECT_EQ(P.Extraits(TypeEnsembleExtraits::Cursus), c.Crees) << c.Nom;
        EXPECT_EQ(montres, c.Crees) << c.Nom;
    }
}

} // namespace
} // namespace orv
