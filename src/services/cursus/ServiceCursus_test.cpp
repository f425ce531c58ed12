// The cursus and module services over a small timetable base with journalled transactions and a
// stand-in family service: copy names, the clash checks of a module put into a cursus, deletion
// refused while a resource follows the cursus, a course is linked to it or a cursus holds the
// module, deletion of everything a cursus brings in one transaction, and the rights.

#include "services/cursus/ServiceCursus.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/MetaInfo.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/NomCopie.h"
#include "platform/rtl/Exception.h"
#include "services/cursus/ServicesCursusOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <map>

namespace orv {
namespace {

using GA = TypeGenreApport;
using NA = TypeNatureApport;
constexpr auto AnnulerSiErreur = TypeOptionOperationTableau::OOT_AnnulerSiErreur;
constexpr auto ContinuerCursus = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

// Gives the services the rights held in a public field. They are returned by value at each call,
// so a test that changes the field is obeyed from the next check on.
class TDroitsCursusEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override { return Droits; }
    // Starts from the full mask, so that a test has just to switch off the rights it wants
    // refused.
    TypeDroitsFonctionnels Droits = ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
};

// The family service as the cursus services call it: records each call, and refuses the
// removal of families when asked to.
class TServiceFamilleCursusEssai : public TObjetInterfacable, public virtual IServiceFamille
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceFamille)
    void Creer(const TypeGenresFamilles&, const QString&, uint32_t&) override {}
    void ModifierNom(uint32_t, const QString&) override {}
    void AjouterGenre(uint32_t, TypeGenreFamilles) override {}
    void DupliquerPourLElementDuGenre(uint32_t AOrigine, TypeGenreFamilles AGenre, uint32_t ACopie) override
    {
        // The tests compare this text word for word: origin, kind as a number, then copy.
        Journal << QStringLiteral("Dupliquer %1 %2 %3").arg(AOrigine).arg(int(AGenre)).arg(ACopie);
    }
    IPtr<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles AGenre, uint32_t AArticle, TOption) override
    {
        // Written before the refusal, so a refused call leaves its line in the journal too.
        Journal << QStringLiteral("Enlever %1 %2").arg(int(AGenre)).arg(AArticle);
        if (RefuserEnlever)
            throw Exception(QStringLiteral("Famille verrouillée"));
        return {};
    }
    QStringList Journal;
    bool RefuserEnlever = false;
};

