// Placement properties of courses: a child refused, the properties a course already has refused,
// a fixed parent made mobile (relations shared, potential weeks shared less the weeks of placed
// siblings, waiting children without course weeks), a waiting mobile course made fixed on its
// first weeks, and the mobility asked course by course keeping each splittability.

#include "services/cours/ImplServiceCours.h"
#include "services/cours/ReglesProprietesPlacement.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"

#include "business/services/ResultatsServices.h"
#include "core/objet/ObjetInterfacable.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;
using M = TypeMobiliteCours;
using test::TBaseEssaiVide;

class TReglesEssai : public TObjetInterfacable, public virtual IReglesProprietesPlacement
{
public:
    ORV_INTERFACES(TObjetInterfacable, IReglesProprietesPlacement)
    TypeSetMobiliteCours MobilitesAutorisees(uint32_t) override { return Autorisees; }
    bool ProprietesPlacementModifiables(uint32_t, bool, TypeMobiliteCours) override { return Modifiables; }
    TypeSetMobiliteCours Autorisees{M::Determine, M::Mobile, M::Cumulable};
    bool Modifiables = true;
};

class ProprietesPlacementCours : public ::testing::Test, public test::TEnvironnementServiceCoursEssai
{
protected:
    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return TBaseEssaiVide::Semaines(ADebut, AFin); }
    uint32_t Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    uint32_t Salle = F.Salle(QStringLiteral("101"));
};

TEST_F(ProprietesPlacementCours, Refus)
{
    const auto regles = CreerPartage<TReglesEssai>();
    Service->DefinirReglesProprietesPlacement(IPtr<IReglesProprietesPlacement>(regles.get()));
    uint32_t fils1 = 0, fils2 = 0;
    (void)Famille(fils1, fils2);
    const uint32_t simple = Simple();
    const uint32_t verrouille = Simple(TypeEtatCours::APoser, S(20, 22));
    const QString echec = QStringLiteral("Erreur sur traitement comptabilisée dans les Echecs");
    struct Cas
    {
        const char* Nom;
        uint32_t Cours;
        bool Fractionnable;
        M Mobilite;
        bool Modifiables;
        QString Refus;
    };
    const std::vector<Cas> cas = {
        {"un fils", fils1, true, M::Mobile, true, echec},
        {"ce qu'il a deja", simple, false, M::Determine, true, echec},
        {"refuse par les regles", simple, true, M::Mobile, false, echec},
        {"semaines toutes verrouillees", verrouille, true, M::Mobile, true,
         QStringLiteral("La modification demandée est inefficace sur le domaine")},
    };
    B.ParametresTemps()->SetDomaineVerrouillage(S(20, 22));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        regles->Modifiables = c.Modifiables;
        const TypeCours avant = Lire(c.Cours);
        const IPtr<IResultat> r =
            Service->ModifierProprietesPlacementTableau({c.Cours}, c.Fractionnable, c.Mobilite, O::OOT_ContinuerSiErreur);
        EXPECT_EQ(PremierEchec(r), c.Refus);
        EXPECT_EQ(Lire(c.Cours).CoursMobile, avant.CoursMobile);
        EXPECT_EQ(Lire(c.Cours).Fractionnement, avant.Fractionnement);
    }
    // A mobility the course may not take.
    regles->Modifiables = true;
    regles->Autorisees = {M::Determine};
    EXPECT_EQ(PremierEchec(Service->ModifierMobiliteTableau({simple}, true, O::OOT_ContinuerSiErreur)),
              QStringLiteral("Modification impossible"));
    EXPECT_FALSE(Lire(simple).CoursMobile);
}

TEST_F(ProprietesPlacementCours, UnPereFixeDevientMobile)
{
    // The first child placed on weeks 1-5 with the teacher, the second waiting on weeks 6-10
    // with the room.
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    const uint32_t nonPlace = B.ParametresTemps()->NONPLACE();
    Modifier(fils2, [&](TypeCours& k) {
        k.Etat = TypeEtatCours::APoser;
        k.Place = nonPlace;
    });
    for (uint32_t n : {pere, fils1, fils2})
        Modifier(n, [](TypeCours& k) { k.Fractionnement = TypeGenreFractionnement::SansSuperposition; });
    F.RelationCours(fils1, Prof, S(1, 5));
    F.RelationCours(fils2, Salle, S(6, 10));

    EXPECT_FALSE(Service->ModifierMobiliteTableau({pere}, true, O::OOT_AnnulerSiErreur));
    ASSERT_TRUE(B.XiCours()->Existe(pere));
    EXPECT_TRUE(Lire(pere).CoursMobile);
    for (uint32_t f : {fils1, fils2}) {
        SCOPED_TRACE(f);
        const TypeCours h = Lire(f);
        EXPECT_TRUE(h.CoursMobile);
        EXPECT_EQ(h.Fractionnement, TypeGenreFractionnement::SansSuperposition);
        // Each child holds the relations of both.
        EXPECT_FALSE(B.XiRelationCours()->GetDomaineDeCoursEtRessource(f, Prof).EstVide());
        EXPECT_FALSE(B.XiRelationCours()->GetDomaineDeCoursEtRessource(f, Salle).EstVide());
    }
    // The placed child keeps its weeks; the waiting one loses its course weeks; each may take
    // every week of the family but those the placed one holds, besides its own.
    EXPECT_EQ(Lire(fils1).DomaineCours, S(1, 5));
    EXPECT_EQ(Lire(fils1).DomainePotentiel, S(1, 10));
    EXPECT_TRUE(Lire(fils2).DomaineCours.EstVide());
    EXPECT_EQ(Lire(fils2).DomainePotentiel, S(6, 10));
    EXPECT_EQ(Lire(pere).DomaineCours, S(1, 5));
}

