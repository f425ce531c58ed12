// The courses-of-resource table over the reference base of the program's files: its teacher's
// lines are those of its placed child course, never of the parent, and read back as texts.

#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/coursressource/CoursDeRessourceBase.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "business/testing/BaseEssaiRelations.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <QDir>
#include "timetable/tables/RelationRessources.h"

namespace orv {
namespace {

using namespace orv::test;

QString CheminBaseCouranteCoursDeRessource()
{
    return QDir(qEnvironmentVariable("ORV_TEST_DATA"))
        .filePath(QStringLiteral("../../../storage/baseov/testdata/base_courante.orv"));
}

class CoursDeRessourceReferenceEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The stored layouts the reading of a base file needs (idempotent).
        InitialiserModule_storage_baseov();
    }

    TGlobalesBaseOVEssai Globales;
};

TEST_F(CoursDeRessourceReferenceEssai, LEnseignantDeLaBaseDeReferenceALesSemainesDeSonCoursFils)
{
    const QByteArray image = LireFichierEssai(CheminBaseCouranteCoursDeRessource());
    ASSERT_FALSE(image.isEmpty()) << CheminBaseCouranteCoursDeRessource().toStdString();
    TBaseOVNetEssai b;
    ASSERT_FALSE(b.LireImage(image));
    TBaseXiOV& base = *b.BaseXi;
    // The base read becomes the open one, as the program's list of bases makes it.
    IPtr<TMajGlobalesTablesXiOV> globales = CreerPartage<TMajGlobalesTablesXiOV>();
    globales->MettreAJourGlobales(0, &base);
    struct TFermeture
    {
        TMajGlobalesTablesXiOV& Globales;
        ~TFermeture() { Globales.MettreAJourGlobales(0, nullptr); }
    } fermeture{*globales};

    uint32_t fils = 0, pere = 0;
    for (uint32_t n : base.XiCours()->NumerosArticles()) {
        const TypeCours c = base.XiCours()->Get(n);
        (c.ParenteCours == TypeParenteCours::CoursFils ? fils : pere) = n;
    }
    ASSERT_NE(fils, 0u);
    uint32_t professeur = 0;
    for (uint32_t n : base.XiRessource()->NumerosArticles()) {
        const TypeRessource r = base.XiRessource()->Get(n);
        if (r.Genre == TypeGenreRessource::Professeur && !r.Nom.isEmpty())
            professeur = n;
    }
    ASSERT_NE(professeur, 0u);
    ASSERT_LT(base.XiCours()->Get(fils).Place, base.ParametresTemps()->NONPLACE()) << "the child course is placed";

    // The file keeps the child course placed but without weeks of its own: give it four, as a
    // placement would, so that its teacher's relation (the whole year) meets them.
    TypeCours place = base.XiCours()->Get(fils);
    place.DomaineCours = TBaseEssaiVide::Semaines(1, 4);
    place.DomainePotentiel = place.DomaineCours;
    base.XiCours()->ModifierCS(fils, place);
    const TypeCours cours = base.XiCours()->Get(fils);
    // The lists name a teacher through its own row of the resource relations, which the file
    // does not keep: add it as the teacher list's creation does.
    const TypeRessource prof = base.XiRessource()->Get(professeur);
    TypeRelationRessources ligne;
    base.XiRelationRessources()->InitialiserArticle(ligne);
    ligne.GenreRessource1 = ligne.GenreRessource2 = prof.Genre;
    ligne.NumeroRessource1 = ligne.NumeroRessource2 = professeur;
    ligne.NomRessource1 = ligne.NomRessource2 = prof.Nom;
    ligne.CodeRessource1 = ligne.CodeRessource2 = prof.Code;
    ASSERT_NE(base.XiRelationRessources()->CreerCS(ligne), 0u);

    TParametresUtilisateur parametres(base);
    parametres.SetComptabiliserJoursFeries(true);
    TContexteCoursDeRessource contexte{base, parametres, TypeGenreListe::GL_Professeur, {}, {}, {}};
    contexte.Attente = [](const TTravailProgression& ATravail) { ATravail(nullptr); };
    contexte.LaisserPasserMessages = [] {};
    TCoursDeRessourceBase table(contexte, {});
    ASSERT_TRUE(table.Construire({professeur}, TypeGenreAffichageCoursDeRessource::OrdreChronologique, 4,
                                 TypeDeploiementCoursDeRessource::TypologieDeCours, DomainePlein,
                                 base.ParametresTemps()->PremiereDate(), base.ParametresTemps()->DerniereDate()));

    uint32_t semaines = 0;
    int32_t duree = 0;
    for (uint32_t n : table.LignesAffichees(false)) {
        TypeAffichageCoursDeRessource l;
        ASSERT_TRUE(table.LireLigne(n, l));
        EXPECT_EQ(table.Texte(n, TypeColonneCoursDeRessource::Ressources), base.XiRessource()->Get(professeur).Nom);
        if (l.Niveau == 0) {
            duree = l.Duree;
            continue;
        }
        ASSERT_EQ(l.Niveau, 4u);
        EXPECT_EQ(l.NoCours, fils) << "the parent course never gives a line";
        EXPECT_EQ(l.Place, cours.Place);
        EXPECT_EQ(table.Texte(n, TypeColonneCoursDeRessource::TypeEtMatiere), QStringLiteral("Atelier"));
        EXPECT_FALSE(table.Texte(n, TypeColonneCoursDeRessource::Duree).isEmpty());
        ++semaines;
    }
    EXPECT_EQ(semaines, 4u);
    EXPECT_EQ(duree, int32_t(semaines) * int32_t(cours.Duree * 3600 / base.ParametresTemps()->PlacesParHeure()));
}

} // namespace
} // namespace orv
