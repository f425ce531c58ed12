#include "users/visibilite/SectionsVisibilite.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "users/testing/UtilisateursEssai.h"
#include "users/visibilite/Visibilites.h"
#include "domain/cours/Administre.h"
#include "values/testing/OutilsTypesEssai.h"

#include <gtest/gtest.h>

#include <limits>

#include <cstring>

namespace orv {

namespace {

using A = TypeArticleVisible;
using S = TypeSectionVisibilite;
using G = TypeGenreRessource;

class SectionsVisibiliteTest : public ::testing::Test
{
protected:
    uint32_t Calendrier(const QString& ALibelle)
    {
        TypeCalendrier c;
        c.Libelle = ALibelle;
        return Base.Base->XiCalendrier()->CreerCS(c);
    }
    static void Ajouter(QByteArray& AOctets, uint32_t AValeur)
    {
        AOctets.append(reinterpret_cast<const char*>(&AValeur), 4);
    }

    test::TBaseEssaiVide Base;
    test::TEnvironnementUtilisateursEssai Env;
    TVisibilites V{*Base.Base, [] { return true; }};
    TVisibilites Lu{*Base.Base, [] { return true; }};
    uint32_t Cal1 = Calendrier(QStringLiteral("Annuel"));
    uint32_t Cal2 = Calendrier(QStringLiteral("Semestre"));
    uint32_t Prof = Base.Ressource(G::Professeur, QStringLiteral("Durand"));
    uint32_t Salle = Base.Salle(QStringLiteral("101"));
};

TEST_F(SectionsVisibiliteTest, RelectureEgaleEtOrdreDesSections)
{
    V.Preferences.InitialiserPreferences(*Base.Base);
    V.Preferences.ModifierPreference(TypeGenreAdministre::Grp, Env.Administration, false);
    V.InitialiserToutes();
    V.ModifierVisibilite(A::Calendrier, Cal2, false);
    V.ModifierVisibilite(A::Ressource, Salle, false);

    test::FluxBinaire flux;
    const S sections[] = {S::Ressources, S::ModelesCours, S::Familles, S::Calendriers, S::Preferences};
    for (S s : sections)
        EcrireSectionVisibilite(V, s, flux.F);
    EcrireSectionVisibiliteVide(flux.F);
    flux.Rembobiner();
    for (S s : sections)
        EXPECT_TRUE(LireSectionVisibilite(Lu, s, flux.F));
    EXPECT_TRUE(SauterSectionVisibilite(flux.F));
    EXPECT_EQ(flux.Flux.GetPosition(), flux.Flux.GetSize());
    for (size_t g = 0; g < NombreArticlesVisibles; ++g)
        EXPECT_EQ(Lu.Table(A(g)), V.Table(A(g)));
    EXPECT_EQ(Lu.Preferences.Enregistrements(), V.Preferences.Enregistrements());
    EXPECT_FALSE(Lu.EstVisible(A::Ressource, Salle));
}

// A section of the common form whose owner is not loaded holds an ident and a flag per record
// (5 bytes encoded, whatever its record size 8 says): skipped whole, the next one is read at its
// own place.
TEST_F(SectionsVisibiliteTest, SectionSansProprietaireSauteeParSesEnregistrementsEncodes)
{
    V.InitialiserToutes();
    V.ModifierVisibilite(A::Calendrier, Cal2, false);
    V.Preferences.InitialiserPreferences(*Base.Base);
    test::FluxBinaire flux;
    EcrireSectionVisibilite(V, S::Calendriers, flux.F);
    EcrireSectionVisibilite(V, S::Preferences, flux.F);
    flux.Rembobiner();
    ASSERT_TRUE(SauterSectionVisibilite(flux.F));
    EXPECT_TRUE(LireSectionVisibilite(Lu, S::Preferences, flux.F));
    EXPECT_EQ(flux.Flux.GetPosition(), flux.Flux.GetSize());
    EXPECT_EQ(Lu.Preferences.Enregistrements(), V.Preferences.Enregistrements());
    EXPECT_EQ(OctetsEnregistrementsSectionVisibilite(3, 8), 15);
    EXPECT_EQ(OctetsEnregistrementsSectionVisibilite(3, 12), 36);
    // Counts read from a damaged file: a length past any file, no overflow (the library is
    // built with the undefined-behaviour sanitizer, which stops on one).
    const int64_t enorme = OctetsEnregistrementsSectionVisibilite(0xFFFFFFFFu, 0xFFFFFFFFu);
    EXPECT_GT(enorme, int64_t(1) << 40);
    EXPECT_LE(enorme, std::numeric_limits<int64_t>::max() / 2);
    EXPECT_EQ(OctetsEnregistrementsSectionVisibilite(0xFFFFFFFFu, 0), 0);
}

TEST_F(SectionsVisibiliteTest, TailleRefuseeSauteLaSectionEtLaSuivanteEstLueASaPlace)
{
    // Resource section declaring records of 12 bytes, then the calendars' section.
    QByteArray octets;
    Ajouter(octets, 2);
    Ajouter(octets, 12);
    octets.append(24, '\x01');
    Ajouter(octets, 1);
    Ajouter(octets, 8);
    Ajouter(octets, Base.Base->XiCalendrier()->NumeroEnIdent(Cal1));
    octets.append('\x00');
    test::FluxBinaire flux(octets);
    EXPECT_FALSE(LireSectionVisibilite(Lu, S::Ressources, flux.F));
    EXPECT_EQ(Lu.Nombre(A::Ressource), 0u);
    EXPECT_TRUE(LireSectionVisibilite(Lu, S::Calendriers, flux.F));
    EXPECT_TRUE(Lu.ExisteVisibilite(A::Calendrier, Cal1));
    EXPECT_FALSE(Lu.EstVisible(A::Calendrier, Cal1));
}

TEST_F(SectionsVisibiliteTest, ComptesEtTaillesHostilesRefusesSansDebordement)
{
    // A section whose record size is not ours is skipped by count x size; values near 2^32 whose
    // product does not fit 64 signed bits, or that lie beyond the bytes left, refuse the file.
    struct Cas
    {
        uint32_t Nombre;
        uint32_t Taille;
        bool Saute; // skipped within the file, the reading goes on
    };
    const Cas cas[] = {
        {0xFFFFFFFFu, 0xFFFFFFFFu, false},
        {0xFFFFFFFFu, 0x80000000u, false},
        {0x80000000u, 0x80000000u, false},
        {0xFFFFFFFFu, 0u, true}, // records of no byte: nothing to skip
        {0u, 0xFFFFFFFFu, true},
        {2u, 0xFFFFFFFFu, false},
        {4u, 4u, true}, // 16 bytes, all present
        {5u, 4u, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Nombre << " x " << c.Taille);
        QByteArray octets;
        Ajouter(octets, c.Nombre);
        Ajouter(octets, c.Taille);
        octets.append(16, '\x07');
        test::FluxBinaire flux(octets);
        if (c.Saute) {
            EXPECT_FALSE(LireSectionVisibilite(Lu, S::Ressources, flux.F));
        } else {
            EXPECT_THROW((void)LireSectionVisibilite(Lu, S::Ressources, flux.F), Exception);
        }
        TMemoryStream brut(octets);
        EXPECT_EQ(LireSectionVisibiliteAncienne(Lu, S::Familles, &brut), c.Saute);
    }
}

TEST_F(SectionsVisibiliteTest, EnregistrementsDArticlesDisparusAbandonnes)
{
    V.CreerVisibilite(A::Calendrier, Cal1, false);
    V.CreerVisibilite(A::Calendrier, Cal2, false);
    V.Preferences.CreerPreference(TypeGenreAdministre::Grp, Env.Administration, true);
    test::FluxBinaire flux;
    EcrireSectionVisibilite(V, S::Calendriers, flux.F);
    EcrireSectionVisibilite(V, S::Preferences, flux.F);
    Base.Base->XiCalendrier()->DetruireCS(Cal2);
    Env.Groupes()->DetruireCS(Env.Administration);
    flux.Rembobiner();
    EXPECT_TRUE(LireSectionVisibilite(Lu, S::Calendriers, flux.F));
    EXPECT_TRUE(LireSectionVisibilite(Lu, S::Preferences, flux.F));
    EXPECT_EQ(Lu.Nombre(A::Calendrier), 1u);
    EXPECT_EQ(Lu.Preferences.Nombre(), 0u);
}

TEST_F(SectionsVisibiliteTest, FormeBruteAncienne)
{
    const uint32_t identSalle = Base.Base->XiRessource()->NumeroEnIdent(Salle);
    const uint32_t identAdmin = Env.Groupes()->NumeroEnIdent(Env.Administration);
    QByteArray octets;
    Ajouter(octets, 1);
    Ajouter(octets, 12);
    const char preference[12] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    octets.append(preference, 12);
    std::memcpy(octets.data() + octets.size() - 8, &identAdmin, 4);
    Ajouter(octets, 2);
    Ajouter(octets, 8);
    Ajouter(octets, identSalle);
    octets.append("\x05\x00\x00\x00", 4); // Salle, hidden
    Ajouter(octets, 4242);                 // an unknown resource, dropped
    octets.append("\x00\x01\x00\x00", 4);
    TMemoryStream flux(octets);
    EXPECT_TRUE(LireSectionVisibiliteAncienne(Lu, S::Preferences, &flux));
    EXPECT_TRUE(LireSectionVisibiliteAncienne(Lu, S::Ressources, &flux));
    EXPECT_EQ(Lu.Preferences.Preference(TypeGenreAdministre::Grp, Env.Administration), true);
    EXPECT_EQ(Lu.Nombre(A::Ressource), 1u);
    EXPECT_TRUE(Lu.ExisteVisibilite(A::Ressource, Salle));
    EXPECT_FALSE(Lu.EstVisible(A::Ressource, Salle));

    // A short read ends the records and the skip past the announced end fails.
    QByteArray court;
    Ajouter(court, 3);
    Ajouter(court, 8);
    court.append(10, '\0');
    TMemoryStream fluxCourt(court);
    EXPECT_FALSE(LireSectionVisibiliteAncienne(Lu, S::Ressources, &fluxCourt));
}

} // namespace

} // namespace orv
