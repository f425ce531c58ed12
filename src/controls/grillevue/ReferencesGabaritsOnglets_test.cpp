// The grid's tab groups, templates and expanded view drawn as a whole, compared with reference
// pictures: a group of five tabs with its arrows beside a group of two, a move template over its
// course with the hatched best place, and the expanded grid of a group of three tabs.
#include "controls/grillevue/GrilleVueOnglets.h"
#include "controls/grillevue/GroupeOnglets.h"
#include "controls/grillevue/InfoGrilleVueOnglets.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/grillevue/SXSkinGrille.h"

#include "controls/grillemodele/ActionneurGrilleSelec.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/GrilleModeleEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using test::PositionEssai;

const QString DossierReferencesGabarits = ::orv::test::DossierReferencesEssai();

class TInfoCoursCopiable : public test::TInfoCoursEssai
{
public:
    using test::TInfoCoursEssai::TInfoCoursEssai;
    Possede<TInfoCours> Cloner() const override { return FairePossede<TInfoCoursCopiable>(NumeroRef, Position); }
};

// Courses that can be copied, an expanded model, tab texts naming the tab's course.
class TInfoGrilleDeveloppable : public test::TInfoGrilleEssai
{
public:
    using test::TInfoGrilleEssai::TInfoGrilleEssai;
    void DeclarerBlocs() override
    {
        for (const test::TCoursEssai& c : Cours)
            AjouterCours(FairePossede<TInfoCoursCopiable>(c.Numero, c.Position), TypeMarqueBloc::cBlocNormal);
    }
    QString GetTexteOnglet(int32_t, const TypeInfosBlocs& ABlocs) const override
    {
        return ABlocs.empty() ? QString() : QStringLiteral("Cours %1").arg(ABlocs.front()->InfoCours->NumeroRef);
    }
    TFabriqueInfoGrille GetClasseInfoGrilleVueOnglets() const override
    {
        return [](TInfoCommuneGrille* ACommune) { return FairePossede<TInfoGrilleVueOnglets>(ACommune); };
    }
};

// A grid of 5 days of 8 rows over AModele's slices, lanes 0 and 1, in a fixed font.
struct SceneGrille
{
    SceneGrille(const std::vector<int32_t>& ATranches, QSize ATaille, TSXbsSkinData* ASkin) : Commune(test::FabriqueDiagnosticEssai(&Etat))
    {
        Commune.FNbHorairesMaster = 8;
        Commune.FNbPlagesMaster = 5;
        Commune.FTailleSequenceMaster = 2;
        auto modele = FairePossede<TInfoGrilleDeveloppable>(&Commune);
        Modele = modele.get();
        Modele->Dimensionner({0, 1, 2, 3, 4}, {0, 1}, ATranches, 8, 0);
        Actionneur = InstallerActionneur<test::TActionneurGrilleEssai>(*Modele, TypeModeSelection::cSelecBloc);
        Parent.resize(ATaille);
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPointSize(7);
        Parent.setFont(police);
        // Wide slices and tall rows, so that tab texts and frames show.
        auto options = FairePossede<TOptionsGrille>();
        options->Taille.MAX_TAILLE_TRANCHE = 150;
        options->Taille.MAX_TAILLE_HORAIRE = 28;
        Grille = test::CreerEnfant<TSXSkinGrille>(&Parent, true, FairePossede<TRangeurBlocsParCliques>(), std::move(options),
                                                  nullptr, std::move(modele));
        Grille->SetSXSkinData(ASkin);
    }
    ~SceneGrille() { Modele->Vider(); }
    TSXGroupeOnglets* Groupe(int32_t ANumero) const
    {
        for (const auto& c : Grille->Controles())
            if (auto* g = dynamic_cast<TSXGroupeOnglets*>(c.get()); g && g->NumeroGroupe() == ANumero)
                return g;
        return nullptr;
    }
    // Shown (the legends are label widgets), painted twice: the first paint lays tab buttons out.
    static QImage Rendre(QWidget& AFenetre, QWidget* AGrille)
    {
        AFenetre.show();
        QImage image(AGrille->size(), QImage::Format_RGB32);
        AGrille->render(&image);
        QCoreApplication::processEvents();
        AGrille->render(&image);
        return image;
    }

