// The timetable print dialog in the program with the program's print catalogue, on a copy of the
// school-size base: "Imprimer" on the teachers' timetable display opens it on the teachers, with
// the extracted teachers to print.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "printing/cadres/FrameImpGrilleChoixDonnees.h"
#include "printing/emplois/FicheImpressionEmploi.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "timetable/base/BaseXiOV.h"


#include <gtest/gtest.h>

using namespace orv;

namespace {

void InstallerCatalogueEmplois(test::TProgrammeSurBaseEssai& AProgramme)
{
    AProgramme.Environnement.Extensions.push_back({{IDefinitionImpression::IID, IDefinitionImpressionOV::IID}, [] {
        return IPtr<IInterface>(CreerPartage<TDefinitionImpressionClientOV>().get());
    }});
}

void AfficherAdresseEmplois(const QString& AAdresse)
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    ASSERT_TRUE(moteur);
    (void)moteur->PermuterSurAdresse(AAdresse, false);
    QCoreApplication::sendPostedEvents();
}

} // namespace

TEST(ImpressionEmploiBaseOuverte, ImprimerSurLEmploiDuTempsDesEnseignantsOuvreLaFiche)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    InstallerCatalogueEmplois(programme);
    bool vue = false;
    QString titre;
    uint32_t extraits = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        AfficherAdresseEmplois(QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"));
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheImpressionEmploi*>(&ABoite);
            vue = fiche != nullptr;
            if (fiche) {
                titre = fiche->Caption();
                const TFrameImpGrilleChoixDonnees& choix = *fiche->FrameChoixDonnees();
                extraits = choix.Decompte().GetDecompteChoix(choix.ChoixDonnees()).Total();
            }
            ABoite.close();
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(vue) << "\"Imprimer\" opens the timetable print dialog";
    EXPECT_EQ(titre, QStringLiteral("Impression des emplois du temps des enseignants"));
    EXPECT_GT(extraits, 1u);
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(u'|').toStdString();
}
