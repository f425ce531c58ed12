// The subject-in-cursus service over a small timetable base with journalled transactions:
// clashes of subjects and label texts in the cursus concerned, electives under one label for
// several cursus, duplication sharing label copies, quotas, deletion of labels with their last
// entry, and the rights.

#include "services/cursus/ServiceMatiereCursus.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/MetaInfo.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/Exception.h"
#include "services/cursus/ServicesCursusOV.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

#include <QSet>

namespace orv {
namespace {

using GA = TypeGenreApport;
using NA = TypeNatureApport;
// Under Continuer a failing element is listed in the result and the loop goes on with the others.
// A table call without a failure hands back a null result, which is why the tests check
// EXPECT_FALSE on it.
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
constexpr auto Annuler = TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// The refusal texts are compared whole, so a change of wording in the service must be repeated
// here.
const QString KMatiereDejaDansCursus = QStringLiteral("Le cursus contient déjà au moins une matière de ce module");
const QString KLibelleDejaDansCursus = QStringLiteral("Le libellé existe déjà dans les cursus liés");

// A rights source that a test can change while the services live: Droits is read again at each
// request and handed out by value, so a flag cleared after SetUp counts from the next call.
class TDroitsMatiereCursusEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override { return Droits; }
    // Starts with every right granted, so a refusal in the other tests comes from the data and not
    // from the rights.
    TypeDroitsFonctionnels Droits = ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
};

// Turns a refusal into its message so that it can be compared; an empty string means that the call
// went through. Only Exception is caught, so any other type thrown leaves the helper and fails the
// test.
template <class F>
QString RefusMatiereCursus(F&& AAppel)
{
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Each test gets a new fixture, hence a new base, so the absolute article counts below start from
// an empty cursus table.
class ServiceMatiereCursus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        // The services must be in Liste before one can be looked up there. The rights source is
        // shared with the fixture, which is how a test reaches the flags afterwards.
        CreerServicesCursus(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(Droits));
        Service = DonnerServiceMatiereCursus(&Liste);
        TD = TypeCours(QStringLiteral("TD"));
        TP = TypeCours(QStringLiteral("TP"));
    }
    void TearDown() override
    {
        // Undoes SetUp from the last step to the first: the fixture's own reference, then those of
        // the list, then the base's transactions. F is declared first and so destroyed last, which
        // keeps the base alive throughout.
        Service = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    uint32_t TypeCours(const QString& ANom)
    {
        TypeTypologieCours t;
        B.XiTypologieCours()->InitialiserArticle(t);
        t.Nom = ANom;
        return B.XiTypologieCours()->CreerCS(t);
    }
    // The code is the first three characters of the label: "Licence" gives "Lic", and a shorter
    // label such as "C1" is its own code.
    uint32_t Cursus(const QString& ALibelle)
    {
        uint32_t n = 0;
        DonnerServiceCursus(&Liste)->Creer(ALibelle, ALibelle.left(3), n);
        return n;
    }
    // "Tronc" and "Tronc bis" both get the code "Tro", so the duplication test needs two modules
    // of different names to be accepted with one code.
    uint32_t Module(const QString& ALibelle)
    {
        uint32_t n = 0;
        DonnerServiceModule(&Liste)->CreerAvecCode(ALibelle, ALibelle.left(3), n);
        return n;
    }
    // The tests include a module before giving it subjects, so a clash shows up when the entry is
    // created and not when the module is included.
    void Inclure(uint32_t ACursus, uint32_t AModule)
    {
        uint32_t n = 0;
        DonnerServiceCursus(&Liste)->AjouterModule(ACursus, AModule, n);
    }
    // By default the entry is compulsory and has no label (0). A refusal by the service leaves
    // this helper as an exception, so calls expected to fail are wrapped in RefusMatiereCursus.
    uint32_t Apporter(uint32_t AMatiere, GA AGenre, uint32_t AElement, NA ANature = NA::NA_Obligatoire,
                      uint32_t ALibelle = 0)
    {
        uint32_t n = 0;
        Service->CreerPourLElementDuGenre(AMatiere, AGenre, AElement, ANature, 3.0, ALibelle, n);
        return n;
    }
    // The label's 6 credits differ from the 3 that Apporter gives an entry, so a copied label that
    // took its credits from an entry would be noticed. The label belongs to no cursus until an
    // entry carries it.
    uint32_t Libelle(const QString& ATexte)
    {
        uint32_t n = 0;
        Service->CreerLibelle(ATexte, 6.0, n);
        return n;
    }
    // Reads the table directly, so the assertions do not depend on the service under test. Only
    // the element's own entries come back: those of a cursus's modules are not among them.
    TTableauNumeros Entrees(uint32_t AElement, GA AGenre) const
    {
        return B.XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(AElement, AGenre);
    }
    TypeMatiereCursus MC(uint32_t n) const { return B.XiMatiereCursus()->Get(n); }

    // The order of the members matters: B dereferences F.Base, and the subjects at the end are
    // made by F in their initialisers, so F has to be constructed before them.
    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    IPtr<TDroitsMatiereCursusEssai> Droits = CreerPartage<TDroitsMatiereCursusEssai>();
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceMatiereCursus> Service;
    uint32_t TD = 0, TP = 0;
    uint32_t Maths = F.Matiere(QStringLiteral("Maths"));
    uint32_t Physique = F.Matiere(QStringLiteral("Physique"));
    uint32_t Anglais = F.Matiere(QStringLiteral("Anglais"));
};

// The cursus holds two modules and the first of them brings Maths. The next three attempts all
// reach that cursus and are refused; the last goes to a module that no cursus holds and is
// accepted.
TEST_F(ServiceMatiereCursus, UneMatiereNEstApporteeQuUneFoisAuCursusDirectementOuParSesModules)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"));
    const uint32_t tronc = Module(QStringLiteral("Tronc"));
    const uint32_t options = Module(QStringLiteral("Options"));
    const uint32_t libre = Module(QStringLiteral("Libre"));
    Inclure(licence, tronc);
    Inclure(licence, options);
    Apporter(Maths, GA::ApportModule, tronc);

