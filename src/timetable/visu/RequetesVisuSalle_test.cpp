/*
 * Checks the text built for one room, the sorted lists of several rooms, and the answer on whether
 * a resource is deployed. A fixture fills a small base with a site, a room group and a room inside
 * it, and hands the same tables to both query objects by pointer. The tests then add rooms,
 * labels, partitions or settings through those tables and read the result from the queries, so
 * each change has to come before the call that depends on it.
 */
#include "timetable/visu/RequetesVisuSalle.h"

#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/testing/RequetesEssai.h"
#include "timetable/visu/RequetesVisuRessources.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using P = TypeParametreAffichage;

// The rooms of the small base of the queries, with their labels, sites and groups.
struct VisuSalleEssai
{
    // B comes first because the members below take pointers out of it while they are initialised,
    // and C++ initialises members in the order of their declaration.
    TBaseRequetesEssai B;
    TXiLibelleSalle LibellesSalles{B.C.R.Ressources.get()};
    TXiLibelleClasse LibellesClasses{B.C.R.Ressources.get()};
    TParametresSite ParametresSite;
    TRequetesVisuRessources VisuRessources{&B.Partitions,    &B.RelationsRessources, B.C.R.Ressources.get(),
                                           &LibellesSalles,  &LibellesClasses,       &B.C.R.Sites,
                                           B.RequetesRessources.get()};
    TRequetesVisuSalle Visu{B.C.R.Ressources.get(), &LibellesSalles, &B.C.R.Sites, &ParametresSite,
                            B.RequetesSalles.get(), &VisuRessources};
    uint32_t Batiment = 0;
    uint32_t B12 = 0;
    uint32_t Centre = 0;

    VisuSalleEssai()
    {
        for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{&LibellesSalles, &LibellesClasses}) {
            NumeroterIdents(*t);
            t->InitialiserReferencement();
        }
        TypeSite s;
        B.C.R.Sites.InitialiserArticle(s);
        s.Nom = QStringLiteral("Centre");
        // The site is created before the room that carries its number, and both rooms before the
        // link between them. The group itself is left without a site.
        Centre = B.C.R.Sites.CreerCS(s);
        Batiment = Salle(QStringLiteral("Bâtiment B"), QStringLiteral("BAT"));
        B12 = Salle(QStringLiteral("Salle 12"), QStringLiteral("B12"), Centre);
        B.Contenir(Batiment, B12);
    }
    uint32_t Salle(const QString& ANom, const QString& ACode, uint32_t ASite = 0)
    {
        // B.Salle takes no code, so the new article is read back into a copy, given its code and
        // written again.
        const uint32_t n = B.Salle(ANom, 1, ASite);
        TypeRessource r = B.C.R.Ressources->Get(n);
        r.Code = ACode;
        B.C.R.Ressources->ModifierCS(n, r);
        return n;
    }
};

} // namespace

TEST(VisuSalle, TexteSelonParametres)
{
    VisuSalleEssai T;
    const uint32_t seule = T.Salle(QStringLiteral("Bureau"), QStringLiteral("BU"));
    // A room with a code but an empty name, put in the group to show what remains when one of the
    // asked texts is missing.
    const uint32_t sansNom = T.Salle(QString(), QStringLiteral("X1"));
    T.B.Contenir(T.Batiment, sansNom);
    TypeLibelleSalle l{0, T.B12, QStringLiteral("Salle polyvalente")};
    T.LibellesSalles.CreerCS(l);
    struct Cas
    {
        uint32_t Salle;
        TypeParametresAffichage Parametres;
        bool SitesActifs;
        const char* Attendu;
    };
    // With the group asked, code and name each get their own group prefix and are joined by " - ",
    // although the call passes " / "; without the group, B12 gives "B12 / Salle 12". A room in no
    // group gets no brackets, and an empty name takes its prefix and the dash away with it,
    // leaving "<BAT>X1".
    const Cas cas[] = {
        {T.B12, {P::PAI_GroupeSalle, P::PAI_Code, P::PAI_Nom}, false, "<BAT>B12 - <Bâtiment B>Salle 12"},
        {T.B12, {P::PAI_GroupeSalle, P::PAI_Nom}, false, "<Bâtiment B>Salle 12"},
        {T.B12, {P::PAI_Code, P::PAI_Nom}, false, "B12 / Salle 12"},
        {seule, {P::PAI_GroupeSalle, P::PAI_Code}, false, "BU"},
        {sansNom, {P::PAI_GroupeSalle, P::PAI_Code, P::PAI_Nom}, false, "<BAT>X1"},
        {T.B12, {P::PAI_Nom, P::PAI_LibelleLong, P::PAI_Site}, true, "Salle 12 / Salle polyvalente / Centre"},
        {T.B12, {P::PAI_Nom, P::PAI_Site}, false, "Salle 12"},
        {999, {P::PAI_Code, P::PAI_Nom}, true, ""},
    };
    for (const Cas& c : cas) {
        // Visu holds a pointer to ParametresSite, so the setting changed here counts for the call
        // that follows. Two rows ask for the site of B12, and "Centre" is expected just in the one
        // where sites are active.
        T.ParametresSite.FActivation = c.SitesActifs ? TypeGenreActivation::SurPauses : TypeGenreActivation::Aucune;
        EXPECT_EQ(T.Visu.GetNomSalleSelonParametres(c.Salle, c.Parametres, QStringLiteral(" / ")),
                  QString::fromUtf8(c.Attendu));
    }
}

