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

namespace orv {
namespace test {

class TServiceFamilleEssai : public TObjetInterfacable, public virtual IServiceFamille
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceFamille)

    void Creer(const TypeGenresFamilles& AGenres, const QString& ANom, uint32_t& ANumero) override
    {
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
        r.NumeroFamille = Base->XiSousFamille()->Get(ASousFamille).NumeroFamille;
        ANumeroCree = Base->XiRelationFamille()->CreerCS(r);
    }
    void ModifierPublication(uint32_t ANumero, bool AValeur) override
    {
        Noter(QStringLiteral("ModifierPublication %1 %2").arg(ANumero).arg(AValeur));
    }
    IPtr<IResultat> SupprimerTableau(const TNumeros& AFamilles, TOption AOption) override
    {
        QStringList n;
        for (uint32_t f : AFamilles)
            n << QString::number(f);
        Noter(QStringLiteral("SupprimerTableau %1 %2").arg(n.join(QLatin1Char(','))).arg(int(AOption)));
        if (Refuses.empty())
            return {};
        IPtr<TResultatOperationTableau> r = CreerPartage<TResultatOperationTableau>();
        for (uint32_t f : Refuses)
            r->AjouterEchec(f);
        return r;
    }

    void Noter(const QString& AAppel)
    {
        if (Echouer)
            throw Exception(QStringLiteral("refusé"));
        Appels << AAppel;
    }

    TBaseXiOV* Base = nullptr;
    bool Echouer = false;
    std::vector<uint32_t> Refuses;
    QStringList Appels;
};

// The empty open base with the family service in its service list and the message boxes.
class TBaseFamillesEssai : public TBaseEssaiVide
{
public:
    TBaseFamillesEssai()
    {
        Service->Base = Base;
        TSetupBaseXi::SetListeProxies(Base, &Liste);
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(IServiceFamille::IID);
        p->SetServiceImpl(static_cast<IServiceFamille*>(Service.get()));
        Liste.DefinirProxy(IServiceFamille::IID, p.get());
    }
    ~TBaseFamillesEssai() { TSetupBaseXi::SetListeProxies(Base, nullptr); }

    uint32_t Famille(const QString& ANom, std::initializer_list<TypeGenreFamilles> AGenres)
    {
        TypeFamille f;
        Base->XiFamille()->InitialiserArticle(f);
        f.Nom = ANom;
        f.Genres = TypeGenresFamilles(AGenres);
        return Base->XiFamille()->CreerCS(f);
    }
    uint32_t SousFamille(uint32_t AFamille, const QString& ANom)
    {
        TypeSousFamille s;
        Base->XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = AFamille;
        s.Nom = ANom;
        return Base->XiSousFamille()->CreerCS(s);
    }
    uint32_t Classer(uint32_t AElement, TypeGenreFamilles AGenre, uint32_t ASousFamille)
    {
        TypeRelationFamille r;
        r.NumeroElement = AElement;
        r.GenreFamille = AGenre;
        r.NumeroSousFamille = ASousFamille;
        r.NumeroFamille = Base->XiSousFamille()->Get(ASousFamille).NumeroFamille;
        return Base->XiRelationFamille()->CreerCS(r);
    }

    TListeProxiesServicesInvocables Liste;
    IPtr<TServiceFamilleEssai> Service{CreerPartage<TServiceFamilleEssai>()};
    TDialoguesEssai Dialogues;
};

} // namespace test

namespace {

using GF = TypeGenreFamilles;
using Numeros = std::vector<uint32_t>;

class Familles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Niveaux = F.Famille(QStringLiteral("Niveaux"), {GF::GF_Matieres, GF::GF_Classes});
        Filieres = F.Famille(QStringLiteral("Filières"), {GF::GF_Classes});
        Batiments = F.Famille(QStringLiteral("Bâtiments"), {GF::GF_Salles});
        Debutant = F.SousFamille(Niveaux, QStringLiteral("Débutant"));
        Avance = F.SousFamille(Niveaux, QStringLiteral("Avancé"));
        Expert = F.SousFamille(Niveaux, QStringLiteral("expert"));
        Pro = F.SousFamille(Filieres, QStringLiteral("Pro"));
        Nord = F.SousFamille(Batiments, QStringLiteral("Nord"));
    }

    TBaseXiOV& B() { return *F.Base; }
    uint32_t Courante() { return B().XiFamille()->_Courant()->Numero(); }

    test::TBaseFamillesEssai F;
    uint32_t Niveaux = 0, Filieres = 0, Batiments = 0;
    uint32_t Debutant = 0, Avance = 0, Expert = 0, Pro = 0, Nord = 0;
};

