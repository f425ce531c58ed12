// The components of a group offscreen over a small base: the message without exactly one group,
// the order (a promotion, then its TDs by partition), the add check (the group itself refused
// silently, a linked component refused with its alert, a new one added), three removed after one
// question, and consultation.

#include "screens/parties/appartenances/FicheAffichageComposantes.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parties/appartenances/MondeComposantes.h"
#include "screens/parties/testing/PartiesEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/tables/RelationRessources.h"

#include <QAction>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace orv {
namespace {

class TMondeComposantesEssai : public test::THoteEcranEssai<IMondeComposantes>
{
public:
    explicit TMondeComposantesEssai(test::TBasePartiesEssai& ABase) : FBase(ABase) { BaseOuverte = ABase.Base; }

    std::vector<uint32_t> Relations;
    test::TParametresUtilisateurEssai Parametres;
    std::vector<uint32_t> Choix;
    int32_t Choisies = 0;
    QStringList Alertes;
    // The service calls: "+" or "-", the component, the group.
    QStringList Appels;
    bool Refuser = false;
    std::vector<std::vector<uint32_t>> MisesAJour;
    int32_t Proteges = 0;
    QStringList Resumes;

    std::vector<uint32_t> RelationsSelectionnees() override { return Relations; }
    const IParametresUtilisateurClient& ParametresClient() override { return Parametres; }
    QString TexteEffectif(uint32_t) override { return QStringLiteral("0"); }
    std::vector<uint32_t> ChoisirComposantes() override
    {
        ++Choisies;
        return Choix;
    }
    void Alerte(const QString&, const QString& AMessage) override { Alertes << AMessage; }
    TStatut AjouterComposante(uint32_t AComposante, uint32_t AGroupe) override
    {
        Appels << QStringLiteral("+%1/%2").arg(AComposante).arg(AGroupe);
        if (Refuser)
            return TStatut::Echec(QStringLiteral("refus du service"));
        FBase.Relier(AGroupe, AComposante);
        return TStatut::Succes();
    }
    TStatut SoustraireComposante(uint32_t AComposante, uint32_t AGroupe) override
    {
        Appels << QStringLiteral("-%1/%2").arg(AComposante).arg(AGroupe);
        if (Refuser)
            return TStatut::Echec(QStringLiteral("refus du service"));
        TXiRelationRessources* t = FBase.Base->XiRelationRessources();
        for (const uint32_t n : t->NumerosArticlesDeRessource1Numero(AGroupe))
            if (t->Get(n).NumeroRessource2 == AComposante)
                t->DetruireCS(n);
        return TStatut::Succes();
    }
    int32_t NombreCoursProtegesDuGroupe(uint32_t) override { return Proteges; }
    void InformerCoursProteges(int32_t ANombre, const QString& AComplement) override
    {
        Resumes << QString::number(ANombre) + QLatin1Char('|') + AComplement;
    }
    void MettreAJourLignesGroupes(const std::vector<uint32_t>& ARelations) override { MisesAJour.push_back(ARelations); }
    void RelireFicheCours() override { ++Relectures; }
    bool GroupeDeploye(uint32_t) override { return Deploye; }
    void MarquerComposantesExtraites(uint32_t AGroupe, bool AExtraites) override
    {
        Marques << QStringLiteral("%1:%2").arg(AGroupe).arg(AExtraites);
    }
    int32_t Relectures = 0;
    bool Deploye = false;
    QStringList Marques;

private:
    test::TBasePartiesEssai& FBase;
};

class EcranComposantes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QHash<QString, QString> t;
        for (const char* cle : {"SupAffGroupeAjoutImpossibleComposanteLiee", "SupAffGroupeDesComposantesSelectionnees",
                                "SupAffGroupeComposanteSelectionnee", "SupConstVoulez-vous_supprimer3",
                                "SupAffGroupeSuppressionComposanteImpossible", "SupAffGroupeIlA", "SupAffGroupeIlsOnt",
                                "SupAffGroupeConserverLesComposantes", "EcrClasseHintEffectifSaisi",
                                "EcrAffComposanteHintEffectifEleve"})
            t.insert(QString::fromLatin1(cle), QString::fromLatin1(cle));
        ASSERT_TRUE(Traductions.Charger(t));
        P6A = B.Promotion(QStringLiteral("6A"));
        P6B = B.Promotion(QStringLiteral("6B"));
        // A TD named "A1" in the partition "Zeta", "Z1" in "Alpha": the partition orders them.
        A1 = B.TD(B.Partition(P6A, QStringLiteral("Zeta")), QStringLiteral("A1"), QStringLiteral("A1"));
        Z1 = B.TD(B.Partition(P6A, QStringLiteral("Alpha")), QStringLiteral("Z1"), QStringLiteral("Z1"));
        Latin = B.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Latin"));
        Grec = B.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Grec"));
        LigneLatin = B.Relier(Latin, Latin);
        LigneGrec = B.Relier(Grec, Grec);
        for (const uint32_t c : {A1, P6A, Z1})
            B.Relier(Latin, c);
    }
    void TearDown() override { Possede<QWidget> fin(Fiche.data()); }

    // The component lines of those ranks clicked (Ctrl held after the first), the screen on show.
    void CliquerLignes(const std::vector<uint32_t>& ALignes)
    {
        if (!Ecran().isVisible()) {
            Ecran().show();
            QCoreApplication::processEvents();
        }
        test::CliquerLignes(*Ecran().ListeComposantes, ALignes);
    }
    TFicheAffichageComposantes& Ecran()
    {
        if (!Fiche) {
            Fiche = TImplFrameAffichage::Construire<TFicheAffichageComposantes>(nullptr, Monde);
            Fiche->resize(435, 400);
        }
        return *Fiche;
    }
    std::vector<uint32_t> Numeros()
    {
        std::vector<uint32_t> n;
        for (const TypeLigneComposante& l : Ecran().Lignes())
            n.push_back(l.NumeroRessource);
        return n;
    }
    void EditerCreation()
    {
        TOzMStringList* grille = Ecran().ListeComposantes->Liste();
        TypeToucheDeValidation touche{};
        bool continuer = true;
        grille->Colonne(1)->AppliquerProcedureEdition(0, 1, touche, continuer);
        EXPECT_FALSE(continuer);
    }

    test::TTraductionsEssai Traductions;
    test::TBasePartiesEssai B;
    TMondeComposantesEssai Monde{B};
    QPointer<TFicheAffichageComposantes> Fiche;
    uint32_t P6A = 0, P6B = 0, A1 = 0, Z1 = 0, Latin = 0, Grec = 0, LigneLatin = 0, LigneGrec = 0;
};

