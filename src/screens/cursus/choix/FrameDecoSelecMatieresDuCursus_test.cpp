// The frame of the box that adds modules or subjects to cursus, driven without its box: clicks
// on module and subject rows, the switch to subjects and back, a label required for optional
// subjects, and a failed addition told once.

#include "screens/cursus/choix/FrameDecoSelecMatieresDuCursus.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXSelec.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/Erreur.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "platform/rtl/Exception.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "rules/testing/ServiceCursusEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/choix/AffichageSelecMatieres.h"
#include "screens/cursus/choix/AffichageSelecModules.h"
#include "screens/cursus/choix/ChoixElementsDuCursus.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTimer>
#include <QLineEdit>
#include <QRadioButton>

namespace orv {
namespace {

class TServiceCursusChoixEssai : public test::TServiceCursusBaseEssai
{
public:
    IPtr<IResultat> AjouterModulesPourTableau(const TTableauNumeros&, const TTableauNumeros& AModules, TOption) override
    {
        Modules = AModules;
        if (Reponse)
            return Reponse();
        throw Exception(QStringLiteral("refusé"));
    }
    std::vector<uint32_t> Modules;
    // What the service answers; none raises "refusé".
    std::function<IPtr<IResultat>()> Reponse;
};

class TServiceMatiereCursusChoixEssai : public TObjetInterfacable, public virtual IServiceMatiereCursus
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceMatiereCursus)
    void SupprimerMatieresPourTableau(const TTableauNumeros&, const TTableauNumeros&, uint32_t& AEchecs,
                                      TypeOptionOperationTableau) override
    {
        AEchecs = 0;
    }
    IPtr<IResultat> AjouterMatieresPourElementsDuGenre(const TTableauNumeros& AMatieres, TypeGenreApport AGenre,
                                                       const TTableauNumeros& AElements, TypeNatureApport ANature,
                                                       const QString& ALibelle, double, TOption) override
    {
        Matieres = AMatieres;
        Genre = AGenre;
        Elements = AElements;
        Nature = ANature;
        Libelle = ALibelle;
        if (MatieresRefusees.empty())
            return {};
        // The refused subjects count as failed articles.
        IPtr<TResultatOperationTableau> resultat = CreerPartage<TResultatOperationTableau>();
        for (const uint32_t m : MatieresRefusees)
            resultat->AjouterEchec(m);
        return resultat;
    }
    IPtr<IResultat> ModifierMatieresDesLibelles(const TTableauNumeros& AAjoutees, const TTableauNumeros& AEnlevees,
                                                TypeGenreApport, const TTableauNumeros& ALibelles, TOption) override
    {
        Ajoutees = AAjoutees;
        Enlevees = AEnlevees;
        Libelles = ALibelles;
        return {};
    }
    std::vector<uint32_t> Matieres, Elements, Ajoutees, Enlevees, Libelles, MatieresRefusees;
    TypeGenreApport Genre = TypeGenreApport::ApportCursus;
    TypeNatureApport Nature = TypeNatureApport::NA_Obligatoire;
    QString Libelle;
};

