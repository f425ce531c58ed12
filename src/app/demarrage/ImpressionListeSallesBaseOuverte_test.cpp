// The rooms list print dialog in the program with the program's print catalogue, on a copy of the
// reference base and on a base of school size: "Imprimer" on the room list opens it with its
// counts; its PDF target writes the list, read back with pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "screens/impression/listes/FicheImpSalleListe.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionListeSallesBaseOuverte, ImprimerLaListeDesSallesEnPdf)
{
    test::VerifierListeDuGenreSurLesDeuxBases<TFicheImpSalleListe, TFicheListeSalle>(
        TypeGenreRessource::Salle, QStringLiteral("PLANNINGS.SALLES.LISTE"), QStringLiteral("Impression de la liste des salles"),
        QStringLiteral("Liste des salles"), [](const test::TImpressionListeGenre& impression, bool ecole) {
            // The resources of the list: most of them on the school's pages.
            int32_t trouvees = 0;
            for (const QString& n : impression.Noms)
                if (impression.Texte.contains(n))
                    ++trouvees;
            EXPECT_GT(trouvees, ecole ? int32_t(impression.Noms.size()) / 2 : 0) << impression.Texte.toStdString();
        });
}
