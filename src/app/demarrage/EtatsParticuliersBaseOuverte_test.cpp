// The special-states print in the program with the program's print catalogue, on a copy of the
// reference base and of a base of school size: with placed courses selected in the course list,
// "Imprimer les états particuliers" opens the special-states dialog, whose PDF target writes the
// notices of those courses, read back with pdftotext: the courses' teachers are named.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "domain/cours/Cours.h"
#include "domain/enums/Enumerations.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/impression/rapports/FicheImpEtatsParticuliers.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "users/parametres/InfosListes.h"
#include "controls/testing/ClicsEssai.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Up to three placed courses of the base with a teacher, and their teachers' names.
struct TCoursEssai
{
    std::vector<uint32_t> Cours;
    QStringList Professeurs;
};

TCoursEssai CoursPlacesAvecEnseignant(TBaseXiOV& ABase)
{
    TCoursEssai r;
    const uint32_t placesSemaine = ABase.ParametresTemps()->PlacesParSemaine();
    for (const uint32_t n : ABase.XiCours()->NumerosArticles()) {
        const TypeCours c = ABase.XiCours()->Get(n);
        if ((c.Etat != TypeEtatCours::Pose && c.Etat != TypeEtatCours::Impose) || c.Place + c.Duree >= placesSemaine)
            continue;
        const std::vector<uint32_t> profs =
            ABase.RequetesCours()->ListeRessourcesDeCoursNumero(n, c.DomainePotentiel, {TypeGenreRessource::Professeur});
        if (profs.empty())
            continue;
        r.Cours.push_back(n);
        const QString nom = ABase.XiRessource()->Get(profs.front()).Nom;
        if (!nom.isEmpty())
            r.Professeurs << nom;
        if (r.Cours.size() == 3)
            break;
    }
    return r;
}

} // namespace

TEST(EtatsParticuliersBaseOuverte, ImprimerLesEtatsParticuliersEnPdfNommeLesEnseignants)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school base");
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        test::InstallerCatalogueImpressionListe(programme);
        bool verifie = false;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
            const TCoursEssai cours = CoursPlacesAvecEnseignant(ABase);
            // The reference base's two courses have no potential weeks, so no teacher: there the
            // dialog opens on courses without teacher; the school base names them.
            const bool avecEnseignants = !cours.Cours.empty() && !cours.Professeurs.isEmpty();
            if (!source.isEmpty()) {
                ASSERT_TRUE(avecEnseignants) << "the school base has placed courses with a teacher";
            }
            std::vector<uint32_t> choisis = cours.Cours;
            if (choisis.empty())
                choisis = ABase.XiCours()->NumerosArticles();
            // The courses selected in the course list, the current list.
            DefinirGenreListeCourant(TypeGenreListe::GL_Cours);
            auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Cours)].Selection;
            selection.Vider();
            for (const uint32_t n : choisis)
                selection.Ajouter(n);
            QTemporaryDir dossier;
            ASSERT_TRUE(dossier.isValid());
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(60000);
            QPointer<TFicheImpEtatsParticuliers> fiche;
            bool vue = false;
            pilote.Puis([&](QWidget& ABoite) {
                fiche = dynamic_cast<TFicheImpEtatsParticuliers*>(&ABoite);
                vue = fiche != nullptr;
                if (!fiche || !avecEnseignants) {
                    ABoite.close();
                    return;
                }
                if (avecEnseignants) {
                    EXPECT_EQ(fiche->Cours().size(), cours.Cours.size());
                }
                // A timetable change: every teacher of each course.
                fiche->ChoisirEtat(TypeEtatAImprimer::ChangementHoraire);
                TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
                panneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
                TCibleRapportPDF* pdf = panneau.GetCiblePDF();
                if (!pdf) {
                    ADD_FAILURE() << "the guest may write PDF files";
                    fiche->close();
                    return;
                }
                pdf->OptionsPDF().Repertoire = dossier.path();
                pdf->OptionsPDF().ConfirmationRepertoire = false;
                pdf->OptionsPDF().OuvertureDossier = false;
                QTimer::singleShot(0, fiche, [fiche] { test::CliquerBouton(*fiche->QRVCLImprimante1->BoutonPrint); });
            });
            programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImprimerSpClick);
            ASSERT_TRUE(fiche || vue) << "\"Imprimer les états particuliers\" opens the dialog";
            if (!avecEnseignants) {
                verifie = true;
                return;
            }
            EXPECT_TRUE(fiche.isNull() || !fiche->isVisible()) << "a print that went through closes the dialog";
            const QStringList fichiers = QDir(dossier.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
            ASSERT_EQ(fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
            const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers.first()));
            EXPECT_TRUE(texte.contains(QStringLiteral("Changement d'horaire"))) << texte.toStdString();
            for (const QString& prof : cours.Professeurs)
                EXPECT_TRUE(texte.contains(prof)) << prof.toStdString() << "\n" << texte.toStdString();
            verifie = true;
        });
        EXPECT_TRUE(verifie);
    }
}