    struct Cas
    {
        const char* Nom;
        GA Genre;
        uint32_t Element;
        QString Refus;
    };
    // An empty Refus marks the case that must pass.
    for (const Cas& c : {Cas{"au cursus lui-même", GA::ApportCursus, licence, KMatiereDejaDansCursus},
                         Cas{"a un autre module du cursus", GA::ApportModule, options, KMatiereDejaDansCursus},
                         Cas{"au module lui-même", GA::ApportModule, tronc, KMatiereDejaDansCursus},
                         Cas{"a un module hors cursus", GA::ApportModule, libre, QString()}}) {
        SCOPED_TRACE(c.Nom);
        // Counted again for each case, because the accepted one adds an entry; a refused one must
        // leave the count as it was.
        const uint32_t avant = B.XiMatiereCursus()->NombreArticles();
        EXPECT_EQ(RefusMatiereCursus([&] { Apporter(Maths, c.Genre, c.Element); }), c.Refus);
        EXPECT_EQ(B.XiMatiereCursus()->NombreArticles(), avant + (c.Refus.isEmpty() ? 1u : 0u));
    }
    // The element is checked in the table of its genre: a module number is no cursus.
    EXPECT_FALSE(RefusMatiereCursus([&] { Apporter(Physique, GA::ApportCursus, libre + 100); }).isEmpty());
}