TEST_F(Familles, LesFamillesDUnGenreSeTrouventParNomEtParRang)
{
    // Name order among the families of classes: Filières, Niveaux.
    EXPECT_EQ(NumeroFamilleParNom(QStringLiteral("Niveaux")), Niveaux);
    EXPECT_EQ(NumeroFamilleParNom(QStringLiteral("niveaux")), 0u) << "the name is matched exactly";
    EXPECT_EQ(NumeroFamilleParNomEtGenre(QStringLiteral("Niveaux"), GF::GF_Salles), 0u);
    EXPECT_EQ(PremiereFamilleDeGenre(GF::GF_Classes), Filieres);
    EXPECT_FALSE(ExisteFamilleDeGenre(GF::GF_Cours));

    EXPECT_FALSE(AccederFamilleParNom(QStringLiteral("Niveaux"), GF::GF_Salles));
    ASSERT_TRUE(AccederFamilleParNom(QStringLiteral("Niveaux"), GF::GF_Classes));
    EXPECT_EQ(Courante(), Niveaux);
    EXPECT_EQ(RangFamilleCouranteDansGenre(GF::GF_Classes), 2u);
    EXPECT_EQ(RangFamilleCouranteDansGenre(GF::GF_Salles), 0u) << "a family of another kind has no rank";

    EXPECT_TRUE(AccederFamilleDeRangPourGenre(1, GF::GF_Classes));
    EXPECT_EQ(Courante(), Filieres);
    EXPECT_FALSE(AccederFamilleDeRangPourGenre(3, GF::GF_Classes));
    PositionnerSurFamilleDeRang(9, GF::GF_Classes);
    EXPECT_EQ(Courante(), Niveaux) << "fewer families: the last one";

    Numeros creation;
    EXPECT_EQ(ListerFamillesDeGenre(GF::GF_Classes, creation), 2u);
    EXPECT_EQ(creation, (Numeros{Niveaux, Filieres})) << "creation order";
    EXPECT_EQ(NomFamille(Batiments), QStringLiteral("Bâtiments"));
    EXPECT_EQ(NomFamille(999), QString());
    EXPECT_TRUE(GenresFamille(999).EstVide());
    EXPECT_EQ(NomFamilleDeNumero(Batiments), QStringLiteral("Bâtiments"));
    EXPECT_EQ(Courante(), Niveaux) << "NomFamilleDeNumero puts the cursor back";
}

