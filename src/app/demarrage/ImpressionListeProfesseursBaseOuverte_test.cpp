// The teachers list print dialog in the program with the program's print catalogue, on a copy of
// the reference base and of a base of school size: "Imprimer" on the teacher list opens it with its
// counts; its PDF target writes the list, read back with pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "screens/impression/listes/FicheImpEnseignantListe.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionListeProfesseursBaseOuverte, ImprimerLaListeDesEnseignantsEnPdf)
{
    test::VerifierListeDuGenreSurLesDeuxBases<TFicheImpEnseignantListe, TFicheListeProfesseur>(
        TypeGenreRessource::Professeur, QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"), QStringLiteral("Impression de la liste des enseignants"),
        QStringLiteral("Liste des enseignants"), [](const test::TImpressionListeGenre& impression, bool ecole) {
            // The resources of the list: most of them on the school's pages.
            int32_t trouvees = 0;
            for (const QString& n : impression.Noms)
                if (impression.Texte.contains(n))
                    ++trouvees;
            EXPECT_GT(trouvees, ecole ? int32_t(impression.Noms.size()) / 2 : 0) << impression.Texte.toStdString();
        });
}