// Turns a refusal into its message, and an accepted call into an empty string. Exceptions of other
// types pass through and fail the test.
template <class F>
QString RefusCursus(F&& AAppel)
{
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Each test gets its own base, transactions, rights and list of services. The helpers below create
// through the services, so what they build goes through the same checks as real calls; F and B
// give direct access to the tables for the rest.
class ServiceCursus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The transactions are put on the base before the services are created. The fixture keeps
        // a reference of its own to the same object.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesCursus(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(Droits));
        // The cursus services look the family service up in this list at each call, so it can be
        // registered after them. Familles keeps a plain pointer to it, by which the tests read the
        // journal and set the refusal.
        Familles = test::EnregistrerService<IServiceFamille>(Liste, CreerPartage<TServiceFamilleCursusEssai>());
        Service = DonnerServiceCursus(&Liste);
        Modules = DonnerServiceModule(&Liste);
        Matieres = DonnerServiceMatiereCursus(&Liste);
    }
    // The service handles are given up before the list they came from is emptied, and the
    // transactions are taken off the base last.
    void TearDown() override
    {
        Service = {};
        Modules = {};
        Matieres = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    // The default code is shared on purpose: a copy name is blocked by a cursus of the same label
    // and the same code, so the tests of copy names depend on it.
    uint32_t Cursus(const QString& ALibelle, const QString& ACode = QStringLiteral("L"))
    {
        uint32_t n = 0;
        Service->Creer(ALibelle, ACode, n);
        return n;
    }
    uint32_t Module(const QString& ALibelle)
    {
        uint32_t n = 0;
        Modules->CreerAvecCode(ALibelle, QStringLiteral("M"), n);
        return n;
    }
    // A label number makes the entry elective (NA_AuChoix); 0 makes it compulsory and without
    // label.
    uint32_t Apporter(uint32_t AMatiere, GA AGenre, uint32_t AElement, uint32_t ALibelle = 0)
    {
        uint32_t n = 0;
        Matieres->CreerPourLElementDuGenre(AMatiere, AGenre, AElement,
                                           ALibelle ? NA::NA_AuChoix : NA::NA_Obligatoire, 1.0, ALibelle, n);
        return n;
    }
    uint32_t Libelle(const QString& ATexte)
    {
        uint32_t n = 0;
        Matieres->CreerLibelle(ATexte, 0, n);
        return n;
    }
    // A refusal raises out of this helper, so the clash tests wrap it in RefusCursus.
    uint32_t AjouterModule(uint32_t ACursus, uint32_t AModule)
    {
        uint32_t n = 0;
        Service->AjouterModule(ACursus, AModule, n);
        return n;
    }
    TTableauNumeros ModulesDe(uint32_t ACursus) const
    {
        return B.XiRelationCursusModule()->NumerosModulesDeCursusNumero(ACursus);
    }
    // The copy names TNomCopie gives for that label, tries 1 to ANombre.
    static QStringList NomsCopie(const QString& ALibelle, int ANombre)
    {
        TNomCopie n;
        // The limits are those of KTailleMaxNomCopieElement and KNombreMaxEssaisNomCopieElement.
        // If those constants change, these two numbers must follow, or the expected names may
        // differ from the service's.
        n.InitialiserNomCopie(ALibelle, QString(), QString(), 50, 100, false);
        QStringList l;
        for (int i = 0; i < ANombre; ++i) {
            QString c;
            n.NomCopieSuivant(c);
            l << c;
        }
        return l;
    }

    // Must stay the first field: B refers to its base, and the three subjects at the end are
    // created in it while the fixture is being built, in order of declaration.
    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    IPtr<TDroitsCursusEssai> Droits = CreerPartage<TDroitsCursusEssai>();
    TListeProxiesServicesInvocables Liste;
    TServiceFamilleCursusEssai* Familles = nullptr;
    IPtr<IServiceCursus> Service;
    IPtr<IServiceModule> Modules;
    IPtr<IServiceMatiereCursus> Matieres;
    uint32_t Maths = F.Matiere(QStringLiteral("Maths"));
    uint32_t Physique = F.Matiere(QStringLiteral("Physique"));
    uint32_t Anglais = F.Matiere(QStringLiteral("Anglais"));
};

TEST_F(ServiceCursus, LaCopiePrendLePremierNomLibreAvecLeMemeCodeEtToutCeQueLeCursusApporte)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"));
    const QStringList noms = NomsCopie(QStringLiteral("Licence"), 2);
    // Makes sure that the second try is really a numbered name, since the rest of the test relies
    // on the two names being different.
    ASSERT_TRUE(noms[1].endsWith(QStringLiteral("(2)")));
    Cursus(noms[0]);                                   // taken with the same code
    Cursus(noms[1], QStringLiteral("AUTRE"));          // another code does not block a name
    const uint32_t tronc = Module(QStringLiteral("Tronc"));
    AjouterModule(licence, tronc);
    Apporter(Maths, GA::ApportModule, tronc);
    Apporter(Physique, GA::ApportCursus, licence);

    uint32_t copie = 0;
    Service->Dupliquer(licence, copie);
    // The first name is held with code L and is passed over; the second is held with code AUTRE
    // alone, so the lookup by label and code returns 0 and the name is taken.
    EXPECT_EQ(B.XiCursus()->Get(copie).Libelle, noms[1]);
    EXPECT_EQ(B.XiCursus()->Get(copie).Code, QStringLiteral("L"));
    // The same module number as in the original: the copy shares the module instead of receiving a
    // new one.
    EXPECT_EQ(ModulesDe(copie), TTableauNumeros{tronc});
    const TTableauNumeros directes = B.XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(copie, GA::ApportCursus);
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(directes.size(), 1u);
    EXPECT_EQ(B.XiMatiereCursus()->Get(directes[0]).NumeroMatiere, Physique);
    EXPECT_EQ(Familles->Journal, QStringList{QStringLiteral("Dupliquer %1 %2 %3")
                                                 .arg(licence)
                                                 .arg(int(TypeGenreFamilles::GF_Cursus))
                                                 .arg(copie)});

    // A long label is cut so that the copy name holds in 50 characters.
    const QString longue(60, QLatin1Char('x'));
    TTableauNumeros crees;
    // The two labels differ at their 61st character, past the 50 that a copy name may hold, so the
    // cut takes away what tells them apart. The null result means that there was nothing to
    // report.
    EXPECT_FALSE(Service->DupliquerTableau({Cursus(longue), Cursus(longue + QLatin1Char('y'))}, crees, AnnulerSiErreur));
    ASSERT_EQ(crees.size(), 2u);
    // The numbers come back in ascending order, as DupliquerTableau gathers them in a set.
    EXPECT_LT(crees[0], crees[1]);
    for (uint32_t n : crees)
        EXPECT_LE(B.XiCursus()->Get(n).Libelle.size(), 50);
}

