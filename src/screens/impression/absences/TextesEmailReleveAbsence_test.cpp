// The e-mail texts the absence statements offer: the three kinds of recipients with the student
// chosen, and each kind's subject, body and document name naming the student by its tag.

#include "screens/impression/absences/TextesEmailReleveAbsence.h"

#include "printing/aides/BalisesImpression.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/testing/ImprimantesEssai.h"
#include "screens/impression/absences/Module.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {

namespace {

// Applies the defaults to fresh options, then checks the recipient masks and, kind by kind, the
// three texts.
TEST(TextesEmailReleveAbsence, DestinatairesEtTextesParGenre)
{
    // Comes before the call under test, which loads its wording from this folder's texts.
    InitialiserModule_screens_impression_absences();
    test::TImprimantesEssai imprimantes;
    TOptionsEmailOV options(imprimantes);
    AppliquerTextesEmailReleveAbsence(options);

    EXPECT_TRUE(options.DestinataireDisponible(impDestEleve));
    EXPECT_TRUE(options.DestinataireDisponible(impDestResponsableEtudiant));
    EXPECT_TRUE(options.DestinataireDisponible(impDestAutre));
    // Kinds outside the three offered must stay unavailable, which shows that no extra bit is set
    // in the mask.
    EXPECT_FALSE(options.DestinataireDisponible(impDestProfesseur));
    EXPECT_FALSE(options.DestinataireDisponible(impDestResponsableSalle));
    // Compares the whole mask, so a second chosen recipient would fail here too.
    EXPECT_EQ(options.Destinataires, BitDestinataire(impDestEleve));

    const QString t = TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseImpNomEleve);
    // Pins the tag's spelling and stops the test if it differs, since the expected texts below are
    // built from it.
    ASSERT_EQ(t, QStringLiteral("<<NomEtudiant>>"));
    struct TCas
    {
        TypeEmailDestinataireImp Dest;
        QString Objet;
        QString Contenu;
    };
    // The student is addressed directly, without the tag; the other two kinds get the tag in both
    // subject and body.
    const std::vector<TCas> cas{
        {impDestEleve, QStringLiteral("Votre relevé d'absence."), QStringLiteral("Veuillez trouver votre relevé d'absence.")},
        {impDestResponsableEtudiant, QStringLiteral("Le relevé d'absence de ") + t,
         QStringLiteral("Veuillez trouver le relevé d'absence de ") + t + QStringLiteral(".")},
        {impDestAutre, QStringLiteral("Le relevé d'absence de ") + t,
         QStringLiteral("Veuillez trouver le relevé d'absence de ") + t + QStringLiteral(".")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Dest));
        const auto& textes = options.TextesDeDestinataire(c.Dest);
        EXPECT_EQ(textes.Objet, c.Objet);
        EXPECT_EQ(textes.Contenu, c.Contenu);
        // The document name carries the tag for the student's own mail as well.
        EXPECT_EQ(textes.NomImprimable, QStringLiteral("Relevé absences ") + t);
    }
}

} // namespace

} // namespace orv
