// What a course read from a base carries, on a base filled in the test: the relations a parent
// keeps or drops, and the availabilities of a parent and of its children.

#include "selftest/basexml/ConteneurClasseOV.h"
#include "selftest/basexml/ConteneurCoursOV.h"
#include "selftest/basexml/ConteneurDispoOV.h"
#include "selftest/basexml/ConteneurGroupeOV.h"
#include "selftest/basexml/ConteneurOptionOV.h"
#include "selftest/basexml/ConteneurPartitionOV.h"
#include "selftest/basexml/ConteneurProfOV.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/temps/ParametresTemps.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/DocumentBaseXML.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "timetable/base/BaseXiOV.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace orv {
namespace {

std::unique_ptr<TCorrespondanceBaseXML> CorrespondanceCoursBase()
{
    TGenerateursConteneurs g;
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurClasseOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurPartitionOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurGroupeOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurTDOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurProfOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurCoursOV>()));
    g.back()->AjouteConteneur(ClasseConteneur<TConteneurDispoOV>());
    return std::make_unique<TCorrespondanceBaseXML>(std::move(g), TLiensRessources{});
}

// The element names of the resources and availabilities of a course element, sorted (the
// relations come in the order of the base's index).
QStringList Enfants(const QDomElement& ACours)
{
    QStringList r;
    for (QDomElement e = ACours.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.tagName() != GenresBaseXML::Cours())
            r << e.tagName();
    r.sort();
    return r;
}

// The empty base of rank 0: a class with a tutorial group, a group holding the class, a teacher.
class ConteneurCoursOV : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("3A"));
        Td = F.Ressource(TypeGenreRessource::TD, QStringLiteral("3A1"));
        (void)F.Partition(Classe, QStringLiteral("Groupes"), {Td});
        Groupe = F.Ressource(TypeGenreRessource::Groupe, QStringLiteral("3e"));
        (void)F.Relier(Groupe, Classe);
        Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    }
    // A parent course on the whole year holding the class, its tutorial group, the group and the
    // teacher, cumulable when ACumulable.
    uint32_t Pere(bool ACumulable)
    {
        const uint32_t pere = F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::APoser, 0, 1, DomainePlein);
        TypeCours c = F.Base->XiCours()->Get(pere);
        c.Fractionnement = ACumulable ? TypeGenreFractionnement::Superposable : TypeGenreFractionnement::NonFractionnable;
        F.Base->XiCours()->ModifierCS(pere, c);
        for (uint32_t r : {Classe, Td, Groupe, Prof})
            (void)F.RelationCours(pere, r, DomainePlein);
        return pere;
    }
    QDomElement Lire(uint32_t ACours)
    {
        std::unique_ptr<TCorrespondanceBaseXML> c = CorrespondanceCoursBase();
        c->AjouterElements(0, GenresBaseXML::Cours(), {ACours});
        Document = CreerDocumentBaseXML(QStringLiteral("InfoOV"));
        QDomElement racine = Document.documentElement();
        c->EcrireXML(racine);
        return racine.firstChildElement(GenresBaseXML::Cours());
    }

    test::TBaseEssaiVide F;
    QDomDocument Document;
    uint32_t Classe = 0, Td = 0, Groupe = 0, Prof = 0;
};

TEST_F(ConteneurCoursOV, UnPereCumulableSansFilsPerdSesClassesEtSesTD)
{
    EXPECT_EQ(Enfants(Lire(Pere(true))), QStringList{QStringLiteral("Professeur")});
}

TEST_F(ConteneurCoursOV, UnPereGardeSesRelationsQuandSesFilsLesPortent)
{
    // Not cumulable: the class and its tutorial group stay, and the group on the parent's
    // whole potential weeks too.
    const uint32_t pere = Pere(false);
    EXPECT_EQ(Enfants(Lire(pere)), (QStringList{QStringLiteral("Classe"), QStringLiteral("Groupe"), QStringLiteral("Professeur"),
                                                QStringLiteral("TD")}));

    // Cumulable, with a child that carries the class and the tutorial group on the parent's
    // weeks: they stay; the group never does for a cumulable parent.
    const uint32_t cumulable = Pere(true);
    const uint32_t fils = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, 1, DomainePlein);
    (void)F.Parente(cumulable, fils);
    (void)F.RelationCours(fils, Classe, DomainePlein);
    (void)F.RelationCours(fils, Td, DomainePlein);
    const QDomElement e = Lire(cumulable);
    EXPECT_EQ(Enfants(e), (QStringList{QStringLiteral("Classe"), QStringLiteral("Professeur"), QStringLiteral("TD")}));
    // The child is a son container, written inside its parent.
    EXPECT_FALSE(e.firstChildElement(GenresBaseXML::Cours()).isNull());
}

TEST_F(ConteneurCoursOV, LesDisponibilitesDUnFilsNeSontPasLues)
{
    const uint32_t pere = Pere(false);
    const uint32_t fils = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, 1, DomainePlein);
    (void)F.Parente(pere, fils);
    const uint32_t p = F.Base->ParametresTemps()->PlacesParJour();
    for (uint32_t c : {pere, fils}) {
        TypeDisponibiliteCours d;
        F.Base->XiDisponibiliteCours()->InitialiserArticle(d);
        d.NumeroCours = c;
        d.Genre = TypeGenreDisponibilite::GRDisponibilite;
        d.PlaceDebut = 0;
        d.PlaceFin = 2 * p - 1;
        d.DomaineDisponibilite = DomainePlein;
        (void)F.Base->XiDisponibiliteCours()->CreerCS(d);
    }
    const QDomElement e = Lire(pere);
    ASSERT_FALSE(e.isNull());
    // The parent's two whole days are one entry; its child writes none.
    const QDomElement indispo = e.firstChildElement(QStringLiteral("Indispo"));
    ASSERT_FALSE(indispo.isNull());
    EXPECT_EQ(indispo.attribute(QStringLiteral("jour")), QStringLiteral("0..1"));
    EXPECT_FALSE(indispo.hasAttribute(QStringLiteral("places")));
    EXPECT_TRUE(indispo.nextSiblingElement(QStringLiteral("Indispo")).isNull());
    const QDomElement enfant = e.firstChildElement(GenresBaseXML::Cours());
    ASSERT_FALSE(enfant.isNull());
    EXPECT_TRUE(enfant.firstChildElement(QStringLiteral("Indispo")).isNull());
}

} // namespace
} // namespace orv