class FrameDecoSelecMatieresDuCursus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Licence = F.Cursus(QStringLiteral("Licence"), QString());
        Module = F.Module(QStringLiteral("Algèbre"), QString());
        P.MarquerExtrait(TypeEnsembleExtraits::Modules, Module, true);
        ASSERT_NE(F.EntreeMatiere(F.Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportModule, Module), 0u);
        Physique = F.Matiere(QStringLiteral("Physique"));
        Extraites = {Physique};
    }

    // AAction runs on the box and its frame once the box shows, and must end it.
    template <class TFrame>
    static void PendantLaBoite(std::function<void(TSXSelec&, TFrame&)> AAction)
    {
        QTimer::singleShot(0, [AAction] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* selec = dynamic_cast<TSXSelec*>(w); selec && selec->isVisible())
                    if (auto* frame = dynamic_cast<TFrame*>(selec->ControleParallele())) {
                        AAction(*selec, *frame);
                        return;
                    }
            // The box did not show: the test must not wait.
            if (QWidget* modale = QApplication::activeModalWidget())
                modale->hide();
        });
    }

    test::TBaseEssaiVide F;
    test::TParametresUtilisateurEssai P;
    TContexteCursus C{*F.Base, P, {}};
    uint32_t Licence = 0, Module = 0, Physique = 0;
    std::vector<uint32_t> Extraites;
    IPtr<TServiceCursusChoixEssai> ServiceCursus = CreerPartage<TServiceCursusChoixEssai>();
    IPtr<TServiceMatiereCursusChoixEssai> ServiceMatieres = CreerPartage<TServiceMatiereCursusChoixEssai>();
    QStringList Alertes;
    TContexteChoixCursus Contexte{C,
                                  {},
                                  [this](int32_t AGenre) { return AGenre == 0 ? Extraites : std::vector<uint32_t>{}; },
                                  [this]() -> IServiceCursus* { return ServiceCursus.get(); },
                                  [this]() -> IServiceMatiereCursus* { return ServiceMatieres.get(); },
                                  [this](const QString& AMessage, const QString&) { Alertes << AMessage; }};
};

TEST_F(FrameDecoSelecMatieresDuCursus, ClicsSurModulesEtAjoutRefuseDitUneFois)
{
    int vues = 0;
    PendantLaBoite<TFrameDecoSelecMatieresDuCursus>([&](TSXSelec& B, TFrameDecoSelecMatieresDuCursus& frame) {
        ++vues;
        EXPECT_EQ(frame.Modules().NombreArticlesVisibles(), 1);
        // The module's name (the list's second column) unfolds it; its subject row does nothing;
        // the mark column (the first) checks.
        test::CliquerItem(&B, 0, 1);
        EXPECT_EQ(frame.Modules().NombreArticlesVisibles(), 2);
        test::CliquerItem(&B, 1, 0);
        EXPECT_EQ(frame.Modules().NombreArticlesVisibles(), 2);
        EXPECT_TRUE(frame.Modules().NumerosModulesCochees().empty());
        test::CliquerItem(&B, 0, 0);
        EXPECT_EQ(frame.GetCheckInitiale(nullptr, 0), TypeEtatCoche::cEtatCoche);
        test::CliquerBouton(*B.BoutonValider());
    });
    ChoisirElementsDuCursus(Contexte, {Licence});
    ASSERT_EQ(vues, 1);
    EXPECT_EQ(ServiceCursus->Modules, std::vector<uint32_t>{Module});
    EXPECT_EQ(Alertes.size(), 1);
}

// The addition of modules goes on past the refused ones and answers their account: the usual
// line is told with the reason the service gave, alone when it gave none, and nothing on success.
TEST_F(FrameDecoSelecMatieresDuCursus, AjoutDeModulesDitLaRaisonDuRefus)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{"SupContenuSelecModulesErreurSurAjout", "Modules non ajoutés."}}));
    const auto compte = [](const QString& ARaison) -> std::function<IPtr<IResultat>()> {
        return [ARaison] {
            IPtr<TResultatOperationTableau> r = CreerPartage<TResultatOperationTableau>();
            r->AjouterEchec(1);
            if (!ARaison.isEmpty())
                Supports<IResultat>(r.get())->Add(CreerPartage<TErreur>(ARaison).get());
            return IPtr<IResultat>(Supports<IResultat>(r.get()));
        };
    };
    const struct
    {
        const char* Cas;
        std::function<IPtr<IResultat>()> Reponse;
        QStringList Attendues;
    } cas[] = {
        {"accepted", [] { return IPtr<IResultat>(); }, {}},
        {"refused with a reason", compte(QStringLiteral("Le module Algèbre est protégé")),
         {QStringLiteral("Modules non ajoutés.\r\nLe module Algèbre est protégé")}},
        {"refused without a reason", compte(QString()), {QStringLiteral("Modules non ajoutés.")}},
        {"raised", {}, {QStringLiteral("Modules non ajoutés.\r\nrefusé")}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        Alertes.clear();
        ServiceCursus->Reponse = c.Reponse;
        // The module ticked in its mark column, then Valider, which closes the box.
        int vues = 0;
        PendantLaBoite<TFrameDecoSelecMatieresDuCursus>([&](TSXSelec& B, TFrameDecoSelecMatieresDuCursus&) {
            ++vues;
            test::CliquerItem(&B, 0, 0);
            test::CliquerBouton(*B.BoutonValider());
        });
        ChoisirElementsDuCursus(Contexte, {Licence});
        ASSERT_EQ(vues, 1);
        EXPECT_EQ(ServiceCursus->Modules, std::vector<uint32_t>{Module});
        EXPECT_EQ(Alertes, c.Attendues);
    }
}