TEST_F(EcranComposantes, UnSeulGroupeSinonLeMessage)
{
    // The promotion's own row, made with it.
    uint32_t lignePromotion = 0;
    for (const uint32_t n : B.Base->XiRelationRessources()->NumerosArticlesDeRessource1Numero(P6A))
        if (B.Base->XiRelationRessources()->Get(n).NumeroRessource2 == P6A)
            lignePromotion = n;
    ASSERT_NE(lignePromotion, 0u);
    struct TCas
    {
        const char* Nom;
        std::vector<uint32_t> Relations;
    };
    for (const TCas& c : {TCas{"rien", {}}, TCas{"deux groupes", {LigneLatin, LigneGrec}},
                          TCas{"une promotion", {lignePromotion}}}) {
        SCOPED_TRACE(c.Nom);
        Monde.Relations = c.Relations;
        Ecran().Actualiser();
        EXPECT_FALSE(Ecran().LabelMessageAucuneSelection->isHidden());
        EXPECT_TRUE(Ecran().ListeComposantes->isHidden());
        EXPECT_EQ(Ecran().Groupe(), 0u);
    }
    Monde.Relations = {LigneLatin};
    Ecran().Actualiser();
    EXPECT_TRUE(Ecran().LabelMessageAucuneSelection->isHidden());
    EXPECT_FALSE(Ecran().ListeComposantes->isHidden());
}

