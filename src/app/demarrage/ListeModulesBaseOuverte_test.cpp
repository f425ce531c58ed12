// The module list on a base the program opened: the program started on a copy of the reference
// base with a guest connected and the modules and cursus turned on. The display "MODULES" of the
// modules and cursus tab shows the module list; a name typed in its creation row makes a module
// in the base, shown and selected, and the same name again is refused; its eye switched and the
// base saved, the flag is read back from the user's settings file at the next opening.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/cursus/Cursus.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "rules/ressources/SectionVisibiliteModules.h"
#include "screens/cursus/modules/AffichageListeModule.h"
#include "screens/cursus/modules/EcrListeModule.h"
#include "screens/cursus/modules/InfoColonneOVListeModule.h"
#include "screens/cursus/textes/RecherchesCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/visibilite/SupVisibiliteModule.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

using namespace orv;

namespace {

// The column of that name as the list shows it (0-based), and its column object.
int32_t ColonneAffichee(TOzMStringList& AGrille, TypeColonneModule AGenre)
{
    const QString nom = QString::fromLatin1(NomColonneModule(AGenre));
    for (int32_t p = 1; p <= AGrille.ColCount(); ++p)
        if (AGrille.NomColonneAffichee(p) == nom)
            return p - 1;
    return -1;
}

TInfoColonneOVListeModule* ColonneModule(TOzMStringList& AGrille, TypeColonneModule AGenre)
{
    return dynamic_cast<TInfoColonneOVListeModule*>(
        AGrille.Colonne(AGrille.NumeroColonneParNom(QString::fromLatin1(NomColonneModule(AGenre)))));
}

} // namespace

TEST(ListeModulesBaseOuverte, ModuleTapeEtOeilRelusALOuvertureSuivante)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString nom = QStringLiteral("Module d'essai");
    bool affiche = false, listeCourante = false, cree = false, doublonRefuse = false, montre = false,
         enregistree = false;
    std::optional<bool> visibleApres;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ASSERT_NE(ABase.ParametresConfiguration(), nullptr);
        ABase.ParametresConfiguration()->FModulesEtCursusActives = true;
        IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(moteur);
        // The tabs again, now that the modules and cursus are on.
        (void)moteur->MettreAJour(true, true);
        const bool permute = moteur->PermuterSur(QStringLiteral("PLANNINGS"), QStringLiteral("MODULESCURSUS"),
                                                 QStringLiteral("MODULES"), true);
        // A list that did not show is told by the checks below.
        (void)QTest::qWaitFor([] { return GenreListeCourante() == TypeGenreListe::GL_Module; }, 5000);
        EXPECT_TRUE(permute);
        auto* liste =
            dynamic_cast<TFicheListeModules*>(InfosListes()[size_t(TypeGenreListe::GL_Module)].FInfosListe.get());
        affiche = liste != nullptr;
        listeCourante = GenreListeCourante() == TypeGenreListe::GL_Module;
        if (!liste)
            return;

        // The name typed in the creation row, validated by Enter.
        TOzMStringList& grille = *liste->Liste()->Liste();
        TInfoColonneOVListeModule* libelle = ColonneModule(grille, TypeColonneModule::ColModuleLibelle);
        ASSERT_NE(libelle, nullptr);
        QTimer sonde;
        test::RepondreSaisiesListe(sonde, {nom});
        TypeToucheDeValidation touche{};
        bool continuer = false;
        libelle->AppliquerProcedureEdition(ColonneAffichee(grille, TypeColonneModule::ColModuleLibelle),
                                           grille.FixedRows() - 1, touche, continuer);
        const uint32_t module = TrouverModuleParLibelleEtCode(ABase, nom, QString());
        cree = module != 0;
        if (!cree)
            return;
        // The same name again: the base holds one module of a name and a code, the second is
        // refused with a message and nothing is made.
        const size_t avantDoublon = ABase.XiModule()->NumerosArticles().size();
        const qsizetype messagesAvant = programme.Messages.size();
        QTimer sonde2;
        test::RepondreSaisiesListe(sonde2, {nom});
        touche = {};
        continuer = false;
        libelle->AppliquerProcedureEdition(ColonneAffichee(grille, TypeColonneModule::ColModuleLibelle),
                                           grille.FixedRows() - 1, touche, continuer);
        doublonRefuse = ABase.XiModule()->NumerosArticles().size() == avantDoublon
                        && programme.Messages.size() == messagesAvant + 1;

        const uint32_t rang = liste->TableAffichage()->RangDuNumero(module);
        montre = rang != 0
                 && InfosListes()[size_t(TypeGenreListe::GL_Module)].Selection.CopierVersTableau()
                        == std::vector<uint32_t>{module};

        // Its eye switched in the list.
        auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(NetBaseCourante());
        TVisibiliteModules* visibilite = net ? TableVisibiliteModules(*net) : nullptr;
        ASSERT_NE(visibilite, nullptr);
        ASSERT_NE(visibilite->NumeroVisibiliteModule(module), 0u) << "the new module got its first flag";
        const bool avant = visibilite->ModuleEstVisible(module);
        TInfoColonneOVListeModule* oeil = ColonneModule(grille, TypeColonneModule::ColModuleVisible);
        ASSERT_NE(oeil, nullptr);
        touche = {};
        continuer = false;
        oeil->AppliquerProcedureEdition(ColonneAffichee(grille, TypeColonneModule::ColModuleVisible),
                                        int32_t(rang) + grille.FixedRows() - 1, touche, continuer);
        visibleApres = visibilite->ModuleEstVisible(module);
        EXPECT_NE(*visibleApres, avant);
        enregistree = CreerGestionnaireFichier(QString(), NetBaseCourante())->EnregistrerLaBaseCourante();
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(affiche) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(listeCourante);
    EXPECT_TRUE(cree) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(doublonRefuse) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(montre);
    EXPECT_TRUE(enregistree);
    ASSERT_TRUE(visibleApres.has_value());

    std::optional<bool> relu;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
        TVisibiliteModules* visibilite = net ? TableVisibiliteModules(*net) : nullptr;
        const uint32_t module = TrouverModuleParLibelleEtCode(ABase, nom, QString());
        if (visibilite && module != 0 && visibilite->NumeroVisibiliteModule(module) != 0)
            relu = visibilite->ModuleEstVisible(module);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(relu.has_value()) << "the module or its flag is missing at the next opening";
    EXPECT_EQ(*relu, *visibleApres);
}