// Two subjects for three cursus make 2 x 3 = 6 entries but only 3 labels: the electives of one
// cursus share a label, and two cursus never do.
TEST_F(ServiceMatiereCursus, DesOptionsSousUnLibellePourTroisCursusFontUnLibelleParCursus)
{
    const uint32_t c1 = Cursus(QStringLiteral("C1")), c2 = Cursus(QStringLiteral("C2")), c3 = Cursus(QStringLiteral("C3"));
    const uint32_t entreesAvant = B.XiMatiereCursus()->NombreArticles();
    IPtr<IResultat> r = Service->AjouterMatieresPourElementsDuGenre({Maths, Physique}, GA::ApportCursus, {c1, c2, c3},
                                                                    NA::NA_AuChoix, QStringLiteral("Sciences"), 2.0,
                                                                    Continuer);
    EXPECT_FALSE(r);
    EXPECT_EQ(B.XiMatiereCursus()->NombreArticles(), entreesAvant + 6);
    EXPECT_EQ(B.XiLibelleMatiereCursus()->NombreArticles(), 3u);
    // The comparison of e[0] with e[1] proves the sharing inside a cursus; three distinct numbers
    // in this set prove that nothing is shared between cursus.
    QSet<uint32_t> libelles;
    for (uint32_t c : {c1, c2, c3}) {
        const TTableauNumeros e = Entrees(c, GA::ApportCursus);
        ASSERT_EQ(e.size(), 2u);
        EXPECT_EQ(MC(e[0]).NumeroLibelle, MC(e[1]).NumeroLibelle);
        EXPECT_EQ(MC(e[0]).Nature, NA::NA_AuChoix);
        EXPECT_EQ(MC(e[0]).ECTS, 2.0);
        libelles.insert(MC(e[0]).NumeroLibelle);
    }
    EXPECT_EQ(libelles.size(), 3);

    // Again with a subject that one cursus already brings: reported for that cursus, the
    // others go on and reuse their label of that text.
    Apporter(Anglais, GA::ApportCursus, c2);
    // c2 already brings Anglais, so it fails while c1 and c3 succeed. Failures and successes are
    // counted by element, not by subject: Echecs holds the number of the cursus.
    r = Service->AjouterMatieresPourElementsDuGenre({Anglais}, GA::ApportCursus, {c1, c2, c3}, NA::NA_AuChoix,
                                                    QStringLiteral("sciences"), 2.0, Continuer);
    // The cast pointer does not own the result, so r has to stay unchanged as long as t is used.
    auto* t = dynamic_cast<IResultatOperationTableau*>(r.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Echecs(), TTableauNumeros{c2});
    EXPECT_EQ(t->NombreSucces(), 2);
    EXPECT_EQ(B.XiLibelleMatiereCursus()->NombreArticles(), 3u) << "each cursus's label of that text, case aside";
    EXPECT_EQ(Entrees(c1, GA::ApportCursus).size(), 3u);
    EXPECT_EQ(Entrees(c3, GA::ApportCursus).size(), 3u);
}

// Unlike the reuse of a cursus's own label in the preceding test, the text is taken here by a
// module of c2. That refusal is thrown even under Continuer, instead of being listed among the
// failures.
TEST_F(ServiceMatiereCursus, UnTexteDeLibelleDejaPrisDansLeCursusArreteToutLAppel)
{
    const uint32_t c1 = Cursus(QStringLiteral("C1")), c2 = Cursus(QStringLiteral("C2"));
    const uint32_t tronc = Module(QStringLiteral("Tronc"));
    Inclure(c2, tronc);
    Apporter(Maths, GA::ApportModule, tronc, NA::NA_AuChoix, Libelle(QStringLiteral("Langues")));
    // Taken after the module's entry was created, so the one entry more that is expected below is
    // Anglais in c1.
    const uint32_t avant = B.XiMatiereCursus()->NombreArticles();
    EXPECT_EQ(RefusMatiereCursus([&] {
                  (void)Service->AjouterMatieresPourElementsDuGenre({Anglais}, GA::ApportCursus, {c1, c2}, NA::NA_AuChoix,
                                                                    QStringLiteral("Langues"), 0, Continuer);
              }),
              KLibelleDejaDansCursus);
    // c1 came first and was done; the refusal for c2 ends the call.
    EXPECT_EQ(B.XiMatiereCursus()->NombreArticles(), avant + 1);
    EXPECT_EQ(Entrees(c2, GA::ApportCursus).size(), 0u);
    EXPECT_EQ(RefusMatiereCursus([&] { Libelle(QString()); }), QStringLiteral("Cet article existe déjà"));
}

