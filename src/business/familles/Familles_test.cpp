/*
 * Checks the family rules (search by name or rank, counts, use, deletion, copying to class parts)
 * against small test bases. A fake family service is put in a base's service list, so the wrappers
 * that change data reach it, and the tests then read its call log as well as the tables. Setup
 * rows go straight into the tables and bypass the service, which keeps the log down to what the
 * rules themselves asked for. The fixture rebuilds the same three families before each test. One
 * test adds a second base to show that a rule works on the base it receives.
 */
#include "business/familles/Familles.h"

#include "business/testing/DialoguesEssai.h"
#include "business/parcours/GardeCurseur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/TypeVersion.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "runtime/testing/TraductionsEssai.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace orv {
namespace test {

// Records its calls in Appels and can be told to fail. Creer and AjouterSousFamilleAElement write
// real rows, because the wrappers are expected to leave a cursor on what was created. The other
// operations are recorded without changing the base, so a test must not look for their effect in
// the tables.
class TServiceFamilleEssai : public TObjetInterfacable, public virtual IServiceFamille
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceFamille)

    void Creer(const TypeGenresFamilles& AGenres, const QString& ANom, uint32_t& ANumero) override
    {
        // Noted before anything is written: when Echouer is set the exception leaves here and the
        // table stays as it was.
        Noter(QStringLiteral("Creer %1").arg(ANom));
        TypeFamille f;
        Base->XiFamille()->InitialiserArticle(f);
        f.Genres = AGenres;
        f.Nom = ANom;
        ANumero = Base->XiFamille()->CreerCS(f);
    }
    void ModifierNom(uint32_t ANumero, const QString& ANom) override
    {
        Noter(QStringLiteral("ModifierNom %1 %2").arg(ANumero).arg(ANom));
    }
    void AjouterGenre(uint32_t ANumero, TypeGenreFamilles) override
    {
        Noter(QStringLiteral("AjouterGenre %1").arg(ANumero));
    }
    void AjouterSousFamilleAElement(uint32_t ASousFamille, TypeGenreFamilles AGenre, uint32_t AElement,
                                    uint32_t& ANumeroCree) override
    {
        Noter(QStringLiteral("AjouterSousFamilleAElement %1 %2").arg(ASousFamille).arg(AElement));
        TypeRelationFamille r;
        r.NumeroElement = AElement;
        r.GenreFamille = AGenre;
        r.NumeroSousFamille = ASousFamille;
        // The caller names just the sub-family, so the family number is read from its row. The two
        // numbers in a relation must agree.
        r.NumeroFamille = Base->XiSousFamille()->Get(ASousFamille).NumeroFamille;
        ANumeroCree = Base->XiRelationFamille()->CreerCS(r);
    }
    void ModifierPublication(uint32_t ANumero, bool AValeur) override
    {
        Noter(QStringLiteral("ModifierPublication %1 %2").arg(ANumero).arg(AValeur));
    }
    // Deletes nothing. With Refuses empty it answers a null pointer; otherwise it reports each
    // number in Refuses as a failure, whether or not that number was in AFamilles.
    IPtr<IResultat> SupprimerTableau(const TNumeros& AFamilles, TOption AOption) override
    {
        QStringList n;
        for (uint32_t f : AFamilles)
            n << QString::number(f);
        // The log line joins the numbers with commas and ends with the option as an integer:
        // families 1 and 3 with option 1 give "SupprimerTableau 1,3 1".
        Noter(QStringLiteral("SupprimerTableau %1 %2").arg(n.join(QLatin1Char(','))).arg(int(AOption)));
        if (Refuses.empty())
            return {};
        IPtr<TResultatOperationTableau> r = CreerPartage<TResultatOperationTableau>();
        for (uint32_t f : Refuses)
            r->AjouterEchec(f);
        return r;
    }

    // The failure test comes before the append, so a refused call leaves no trace in Appels. Tests
    // that switch Echouer on and off rely on this when they compare the whole log.
    void Noter(const QString& AAppel)
    {
        if (Echouer)
            throw Exception(QStringLiteral("refusé"));
        Appels << AAppel;
    }

    // Not owned, and null until TServiceFamilleDansBase sets it. The two operations that write
    // rows need it.
    TBaseXiOV* Base = nullptr;
    // While true, every operation of the service throws "refusé", the text the wrappers must hand
    // on to their caller.
    bool Echouer = false;
    // Families that SupprimerTableau reports as not deleted.
    std::vector<uint32_t> Refuses;
    QStringList Appels;
};