TEST(VisuSalle, ListesSelonLeCritere)
{
    VisuSalleEssai T;
    TypeSite s;
    T.B.C.R.Sites.InitialiserArticle(s);
    s.Nom = QStringLiteral("Annexe");
    const uint32_t annexe = T.B.C.R.Sites.CreerCS(s);
    // Name and code order the two rooms in opposite ways: A before Salle 12, but Z after B12. The
    // first two lists therefore differ.
    const uint32_t a = T.Salle(QStringLiteral("A"), QStringLiteral("Z"), annexe);
    // 999 names no room; it must leave neither a text nor a stray separator in the lists.
    const std::vector<uint32_t> salles{T.B12, 999, a};
    using C = TypeParamChampTri;
    const TypeParametresAffichage nom{P::PAI_Nom};
    EXPECT_EQ(T.Visu.StrNomSallesSelonParametres(salles, nom, {}, QStringLiteral(" ")), QStringLiteral("A, Salle 12"));
    EXPECT_EQ(T.Visu.StrNomSallesSelonParametres(salles, nom, {C::CT_Code}, QStringLiteral(" ")),
              QStringLiteral("Salle 12, A"));
    EXPECT_EQ(T.Visu.StrNomSallesSelonParametres({T.B12, a}, nom, {C::CT_Site}, QStringLiteral(" ")),
              QStringLiteral("A, Salle 12"));
    EXPECT_EQ(T.Visu.StrNomSallesSelonParametres(salles, nom, {C::CT_LibelleLong}, QStringLiteral(" ")), QString())
        << "rooms without a long label are left out";
}

TEST(VisuRessources, RessourceDeployee)
{
    VisuSalleEssai T;
    const uint32_t classe = T.B.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    EXPECT_FALSE(T.VisuRessources.LaRessourceNumeroEstDeployee(classe, true)) << "a class without partition";
    const uint32_t td = T.B.Ressource(TypeGenreRessource::TD, QStringLiteral("TD1"));
    const uint32_t partition = T.B.Partition(classe, {td});
    EXPECT_FALSE(T.VisuRessources.LaRessourceNumeroEstDeployee(classe, true));
    // The partition alone is not enough: the answer turns true once EstExtrait is set and the
    // changed copy is written back.
    TypePartition p = T.B.Partitions.Get(partition);
    p.EstExtrait = true;
    T.B.Partitions.ModifierCS(partition, p);
    EXPECT_TRUE(T.VisuRessources.LaRessourceNumeroEstDeployee(classe, true));
    EXPECT_FALSE(T.VisuRessources.LaRessourceNumeroEstDeployee(td, true)) << "never for a part";
    EXPECT_FALSE(T.VisuRessources.LaRessourceNumeroEstDeployee(999, true));

    // A room group: through the relation to its rooms.
    const uint32_t relation = T.B.RelationsRessources.NumeroArticleDeRessource1EtRessource2(T.Batiment, T.B12);
    TypeRelationRessources r = T.B.RelationsRessources.Get(relation);
    // Set to false explicitly, so that the first answer does not depend on the value Contenir gave
    // the relation.
    r.EstExtrait = false;
    T.B.RelationsRessources.ModifierCS(relation, r);
    EXPECT_FALSE(T.VisuRessources.LaRessourceNumeroEstDeployee(T.Batiment, false));
    r.EstExtrait = true;
    T.B.RelationsRessources.ModifierCS(relation, r);
    EXPECT_TRUE(T.VisuRessources.LaRessourceNumeroEstDeployee(T.Batiment, false));
}