TEST_F(ProprietesPlacementCours, UnMobileEnAttenteDevientFixeSurSesPremieresSemaines)
{
    const uint32_t nonPlace = B.ParametresTemps()->NONPLACE();
    const uint32_t c = Simple(TypeEtatCours::APoser, S(3, 12));
    Modifier(c, [&](TypeCours& k) {
        k.CoursMobile = true;
        k.Fractionnement = TypeGenreFractionnement::SansSuperposition;
        k.DomaineCours = DomaineVide;
        k.NombreSemaines = 4;
        k.Place = nonPlace;
    });
    EXPECT_FALSE(Service->ModifierMobiliteTableau({c}, false, O::OOT_AnnulerSiErreur));
    const TypeCours k = Lire(c);
    EXPECT_FALSE(k.CoursMobile);
    EXPECT_EQ(k.Fractionnement, TypeGenreFractionnement::SansSuperposition);
    EXPECT_EQ(k.DomaineCours, S(3, 6));
    EXPECT_EQ(k.DomainePotentiel, S(3, 6));

    // Made cumulable, then back to fixed and not splittable in one call.
    EXPECT_FALSE(Service->ModifierProprietesPlacementTableau({c}, true, M::Cumulable, O::OOT_AnnulerSiErreur));
    EXPECT_TRUE(Lire(c).CoursMobile);
    EXPECT_EQ(Lire(c).Fractionnement, TypeGenreFractionnement::Superposable);
    EXPECT_FALSE(Service->ModifierProprietesPlacementTableau({c}, false, M::Determine, O::OOT_AnnulerSiErreur));
    EXPECT_FALSE(Lire(c).CoursMobile);
    EXPECT_EQ(Lire(c).Fractionnement, TypeGenreFractionnement::NonFractionnable);
}

TEST_F(ProprietesPlacementCours, LesReglesDesCoursRefusentCeQuIlsInterdisent)
{
    Service->DefinirReglesProprietesPlacement(DonnerReglesProprietesPlacementCours(*Service));
    const QString echec = QStringLiteral("Erreur sur traitement comptabilisée dans les Echecs");
    // Cumulable with six lessons on four potential weeks: it may take no other mobility.
    const uint32_t cumule = Simple(TypeEtatCours::APoser, S(1, 4));
    Modifier(cumule, [](TypeCours& k) {
        k.CoursMobile = true;
        k.Fractionnement = TypeGenreFractionnement::Superposable;
        k.NombreSemaines = 6;
    });
    EXPECT_FALSE(PremierEchec(Service->ModifierMobiliteTableau({cumule}, false, O::OOT_ContinuerSiErreur)).isEmpty());
    EXPECT_TRUE(Lire(cumule).CoursMobile);
    EXPECT_EQ(Lire(cumule).Fractionnement, TypeGenreFractionnement::Superposable);

    // A splittable parent may not become not splittable.
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    Modifier(pere, [](TypeCours& k) { k.Fractionnement = TypeGenreFractionnement::SansSuperposition; });
    EXPECT_EQ(PremierEchec(Service->ModifierProprietesPlacementTableau({pere}, false, M::Determine,
                                                                      O::OOT_ContinuerSiErreur)),
              echec);
    EXPECT_EQ(Lire(pere).Fractionnement, TypeGenreFractionnement::SansSuperposition);

    // A splittable simple course may.
    const uint32_t simple = Simple();
    Modifier(simple, [](TypeCours& k) { k.Fractionnement = TypeGenreFractionnement::SansSuperposition; });
    EXPECT_FALSE(Service->ModifierProprietesPlacementTableau({simple}, false, M::Determine, O::OOT_AnnulerSiErreur));
    EXPECT_EQ(Lire(simple).Fractionnement, TypeGenreFractionnement::NonFractionnable);
}

} // namespace
} // namespace orv