// How the box adding to cursus looks in the forms' skin, first on the modules not in every
// cursus, then switched to the subjects with the extracted subject checked; left without a change.
TEST_F(FrameDecoSelecMatieresDuCursus, ImagesDeLaBoiteSurLesModulesPuisLesMatieres)
{
    TSXbsSkinData skin;
    ASSERT_TRUE(test::ChargerSkinEssai(skin));
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{"EcrChoixMatieresDuCursusTitre", "Ajouter aux cursus"},
                                     {"EcrChoixMatieresDuModuleOblAuChoix", "Nature des matières ajoutées :"},
                                     {"EcrChoixMatieresDuModuleRBAuChoix", "Au choix, libellé :"},
                                     {"EcrSelecUniquementExtraites", "Uniquement les extraites"},
                                     {"SupConstMatieres", "Matières"},
                                     {"SupConstModules3", "Modules"},
                                     {"SupConstObligatoire", "Obligatoire"},
                                     {"SupConstSelectionDes", "Sélection des :"},
                                     {"SupConstNom", "Nom"},
                                     {"SupConstCode", "Code"}}));
    bool vue = false;
    QImage modules, image;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* selec = dynamic_cast<TSXSelec*>(w); selec && selec->isVisible()) {
                auto* frame = dynamic_cast<TFrameDecoSelecMatieresDuCursus*>(selec->ControleParallele());
                if (!frame)
                    continue;
                vue = true;
                selec->SetSXSkinData(&skin);
                QApplication::processEvents();
                modules = selec->grab().toImage();
                test::ChoisirDansLaListe(*frame->CBSelectionPourCursus, 1);
                EXPECT_EQ(frame->CBSelectionPourCursus->currentIndex(), 1);
                // Each folded heading clicked open, from the last, then Physique's row ticked.
                TypeAffichageSelecMatiere M;
                for (int32_t r = frame->Matieres().NombreArticlesVisibles(); r >= 1; --r)
                    if (frame->Matieres().GetElementDeRang(r, M) && M.EstRubrique() && !M.EstDeploye)
                        test::CliquerLigne(*selec->ListeChoix(), uint32_t(r));
                for (int32_t r = 1; frame->Matieres().GetElementDeRang(r, M); ++r)
                    if (M.NumeroMatiere == Physique)
                        test::CliquerLigne(*selec->ListeChoix(), uint32_t(r));
                EXPECT_EQ(frame->Matieres().NumerosMatieresCochees(), std::vector<uint32_t>{Physique});
                // Switched to the subjects, the frame grew by its nature panel: the list lies
                // below it, not under it.
                const int32_t basFrame = frame->mapTo(selec, QPoint(0, frame->height())).y();
                const int32_t hautListe = selec->PanelPrincipal()->mapTo(selec, QPoint(0, 0)).y();
                EXPECT_GE(hautListe, basFrame);
                QApplication::processEvents();
                image = selec->grab().toImage();
                selec->Annuler();
                return;
            }
        // The box did not show: the test must not wait.
        if (QWidget* modale = QApplication::activeModalWidget())
            modale->hide();
    });
    ChoisirElementsDuCursus(Contexte, {Licence});
    ASSERT_TRUE(vue);
    EXPECT_TRUE(ServiceMatieres->Matieres.empty());
    EXPECT_TRUE(test::ComparerAvecReference(modules, test::DossierReferencesEssai(), QStringLiteral("boite_modules_cursus")));
    EXPECT_TRUE(test::ComparerAvecReference(image, test::DossierReferencesEssai(), QStringLiteral("boite_matieres_cursus")));
}