    test::TEtatDiagnosticEssai Etat;
    TInfoCommuneGrille Commune;
    TInfoGrilleDeveloppable* Modele = nullptr;
    test::TActionneurGrilleEssai* Actionneur = nullptr;
    QWidget Parent;
    TSXSkinGrille* Grille = nullptr;
};

QImage OngletsAvecFleches(TSXbsSkinData* ASkin)
{
    // Five courses on one row of day 0 (arrows and one tab button), two over four rows of day 2.
    SceneGrille s({1}, {260, 480}, ASkin);
    for (uint32_t i = 0; i < 5; ++i)
        s.Modele->Cours.push_back({10 + i, PositionEssai(0, 2, 2, {1}, CouloirsDe({0, 1}))});
    for (uint32_t i = 0; i < 2; ++i)
        s.Modele->Cours.push_back({20 + i, PositionEssai(2, 1, 4, {1}, CouloirsDe({0, 1}))});
    s.Grille->Reconstruire();
    return SceneGrille::Rendre(s.Parent, s.Grille);
}

QImage GabaritEtMeilleurePlace(TSXbsSkinData* ASkin)
{
    // Course 10 moved, its template over it; the best place proposed on day 2, hatched.
    SceneGrille s({1, 2}, {400, 480}, ASkin);
    s.Grille->Options().Taille.ROGNER_MEILLEURE_PLACE = 10;
    s.Modele->Cours = {{10, PositionEssai(0, 2, 2, {1})}, {11, PositionEssai(1, 4, 3, {2}, Couloir(1))}};
    s.Grille->Reconstruire();
    s.Etat.MeilleurePlace = PositionEssai(2, 4, 2, {1});
    TInfoBloc* b = s.Modele->Blocs()[0];
    s.Actionneur->SelectionnerBloc(b, false);
    s.Grille->MultiGrille()->Actualiser(s.Actionneur->DiagnostiquerPremier(b->InfoCours), s.Grille, nullptr);
    QCoreApplication::processEvents();
    s.Grille->ActualiserGabarits();
    EXPECT_FALSE(s.Grille->GabaritsDeplacement().empty());
    EXPECT_FALSE(s.Grille->GabaritsMeilleurePlace().empty());
    return SceneGrille::Rendre(s.Parent, s.Grille);
}

QImage VueOngletsTroisOnglets(TSXbsSkinData* ASkin)
{
    // Three courses colliding on day 0 of slice 1, the second tab current, expanded in a window
    // of their own.
    SceneGrille s({1}, {300, 420}, ASkin);
    s.Modele->Cours = {{10, PositionEssai(0, 2, 2, {1})}, {11, PositionEssai(0, 2, 3, {1})}, {12, PositionEssai(0, 2, 4, {1})}};
    s.Grille->Reconstruire();
    TSXGroupeOnglets* groupe = s.Groupe(0);
    EXPECT_NE(groupe, nullptr);
    if (!groupe)
        return {};
    s.Grille->Rangeur().SetOngletCourant(0, 1);
    QWidget fenetre;
    fenetre.resize(520, 200);
    fenetre.setFont(s.Parent.font());
    TSXGrille* g = CreerGrilleVueOnglets(groupe, &fenetre, true, nullptr);
    if (auto* skinnee = dynamic_cast<TSXSkinGrille*>(g))
        skinnee->SetSXSkinData(ASkin);
    g->resize(fenetre.size());
    return SceneGrille::Rendre(fenetre, g);
}

TEST(ReferencesGrille, OngletsGabaritsEtVueDeveloppee)
{
    TSXbsSkinData skin;
    ASSERT_TRUE(test::ChargerSkinEssai(skin));
    EXPECT_TRUE(test::ComparerAvecReference(OngletsAvecFleches(&skin), DossierReferencesGabarits, QStringLiteral("onglets_fleches")));
    EXPECT_TRUE(test::ComparerAvecReference(GabaritEtMeilleurePlace(&skin), DossierReferencesGabarits, QStringLiteral("gabarit_meilleure_place")));
    EXPECT_TRUE(test::ComparerAvecReference(VueOngletsTroisOnglets(&skin), DossierReferencesGabarits, QStringLiteral("vue_onglets")));
}

} // namespace
} // namespace orv