// Families, sub-families and relations written straight into a base's tables.
uint32_t FamilleDansBase(TBaseXiOV& ABase, const QString& ANom, std::initializer_list<TypeGenreFamilles> AGenres)
{
    TypeFamille f;
    // Called before the fields are set, so that the name and kinds given below are the last values
    // written.
    ABase.XiFamille()->InitialiserArticle(f);
    f.Nom = ANom;
    f.Genres = TypeGenresFamilles(AGenres);
    return ABase.XiFamille()->CreerCS(f);
}
// Returns the number of the new row. AFamille is stored as given, without a check that the family
// exists.
uint32_t SousFamilleDansBase(TBaseXiOV& ABase, uint32_t AFamille, const QString& ANom)
{
    TypeSousFamille s;
    ABase.XiSousFamille()->InitialiserArticle(s);
    s.NumeroFamille = AFamille;
    s.Nom = ANom;
    return ABase.XiSousFamille()->CreerCS(s);
}
// Writes the same relation as the fake's AjouterSousFamilleAElement but leaves no log entry, which
// makes it the one to use for setup. ASousFamille must exist already, as its family is read from
// its row.
uint32_t ClasserDansBase(TBaseXiOV& ABase, uint32_t AElement, TypeGenreFamilles AGenre, uint32_t ASousFamille)
{
    TypeRelationFamille r;
    r.NumeroElement = AElement;
    r.GenreFamille = AGenre;
    r.NumeroSousFamille = ASousFamille;
    r.NumeroFamille = ABase.XiSousFamille()->Get(ASousFamille).NumeroFamille;
    return ABase.XiRelationFamille()->CreerCS(r);
}

// The family service (the fake above) in a base's service list, for as long as the object lives.
class TServiceFamilleDansBase
{
public:
    // The base receives the address of Liste, a member of this object, so the object must stay
    // where it is while the base uses its services. ABase must outlive it, since the destructor
    // still calls on the base.
    explicit TServiceFamilleDansBase(TBaseXiOV* ABase) : FBase(ABase)
    {
        // The fake needs its base before a rule can reach it through the list.
        Service->Base = ABase;
        TSetupBaseXi::SetListeProxies(ABase, &Liste);
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(IServiceFamille::IID);
        // The cast picks the IServiceFamille part of the fake, the interface under which the proxy
        // is registered. The Service member keeps the fake alive meanwhile.
        p->SetServiceImpl(static_cast<IServiceFamille*>(Service.get()));
        Liste.DefinirProxy(IServiceFamille::IID, p.get());
    }
    // A destructor's body runs before the members are destroyed, so the base lets go of Liste
    // while it still exists.
    ~TServiceFamilleDansBase() { TSetupBaseXi::SetListeProxies(FBase, nullptr); }
    // A copy would hold its own Liste while the base still pointed at the first one, and two
    // destructors would detach the same base.
    TServiceFamilleDansBase(const TServiceFamilleDansBase&) = delete;
    TServiceFamilleDansBase& operator=(const TServiceFamilleDansBase&) = delete;

    TListeProxiesServicesInvocables Liste;
    IPtr<TServiceFamilleEssai> Service{CreerPartage<TServiceFamilleEssai>()};

private:
    TBaseXiOV* FBase;
};

// The empty open base with the family service in its service list and the message boxes.
class TBaseFamillesEssai : public TBaseEssaiVide
{
public:
    uint32_t Famille(const QString& ANom, std::initializer_list<TypeGenreFamilles> AGenres)
    {
        return FamilleDansBase(*Base, ANom, AGenres);
    }
    uint32_t SousFamille(uint32_t AFamille, const QString& ANom) { return SousFamilleDansBase(*Base, AFamille, ANom); }
    uint32_t Classer(uint32_t AElement, TypeGenreFamilles AGenre, uint32_t ASousFamille)
    {
        return ClasserDansBase(*Base, AElement, AGenre, ASousFamille);
    }

    // The base class is built before this member and destroyed after it, so Base is ready here and
    // still there when the service list is detached.
    TServiceFamilleDansBase Services{Base};
    // A shorthand bound to a member of Services, so it has to be declared after it.
    IPtr<TServiceFamilleEssai>& Service = Services.Service;
    TDialoguesEssai Dialogues;
};

} // namespace test