TEST_F(FrameDecoSelecMatieresDuCursus, MatieresAuChoixSansLibelleRefuseDeFermer)
{
    int vues = 0;
    PendantLaBoite<TFrameDecoSelecMatieresDuCursus>([&](TSXSelec& B, TFrameDecoSelecMatieresDuCursus& frame) {
        ++vues;
        test::CocherCase(*frame.CheckBoxUniquementExtraites, true);
        test::ChoisirDansLaListe(*frame.CBSelectionPourCursus, 1);
        EXPECT_TRUE(frame.SurChoixMatieres());
        // The heading "P" clicked open, Physique's row ticked.
        test::CliquerLigne(*B.ListeChoix(), 1);
        test::CliquerLigne(*B.ListeChoix(), 2);
        EXPECT_EQ(frame.Matieres().NumerosMatieresCochees(), std::vector<uint32_t>{Physique});

        test::CocherCase(*frame.rbAuChoix, true);
        EXPECT_TRUE(frame.EditLibelleAuChoix->isEnabled());
        // Valider without a label: told, the box stays.
        test::CliquerBouton(*B.BoutonValider());
        EXPECT_EQ(Alertes.size(), 1);
        EXPECT_TRUE(ServiceMatieres->Matieres.empty());
        EXPECT_TRUE(B.isVisible());

        test::TaperDansLaZone(*frame.EditLibelleAuChoix, QStringLiteral("  Sciences "));
        test::CliquerBouton(*B.BoutonValider());
    });
    ChoisirElementsDuCursus(Contexte, {Licence});
    ASSERT_EQ(vues, 1);
    EXPECT_EQ(ServiceMatieres->Matieres, std::vector<uint32_t>{Physique});
    EXPECT_EQ(ServiceMatieres->Nature, TypeNatureApport::NA_AuChoix);
    EXPECT_EQ(ServiceMatieres->Libelle, QStringLiteral("Sciences"));

    // Back to the modules: the check box's choice holds for them too.
    PendantLaBoite<TFrameDecoSelecMatieresDuCursus>([&](TSXSelec& B, TFrameDecoSelecMatieresDuCursus& frame) {
        ++vues;
        test::CocherCase(*frame.CheckBoxUniquementExtraites, true);
        test::ChoisirDansLaListe(*frame.CBSelectionPourCursus, 1);
        test::ChoisirDansLaListe(*frame.CBSelectionPourCursus, 0);
        EXPECT_FALSE(frame.SurChoixMatieres());
        EXPECT_TRUE(frame.CheckBoxUniquementExtraites->Checked());
        EXPECT_EQ(frame.Modules().NombreArticlesVisibles(), 1);
        B.Annuler();
    });
    ChoisirElementsDuCursus(Contexte, {Licence});
    ASSERT_EQ(vues, 2);
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// The optional subjects of a label: the label's subject starts checked, another unchecked; one
// removed and one added are sent together for that label.
TEST_F(FrameDecoSelecMatieresDuCursus, MatieresDUnLibelle)
{
    const uint32_t libelle = F.LibelleAuChoix(QStringLiteral("Sciences"));
    const uint32_t chimie = F.Matiere(QStringLiteral("Chimie"));
    ASSERT_NE(F.EntreeMatiere(Physique, TypeGenreApport::ApportCursus, Licence, libelle), 0u);
    Extraites = {chimie, Physique};

    bool vue = false;
    PendantLaBoite<TFrameDecoSelecMatieresCursusAuChoix>([&](TSXSelec& B, TFrameDecoSelecMatieresCursusAuChoix& frame) {
        vue = true;
        EXPECT_TRUE(frame.SurChoixMatieres());
        EXPECT_TRUE(frame.CBSelectionPourCursus->isHidden());
        // Headings "C" (folded) and "P" (unfolded: its subject starts checked).
        EXPECT_EQ(frame.Matieres().NombreArticlesVisibles(), 3);
        EXPECT_EQ(frame.GetCheckInitiale(nullptr, 2), TypeEtatCoche::cEtatCoche);
        // Physique's row unticked, "C" clicked open, Chimie's row ticked.
        test::CliquerLigne(*B.ListeChoix(), 3);
        test::CliquerLigne(*B.ListeChoix(), 1);
        test::CliquerLigne(*B.ListeChoix(), 2);
        EXPECT_EQ(frame.Matieres().NumerosMatieresCochees(), std::vector<uint32_t>{chimie});
        test::CliquerBouton(*B.BoutonValider());
    });
    ChoisirMatieresDesLibelles(Contexte, {Licence}, {libelle}, TypeGenreApport::ApportCursus);
    ASSERT_TRUE(vue);
    EXPECT_EQ(ServiceMatieres->Ajoutees, std::vector<uint32_t>{chimie});
    EXPECT_EQ(ServiceMatieres->Enlevees, std::vector<uint32_t>{Physique});
    EXPECT_EQ(ServiceMatieres->Libelles, std::vector<uint32_t>{libelle});
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// The box of the module detail: the subjects at once (no module choice), those every module
// already holds left out; they go to the modules, and refused ones are told once in the words of
// modules.
TEST_F(FrameDecoSelecMatieresDuCursus, MatieresAjouteesAuxModules)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{"SupContenuSelecMatiereConfirmationTousModules", "Aucune matière ajoutée aux modules."}}));
    const uint32_t maths = F.Base->XiMatiereCursus()
                               ->Get(F.Base->XiMatiereCursus()
                                         ->NumerosArticlesDElementNumeroEtGenre(Module, TypeGenreApport::ApportModule)
                                         .front())
                               .NumeroMatiere;
    Extraites = {maths, Physique};
    // "P" clicked open, Physique ticked, then Valider.
    int vues = 0;
    const auto ajouterPhysique = [&] {
        PendantLaBoite<TFrameDecoSelecMatieresDuModule>([&](TSXSelec& B, TFrameDecoSelecMatieresDuModule& frame) {
            ++vues;
            EXPECT_TRUE(frame.SurChoixMatieres());
            EXPECT_TRUE(frame.CBSelectionPourCursus->isHidden());
            EXPECT_FALSE(frame.PanelObligatoireAuChoix->isHidden());
            // Only "P" and its subject: Maths is in the module already.
            test::CliquerLigne(*B.ListeChoix(), 1);
            EXPECT_EQ(frame.Matieres().NombreArticlesVisibles(), 2);
            test::CliquerLigne(*B.ListeChoix(), 2);
            EXPECT_EQ(frame.Matieres().NumerosMatieresCochees(), std::vector<uint32_t>{Physique});
            test::CliquerBouton(*B.BoutonValider());
        });
        ChoisirMatieresDuModule(Contexte, {Module});
    };
    ajouterPhysique();
    ASSERT_EQ(vues, 1);
    EXPECT_EQ(ServiceMatieres->Matieres, std::vector<uint32_t>{Physique});
    EXPECT_EQ(ServiceMatieres->Genre, TypeGenreApport::ApportModule);
    EXPECT_EQ(ServiceMatieres->Elements, std::vector<uint32_t>{Module});
    EXPECT_TRUE(Alertes.isEmpty());

    ServiceMatieres->MatieresRefusees = {Physique};
    ajouterPhysique();
    ASSERT_EQ(vues, 2);
    EXPECT_EQ(Alertes, QStringList{QStringLiteral("Aucune matière ajoutée aux modules.")});
}

} // namespace
} // namespace orv