TEST_F(EcranComposantes, PromotionPuisTDParPartition)
{
    Monde.Relations = {LigneLatin};
    EXPECT_EQ(Numeros(), (std::vector<uint32_t>{P6A, Z1, A1}));
}

// The head-count column's hint follows the base's choice of entered head-counts.
TEST_F(EcranComposantes, BulleDeLEffectifSelonLaBase)
{
    for (const bool saisi : {true, false}) {
        SCOPED_TRACE(saisi);
        B.Base->ParametresConfiguration()->FGestionEffectifSaisi = saisi;
        Possede<QWidget> fin(Fiche.data());
        fin.reset();
        TOzMStringList* grille = Ecran().ListeComposantes->Liste();
        EXPECT_EQ(grille->Colonne(grille->NumeroColonneParNom(QStringLiteral("2")))->HintCelluleTitre(),
                  QString::fromLatin1(saisi ? "EcrClasseHintEffectifSaisi" : "EcrAffComposanteHintEffectifEleve"));
    }
}

TEST_F(EcranComposantes, AjoutsControles)
{
    Monde.Relations = {LigneLatin};
    // The group itself: refused without a word; a promotion already in it: its alert; a new
    // promotion: added, and the groups list's row updated.
    Monde.Choix = {Latin, P6A, P6B};
    EditerCreation();
    EXPECT_EQ(Monde.Alertes, QStringList{QStringLiteral("SupAffGroupeAjoutImpossibleComposanteLiee")});
    EXPECT_EQ(Monde.Appels, QStringList{QStringLiteral("+%1/%2").arg(P6B).arg(Latin)});
    EXPECT_EQ(Numeros(), (std::vector<uint32_t>{P6A, Z1, A1, P6B}));
    ASSERT_EQ(Monde.MisesAJour.size(), 1u);
    EXPECT_EQ(Monde.MisesAJour[0], std::vector<uint32_t>{LigneLatin});

    EXPECT_TRUE(Monde.Resumes.isEmpty());
    // The one addition made reads the course sheet again; the group folded, its rows to its
    // components are left out of the lists.
    EXPECT_EQ(Monde.Relectures, 1);
    EXPECT_EQ(Monde.Marques, QStringList{QStringLiteral("%1:0").arg(Latin)});

    // Left without a choice: nothing.
    Monde.Choix.clear();
    EditerCreation();
    EXPECT_EQ(Monde.MisesAJour.size(), 1u);
    EXPECT_EQ(Monde.Marques.size(), 1);

    // Unfolded, they are shown with it.
    Monde.Deploye = true;
    Monde.Choix = {P6B};
    EditerCreation();
    EXPECT_EQ(Monde.Marques.last(), QStringLiteral("%1:1").arg(Latin));
}

// The group's protected courses keep their components: the summary says so, in the singular for
// one course and the plural for several; a refused addition says nothing of them.
TEST_F(EcranComposantes, CoursProtegesSignales)
{
    Monde.Relations = {LigneLatin};
    Ecran();
    struct TCas
    {
        int32_t Proteges;
        const char* Resume;
    };
    for (const TCas& c : {TCas{1, "1|SupAffGroupeIlA SupAffGroupeConserverLesComposantes"},
                          TCas{3, "3|SupAffGroupeIlsOnt SupAffGroupeConserverLesComposantes"}}) {
        SCOPED_TRACE(c.Proteges);
        Monde.Proteges = c.Proteges;
        Monde.Resumes.clear();
        EXPECT_TRUE(Ecran().AjouterComposanteAvecControle(P6B, Latin));
        EXPECT_TRUE(Ecran().SoustraireComposanteAvecControle(P6B, Latin));
        EXPECT_EQ(Monde.Resumes, (QStringList{QString::fromUtf8(c.Resume), QString::fromUtf8(c.Resume)}));
    }
    // Each call made read the course sheet again; a refused one does not.
    EXPECT_EQ(Monde.Relectures, 4);
    Monde.Resumes.clear();
    Monde.Refuser = true;
    EXPECT_FALSE(Ecran().AjouterComposanteAvecControle(P6B, Latin));
    EXPECT_FALSE(Ecran().SoustraireComposanteAvecControle(P6B, Latin));
    EXPECT_TRUE(Monde.Resumes.isEmpty());
    // Each refusal is told once, with the service's reason.
    EXPECT_EQ(Monde.Alertes, (QStringList{QStringLiteral("refus du service"),
                                          QStringLiteral("SupAffGroupeSuppressionComposanteImpossible\nrefus du service")}));
    EXPECT_EQ(Monde.Relectures, 4);
}