namespace {

using GF = TypeGenreFamilles;
using Numeros = std::vector<uint32_t>;

// GoogleTest builds a new fixture for each test, so changes to rows, cursors, settings or the call
// log do not carry over to the next one.
class Familles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Niveaux is created before Filières but sorts after it, which lets the tests tell
        // creation order from name order. It also holds two kinds, so it is found both as a family
        // of subjects and as one of classes.
        Niveaux = F.Famille(QStringLiteral("Niveaux"), {GF::GF_Matieres, GF::GF_Classes});
        Filieres = F.Famille(QStringLiteral("Filières"), {GF::GF_Classes});
        Batiments = F.Famille(QStringLiteral("Bâtiments"), {GF::GF_Salles});
        // Created as Débutant, Avancé, expert, but ranked by name as Avancé, Débutant, expert. The
        // lower-case "expert" serves the case-sensitive search.
        Debutant = F.SousFamille(Niveaux, QStringLiteral("Débutant"));
        Avance = F.SousFamille(Niveaux, QStringLiteral("Avancé"));
        Expert = F.SousFamille(Niveaux, QStringLiteral("expert"));
        Pro = F.SousFamille(Filieres, QStringLiteral("Pro"));
        Nord = F.SousFamille(Batiments, QStringLiteral("Nord"));
    }

    TBaseXiOV& B() { return *F.Base; }
    // Number of the family under the cursor. A family must be current when this is called.
    uint32_t Courante() { return B().XiFamille()->_Courant()->Numero(); }

    test::TBaseFamillesEssai F;
    // The rules answer 0 for "not found", so 0 here means not created yet.
    uint32_t Niveaux = 0, Filieres = 0, Batiments = 0;
    uint32_t Debutant = 0, Avance = 0, Expert = 0, Pro = 0, Nord = 0;
};

TEST_F(Familles, LesFamillesDUnGenreSeTrouventParNomEtParRang)
{
    // Name order among the families of classes: Filières, Niveaux.
    EXPECT_EQ(NumeroFamilleParNom(B(), QStringLiteral("Niveaux")), Niveaux);
    EXPECT_EQ(NumeroFamilleParNom(B(), QStringLiteral("niveaux")), 0u) << "the name is matched exactly";
    // The name exists but the family does not hold that kind: both conditions must be met.
    EXPECT_EQ(NumeroFamilleParNomEtGenre(B(), QStringLiteral("Niveaux"), GF::GF_Salles), 0u);
    EXPECT_EQ(PremiereFamilleDeGenre(B(), GF::GF_Classes), Filieres);
    EXPECT_FALSE(ExisteFamilleDeGenre(B(), GF::GF_Cours));

    EXPECT_FALSE(AccederFamilleParNom(B(), QStringLiteral("Niveaux"), GF::GF_Salles));
    ASSERT_TRUE(AccederFamilleParNom(B(), QStringLiteral("Niveaux"), GF::GF_Classes));
    EXPECT_EQ(Courante(), Niveaux);
    // Ranks start at 1 and count within the kind: Filières is 1, Niveaux 2.
    EXPECT_EQ(RangFamilleCouranteDansGenre(B(), GF::GF_Classes), 2u);
    EXPECT_EQ(RangFamilleCouranteDansGenre(B(), GF::GF_Salles), 0u) << "a family of another kind has no rank";

    EXPECT_TRUE(AccederFamilleDeRangPourGenre(B(), 1, GF::GF_Classes));
    EXPECT_EQ(Courante(), Filieres);
    // Two families hold this kind, so rank 3 fails here, whereas PositionnerSurFamilleDeRang below
    // settles for the last one.
    EXPECT_FALSE(AccederFamilleDeRangPourGenre(B(), 3, GF::GF_Classes));
    PositionnerSurFamilleDeRang(B(), 9, GF::GF_Classes);
    EXPECT_EQ(Courante(), Niveaux) << "fewer families: the last one";

    Numeros creation;
    EXPECT_EQ(ListerFamillesDeGenre(B(), GF::GF_Classes, creation), 2u);
    EXPECT_EQ(creation, (Numeros{Niveaux, Filieres})) << "creation order";
    EXPECT_EQ(NomFamille(B(), Batiments), QStringLiteral("Bâtiments"));
    // An unknown number gives an empty name or an empty set of kinds, not an exception.
    EXPECT_EQ(NomFamille(B(), 999), QString());
    EXPECT_TRUE(GenresFamille(B(), 999).EstVide());
    EXPECT_EQ(NomFamilleDeNumero(B(), Batiments), QStringLiteral("Bâtiments"));
    EXPECT_EQ(Courante(), Niveaux) << "NomFamilleDeNumero puts the cursor back";
}

