// The module detail on a base the program opened: the program started on a copy of the
// reference base with a guest connected and the modules and cursus turned on. The display
// "MODULES" shows the module detail beside the module list; for a module made and selected in
// the list, a subject chosen in the box the detail's creation row opens is put in the module,
// the hours typed in place in a course type's column reach the base, and the list's row shows
// the module's new duration.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/CocherMatiereEssai.h"
#include "screens/testing/BoiteSelectionEssai.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/selection/SXSelec.h"
#include "controls/testing/ClicsEssai.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "screens/cursus/choix/AffichageSelecMatieres.h"
#include "screens/cursus/choix/FrameDecoSelecMatieresDuCursus.h"
#include "screens/cursus/detail/AffichageDetailModule.h"
#include "screens/cursus/detail/EcrAffModule.h"
#include "screens/cursus/modules/AffichageListeModule.h"
#include "screens/cursus/modules/ColonnesModules.h"
#include "screens/cursus/modules/EcrListeModule.h"
#include "screens/cursus/modules/InfoColonneOVListeModule.h"
#include "screens/cursus/textes/RecherchesCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The module detail frame the display engine shows, if any.
TFicheAffichageModule* DetailModuleAffiche()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* d = dynamic_cast<TFicheAffichageModule*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

TEST(DetailModuleBaseOuverte, UneMatiereAjouteeAuModuleEtSesHeures)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool detailAffiche = false, boite = false, ajoutee = false, heures = false, dureeListe = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ASSERT_NE(ABase.ParametresConfiguration(), nullptr);
        ABase.ParametresConfiguration()->FModulesEtCursusActives = true;
        IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(moteur);
        (void)moteur->MettreAJour(true, true);
        ASSERT_TRUE(moteur->PermuterSur(QStringLiteral("PLANNINGS"), QStringLiteral("MODULESCURSUS"),
                                        QStringLiteral("MODULES"), true));
        // A list that did not show is told by the checks below.
        (void)QTest::qWaitFor([] { return GenreListeCourante() == TypeGenreListe::GL_Module; }, 5000);
        auto* liste = dynamic_cast<TFicheListeModules*>(InfosListes()[size_t(TypeGenreListe::GL_Module)].FInfosListe.get());
        ASSERT_NE(liste, nullptr);

        // A module typed in the list's creation row: made, shown and selected.
        TOzMStringList& grilleListe = *liste->Liste()->Liste();
        const QString nomColonne = QString::fromLatin1(NomColonneModule(TypeColonneModule::ColModuleLibelle));
        auto* libelle =
            dynamic_cast<TInfoColonneOVListeModule*>(grilleListe.Colonne(grilleListe.NumeroColonneParNom(nomColonne)));
        ASSERT_NE(libelle, nullptr);
        int32_t position = 0;
        for (int32_t p = 1; p <= grilleListe.ColCount(); ++p)
            if (grilleListe.NomColonneAffichee(p) == nomColonne)
                position = p - 1;
        {
            // The name typed in the cell clicked; the inputs the walk opens after it are left.
            test::TSaisiesAuClavier saisies;
            saisies.Taper(QStringLiteral("Module du detail"));
            test::CliquerLigneDeCreation(*liste->Liste(), position);
        }
        const uint32_t module = TrouverModuleParLibelleEtCode(ABase, QStringLiteral("Module du detail"), QString());
        ASSERT_NE(module, 0u) << programme.Messages.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(InfosListes()[size_t(TypeGenreListe::GL_Module)].Selection.CopierVersTableau(),
                  std::vector<uint32_t>{module});

        TFicheAffichageModule* detail = DetailModuleAffiche();
        detailAffiche = detail != nullptr;
        ASSERT_NE(detail, nullptr);
        detail->ActualiserDetail();
        ASSERT_EQ(detail->Table().ModulesAffiches(), std::vector<uint32_t>{module});

        uint32_t matiere = 0;
        for (const uint32_t m : ABase.XiMatiere()->FIndexParLibelleEtCodeMatiere->NumerosArticles())
            if (m != ABase.XiMatiere()->FNumeroArticleVide) {
                matiere = m;
                break;
            }
        const std::vector<uint32_t> types = ABase.XiTypologieCours()->NumerosArticlesSaufTypologieAucun();
        ASSERT_NE(matiere, 0u);
        ASSERT_FALSE(types.empty());

        // The box of subjects the creation row's click opens: the subject ticked by clicks, then
        // validated.
        QObject garde;
        test::QuandLaBoiteDeSelectionSAffiche(garde, [&](TSXSelec& ABoite) {
            auto* frame = dynamic_cast<TFrameDecoSelecMatieresDuModule*>(ABoite.ControleParallele());
            if (!frame) {
                ADD_FAILURE() << "the box is not the subjects' one";
                return;
            }
            boite = frame->SurChoixMatieres();
            test::CocherMatiereDansLaBoite(ABoite, frame->Matieres(), matiere);
            test::CliquerBouton(*ABoite.BoutonValider());
        });
        // The subject's cell of the creation row; the inputs the walk opens after the box are left.
        TOzMStringList& grille = *detail->ListeDetail()->Liste();
        {
            test::TSaisiesAuClavier suite;
            test::CliquerLigneDeCreation(
                *detail->ListeDetail(), grille.PositionAfficheeColonne(grille.NumeroColonneParNom(QStringLiteral("Matiere"))) - 1);
        }
        const uint32_t entree =
            ABase.XiMatiereCursus()->NumeroArticleDeGenreElementEtMatiere(TypeGenreApport::ApportModule, module, matiere);
        ASSERT_NE(entree, 0u) << programme.Messages.join(QLatin1Char('|')).toStdString();
        detail = DetailModuleAffiche();
        ASSERT_NE(detail, nullptr);
        detail->ActualiserDetail();
        const TypeAffichageDetailModule* L = detail->Table().GetElementDeLigne(1);
        ajoutee = detail->Table().NombreLignes() == 1 && L && L->NumerosMatiereCursus == std::vector<uint32_t>{entree};

        // 1 h 30 typed in the first course type's column, validated by Enter.
        TOzMStringList& grilleDetail = *detail->ListeDetail()->Liste();
        const int32_t numero =
            grilleDetail.NumeroColonneParNom(QString::number(ABase.XiTypologieCours()->Get(types.front()).Ident));
        ASSERT_GE(numero, 1);
        bool editeurOuvert = false;
        {
            // The cell double-clicked opens its editor; the inputs the walk opens after it are left.
            // The list hears of the change when the walk ends.
            test::TSaisiesAuClavier saisies;
            saisies.Taper(QStringLiteral("1h30"), [&editeurOuvert] { editeurOuvert = true; });
            test::DoubleCliquerCellule(*detail->ListeDetail(), grilleDetail.PositionAfficheeColonne(numero) - 1, 1);
        }
        EXPECT_TRUE(editeurOuvert);
        const uint32_t apport = ABase.XiApportCursus()->NumeroArticleDeMatiereCursusEtType(entree, types.front());
        heures = apport != 0 && ABase.XiApportCursus()->Get(apport).QuotiteMatiere == 150;
        TypeAffichageListeModule ligne;
        const uint32_t rang = liste->TableAffichage()->RangDuNumero(module);
        dureeListe = rang != 0 && liste->TableAffichage()->GetElementDeRang(rang, true, ligne) && ligne.Duree == 150;
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(detailAffiche);
    EXPECT_TRUE(boite);
    EXPECT_TRUE(ajoutee);
    EXPECT_TRUE(heures) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dureeListe);
}