// Three electives under one label and one compulsory subject must give four entries with a single
// new label. Neither module is in a cursus, so the repeated text "Langues" clashes with nothing.
TEST_F(ServiceMatiereCursus, DupliquerUnModulePartageUneCopieParLibelle)
{
    const uint32_t tronc = Module(QStringLiteral("Tronc"));
    const uint32_t langues = Libelle(QStringLiteral("Langues"));
    const uint32_t anglais = Apporter(Anglais, GA::ApportModule, tronc, NA::NA_AuChoix, langues);
    Apporter(Physique, GA::ApportModule, tronc, NA::NA_AuChoix, langues);
    Apporter(F.Matiere(QStringLiteral("Espagnol")), GA::ApportModule, tronc, NA::NA_AuChoix, langues);
    Apporter(Maths, GA::ApportModule, tronc);
    uint32_t quota = 0;
    Service->ModifierQuotite(anglais, TD, 24, quota);

    // The target must exist beforehand: the call fills an element and does not create it.
    const uint32_t copie = Module(QStringLiteral("Tronc bis"));
    Service->DupliquerLesMatieresDeLElementDuGenre(tronc, GA::ApportModule, copie);
    const TTableauNumeros e = Entrees(copie, GA::ApportModule);
    ASSERT_EQ(e.size(), 4u);
    QSet<uint32_t> libellesCopies;
    // The order of the copied entries is not assumed; the one that carries the quota is recognised
    // by its subject.
    for (uint32_t n : e) {
        const TypeMatiereCursus mc = MC(n);
        EXPECT_EQ(mc.ECTS, 3.0);
        if (mc.Nature == NA::NA_AuChoix)
            libellesCopies.insert(mc.NumeroLibelle);
        else
            EXPECT_EQ(mc.NumeroLibelle, 0u);
        if (mc.NumeroMatiere == Anglais) {
            const uint32_t q = B.XiApportCursus()->NumeroArticleDeMatiereCursusEtType(n, TD);
            ASSERT_NE(q, 0u);
            EXPECT_EQ(B.XiApportCursus()->Get(q).QuotiteMatiere, 24);
        }
    }
    ASSERT_EQ(libellesCopies.size(), 1);
    const uint32_t nouveau = *libellesCopies.begin();
    // The copy has a label of its own, so a later change of its text does not reach the original
    // module.
    EXPECT_NE(nouveau, langues);
    EXPECT_EQ(B.XiLibelleMatiereCursus()->Get(nouveau).Libelle, QStringLiteral("Langues"));
    EXPECT_EQ(B.XiLibelleMatiereCursus()->Get(nouveau).ECTS, 6.0);
}