TEST_F(ServiceCursus, UnModuleQuiSeHeurteAuCursusEstRefuseAvantToutChangement)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"));
    const uint32_t tronc = Module(QStringLiteral("Tronc"));
    AjouterModule(licence, tronc);
    Apporter(Maths, GA::ApportModule, tronc);
    Apporter(Physique, GA::ApportCursus, licence);
    // The elective entry lies in the module and not in the cursus, so the label clash below has to
    // be found through the relation between the two.
    Apporter(F.Matiere(QStringLiteral("Espagnol")), GA::ApportModule, tronc, Libelle(QStringLiteral("Langues")));

    const uint32_t avecMaths = Module(QStringLiteral("Avec maths"));
    Apporter(Maths, GA::ApportModule, avecMaths);
    const uint32_t avecPhysique = Module(QStringLiteral("Avec physique"));
    Apporter(Physique, GA::ApportModule, avecPhysique);
    const uint32_t avecLangues = Module(QStringLiteral("Avec langues"));
    // Its subject is not in the cursus yet and its label is an article of its own, so the text, in
    // another case, is the one thing that clashes.
    Apporter(Anglais, GA::ApportModule, avecLangues, Libelle(QStringLiteral("langues")));
    const uint32_t libre = Module(QStringLiteral("Libre"));
    Apporter(Anglais, GA::ApportModule, libre);

    struct Cas
    {
        const char* Nom;
        uint32_t Module;
        QString Refus;
    };
    // The accepted module must come last. It brings Anglais into the cursus, and were it added
    // before "Avec langues", that module would be refused for its subject and the label check
    // would not be reached.
    for (const Cas& c : {Cas{"matiere d'un autre module", avecMaths, QStringLiteral("Le cursus contient déjà au moins une matière de ce module")},
                         Cas{"matiere du cursus", avecPhysique, QStringLiteral("Le cursus contient déjà au moins une matière de ce module")},
                         Cas{"texte de libelle", avecLangues, QStringLiteral("Le libellé existe déjà dans les cursus liés")},
                         Cas{"sans conflit", libre, QString()}}) {
        SCOPED_TRACE(c.Nom);
        // Counted anew for each case: a refusal must leave the number of relations as it was, and
        // an acceptance adds one.
        const uint32_t avant = B.XiRelationCursusModule()->NombreArticles();
        EXPECT_EQ(RefusCursus([&] { AjouterModule(licence, c.Module); }), c.Refus);
        EXPECT_EQ(B.XiRelationCursusModule()->NombreArticles(), avant + (c.Refus.isEmpty() ? 1u : 0u));
    }
    // An empty list gives a null result, with nothing removed.
    EXPECT_FALSE(Service->EnleverTableauModules(licence, {}, AnnulerSiErreur));
    Service->EnleverModule(licence, libre);
    EXPECT_EQ(ModulesDe(licence), TTableauNumeros{tronc});
    // The relation went with the first removal, so the second finds none and is refused.
    EXPECT_EQ(RefusCursus([&] { Service->EnleverModule(licence, libre); }), QStringLiteral("Suppression impossible"));
}