TEST_F(Familles, LesParcoursSArretentEtRemettentLeCurseur)
{
    // The cursor starts on a family that the walk over the class families does not visit, so
    // finding it there afterwards shows that it was put back.
    ASSERT_TRUE(B().XiFamille()->_Courant()->Acceder(Batiments));
    QStringList vus;
    // The callback returns true to stop, and the walk then returns true as well. Filières comes
    // first by name, so Niveaux is not visited.
    const bool arret = ParcourirFamillesDeGenre(B(), 
        GF::GF_Classes,
        [&](void*) {
            vus << NomFamilleCourante(B());
            return NomFamilleCourante(B()) == QStringLiteral("Filières");
        },
        nullptr, true);
    EXPECT_TRUE(arret);
    EXPECT_EQ(vus, QStringList{QStringLiteral("Filières")});
    EXPECT_EQ(Courante(), Batiments);

    QStringList sousFamilles;
    // The callback keeps answering false, so the walk reaches the end and returns false after
    // visiting the sub-families in name order.
    EXPECT_FALSE(ParcourirSousFamillesDeFamille(B(), 
        Niveaux,
        [&](void*) {
            sousFamilles << B().XiSousFamille()->_Courant()->Contenu.Nom;
            return false;
        },
        nullptr, true));
    EXPECT_EQ(sousFamilles,
              (QStringList{QStringLiteral("Avancé"), QStringLiteral("Débutant"), QStringLiteral("expert")}));
}

TEST_F(Familles, LesSousFamillesSeComptentEtSeNomment)
{
    EXPECT_EQ(NombreSousFamillesDeFamille(B(), Niveaux), 3u);
    EXPECT_EQ(NombreSousFamillesDeFamille(B(), 999), 0u);
    // Families of classes are Niveaux with 3 sub-families and Filières with 1: the total is 4 and
    // the largest count 3.
    EXPECT_EQ(NombreTotalSousFamillesDeGenre(B(), GF::GF_Classes), 4u);
    EXPECT_EQ(NombreMaxSousFamillesDeGenre(B(), GF::GF_Classes), 3u);
    EXPECT_EQ(RangSousFamille(B(), Expert), 3u);
    // Avancé was created second but is first by name.
    EXPECT_EQ(SousFamilleDeRang(B(), 1, Niveaux), Avance);
    EXPECT_EQ(SousFamilleDeRang(B(), 7, Niveaux), Expert) << "fewer: the last one";
    // No family has this number, so there is no last sub-family to fall back on and the answer is
    // 0.
    EXPECT_EQ(SousFamilleDeRang(B(), 1, Batiments + 100), 0u);
    // Unlike SousFamilleDeRang, this one refuses a rank past the end: Niveaux has 3 sub-families
    // and 4 is asked for.
    EXPECT_FALSE(PositionnerSurSousFamilleDeRang(B(), 4, Niveaux));
    EXPECT_EQ(NumeroSousFamilleParNom(B(), QStringLiteral("expert"), Niveaux), Expert);
    EXPECT_EQ(NumeroSousFamilleParNom(B(), QStringLiteral("Expert"), Niveaux), 0u) << "case counts";
    // Family 0 does not mean "any family": Pro exists, yet it is not found.
    EXPECT_EQ(NumeroSousFamilleParNom(B(), QStringLiteral("Pro"), 0), 0u);
    EXPECT_EQ(NumeroFamilleDeSousFamille(B(), Pro), Filieres);
    EXPECT_EQ(NomSousFamilleDeNumero(B(), Nord), QStringLiteral("Nord"));
}