TEST_F(Familles, LesParcoursSArretentEtRemettentLeCurseur)
{
    ASSERT_TRUE(B().XiFamille()->_Courant()->Acceder(Batiments));
    QStringList vus;
    const bool arret = ParcourirFamillesDeGenre(
        GF::GF_Classes,
        [&](void*) {
            vus << NomFamilleCourante();
            return NomFamilleCourante() == QStringLiteral("Filières");
        },
        nullptr, true);
    EXPECT_TRUE(arret);
    EXPECT_EQ(vus, QStringList{QStringLiteral("Filières")});
    EXPECT_EQ(Courante(), Batiments);

    QStringList sousFamilles;
    EXPECT_FALSE(ParcourirSousFamillesDeFamille(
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
    EXPECT_EQ(NombreSousFamillesDeFamille(Niveaux), 3u);
    EXPECT_EQ(NombreSousFamillesDeFamille(999), 0u);
    EXPECT_EQ(NombreTotalSousFamillesDeGenre(GF::GF_Classes), 4u);
    EXPECT_EQ(NombreMaxSousFamillesDeGenre(GF::GF_Classes), 3u);
    EXPECT_EQ(RangSousFamille(Expert), 3u);
    EXPECT_EQ(SousFamilleDeRang(1, Niveaux), Avance);
    EXPECT_EQ(SousFamilleDeRang(7, Niveaux), Expert) << "fewer: the last one";
    EXPECT_EQ(SousFamilleDeRang(1, Batiments + 100), 0u);
    EXPECT_FALSE(PositionnerSurSousFamilleDeRang(4, Niveaux));
    EXPECT_EQ(NumeroSousFamilleParNom(QStringLiteral("expert"), Niveaux), Expert);
    EXPECT_EQ(NumeroSousFamilleParNom(QStringLiteral("Expert"), Niveaux), 0u) << "case counts";
    EXPECT_EQ(NumeroSousFamilleParNom(QStringLiteral("Pro"), 0), 0u);
    EXPECT_EQ(NumeroFamilleDeSousFamille(Pro), Filieres);
    EXPECT_EQ(NomSousFamilleDeNumero(Nord), QStringLiteral("Nord"));
}

TEST_F(Familles, UneRelationSeTrouvePourLaFamilleDeSaSousFamille)
{
    const uint32_t matiere = B().XiMatiere()->FNumeroArticleVide;
    const uint32_t r = F.Classer(matiere, GF::GF_Matieres, Debutant);
    EXPECT_EQ(NumeroRelationFamille(Debutant, matiere, GF::GF_Matieres), r);
    EXPECT_EQ(NumeroRelationFamille(Pro, matiere, GF::GF_Matieres), 0u) << "a sub-family of another family";
    EXPECT_EQ(NumeroRelationFamille(Debutant, matiere, GF::GF_Classes), 0u);

    Numeros relations;
    ListerRelationsFamilleDeGenre(GF::GF_Classes, relations);
    EXPECT_EQ(relations, Numeros{r}) << "the family of the relation holds the kind";
    ListerRelationsFamilleDeGenre(GF::GF_Salles, relations);
    EXPECT_TRUE(relations.empty());
}

TEST_F(Familles, LaCorrespondanceDesSousFamilles)
{
    struct Cas
    {
        Numeros Detenues, Voulues;
        bool Toutes, Attendu;
    };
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
    EXPECT_TRUE(RessourceCorrespondAuxSousFamilles(salle, {Nord}, true));
    EXPECT_FALSE(RessourceCorrespondAuxSousFamilles(salle, {Nord, Pro}, true));
    EXPECT_TRUE(RessourceCorrespondAuxSousFamilles(salle, {}, true));
}

TEST_F(Familles, UsageEtSuppressibilite)
{
    EXPECT_FALSE(FamilleEstUtilisee(Batiments));
    EXPECT_FALSE(FamilleNonSupprimable(Batiments));
    const uint32_t salle = F.Salle(QStringLiteral("101"));
    F.Classer(salle, GF::GF_Salles, Nord);
    EXPECT_TRUE(SousFamilleEstUtilisee(Nord));
    EXPECT_TRUE(FamilleEstUtilisee(Batiments));
    EXPECT_FALSE(FamilleNonSupprimable(Batiments)) << "used, yet deletable";

    B().ParametresConfiguration()->FActivationCFA = true;
    B().XiFamille()->FNumeroFamilleCFA = Filieres;
    EXPECT_TRUE(FamilleNonSupprimable(Filieres));
    EXPECT_TRUE(FamilleEstUtilisee(Filieres));
    ASSERT_TRUE(B().XiFamille()->_Courant()->Acceder(Filieres));
    EXPECT_TRUE(FamilleCouranteNonSupprimable());
}

TEST_F(Familles, LesEnveloppesAppellentLeServiceEtNeLevent)
{
    ASSERT_TRUE(CreerFamille(GF::GF_Cours, QStringLiteral("Options")).EstSucces());
    EXPECT_EQ(NomFamilleCourante(), QStringLiteral("Options"));
    EXPECT_TRUE(GenresFamille(Courante()).Contient(GF::GF_Cours));

    const uint32_t salle = F.Salle(QStringLiteral("101"));
    ASSERT_TRUE(FamilleAjouterSousFamilleAElement(Nord, salle, GF::GF_Salles).EstSucces());
    EXPECT_EQ(B().XiRelationFamille()->_Courant()->Contenu.NumeroElement, salle);

    EXPECT_TRUE(FamilleSupprimerRelations({}).EstSucces());
    EXPECT_TRUE(SupprimerFamilles({}).EstSucces());
    EXPECT_TRUE(F.Service->Appels.filter(QStringLiteral("SupprimerTableau")).isEmpty()) << "no call for nothing";

    F.Service->Refuses = {Niveaux};
    Numeros nonSupprimees;
    EXPECT_FALSE(SupprimerFamilles({Niveaux, Batiments}, &nonSupprimees).EstSucces());
    EXPECT_EQ(nonSupprimees, Numeros{Niveaux});
    EXPECT_TRUE(F.Service->Appels.contains(QStringLiteral("SupprimerTableau %1,%2 1").arg(Niveaux).arg(Batiments)));

    F.Service->Echouer = true;
    const std::vector<std::pair<const char*, TStatut>> refus{
        {"CreerFamille", CreerFamille(GF::GF_Cours, QStringLiteral("Autre"))},
        {"FamilleAjouterSousFamilleAElement", FamilleAjouterSousFamilleAElement(Nord, salle, GF::GF_Salles)},
        {"ModifierPublicationFamille", ModifierPublicationFamille(Niveaux, true)},
        {"SupprimerFamilles", SupprimerFamilles({Batiments})},
    };
    for (const auto& [nom, statut] : refus) {
        EXPECT_FALSE(statut.EstSucces()) << nom;
        EXPECT_EQ(statut.Message(), QStringLiteral("refusé")) << nom << ": the service's reason reaches the caller";
    }
    const TStatut nonOfferte = FamilleSupprimerRelations({1});
    EXPECT_FALSE(nonOfferte.EstSucces()) << "an operation the service does not offer is a failure too";
    EXPECT_FALSE(nonOfferte.Message().isEmpty());
}

TEST_F(Familles, LeMessageDeSuppressionSelonLesFamilles)
{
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
    const uint32_t libre = F.Famille(QStringLiteral("Libre"), {GF::GF_Cours});
    const uint32_t libre2 = F.Famille(QStringLiteral("Libre 2"), {GF::GF_Cours});

    struct Cas
    {
        Numeros Familles;
        QString Texte;
        bool Question;
    };
    const Cas cas[] = {
        {{libre}, QStringLiteral("Voulez-vous supprimer la famille ?"), true},
        {{libre, libre2}, QStringLiteral("Voulez-vous supprimer les familles ?"), true},
        {{Filieres, libre}, QStringLiteral("Une famille est non supprimable.\r\nVoulez-vous supprimer la famille ?"), true},
        {{Filieres}, QStringLiteral("Une famille est non supprimable.\r\n"), false},
        {{Batiments}, QStringLiteral("Famille utilisée.\r\nSupprimer ?"), true},
        {{Batiments, libre, libre2}, QStringLiteral("Une famille sur 3 est utilisée !\r\nSupprimer ?"), true},
    };
    for (const Cas& c : cas) {
        const TypeMessageSuppressionFamilles m = MessageSuppressionFamilles(c.Familles);
        EXPECT_EQ(m.Texte, c.Texte);
        EXPECT_EQ(m.Question, c.Question) << c.Texte.toStdString();
    }
}

TEST_F(Familles, LesFamillesDesClassesPassentAuxParties)
{
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t g1 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G1"));
    const uint32_t g2 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G2"));
    F.Relier(classe, g1);
    F.Relier(classe, g2);
    F.Partition(classe, QStringLiteral("Groupes"), {g1, g2});
    F.Classer(classe, GF::GF_Classes, Pro);
    F.Classer(g2, GF::GF_Classes, Pro);

    F.Service->Echouer = true;
    const TStatut refus = RecopierFamillesDesClassesSurLeursParties();
    EXPECT_FALSE(refus.EstSucces()) << "a refused copy is a failure, not a silent skip";
    EXPECT_EQ(refus.Message(),
              QStringLiteral("1 relation(s) de famille non recopiée(s) sur les parties des classes.\nrefusé"));
    EXPECT_EQ(NumeroRelationFamille(Pro, g1, GF::GF_Classes), 0u);

    F.Service->Echouer = false;
    EXPECT_TRUE(RecopierFamillesDesClassesSurLeursParties().EstSucces());
    EXPECT_NE(NumeroRelationFamille(Pro, g1, GF::GF_Classes), 0u);
    EXPECT_EQ(F.Service->Appels, QStringList{QStringLiteral("AjouterSousFamilleAElement %1 %2").arg(Pro).arg(g1)})
        << "G2 already had it";

    EXPECT_TRUE(VersionAvantRecopieFamillesParties(TypeVersion::FaireVersion(6, 0, 5, 9)));
    EXPECT_FALSE(VersionAvantRecopieFamillesParties(TypeVersion::FaireVersion(6, 0, 6, 0)));
    EXPECT_FALSE(VersionAvantRecopieFamillesParties(TypeVersion::FaireVersion(7, 0, 0, 0)));
}

} // namespace
} // namespace orv
