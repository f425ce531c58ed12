// The course editing the course service answers through on a base the program opened: the
// program started on a copy of the reference base with a guest connected (a guest administers
// nothing, so a room protected by its owner is protected against him). A room protected that
// way is refused when it is added to a free course, and may be taken out of a free course it
// is in: the program's course editing, not the service's defaults, which refuse both.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "business/services/ServiceCours.h"
#include "core/serialisation/Resultat.h"
#include "data/base/NetBaseTrans.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/DomaineEssai.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

struct TCoursEdition
{
    uint32_t Salle = 0;          // free
    uint32_t SalleProtegee = 0;  // protected by another user
    uint32_t AvecProtegee = 0;   // weeks 1-10 in both rooms
    uint32_t SansProtegee = 0;   // weeks 1-10 in the free room
};

uint32_t CreerSalleEdition(TBaseXiOV& ABase, const QString& ANom)
{
    TypeRessource r;
    ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Salle);
    r.Nom = ANom;
    r.NombreSalles = 1;
    return ABase.XiRessource()->CreerCS(r);
}

uint32_t CreerCoursSalles(TBaseXiOV& ABase, uint32_t APlace, const std::vector<uint32_t>& ASalles)
{
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.Place = APlace;
    c.Duree = 1;
    c.DomaineCours = c.DomainePotentiel = test::Intervalle(1, 10);
    c.NombreSemaines = 10;
    c.EstVisualisable = c.DansDomaine = true;
    const uint32_t n = ABase.XiCours()->CreerCS(c);
    for (uint32_t s : ASalles) {
        TypeRelationCours r;
        ABase.XiRelationCours()->InitialiserArticle(r);
        r.NumeroCours = n;
        r.NumeroRessource = s;
        r.Genre = TypeGenreRessource::Salle;
        r.DomaineRelation = test::Intervalle(1, 10);
        (void)ABase.XiRelationCours()->CreerCS(r);
    }
    return n;
}

TCoursEdition CreerCoursEdition(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    TCoursEdition c;
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    c.Salle = CreerSalleEdition(ABase, QStringLiteral("Edition libre"));
    c.SalleProtegee = CreerSalleEdition(ABase, QStringLiteral("Edition protegee"));
    TypeCopieUtilisateur proprietaire{0, 0, QStringLiteral("Propriétaire de la salle"), 0};
    TypeRessource r = ABase.XiRessource()->Get(c.SalleProtegee);
    r.Protection = TypeProtectionAcces::AccesProtege;
    r.Proprietaire = ABase.XiCopieUtilisateur()->CreerCS(proprietaire);
    ABase.XiRessource()->ModifierCS(c.SalleProtegee, r);
    c.AvecProtegee = CreerCoursSalles(ABase, 2, {c.Salle, c.SalleProtegee});
    c.SansProtegee = CreerCoursSalles(ABase, 4, {c.Salle});
    t->Commit();
    return c;
}

QString MessageLeveEdition(const std::function<void()>& AAppel)
{
    try {
        AAppel();
    } catch (EResultat& e) {
        return e.GetResultat()->GetStrMessage();
    }
    return {};
}

} // namespace

TEST(EditionCoursBaseOuverte, LeServiceDesCoursSuitLEditionDuProgramme)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    QString ajout, retrait;
    TypeDomaine restantes, ajoutees;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const TCoursEdition c = CreerCoursEdition(ANet, ABase);
        const IPtr<IServiceCours> service = DonnerServiceCours(ANet.ProxiesServicesLocaux());
        ASSERT_TRUE(service);
        ajout = MessageLeveEdition([&] { service->AjouterRessource(c.SansProtegee, c.SalleProtegee, test::Intervalle(1, 10), true); });
        ajoutees = ABase.XiRelationCours()->GetDomaineDeCoursEtRessource(c.SansProtegee, c.SalleProtegee);
        retrait = MessageLeveEdition(
            [&] { service->SoustraireRessource(c.AvecProtegee, c.SalleProtegee, test::Intervalle(1, 5), DomainePlein, 0, false); });
        restantes = ABase.XiRelationCours()->GetDomaineDeCoursEtRessource(c.AvecProtegee, c.SalleProtegee);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ajout, QStringLiteral("Droits insuffisants"));
    EXPECT_TRUE(ajoutees.EstVide());
    EXPECT_EQ(retrait, QString());
    EXPECT_EQ(restantes, test::Intervalle(6, 10));
}