TEST_F(Familles, UneRelationSeTrouvePourLaFamilleDeSaSousFamille)
{
    // The element only has to be a number the relation can carry; its own contents play no part
    // here.
    const uint32_t matiere = B().XiMatiere()->FNumeroArticleVide;
    const uint32_t r = F.Classer(matiere, GF::GF_Matieres, Debutant);
    EXPECT_EQ(NumeroRelationFamille(B(), Debutant, matiere, GF::GF_Matieres), r);
    EXPECT_EQ(NumeroRelationFamille(B(), Pro, matiere, GF::GF_Matieres), 0u) << "a sub-family of another family";
    // The relation was stored under the subjects kind, so asking with the classes kind misses it,
    // although Niveaux holds both kinds.
    EXPECT_EQ(NumeroRelationFamille(B(), Debutant, matiere, GF::GF_Classes), 0u);

    Numeros relations;
    // Here the kind is looked up on the family, not on the relation: r was stored for subjects,
    // but its family Niveaux is also one of classes, so r is listed.
    ListerRelationsFamilleDeGenre(B(), GF::GF_Classes, relations);
    EXPECT_EQ(relations, Numeros{r}) << "the family of the relation holds the kind";
    // The vector still holds r from the call before, so finding it empty shows that the list is
    // replaced and not added to.
    ListerRelationsFamilleDeGenre(B(), GF::GF_Salles, relations);
    EXPECT_TRUE(relations.empty());
}