// Follows one quota through its life: a duration of 0 without a quota creates nothing, 12 creates
// it, 18 changes the same article, and 0 removes it.
TEST_F(ServiceMatiereCursus, LesQuotitesSeCreentSeModifientEtSEnlevent)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"));
    const uint32_t maths = Apporter(Maths, GA::ApportCursus, licence);
    // Starts at 99 so that the 0 expected next proves that the method wrote its output.
    uint32_t n = 99;
    Service->ModifierQuotite(maths, TD, 0, n);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(B.XiApportCursus()->NombreArticles(), 0u);

    Service->ModifierQuotite(maths, TD, 12, n);
    const uint32_t quota = n;
    ASSERT_NE(quota, 0u);
    Service->ModifierQuotite(maths, TD, 18, n);
    EXPECT_EQ(n, quota);
    EXPECT_EQ(B.XiApportCursus()->Get(quota).QuotiteMatiere, 18);

    // A tick on the quota goes with it.
    TypeRessourceCursus rc;
    // The tick is written straight into the tables. It joins the class's link to the cursus with
    // the quota, so that link is created first to have its number.
    B.XiRessourceCursus()->InitialiserArticle(rc);
    rc.NumeroRessource = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("L1A"));
    rc.NumeroCursus = licence;
    TypePersonnalisationCursus p;
    B.XiPersonnalisationCursus()->InitialiserArticle(p);
    p.NoRessourceCursus = B.XiRessourceCursus()->CreerCS(rc);
    p.NoApportCursus = quota;
    B.XiPersonnalisationCursus()->CreerCS(p);

    Service->ModifierQuotite(maths, TD, 0, n);
    // The number of the removed quota is handed back, so a number other than 0 does not mean that
    // the quota still exists.
    EXPECT_EQ(n, quota);
    EXPECT_FALSE(B.XiApportCursus()->Existe(quota));
    EXPECT_EQ(B.XiPersonnalisationCursus()->NombreArticles(), 0u);

    // No entry has the number maths + 50: it is listed as a failure, while maths still gets its TP
    // quota.
    const IPtr<IResultat> r = Service->ModifierQuotitesPourTableau({maths, maths + 50}, TP, 6, Continuer);
    auto* t = dynamic_cast<IResultatOperationTableau*>(r.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Echecs(), TTableauNumeros{maths + 50});
    EXPECT_NE(B.XiApportCursus()->NumeroArticleDeMatiereCursusEtType(maths, TP), 0u);
}

// Two entries share the label. Deleting the first takes its quota along and leaves the label for
// the other; deleting the second takes the label too.
TEST_F(ServiceMatiereCursus, UnLibelleDisparaitAvecSaDerniereEntree)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"));
    const uint32_t langues = Libelle(QStringLiteral("Langues"));
    const uint32_t anglais = Apporter(Anglais, GA::ApportCursus, licence, NA::NA_AuChoix, langues);
    const uint32_t physique = Apporter(Physique, GA::ApportCursus, licence, NA::NA_AuChoix, langues);
    uint32_t quota = 0;
    Service->ModifierQuotite(anglais, TD, 10, quota);

    Service->Supprimer(anglais);
    EXPECT_FALSE(B.XiMatiereCursus()->Existe(anglais));
    EXPECT_FALSE(B.XiApportCursus()->Existe(quota));
    EXPECT_TRUE(B.XiLibelleMatiereCursus()->Existe(langues));
    Service->Supprimer(physique);
    EXPECT_FALSE(B.XiLibelleMatiereCursus()->Existe(langues));
}

// Three entries go: Maths by its own number, the two electives through their label.
TEST_F(ServiceMatiereCursus, SupprimerMatieresPourTableauCompteSesEchecs)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"));
    const uint32_t langues = Libelle(QStringLiteral("Langues"));
    Apporter(Anglais, GA::ApportCursus, licence, NA::NA_AuChoix, langues);
    Apporter(Physique, GA::ApportCursus, licence, NA::NA_AuChoix, langues);
    const uint32_t maths = Apporter(Maths, GA::ApportCursus, licence);
    uint32_t echecs = 99;
    Service->SupprimerMatieresPourTableau({maths, maths + 40}, {langues, langues + 40}, echecs, Continuer);
    EXPECT_EQ(echecs, 1u) << "the entry that does not exist; the label that does not exist is left out";
    EXPECT_EQ(Entrees(licence, GA::ApportCursus).size(), 0u);
    EXPECT_EQ(B.XiLibelleMatiereCursus()->NombreArticles(), 0u);
}

