/*
 * Checks the settings file by writing one set of settings to bytes and reading them into a second,
 * fresh set over the same test base. The course flags live in the base and not in either set, so
 * tests change the base between writing and reading to prove that the values seen afterwards come
 * from the bytes. Both directions share one section registry, on which no test registers an owner.
 * The last test stands apart and feeds hand-built headers to the version detection.
 */
#include "users/fichierparametres/FichierParametresUtilisateur.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/proprietes/Proprietes.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SectionsExternesParametres.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/testing/UtilisateursEssai.h"
#include "users/visibilite/Visibilites.h"
#include "values/testing/OutilsTypesEssai.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace orv {

namespace {

using A = TypeArticleVisible;

// A user's settings over the relations test base, written and read back into fresh settings.
class FichierParametresTest : public ::testing::Test
{
protected:
    TBaseXiOV& b() { return *Base.Base; }
    TContexteFichierParametres Contexte() { return {*P, *V, Sections}; }
    // Built anew on each call because the context holds references, and ReglesDeVersion replaces
    // the objects behind PLu and VLu.
    TContexteFichierParametres ContexteLu() { return {*PLu, *VLu, Sections}; }
    QByteArray Ecrire(const TypeVersionParametres& AVersion = VersionEcritureParametres)
    {
        test::FluxBinaire flux;
        EcrireFichierParametres(Contexte(), flux.F, AVersion);
        return flux.Octets();
    }
    // Reads into the fresh settings; answers whether the whole file was consumed.
    bool Lire(const QByteArray& AOctets)
    {
        test::FluxBinaire flux(AOctets);
        LireFichierParametres(ContexteLu(), flux.F);
        return flux.Flux.GetPosition() == flux.Flux.GetSize();
    }
    // Writes what was read, at the current version, so that a comparison of bytes also covers the
    // values that have no expectation of their own.
    QByteArray Reecrire()
    {
        test::FluxBinaire flux;
        EcrireFichierParametres(ContexteLu(), flux.F, VersionEcritureParametres);
        return flux.Octets();
    }