TEST_F(Familles, LaCorrespondanceDesSousFamilles)
{
    struct Cas
    {
        Numeros Detenues, Voulues;
        bool Toutes, Attendu;
    };
    // With Toutes set, each wanted sub-family must be held; otherwise one in common is enough.
    // Holding {1, 2} and wanting {2, 3} fails the first way because 3 is missing, and passes the
    // second way because of 2. An empty wanted list matches either way.
    const Cas cas[] = {
        {{}, {}, true, true},       {{}, {}, false, true},      {{}, {1}, false, false},
        {{1, 2}, {2}, true, true},  {{1, 2}, {2, 3}, true, false}, {{1, 2}, {2, 3}, false, true},
        {{1}, {3, 4}, false, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(SousFamillesCorrespondent(c.Detenues, c.Voulues, c.Toutes), c.Attendu)
            << c.Detenues.size() << " held, " << c.Voulues.size() << " wanted, all " << c.Toutes;

    const uint32_t salle = F.Salle(QStringLiteral("101"));
    F.Classer(salle, GF::GF_Salles, Nord);
    EXPECT_TRUE(RessourceCorrespondAuxSousFamilles(B(), salle, {Nord}, true));
    // The room is filed under Nord alone, so asking for Nord and Pro together fails.
    EXPECT_FALSE(RessourceCorrespondAuxSousFamilles(B(), salle, {Nord, Pro}, true));
    EXPECT_TRUE(RessourceCorrespondAuxSousFamilles(B(), salle, {}, true));
}

TEST_F(Familles, UsageEtSuppressibilite)
{
    EXPECT_FALSE(FamilleEstUtilisee(B(), Batiments));
    // Not used and deletable to begin with, so the changes asserted below come from the filing.
    EXPECT_FALSE(FamilleNonSupprimable(B(), Batiments));
    const uint32_t salle = F.Salle(QStringLiteral("101"));
    F.Classer(salle, GF::GF_Salles, Nord);
    EXPECT_TRUE(SousFamilleEstUtilisee(B(), Nord));
    EXPECT_TRUE(FamilleEstUtilisee(B(), Batiments));
    EXPECT_FALSE(FamilleNonSupprimable(B(), Batiments)) << "used, yet deletable";

    // The switch and the family number are set together. Filières then counts as used and as not
    // deletable, though no element is filed under it.
    B().ParametresConfiguration()->FActivationCFA = true;
    B().XiFamille()->FNumeroFamilleCFA = Filieres;
    EXPECT_TRUE(FamilleNonSupprimable(B(), Filieres));
    EXPECT_TRUE(FamilleEstUtilisee(B(), Filieres));
    ASSERT_TRUE(B().XiFamille()->_Courant()->Acceder(Filieres));
    EXPECT_TRUE(FamilleCouranteNonSupprimable(B()));
}

TEST_F(Familles, LesEnveloppesAppellentLeServiceEtNeLevent)
{
    // The wrapper leaves the cursor on the new family, which works because the fake really created
    // the row.
    ASSERT_TRUE(CreerFamille(B(), GF::GF_Cours, QStringLiteral("Options")).EstSucces());
    EXPECT_EQ(NomFamilleCourante(B()), QStringLiteral("Options"));
    EXPECT_TRUE(GenresFamille(B(), Courante()).Contient(GF::GF_Cours));

    const uint32_t salle = F.Salle(QStringLiteral("101"));
    ASSERT_TRUE(FamilleAjouterSousFamilleAElement(B(), Nord, salle, GF::GF_Salles).EstSucces());
    EXPECT_EQ(B().XiRelationFamille()->_Courant()->Contenu.NumeroElement, salle);

    // An empty list succeeds without reaching the service. This matters for relations too, as the
    // end of this test shows that a non-empty list fails.
    EXPECT_TRUE(FamilleSupprimerRelations(B(), {}).EstSucces());
    EXPECT_TRUE(SupprimerFamilles(B(), {}).EstSucces());
    EXPECT_TRUE(F.Service->Appels.filter(QStringLiteral("SupprimerTableau")).isEmpty()) << "no call for nothing";

    // One refusal among two families makes the whole call a failure, and just the refused number
    // comes back in nonSupprimees.
    F.Service->Refuses = {Niveaux};
    Numeros nonSupprimees;
    EXPECT_FALSE(SupprimerFamilles(B(), {Niveaux, Batiments}, &nonSupprimees).EstSucces());
    EXPECT_EQ(nonSupprimees, Numeros{Niveaux});
    EXPECT_TRUE(F.Service->Appels.contains(QStringLiteral("SupprimerTableau %1,%2 1").arg(Niveaux).arg(Batiments)));

    F.Service->Echouer = true;
    // The calls run while this list is being built, so Echouer must already be set. The loop below
    // merely examines the stored statuses.
    const std::vector<std::pair<const char*, TStatut>> refus{
        {"CreerFamille", CreerFamille(B(), GF::GF_Cours, QStringLiteral("Autre"))},
        {"FamilleAjouterSousFamilleAElement", FamilleAjouterSousFamilleAElement(B(), Nord, salle, GF::GF_Salles)},
        {"ModifierPublicationFamille", ModifierPublicationFamille(B(), Niveaux, true)},
        {"SupprimerFamilles", SupprimerFamilles(B(), {Batiments})},
    };
    for (const auto& [nom, statut] : refus) {
        EXPECT_FALSE(statut.EstSucces()) << nom;
        EXPECT_EQ(statut.Message(), QStringLiteral("refusé")) << nom << ": the service's reason reaches the caller";
    }
    // Number 1 need not exist. The test asks for a failure with some message and does not fix its
    // wording.
    const TStatut nonOfferte = FamilleSupprimerRelations(B(), {1});
    EXPECT_FALSE(nonOfferte.EstSucces()) << "an operation the service does not offer is a failure too";
    EXPECT_FALSE(nonOfferte.Message().isEmpty());
}

TEST_F(Familles, LeMessageDeSuppressionSelonLesFamilles)
{
    // Supplies the texts itself, so the expected messages below do not depend on the program's
    // real translations.
    test::TTraductionsEssai t;
    ASSERT_TRUE(t.Charger({{QStringLiteral("SupConstVoulez-vous_supprimer3"), QStringLiteral("Voulez-vous supprimer")},
                           {QStringLiteral("SupAffFamilleLaFamilleSelectionnee"), QStringLiteral("la famille ?")},
                           {QStringLiteral("SupAffFamilleLesFamillesSelectionnees"), QStringLiteral("les familles ?")},
                           {QStringLiteral("SupAffFamilleUneFamilleSur"), QStringLiteral("Une famille sur")},
                           {QStringLiteral("SupAffFamilleFamillesSur"), QStringLiteral("familles sur")},
                           {QStringLiteral("SupConstEst_utilisée_!4"), QStringLiteral("est utilisée !")},
                           {QStringLiteral("SupConstSont_utilisées_!4"), QStringLiteral("sont utilisées !")},
                           {QStringLiteral("SupAffFamilleCetteFamilleEstUtilisee"), QStringLiteral("Famille utilisée.")},
                           {QStringLiteral("SupAffFamilleCesFamillesSontUtilisees"), QStringLiteral("Familles utilisées.")},
                           {QStringLiteral("SupAffFamilleSupprimerReference"), QStringLiteral("Supprimer ?")},
                           {QStringLiteral("SupAffFamilleSupprimerReferences"), QStringLiteral("Supprimer les ?")}}));
    const uint32_t salle = F.Salle(QStringLiteral("101"));
    F.Classer(salle, GF::GF_Salles, Nord); // Bâtiments in use
    B().ParametresConfiguration()->FActivationCFA = true;
    B().XiFamille()->FNumeroFamilleCFA = Filieres; // Filières undeletable
    // Two families that are neither used nor protected, needed for the plural wording.
    const uint32_t libre = F.Famille(QStringLiteral("Libre"), {GF::GF_Cours});
    const uint32_t libre2 = F.Famille(QStringLiteral("Libre 2"), {GF::GF_Cours});

    struct Cas
    {
        Numeros Familles;
        QString Texte;
        bool Question;
    };
    // Undeletable families are announced first and then left out of the question: Filières with
    // one free family asks about "la famille" in the singular. With Filières alone nothing is left
    // to delete, so there is no question. When one of three is in use, the text gives the
    // proportion, "Une famille sur 3".
    const Cas cas[] = {
        {{libre}, QStringLiteral("Voulez-vous supprimer la famille ?"), true},
        {{libre, libre2}, QStringLiteral("Voulez-vous supprimer les familles ?"), true},
        {{Filieres, libre}, QStringLiteral("Une famille est non supprimable.\r\nVoulez-vous supprimer la famille ?"), true},
        {{Filieres}, QStringLiteral("Une famille est non supprimable.\r\n"), false},
        {{Batiments}, QStringLiteral("Famille utilisée.\r\nSupprimer ?"), true},
        {{Batiments, libre, libre2}, QStringLiteral("Une famille sur 3 est utilisée !\r\nSupprimer ?"), true},
    };
    for (const Cas& c : cas) {
        const TypeMessageSuppressionFamilles m = MessageSuppressionFamilles(B(), c.Familles);
        EXPECT_EQ(m.Texte, c.Texte);
        EXPECT_EQ(m.Question, c.Question) << c.Texte.toStdString();
    }
}

// The rules read the base handed in: over a second base they answer its families and move its
// cursors, and the current base (its families, cursors and service) is left as it was.
TEST_F(Familles, LesReglesLisentLaBaseDonneeEtLaissentLaCourante)
{
    // Declared before its service list, so it is destroyed after it and the list can still be
    // detached from a living base.
    test::TBaseEssaiSeconde seconde(F);
    TBaseXiOV& s = *seconde.Base;
    test::TServiceFamilleDansBase servicesSeconde(&s);
    const uint32_t sites = test::FamilleDansBase(s, QStringLiteral("Sites"), {GF::GF_Salles});
    const uint32_t est = test::SousFamilleDansBase(s, sites, QStringLiteral("Est"));
    test::SousFamilleDansBase(s, sites, QStringLiteral("Ouest"));
    const uint32_t salle = seconde.Salle(QStringLiteral("A1"));
    test::ClasserDansBase(s, salle, GF::GF_Salles, est);
    // Both cursors of the current base are placed on known rows, so that a rule moving the wrong
    // base's cursor shows up at the end.
    ASSERT_TRUE(B().XiFamille()->_Courant()->Acceder(Niveaux));
    ASSERT_TRUE(B().XiSousFamille()->_Courant()->Acceder(Debutant));
    // Answers are compared by name, because the same number could belong to a row in each base and
    // hide a read from the wrong one.
    const auto nom = [](TBaseXiOV& ABaseLue, uint32_t AFamille) { return NomFamille(ABaseLue, AFamille); };

    // The answers are lambdas, so each rule runs in the loop below, in table order. CreerFamille
    // comes last, after the rules that read the base as it was set up.
    const struct
    {
        const char* Regle;
        std::function<QString()> Reponse;
        QString Attendu;
    } cas[] = {
        {"PremiereFamilleDeGenre", [&] { return nom(s, PremiereFamilleDeGenre(s, GF::GF_Salles)); },
         QStringLiteral("Sites")},
        {"NumeroFamilleParNomEtGenre",
         [&] { return nom(s, NumeroFamilleParNomEtGenre(s, QStringLiteral("Sites"), GF::GF_Salles)); },
         QStringLiteral("Sites")},
        {"ExisteFamilleDeGenre", [&] { return QString::number(ExisteFamilleDeGenre(s, GF::GF_Classes)); },
         QStringLiteral("0")},
        {"NombreTotalSousFamillesDeGenre",
         [&] { return QString::number(NombreTotalSousFamillesDeGenre(s, GF::GF_Salles)); }, QStringLiteral("2")},
        {"NumeroSousFamilleParNom",
         [&] { return NomSousFamilleDeNumero(s, NumeroSousFamilleParNom(s, QStringLiteral("Ouest"), sites)); },
         QStringLiteral("Ouest")},
        {"AccederFamilleDeRangPourGenre",
         [&] { return AccederFamilleDeRangPourGenre(s, 1, GF::GF_Salles) ? NomFamilleCourante(s) : QString(); },
         QStringLiteral("Sites")},
        {"SousFamilleEstUtilisee", [&] { return QString::number(SousFamilleEstUtilisee(s, est)); },
         QStringLiteral("1")},
        {"FamilleEstUtilisee", [&] { return QString::number(FamilleEstUtilisee(s, sites)); }, QStringLiteral("1")},
        {"RessourceCorrespondAuxSousFamilles",
         [&] { return QString::number(RessourceCorrespondAuxSousFamilles(s, salle, {est}, true)); },
         QStringLiteral("1")},
        {"CreerFamille",
         [&] { return CreerFamille(s, GF::GF_Cours, QStringLiteral("Options")) ? NomFamilleCourante(s) : QString(); },
         QStringLiteral("Options")},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.Reponse(), c.Attendu) << c.Regle;

    // A single entry: the setup wrote straight to the tables, and the reading rules did not go
    // through the service.
    EXPECT_EQ(servicesSeconde.Service->Appels, QStringList{QStringLiteral("Creer Options")});
    EXPECT_TRUE(F.Service->Appels.isEmpty()) << "the current base's service is not called";
    EXPECT_EQ(Courante(), Niveaux) << "the current base's family cursor stays";
    EXPECT_EQ(B().XiSousFamille()->_Courant()->Numero(), Debutant);
    EXPECT_EQ(NumeroFamilleParNom(B(), QStringLiteral("Options")), 0u) << "nothing created in the current base";
}

TEST_F(Familles, LesFamillesDesClassesPassentAuxParties)
{
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t g1 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G1"));
    const uint32_t g2 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G2"));
    F.Relier(classe, g1);
    F.Relier(classe, g2);
    F.Partition(classe, QStringLiteral("Groupes"), {g1, g2});
    // Pro is filed on the class and on G2 but not on G1, which leaves exactly one relation to
    // copy.
    F.Classer(classe, GF::GF_Classes, Pro);
    F.Classer(g2, GF::GF_Classes, Pro);

    F.Service->Echouer = true;
    const TStatut refus = RecopierFamillesDesClassesSurLeursParties(B());
    EXPECT_FALSE(refus.EstSucces()) << "a refused copy is a failure, not a silent skip";
    // The message gives the number of relations that failed, here the one for G1, then the
    // service's own reason on a second line.
    EXPECT_EQ(refus.Message(),
              QStringLiteral("1 relation(s) de famille non recopiée(s) sur les parties des classes.\nrefusé"));
    EXPECT_EQ(NumeroRelationFamille(B(), Pro, g1, GF::GF_Classes), 0u);

    F.Service->Echouer = false;
    // The refused attempt wrote nothing, so a second run finds the same work to do and completes
    // it.
    EXPECT_TRUE(RecopierFamillesDesClassesSurLeursParties(B()).EstSucces());
    EXPECT_NE(NumeroRelationFamille(B(), Pro, g1, GF::GF_Classes), 0u);
    EXPECT_EQ(F.Service->Appels, QStringList{QStringLiteral("AjouterSousFamilleAElement %1 %2").arg(Pro).arg(g1)})
        << "G2 already had it";

    EXPECT_TRUE(VersionAvantRecopieFamillesParties(TypeVersion::FaireVersion(6, 0, 5, 9)));
    EXPECT_FALSE(VersionAvantRecopieFamillesParties(TypeVersion::FaireVersion(6, 0, 6, 0)));
    EXPECT_FALSE(VersionAvantRecopieFamillesParties(TypeVersion::FaireVersion(7, 0, 0, 0)));
}

} // namespace
} // namespace orv