TEST_F(ServiceMatiereCursus, LeLibelleChangeSaufSiSonTexteEstDejaPris)
{
    const uint32_t c1 = Cursus(QStringLiteral("C1"));
    const uint32_t langues = Libelle(QStringLiteral("Langues"));
    const uint32_t sciences = Libelle(QStringLiteral("Sciences"));
    Apporter(Anglais, GA::ApportCursus, c1, NA::NA_AuChoix, langues);
    Apporter(Physique, GA::ApportCursus, c1, NA::NA_AuChoix, sciences);
    // c1 already uses "Sciences" through the second label, so the first cannot take that text and
    // is the one failure.
    const IPtr<IResultat> r =
        Service->ModifierTableauLibelles({langues, sciences}, QStringLiteral("Sciences"), GA::ApportCursus, Continuer);
    auto* t = dynamic_cast<IResultatOperationTableau*>(r.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Echecs(), TTableauNumeros{langues});
    EXPECT_EQ(t->NombreSucces(), 1) << "a label that already has the text is left as it is";
    EXPECT_EQ(B.XiLibelleMatiereCursus()->Get(langues).Libelle, QStringLiteral("Langues"));
    EXPECT_FALSE(Service->ModifierTableauLibelles({langues}, QStringLiteral("Langues vivantes"), GA::ApportCursus, Annuler));
    EXPECT_EQ(B.XiLibelleMatiereCursus()->Get(langues).Libelle, QStringLiteral("Langues vivantes"));
}

TEST_F(ServiceMatiereCursus, SansLeDroitDeModifierLesCursusRienNeChange)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"));
    const uint32_t maths = Apporter(Maths, GA::ApportCursus, licence);
    // Cleared only after the cursus and its entry exist, since creating them needs the right.
    Droits->Droits.ModificationDeCursus = false;
    uint32_t n = 0;
    // Each lambda has a type of its own; std::function gives the list a single element type.
    for (const auto& appel : std::initializer_list<std::function<void()>>{
             [&] { Apporter(Physique, GA::ApportCursus, licence); },
             [&] { Service->ModifierNatureEtECTS(maths, NA::NA_AuChoix, 1.0); },
             [&] { Service->ModifierQuotite(maths, TD, 3, n); },
             [&] { Service->Supprimer(maths); },
             [&] { Service->CreerLibelle(QStringLiteral("Langues"), 0, n); }})
        EXPECT_EQ(RefusMatiereCursus(appel), QStringLiteral("Droits insuffisants"));
    // One comparison covers two calls: Physique was not added and Maths was not deleted.
    EXPECT_EQ(Entrees(licence, GA::ApportCursus), TTableauNumeros{maths});
    EXPECT_EQ(MC(maths).Nature, NA::NA_Obligatoire);
    EXPECT_EQ(B.XiApportCursus()->NombreArticles(), 0u);
}

// The label's only entry is removed in the call that adds another one. A label goes with its last
// entry, so this checks that the exchange keeps the label, under the same number.
TEST_F(ServiceMatiereCursus, LesMatieresDUnLibelleSAjoutentEtSEnlevent)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"));
    const uint32_t langues = Libelle(QStringLiteral("Langues"));
    Apporter(Anglais, GA::ApportCursus, licence, NA::NA_AuChoix, langues);
    EXPECT_FALSE(Service->ModifierMatieresDesLibelles({Physique}, {Anglais}, GA::ApportCursus, {langues}, Continuer));
    const TTableauNumeros e = B.XiMatiereCursus()->NumerosArticlesDeLibelleNumero(langues);
    ASSERT_EQ(e.size(), 1u);
    // The caller gave neither cursus nor nature for the new entry; both must match those of the
    // entries already under the label.
    EXPECT_EQ(MC(e[0]).NumeroMatiere, Physique);
    EXPECT_EQ(MC(e[0]).Nature, NA::NA_AuChoix);
    EXPECT_EQ(MC(e[0]).NumeroElement, licence);
    // With nothing to add or remove the call succeeds, with a null result.
    EXPECT_FALSE(Service->ModifierMatieresDesLibelles({}, {}, GA::ApportCursus, {langues}, Continuer));
}

} // namespace
} // namespace orv
