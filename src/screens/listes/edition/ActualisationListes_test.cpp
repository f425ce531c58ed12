// The refresh steps: the rows of the selection made again, a re-sort only when the list is
// sorted on the column that changed; the row count; the expand button.

#include "screens/listes/edition/ActualisationListes.h"

#include "screens/listes/edition/ListeCouranteRessourcesEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreListe;

TEST(ActualisationListes, LaPublicationRetrieSeulementSurSaColonne)
{
    // Each row gives a list kind, its sort column, the command to run (publication if true, SMS if
    // false) and whether a second sort is expected. The negative rows cover a kind without a
    // publication case, a column of another kind, and the right column with the wrong command.
    const struct
    {
        G Genre;
        const char* Tri;
        bool Publication;
        bool Retrie;
    } cas[] = {
        {G::GL_Professeur, "ColProfPubliable", true, true},   {G::GL_Professeur, "ColProfNom", true, false},
        {G::GL_Classe, "ColClassePubliable", true, true},     {G::GL_Salle, "ColSallePubliable", true, true},
        {G::GL_Groupe, "ColGroupePubliable", true, false},    {G::GL_Salle, "ColProfPubliable", true, false},
        {G::GL_Professeur, "ColProfSMS", false, true},        {G::GL_Classe, "ColProfSMS", false, false},
        {G::GL_Professeur, "ColProfPubliable", false, false},
    };
    for (const auto& c : cas) {
        // Names the failing row in the output, since all rows share the same assertions.
        SCOPED_TRACE(testing::Message() << int(c.Genre) << ' ' << c.Tri << ' ' << c.Publication);
        test::TListeCouranteRessourcesEssai liste;
        liste.Genre = c.Genre;
        liste.Tri = QString::fromLatin1(c.Tri);
        liste.Selectionnes = {4, 9};
        if (c.Publication)
            ActualiserApresPublication(&liste);
        else
            ActualiserApresReceptionSMS(&liste);
        // The rows are remade in every case; only the sort varies. Comparing the whole journal
        // also checks the order and that no other logged call was made.
        QStringList attendu{QStringLiteral("MettreAJourLignes([4,9],vrai)")};
        if (c.Retrie)
            attendu << QStringLiteral("Retrier");
        EXPECT_EQ(liste.Journal, attendu);
    }
    // Without a list on display nothing happens.
    ActualiserApresPublication(nullptr);
    ActualiserApresReceptionSMS(nullptr);
}

TEST(ActualisationListes, LeBoutonDesComposantesBasculeEtExtraitDeNouveau)
{
    bool avec = false;
    QStringList etapes;
    TContexteComposantes c;
    c.AvecComposantes = [&] { return avec; };
    c.DefinirAvecComposantes = [&](bool v) {
        avec = v;
        etapes << QStringLiteral("definir");
    };
    c.ReinitialiserPresence = [&] { etapes << QStringLiteral("presence"); };
    c.ExtraireListe = [&] { etapes << QStringLiteral("extraire"); };
    // The presence function is set but AffichagePresence is still false, so "presence" must be
    // missing from the steps.
    BasculerAvecComposantes(c);
    EXPECT_TRUE(avec);
    EXPECT_EQ(etapes, (QStringList{QStringLiteral("definir"), QStringLiteral("extraire")}));
    // The second press flips the flag back to false and must reset the presence display before the
    // flag changes.
    c.AffichagePresence = true;
    etapes.clear();
    BasculerAvecComposantes(c);
    EXPECT_FALSE(avec);
    EXPECT_EQ(etapes, (QStringList{QStringLiteral("presence"), QStringLiteral("definir"), QStringLiteral("extraire")}));
}

} // namespace
} // namespace orv
