// The course-start print in the program, on a copy of the reference base: the base's teachers
// list shown with its course-start display, "Imprimer" opens the dialog, which writes the
// selected teacher's course starts to one PDF read back with pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/testing/AffichageProgrammeEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/impression/coursderessource/FicheImpDebutCours.h"
#include "users/parametres/InfosListes.h"

#include <QTemporaryDir>

using namespace orv;

// Runs the whole print inside the callback given to Executer, since the base it reads is handed
// over there. A teacher is chosen, a relation is committed for it, and that relation becomes the
// only selected entry of the teachers list before the display is shown and printed. The PDF text
// must then hold the title and the teacher's name.
TEST(ImpressionDebutCoursBaseOuverte, DebutsDesCoursDUnEnseignantEnPdf)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    // A failed ASSERT inside the callback only leaves the callback, so this flag, set on its last
    // line, shows that every step was reached.
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // The base's last named teacher (its courses carry no weeks: "Aucun cours défini.").
        uint32_t professeur = 0;
        // There is no break: each match replaces the one before, and 0 remains if none matches.
        for (uint32_t n : ABase.XiRessource()->NumerosArticles())
            if (const TypeRessource r = ABase.XiRessource()->Get(n); r.Genre == TypeGenreRessource::Professeur && !r.Nom.isEmpty())
                professeur = n;
        ASSERT_NE(professeur, 0u);
        uint32_t relation = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            // The selection below takes this relation's number, not the teacher's own.
            relation = test::RelierRessourcesImpression(ABase, professeur, professeur);
            t->Commit();
        }
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        TypeInfosListe& professeurs = SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)];
        // The selection is reached by reference and outlives this callback, so its content is
        // copied here and put back after the checks.
        const TEMPLATE_ENSEMBLE<uint32_t> avant = professeurs.Selection;
        professeurs.Selection.Vider();
        (void)professeurs.Selection.Ajouter(relation);
        (void)test::AfficherListeProgrammeEssai<QWidget>(QStringLiteral("ETATS.PROFESSEURS.DEBUTCOURS"));

        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const test::TBilanImpressionListe bilan = test::ImprimerSelectionEnPdf<TFicheImpDebutCours>(programme, dossier.path());
        EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" on the course-start display opens its print dialog "
                               << programme.Messages.join(u'|').toStdString();
        const QStringList& fichiers = bilan.Fichiers;
        ASSERT_EQ(fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
        // simplified() turns line breaks and runs of spaces into single spaces, so a title split
        // over two lines still matches.
        const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers.front())).simplified();
        EXPECT_TRUE(texte.contains(QStringLiteral("Débuts des cours"))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(ABase.XiRessource()->Get(professeur).Nom)) << texte.toStdString();
        professeurs.Selection = avant;
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(verifie);
}