TEST_F(ServiceCursus, UnCursusSuiviOuLieAUnCoursNeSeSupprimePas)
{
    const uint32_t suivi = Cursus(QStringLiteral("Suivi"));
    const uint32_t lie = Cursus(QStringLiteral("Lie"));
    // The link between a class and the cursus is written straight into the table, as is the link
    // to a course further down. Each of the two cursus has one obstacle, so each refusal of
    // Supprimer is tried by itself.
    TypeRessourceCursus rc;
    B.XiRessourceCursus()->InitialiserArticle(rc);
    rc.NumeroRessource = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("L1A"));
    rc.NumeroCursus = suivi;
    B.XiRessourceCursus()->CreerCS(rc);
    TypeRelationCoursCursus cc;
    B.XiRelationCoursCursus()->InitialiserArticle(cc);
    cc.NumeroCours = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, test::TBaseEssaiVide::Semaines(1, 4));
    cc.NumeroCursus = lie;
    B.XiRelationCoursCursus()->CreerCS(cc);
    for (uint32_t c : {suivi, lie}) {
        EXPECT_FALSE(RefusCursus([&] { Service->Supprimer(c); }).isEmpty());
        EXPECT_TRUE(B.XiCursus()->Existe(c));
    }
    // A module held by a cursus neither.
    const uint32_t tronc = Module(QStringLiteral("Tronc"));
    // A cursus that a resource follows still accepts a module; what is refused is its deletion,
    // and that of a module it holds.
    AjouterModule(suivi, tronc);
    EXPECT_FALSE(RefusCursus([&] { Modules->Supprimer(tronc); }).isEmpty());
    EXPECT_TRUE(B.XiModule()->Existe(tronc));
}

TEST_F(ServiceCursus, SupprimerUnCursusEnleveToutEnUneTransaction)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"));
    const uint32_t tronc = Module(QStringLiteral("Tronc"));
    AjouterModule(licence, tronc);
    Apporter(Maths, GA::ApportModule, tronc);
    // The label serves this single entry, which lets the test see what becomes of a label once its
    // last entry is gone.
    Apporter(Physique, GA::ApportCursus, licence, Libelle(QStringLiteral("Sciences")));

    // The families, last, refuse: everything before is undone.
    Familles->RefuserEnlever = true;
    // The family service's own message reaches the caller, not a general refusal. By then the
    // subjects and the link to the module had already been removed, so the checks that follow show
    // the rollback at work.
    EXPECT_EQ(RefusCursus([&] { Service->Supprimer(licence); }), QStringLiteral("Famille verrouillée"));
    EXPECT_TRUE(B.XiCursus()->Existe(licence));
    EXPECT_EQ(ModulesDe(licence), TTableauNumeros{tronc});
    EXPECT_EQ(B.XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(licence, GA::ApportCursus).size(), 1u);
    // The label is back as well as the entry that bore it.
    EXPECT_EQ(B.XiLibelleMatiereCursus()->NombreArticles(), 1u);

    Familles->RefuserEnlever = false;
    Service->Supprimer(licence);
    EXPECT_FALSE(B.XiCursus()->Existe(licence));
    EXPECT_EQ(B.XiRelationCursusModule()->NombreArticles(), 0u);
    // No entry bears the label any longer, and it went along with the last one.
    EXPECT_EQ(B.XiLibelleMatiereCursus()->NombreArticles(), 0u);
    EXPECT_EQ(B.XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(tronc, GA::ApportModule).size(), 1u)
        << "the module keeps its own subjects";
    // The last line is read, because the refused attempt has left one in the journal too.
    EXPECT_EQ(Familles->Journal.last(),
              QStringLiteral("Enlever %1 %2").arg(int(TypeGenreFamilles::GF_Cursus)).arg(licence));

    // Possible now that no cursus holds the module. The subjects it brought go with it, which
    // leaves the table of entries empty.
    Modules->Supprimer(tronc);
    EXPECT_FALSE(B.XiModule()->Existe(tronc));
    EXPECT_EQ(B.XiMatiereCursus()->NombreArticles(), 0u);
}

