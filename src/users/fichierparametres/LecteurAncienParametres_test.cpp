#include "users/fichierparametres/LecteurAncienParametres.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/serialisation/Stream.h"
#include "users/fichierparametres/FichierParametresUtilisateur.h"
#include "users/fichierparametres/SectionsExternesParametres.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/testing/UtilisateursEssai.h"
#include "users/visibilite/Visibilites.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace orv {

namespace {

// A section of another owner that holds nothing in these files.
struct TSectionVide : ISectionParametresUtilisateur
{
    void Reinitialiser() override {}
    void Ecrire(IFormatter*) override {}
    bool Lire(IFormatter*, const TypeVersionParametres&) override { return true; }
    bool LireAncien(TStream*, const TypeVersionParametres&) override { return true; }
};

class LecteurAncienTest : public ::testing::Test
{
protected:
    // A 7.5.0 file: the first record, the values up to the weightings, eight empty lists of
    // flags, then the values from the list screens' sort columns to the data filter.
    QByteArray Fichier()
    {
        QByteArray o(256, '\0');
        const uint32_t version[3] = {7, 5, 0};
        std::memcpy(o.data(), version, sizeof version);
        o[108] = 1;            // ConfirmerMessages from offset 252
        o[252] = 0;
        o[32] = 0;             // OccupationTotale off
        const uint32_t pose = 3; // APoser: taken as Pose
        std::memcpy(o.data() + 24, &pose, 4);
        o.append(8 + 64 + 8 + 64 + 6, '\0');
        const int32_t ponderations[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        o.append(reinterpret_cast<const char*>(ponderations), 36);
        for (int l = 0; l < 8; ++l) {
            const uint32_t entete[2] = {0, 8};
            o.append(reinterpret_cast<const char*>(entete), 8);
        }
        o.append(10, '\0');       // sort columns of the list screens
        o.append('\x02');         // AffichageRealiseSemaineConcernee: SemaineFiltre
        o.append(2, '\0');
        const uint32_t calendrier = 0;
        o.append(reinterpret_cast<const char*>(&calendrier), 4);
        o.append('\x01');         // FiltrageDonneesActif
        return o;
    }

    test::TBaseEssaiRelations Base;
    test::TEnvironnementUtilisateursEssai Env;
    TParametresUtilisateur P{*Base.Base};
    TVisibilites V{*Base.Base, [] { return true; }};
    TSectionsParametresUtilisateur Sections;
};

TEST_F(LecteurAncienTest, PremierEnregistrementEtValeursSuivantes)
{
    Sections.Enregistrer(TypeSectionExterne::ChoixPlanning, std::make_shared<TSectionVide>());
    Sections.Enregistrer(TypeSectionExterne::ColonnesListes, std::make_shared<TSectionVide>());
    // The file stops before the property trees that follow: they and every later value keep
    // their defaults, and the reading still ends normally.
    P.ListeSplits.Ajouter(QStringLiteral("Gardee"), TypeValeurProp::DepuisInteger(7));
    TMemoryStream flux(Fichier());
    EXPECT_EQ(LireFichierParametresAncien({P, V, Sections}, &flux, nullptr), TypeIssueLectureAncienne::Complete);
    EXPECT_TRUE(P.ListeSplits.ProprieteExiste(QStringLiteral("Gardee")));
    EXPECT_FALSE(P.ConfirmerMessages());
    EXPECT_FALSE(P.OccupationTotale());
    EXPECT_EQ(P.EtatPourCoursPoseManuellement(), TypeEtatCours::Pose);
    EXPECT_EQ(P.PonderationsCalculateur().FValeurs[8], 9);
    EXPECT_EQ(P.AffichageRealiseSemaineConcernee(), TypeAffichageRealiseSemaineConcernee::SemaineFiltre);
    EXPECT_TRUE(P.FiltrageDonneesActif());
    EXPECT_EQ(P.TriAffichage.ChampsListeModule, colonnestri::ColModuleLibelle);
}

TEST_F(LecteurAncienTest, SansLeurProprietaireLaLectureSArreteAvantLesChoixDePlanning)
{
    TMemoryStream flux(Fichier());
    EXPECT_EQ(LireFichierParametresAncien({P, V, Sections}, &flux, nullptr),
              TypeIssueLectureAncienne::ArreteeSectionAbsente);
    EXPECT_FALSE(P.ConfirmerMessages());
    EXPECT_FALSE(P.FiltrageDonneesActif());

    TMemoryStream court(Fichier().left(100));
    TParametresUtilisateur p(*Base.Base);
    EXPECT_EQ(LireFichierParametresAncien({p, V, Sections}, &court, nullptr),
              TypeIssueLectureAncienne::PremierEnregistrementIncomplet);
    EXPECT_TRUE(p.ConfirmerMessages());
}

} // namespace

} // namespace orv