TEST_F(EcranComposantes, TroisRetiresApresUneQuestion)
{
    Monde.Relations = {LigneLatin};
    CliquerLignes({1, 2, 3});
    Ecran().ListeComposantesSurSuppression();
    EXPECT_EQ(Monde.Questions, QStringList{QStringLiteral("SupConstVoulez-vous_supprimer3 SupAffGroupeDesComposantesSelectionnees")});
    EXPECT_EQ(Monde.Appels.size(), 3);
    EXPECT_TRUE(Numeros().empty());

    // A refused removal is told.
    B.Relier(Latin, P6B);
    Ecran().Actualiser();
    Monde.Refuser = true;
    Monde.Questions.clear();
    CliquerLignes({1});
    Ecran().ListeComposantesSurSuppression();
    EXPECT_EQ(Monde.Questions, QStringList{QStringLiteral("SupConstVoulez-vous_supprimer3 SupAffGroupeComposanteSelectionnee")});
    EXPECT_EQ(Monde.Alertes, QStringList{QStringLiteral("SupAffGroupeSuppressionComposanteImpossible\nrefus du service")});
    EXPECT_EQ(Numeros(), std::vector<uint32_t>{P6B});
}

// Several components refused by the service, on adding or removing them, are told in one box,
// each reason once, after the rule's own refusal.
TEST_F(EcranComposantes, PlusieursRefusSontDitsUneFois)
{
    Monde.Relations = {LigneLatin};
    const uint32_t p7A = B.Promotion(QStringLiteral("7A"));
    Monde.Refuser = true;
    Monde.Choix = {P6A, P6B, p7A};
    EditerCreation();
    EXPECT_EQ(Monde.Appels.size(), 2);
    EXPECT_EQ(Monde.Alertes,
              QStringList{QStringLiteral("SupAffGroupeAjoutImpossibleComposanteLiee\nrefus du service")});

    Monde.Alertes.clear();
    CliquerLignes({1, 2, 3});
    Ecran().ListeComposantesSurSuppression();
    EXPECT_EQ(Monde.Appels.size(), 5);
    EXPECT_EQ(Monde.Alertes, QStringList{QStringLiteral("SupAffGroupeSuppressionComposanteImpossible\nrefus du service")});
    EXPECT_EQ(Numeros(), (std::vector<uint32_t>{P6A, Z1, A1}));
}

TEST_F(EcranComposantes, ConsultationNeChangeRien)
{
    Monde.AccesSession = TypeAcces::Consultation;
    Monde.Relations = {LigneLatin};
    Monde.Choix = {P6B};
    EditerCreation();
    EXPECT_EQ(Monde.Choisies, 0);
    CliquerLignes({1});
    Ecran().ListeComposantesSurSuppression();
    EXPECT_TRUE(Monde.Questions.isEmpty());
    EXPECT_TRUE(Monde.Appels.isEmpty());
    Ecran().PreparerMenu();
    EXPECT_FALSE(Ecran().MenuSupprimer->isEnabled());
    EXPECT_FALSE(Ecran().ListeComposantes->Liste()->OzMOptions() & AvecSuppression);
}

} // namespace
} // namespace orv