TEST_F(ServiceCursus, DupliquerUnModuleGardeSonCodeEtSesMatieres)
{
    const uint32_t tronc = Module(QStringLiteral("Tronc"));
    Apporter(Maths, GA::ApportModule, tronc);
    uint32_t copie = 0;
    Modules->Dupliquer(tronc, copie);
    // No other module has that name, so the first try is free.
    EXPECT_EQ(B.XiModule()->Get(copie).Libelle, NomsCopie(QStringLiteral("Tronc"), 1)[0]);
    EXPECT_EQ(B.XiModule()->Get(copie).Code, QStringLiteral("M"));
    EXPECT_EQ(B.XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(copie, GA::ApportModule).size(), 1u);
    uint32_t sansCode = 0;
    // Without a code given, the module is stored with an empty one.
    Modules->Creer(QStringLiteral("Libre"), sansCode);
    EXPECT_TRUE(B.XiModule()->Get(sansCode).Code.isEmpty());
}

TEST_F(ServiceCursus, ChaqueOperationDemandeSonDroit)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"));
    const uint32_t tronc = Module(QStringLiteral("Tronc"));
    uint32_t n = 0;
    // The rights are withdrawn one after the other and not given back. The cursus and the module
    // are created before, while creation is still allowed.
    Droits->Droits.CreationDeCursus = false;
    EXPECT_EQ(RefusCursus([&] { Service->Creer(QStringLiteral("Master"), QString(), n); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(RefusCursus([&] { Modules->Dupliquer(tronc, n); }), QStringLiteral("Droits insuffisants"));
    Droits->Droits.ModificationDeCursus = false;
    EXPECT_EQ(RefusCursus([&] { Service->ModifierLibelle(licence, QStringLiteral("L")); }), QStringLiteral("Droits insuffisants"));
    // The module would not clash with the empty cursus, so the refusal can come from the right
    // alone.
    EXPECT_EQ(RefusCursus([&] { AjouterModule(licence, tronc); }), QStringLiteral("Droits insuffisants"));
    Droits->Droits.SuppressionDeCursus = false;
    // Supprimer looks for followers before it checks the right. The cursus has none here, so the
    // message is indeed the one about rights.
    EXPECT_EQ(RefusCursus([&] { Service->Supprimer(licence); }), QStringLiteral("Droits insuffisants"));
    // The refused creation and the refused duplication have left nothing behind.
    EXPECT_EQ(B.XiCursus()->NombreArticles(), 1u);
    EXPECT_EQ(B.XiModule()->NombreArticles(), 1u);
    EXPECT_EQ(B.XiCursus()->Get(licence).Libelle, QStringLiteral("Licence"));
}

TEST_F(ServiceCursus, AjouterDesModulesAPlusieursCursusRendCompteParCursus)
{
    const uint32_t c1 = Cursus(QStringLiteral("C1")), c2 = Cursus(QStringLiteral("C2"));
    const uint32_t m1 = Module(QStringLiteral("M1")), m2 = Module(QStringLiteral("M2"));
    // Of the four pairs one clashes: m2 brings Maths, which c2 already holds directly. The module
    // m1 brings nothing and fits in both.
    Apporter(Maths, GA::ApportModule, m2);
    Apporter(Maths, GA::ApportCursus, c2);
    const IPtr<IResultat> r = Service->AjouterModulesPourTableau({c1, c2}, {m1, m2}, ContinuerCursus);
    auto* t = dynamic_cast<IResultatOperationTableau*>(r.get());
    ASSERT_NE(t, nullptr);
    // The failure is counted for the cursus, the element of the outer loop, and not for the module
    // m2 that caused it.
    EXPECT_EQ(t->Echecs(), TTableauNumeros{c2});
    EXPECT_EQ(ModulesDe(c1), (TTableauNumeros{m1, m2}));
    // With OOT_ContinuerSiErreur the refusal of m2 does not undo m1, added to the same cursus just
    // before.
    EXPECT_EQ(ModulesDe(c2), TTableauNumeros{m1});
}

TEST_F(ServiceCursus, EnleverRetireLesEntreesRassembleesEtLesModules)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"));
    const uint32_t tronc = Module(QStringLiteral("Tronc"));
    AjouterModule(licence, tronc);
    const uint32_t langues = Libelle(QStringLiteral("Langues"));
    // Two entries under one label and a third without label: the call below names the third by its
    // number and reaches the other two through the label.
    Apporter(Anglais, GA::ApportCursus, licence, langues);
    Apporter(Physique, GA::ApportCursus, licence, langues);
    const uint32_t maths = Apporter(Maths, GA::ApportCursus, licence);
    // Null stands for a success without anything to report, for the entries as well as for the
    // module.
    EXPECT_FALSE(Service->Enlever({licence}, {tronc}, {maths}, {langues}, ContinuerCursus));
    EXPECT_TRUE(B.XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(licence, GA::ApportCursus).empty());
    EXPECT_TRUE(ModulesDe(licence).empty());
    // The call does not ask for the label's deletion as such; it goes once its two entries are
    // gone. The module, on the other hand, is taken out of the cursus but still exists.
    EXPECT_FALSE(B.XiLibelleMatiereCursus()->Existe(langues));
    EXPECT_TRUE(B.XiModule()->Existe(tronc));
}

TEST_F(ServiceCursus, EnleverUnModuleNeRetireQueLesCochesDesRessourcesDeCeCursus)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence")), master = Cursus(QStringLiteral("Master"));
    const uint32_t tronc = Module(QStringLiteral("Tronc"));
    AjouterModule(licence, tronc);
    AjouterModule(master, tronc);
    TypeTypologieCours td;
    B.XiTypologieCours()->InitialiserArticle(td);
    td.Nom = QStringLiteral("TD");
    const uint32_t type = B.XiTypologieCours()->CreerCS(td);
    uint32_t quota = 0;
    // The quota is set on the module's entry, so the two cursus that hold the module share this
    // one quota.
    Matieres->ModifierQuotite(Apporter(Maths, GA::ApportModule, tronc), type, 12, quota);
    std::map<uint32_t, uint32_t> cocheDe;
    // One class per cursus, each with its own tick on the shared quota. The ticks then differ by
    // the cursus their class follows, which is what EnleverModule must sort them by.
    for (uint32_t c : {licence, master}) {
        TypeRessourceCursus rc;
        B.XiRessourceCursus()->InitialiserArticle(rc);
        rc.NumeroRessource = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("Classe %1").arg(c));
        rc.NumeroCursus = c;
        TypePersonnalisationCursus p;
        B.XiPersonnalisationCursus()->InitialiserArticle(p);
        // The link to the cursus has to be created first, since the tick refers to it by number.
        p.NoRessourceCursus = B.XiRessourceCursus()->CreerCS(rc);
        p.NoApportCursus = quota;
        cocheDe[c] = B.XiPersonnalisationCursus()->CreerCS(p);
    }
    Service->EnleverModule(licence, tronc);
    EXPECT_FALSE(B.XiPersonnalisationCursus()->Existe(cocheDe[licence]));
    // Sorting by quota alone would have destroyed this tick too.
    EXPECT_TRUE(B.XiPersonnalisationCursus()->Existe(cocheDe[master]));
    EXPECT_EQ(ModulesDe(master), TTableauNumeros{tronc});
}

} // namespace
} // namespace orv