    // Members are built in declaration order and destroyed in reverse: Base must stay ahead of the
    // settings and visibilities, which are made from it.
    test::TBaseEssaiRelations Base;
    test::TEnvironnementUtilisateursEssai Env;
    TSectionsParametresUtilisateur Sections;
    Possede<TParametresUtilisateur> P = FairePossede<TParametresUtilisateur>(*Base.Base);
    Possede<TParametresUtilisateur> PLu = FairePossede<TParametresUtilisateur>(*Base.Base);
    Possede<TVisibilites> V = FairePossede<TVisibilites>(*Base.Base, [] { return false; });
    Possede<TVisibilites> VLu = FairePossede<TVisibilites>(*Base.Base, [] { return false; });
};

// Round trip at the current version, over plain settings, sort columns, a property tree, course
// flags and visibility.
TEST_F(FichierParametresTest, RelectureEgaleReglagesDrapeauxEtVisibilite)
{
    P->SetConfirmerMessages(false);
    P->SetNombreSemainePlanning(20);
    P->SetChoixLangue(TypeChoixLangue::CL_LangueAnglais);
    P->SetFiltrageDonneesActif(true);
    P->SetListeCourante(QStringLiteral("SALLES"));
    P->TriAffichage.ChampsListeModule = 9;
    P->TriSelection.SetRangTri2SelectionMatiere(4);
    P->ListeSplits.Ajouter(QStringLiteral("Liste.Hauteur"), TypeValeurProp::DepuisInteger(240));
    P->MatieresExtraites.Ajouter(Base.Matiere(QStringLiteral("Maths")));
    P->ChoixCreationCoursAvecResidus = false;
    TypeCours c = b().XiCours()->Get(Base.MathsA);
    c.EstExtrait = false;
    // 0x05 sets bits 0 and 2, so a reader that kept just a yes or no for the families would be
    // noticed.
    c.Familles.Octets[0] = 0x05;
    b().XiCours()->ModifierArticle(Base.MathsA, c);
    V->Preferences.InitialiserPreferences(b());
    V->InitialiserToutes();
    V->ModifierVisibilite(A::Ressource, Base.Durand, false);

    const QByteArray octets = Ecrire();
    // The course is put back to the opposite values after writing. Without this the two
    // expectations on the base below would pass even if the reader restored nothing.
    c.EstExtrait = true;
    c.Familles.Octets[0] = 0;
    b().XiCours()->ModifierArticle(Base.MathsA, c);
    ASSERT_TRUE(Lire(octets));
    // The course flags are part of these bytes too, so this holds only once Lire has put them back
    // into the base.
    EXPECT_EQ(Reecrire(), octets);
    EXPECT_FALSE(PLu->ConfirmerMessages());
    EXPECT_EQ(PLu->NombreSemainePlanning(), 20);
    EXPECT_EQ(PLu->ChoixLangue(), TypeChoixLangue::CL_LangueAnglais);
    EXPECT_EQ(PLu->TriAffichage.ChampsListeModule, 9);
    EXPECT_EQ(PLu->ListeSplits.GetAvecException(QStringLiteral("Liste.Hauteur")).EnInteger(), 240);
    EXPECT_FALSE(b().XiCours()->Get(Base.MathsA).EstExtrait);
    EXPECT_EQ(b().XiCours()->Get(Base.MathsA).Familles.Octets[0], 0x05);
    EXPECT_FALSE(VLu->EstVisible(A::Ressource, Base.Durand));
    EXPECT_EQ(VLu->Table(A::Ressource), V->Table(A::Ressource));
    EXPECT_EQ(VLu->Preferences.Enregistrements(), V->Preferences.Enregistrements());
}

// Writes the same settings under several versions and checks which values survive: those the
// version does not hold must come back as the fresh settings' own.
TEST_F(FichierParametresTest, ReglesDeVersion)
{
    P->SetNombreSemainePlanning(20);
    P->SetAffichageDureePlanningHebdommadaire(true);
    P->TriAffichage.ChampsListeModule = 9;
    P->TriAffichage.ChampsListeCursus = 8;
    P->SetApportParDefautProfesseur(77);
    P->SetSplitterAffichageProgramme(345);
    const uint32_t dernier = Base.Base->XiRessource()->NumerosArticles().back();
    V->CreerVisibilite(A::Ressource, dernier, false);
    struct Cas
    {
        TypeVersionParametres Version;
        int32_t NombreSemaines;   // read only from 8.0.5
        uint8_t ColonneModule;    // replaced before 8.0.0.2
        int32_t Apport;           // from 8.0.4
    };
    const Cas cas[] = {
        {{8, 0, 0, 0}, 12, 2, 0},  {{8, 0, 0, 1}, 12, 2, 0},   {{8, 0, 0, 2}, 12, 9, 0},
        {{8, 0, 2, 0}, 12, 9, 0},  {{8, 0, 5, 0}, 20, 9, 77},  {{8, 0, 99, 0}, 20, 9, 77},
        {{9, 0, 2, 8}, 20, 9, 77},
    };
    for (const Cas& k : cas) {
        // Each case needs fresh objects: a value read in one case would otherwise remain in the
        // next and hide that its version does not hold it.
        PLu = FairePossede<TParametresUtilisateur>(*Base.Base);
        VLu = FairePossede<TVisibilites>(*Base.Base, [] { return false; });
        ASSERT_TRUE(Lire(Ecrire(k.Version))) << k.Version.EnTexte().toStdString();
        EXPECT_EQ(PLu->NombreSemainePlanning(), k.NombreSemaines) << k.Version.EnTexte().toStdString();
        EXPECT_EQ(PLu->TriAffichage.ChampsListeModule, k.ColonneModule) << k.Version.EnTexte().toStdString();
        EXPECT_EQ(PLu->ApportParDefautProfesseur(), k.Apport) << k.Version.EnTexte().toStdString();
        // Values after the version-dependent rows are not shifted.
        EXPECT_EQ(PLu->SplitterAffichageProgramme(), 345u) << k.Version.EnTexte().toStdString();
        // Resource visibility is stored after the settings block and the article flags, so this
        // also shows that both were read to their right length.
        EXPECT_FALSE(VLu->EstVisible(A::Ressource, dernier)) << k.Version.EnTexte().toStdString();
        // Written as true for each case, yet expected back only from 8.0.99 on: false for 8.0.5,
        // true for 8.0.99 and 9.0.2.
        EXPECT_EQ(PLu->AffichageDureePlanningHebdommadaire(), !k.Version.Avant(8, 0, 99));
    }
}

TEST_F(FichierParametresTest, CopiesDuDrapeauDArchiveLaSecondeGardee)
{
    // A distinctive value serves as a landmark: stored with its low byte first it gives 34 12 5A
    // 5A, which is searched for in the written bytes, and the archive flags follow it directly.
    P->SetApportParDefautProfesseur(0x5A5A1234);
    QByteArray octets = Ecrire();
    const char marque[4] = {'\x34', '\x12', '\x5A', '\x5A'};
    const qsizetype position = octets.indexOf(QByteArray(marque, 4));
    // indexOf answers -1 when the mark is missing, so this must come before the writes at position
    // + 4 and + 5, the first bytes past the 4-byte mark.
    ASSERT_GT(position, 0);
    octets[position + 4] = 1; // first copy of the first archive flag
    octets[position + 5] = 0; // second copy
    ASSERT_TRUE(Lire(octets));
    // The copies disagree, 1 then 0, and the result is false, so the second one wins. The next
    // flag was not patched and shows that both copies were consumed.
    EXPECT_FALSE(PLu->AffSurPeriodeArchivageCourriers()[0]);
    EXPECT_TRUE(PLu->AffSurPeriodeArchivageCourriers()[1]);
}

// The base changes between writing and reading: one subject named in the file is gone, and one
// course exists that the file does not know.
TEST_F(FichierParametresTest, ArticlesDisparusOuNouveaux)
{
    const uint32_t matiere = Base.Matiere(QStringLiteral("Latin"));
    P->MatieresExtraites.Ajouter(matiere);
    const QByteArray octets = Ecrire();
    b().XiMatiere()->DetruireCS(matiere);
    const uint32_t nouveau =
        Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, test::TBaseEssaiVide::Semaines(1, 4));
    TypeCours c = b().XiCours()->Get(nouveau);
    // Set to the opposite of what is expected below, so the test passes only if the reader itself
    // resets a course that is absent from the file.
    c.EstExtrait = false;
    c.Familles.Octets[0] = 3;
    b().XiCours()->ModifierArticle(nouveau, c);
    ASSERT_TRUE(Lire(octets));
    // The deleted subject can no longer be resolved to an article, and its entry comes back as
    // number 0.
    EXPECT_TRUE(PLu->MatieresExtraites.Contient(0));
    EXPECT_TRUE(b().XiCours()->Get(nouveau).EstExtrait);
    EXPECT_EQ(b().XiCours()->Get(nouveau).Familles.Octets[0], 0);
}

TEST_F(FichierParametresTest, FichierTronqueLeveEtGardeCeQuiEstLu)
{
    P->SetConfirmerMessages(false);
    const QByteArray octets = Ecrire();
    // The header takes 5 x 4 = 20 bytes, so 100 bytes reach into the settings block: far enough
    // for the confirmation flag, not for the rest.
    EXPECT_ANY_THROW(Lire(octets.left(100)));
    EXPECT_FALSE(PLu->ConfirmerMessages());
}

TEST(VersionFichierParametres, DetectionSurLesPremiersOctets)
{
    struct Cas
    {
        std::vector<uint32_t> Valeurs;
        TypeVersionParametres Attendue;
    };
    // In the first case the version follows the leading value. In the second the fourth number
    // comes from the eighth Cardinal, at offset 28; in the third, below 5.0.0, that Cardinal is
    // ignored. In the last, the numbers that are not there count as 0.
    const Cas cas[] = {
        {{20565, 9, 0, 2, 8}, {9, 0, 2, 8}},
        {{7, 5, 0, 0, 0, 0, 0, 3}, {7, 5, 0, 3}},
        {{4, 9, 9, 0, 0, 0, 0, 3}, {4, 9, 9, 0}},
        {{8, 0}, {8, 0, 0, 0}},
    };
    for (const Cas& k : cas) {
        QByteArray octets(reinterpret_cast<const char*>(k.Valeurs.data()), qsizetype(k.Valeurs.size() * 4));
        TMemoryStream flux(octets);
        const auto version = DetecterVersionParametres(&flux);
        ASSERT_TRUE(version);
        EXPECT_EQ(*version, k.Attendue);
        // The stream must be handed back at its start, because both readers go through the header
        // again themselves.
        EXPECT_EQ(flux.GetPosition(), 0);
    }
    TMemoryStream vide;
    EXPECT_FALSE(DetecterVersionParametres(&vide));
}

} // namespace

} // namespace orv
