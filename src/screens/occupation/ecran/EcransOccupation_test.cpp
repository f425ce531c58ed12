#include "screens/occupation/ecran/FicheAffichageOccupationMatiere.h"
#include "screens/occupation/ecran/FicheAffichageParametreTauxOccupation.h"
#include "screens/occupation/ecran/FicheParametreOccupationMatiere.h"
#include "screens/occupation/ecran/FicheListeSallesTauxOccupation.h"
#include "screens/occupation/ecran/MondeOccupation.h"
#include "screens/occupation/ecran/PanelMois.h"

#include "business/cumuls/ParametresOccupation.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <memory>
#include <optional>

namespace orv {
namespace {

// The relations base (rooms 101 and 102 with courses on Mondays and Tuesdays, the room group
// Labo), the user's settings over it copied into the business layer as the program does.
class EcransOccupationEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReinitialiserParametresOccupation();
        ReinitialiserInfosListes();
        Parametres.emplace(*F.Base);
        Parametres->SurChangementCopies = [](const TParametresUtilisateur& P) {
            TParametresOccupation& o = ParametresOccupation();
            o.FOccupationCompterJoursFeries = P.OccupationCompterJoursFeries();
            o.FOccupationCompterCoursNonPlaces = P.OccupationCompterCoursNonPlaces();
            o.FOccupationTotale = P.OccupationTotale();
            o.FDisponibiliteTauxOccupationSalle = P.DisponibiliteTauxOccupationSalle;
        };
        Parametres->SurChangementCopies(*Parametres);
        TypeDomaine semaines;
        semaines.AjouterIntervalle(1, 4);
        Parametres->SetDomaineAffichage(semaines);
    }
    void TearDown() override
    {
        Fiche.reset();
        ReinitialiserInfosListes();
        ReinitialiserParametresOccupation();
    }

    TMondeOccupation& Monde()
    {
        if (!FMonde)
            FMonde.emplace(TMondeOccupation{*F.Base, *Parametres, Modele, [] { return QStringLiteral("SALLES"); }, {}, {},
                                            [](const TTravailProgression& ATravail) { ATravail(nullptr); }, [] {},
                                            {}, {}});
        return *FMonde;
    }
    TFicheListeSallesTauxOccupation& Ecran()
    {
        if (!Fiche) {
            // Made without a Qt owner: the test frees it.
            Fiche.reset(TImplFrameAffichage::Construire<TFicheListeSallesTauxOccupation>(nullptr, Monde()));
            Fiche->resize(900, 500);
        }
        return *Fiche;
    }
    uint32_t RangDe(uint32_t ARessource)
    {
        for (uint32_t r = 1; r <= Ecran().NombreLignes(); ++r)
            if (Ecran().RessourceDeRang(r) == ARessource)
                return r;
        return 0;
    }

    test::TBaseEssaiRelations F;
    std::optional<TParametresUtilisateur> Parametres;
    TModeleOccupation Modele;
    std::optional<TMondeOccupation> FMonde;
    std::unique_ptr<TFicheListeSallesTauxOccupation> Fiche;
};

TEST_F(EcransOccupationEssai, LesColonnesDesSemainesSuiventLeMode)
{
    struct Cas
    {
        const char* Nom;
        bool EnTaux, DureeBrute;
        int32_t Largeur;
    };
    for (const Cas& c : {Cas{"taux", true, false, 44}, Cas{"duree brute", false, true, 88}, Cas{"duree", false, false, 132}}) {
        SCOPED_TRACE(c.Nom);
        Parametres->SetOccupationAffichageEnTaux(c.EnTaux);
        Parametres->SetOccupationDureeBrute(c.DureeBrute);
        Ecran().ActualiserListe();
        TSXSkinListe* semaines = Ecran().ListeSemaines();
        ASSERT_EQ(semaines->Liste()->ColCount(), 4);
        for (int32_t i = 1; i <= 4; ++i)
            EXPECT_EQ(semaines->LargeurColonne(semaines->NumeroColonneParNom(QStringLiteral("Occ%1").arg(i))), c.Largeur);
        EXPECT_EQ(Ecran().ListeTotaux()->Liste()->ColCount(), 4);
        EXPECT_FALSE(Ecran().PanelListes()->isHidden());
    }
}

TEST_F(EcransOccupationEssai, UnePeriodeVideDonneUneSeuleColonneTotalDeLargeurNulle)
{
    Parametres->SetDomaineAffichage(DomaineVide);
    Ecran().ActualiserListe();
    TSXSkinListe* semaines = Ecran().ListeSemaines();
    ASSERT_EQ(semaines->Liste()->ColCount(), 1);
    const int32_t total = semaines->NumeroColonneParNom(QStringLiteral("Total"));
    ASSERT_GT(total, 0);
    EXPECT_EQ(semaines->LargeurColonne(total), 0);
    EXPECT_LT(semaines->NumeroColonneParNom(QStringLiteral("Occ1")), 0) << "no week column";
    EXPECT_TRUE(Ecran().PanelMois()->isHidden()) << "no month band";
}

// Weeks 1 to 4 run from Monday 31 August to Sunday 27 September 2026: one day of August, then
// September.
TEST_F(EcransOccupationEssai, LaBandeDesMoisSuitLesSemaines)
{
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 4);
    Parametres->SetDomaineAffichage(semaines);
    Ecran().ActualiserListe();
    const TPanelMois* bande = Ecran().PanelMois();
    EXPECT_FALSE(bande->isHidden());
    EXPECT_EQ(bande->LargeurBande(), 4 * 45);
    const std::vector<TPanelMois::TMoisBande> mois = bande->Mois();
    ASSERT_EQ(mois.size(), 2u);
    EXPECT_EQ(mois[0].Mois, 8);
    EXPECT_EQ(mois[0].Debut, 0);
    EXPECT_EQ(mois[0].Fin, 45 / 7 - 1) << "one day of the first week";
    EXPECT_EQ(mois[1].Mois, 9);
    EXPECT_EQ(mois[1].Fin, 4 * 45 - 1);
    EXPECT_EQ(bande->NomMois(mois[0]), QString()) << "no room for a name";
    EXPECT_FALSE(bande->NomMois(mois[1]).isEmpty());
}

TEST_F(EcransOccupationEssai, LaSalleMontreSonCoursPlace)
{
    Ecran().ActualiserListe();
    const uint32_t rang = RangDe(F.Salle101);
    ASSERT_GT(rang, 0u);
    bool rouge = false;
    EXPECT_FALSE(Ecran().TexteCellule(QStringLiteral("Occ1"), rang, rouge).isEmpty()) << "MathsA on Monday";
    EXPECT_FALSE(Ecran().TexteCellule(QStringLiteral("Total"), rang, rouge).isEmpty());
    EXPECT_EQ(Ecran().TexteCellule(QStringLiteral("Total"), RangDe(F.Labo), rouge), QStringLiteral(" 3/ 3"));
}

TEST_F(EcransOccupationEssai, LeTitreDitLaGrilleEtCeQuiEstCompte)
{
    test::TTraductionsEssai t;
    ASSERT_TRUE(t.Charger({{"EcrSalleTauxOccupationTitreTauxOccupation", "Salles"},
                           {"EcrSalleTauxOccupationTouteLaGrille", "grille"},
                           {"EcrSalleTauxOccupationPersonalise", "perso"},
                           {"EcrSalleTauxOccupationNonPlace", "non placés"}}));
    Parametres->SetOccupationCompterJoursFeries(false);
    Parametres->SetOccupationCompterCoursNonPlaces(false);
    Ecran().ActualiserListe();
    EXPECT_EQ(Ecran().Titre(), QStringLiteral("Salles - grille"));

    TypeOccupation& places = Parametres->DisponibiliteTauxOccupationSalle;
    TMethodesBitSet::IncludeBit(places, 3);
    Parametres->SetOccupationCompterCoursNonPlaces(true);
    Ecran().ActualiserListe();
    EXPECT_EQ(Ecran().Titre(), QStringLiteral("Salles - perso - non placés"));
}

TEST_F(EcransOccupationEssai, LeBoutonValiderRecalculeAnnulerNon)
{
    Ecran().ActualiserListe();
    const int avant = Ecran().NombreCalculs();
    Monde().MontrerParametres = [](TFicheAffichageParametreTauxOccupation& AFiche) { AFiche.BtnAnnuler()->ButtonClick(); };
    Ecran().BtnParamClick();
    EXPECT_EQ(Ecran().NombreCalculs(), avant);
    Monde().MontrerParametres = [](TFicheAffichageParametreTauxOccupation& AFiche) { AFiche.BtnValider()->ButtonClick(); };
    Ecran().BtnParamClick();
    EXPECT_EQ(Ecran().NombreCalculs(), avant + 1);
}

TEST_F(EcransOccupationEssai, UnCalculInterrompuLaisseLesListesCachees)
{
    int interruptions = 0;
    Monde().SignalerInterruption = [&] { ++interruptions; };
    Monde().Attente = [](const TTravailProgression& ATravail) {
        struct TToujours : TObjetInterfacable, virtual IProgression
        {
            ORV_INTERFACES(TObjetInterfacable, IProgression)
            bool Interruption() override { return true; }
            void SetChangeTitre(const QString&) override {}
            void SetTexteInfo(const QString&) override {}
            void SetValeur(uint32_t) override {}
            void SetValeurMin(uint32_t) override {}
            void SetValeurMax(uint32_t) override {}
            void Progresser(uint32_t) override {}
            void SetOptions(TSXPatienceOptions) override {}
            TSXPatienceOptions GetOptions() override { return 0; }
            void Afficher() override {}
            void Masquer() override {}
        };
        IPtr<TToujours> p = CreerPartage<TToujours>();
        ATravail(p.get());
    };
    Ecran().ActualiserListe();
    EXPECT_TRUE(Ecran().PanelListes()->isHidden());
    EXPECT_EQ(interruptions, 1);

    Monde().Attente = [](const TTravailProgression& ATravail) { ATravail(nullptr); };
    Ecran().ActualiserListe();
    EXPECT_FALSE(Ecran().PanelListes()->isHidden()) << "the next refresh computes again";
}

TEST_F(EcransOccupationEssai, TrierSurTotalGardeLaSelection)
{
    Ecran().ActualiserListe();
    TEMPLATE_ENSEMBLE<uint32_t> voulue;
    voulue.Ajouter(F.Base->RequetesRessources()->NumeroRelationRessources(F.Salle102, F.Salle102));
    Ecran().SetSelection(voulue);
    ASSERT_EQ(Ecran().GetSelection().Count(), 1u);
    Ecran().TrierSur(QStringLiteral("Total"));
    EXPECT_EQ(Ecran().GetSelection().Count(), 1u);
    EXPECT_TRUE(Ecran().GetSelection().Contient(*voulue.begin()));
    // By totals: ascending, the room group after the single rooms that are under it.
    int32_t precedent = INT32_MIN;
    for (uint32_t r = 1; r <= Ecran().NombreLignes(); ++r) {
        const uint32_t ressource = Ecran().RessourceDeRang(r);
        const TypeAffOccupation* l = Modele.Affichage()->GetArticleDeNumeroRessource(ressource);
        if (l->NumeroRessourceMere != ressource)
            continue;
        EXPECT_GE(l->TotalRessourceMere, precedent);
        precedent = l->TotalRessourceMere;
    }
}

// The rooms' grid as a user sees it: names and totals on the left, four weeks of rates, the
// weekly totals under them.
TEST_F(EcransOccupationEssai, LaGrilleDesSalles)
{
    test::TTraductionsEssai t;
    ASSERT_TRUE(t.Charger({{"EcrSalleTauxOccupationTitreTauxOccupation", "Taux d'occupation des salles"},
                           {"EcrSalleTauxOccupationTouteLaGrille", "toute la grille"},
                           {"EcrSalleTauxOccupationNonPlace", "cours non placés comptabilisés"},
                           {"EcrSalleTauxOccupationTotal", "Total"},
                           {"EcrAffServicesLabelTotaux", "Totaux :"}}));
    QWidget parent;
    parent.resize(900, 500);
    Ecran().setGeometry(parent.rect());
    static_cast<TImplFrameAffichage&>(Ecran()).AfficherDansParent(&parent);
    Ecran().ActualiserListe();
    EXPECT_TRUE(test::ComparerAvecReference(Ecran().grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("grille_occupation_salles")));
    static_cast<TImplFrameAffichage&>(Ecran()).Retirer();
}

// ---- the settings dialog

class ParametreTauxOccupationEssai : public EcransOccupationEssai
{
protected:
    TFicheAffichageParametreTauxOccupation& Dialogue()
    {
        if (!FDialogue) {
            TDispositionGrillePlacesExclues d;
            d.NombreJours = 6;
            d.PlacesParJour = 20;
            FDialogue = std::make_unique<TFicheAffichageParametreTauxOccupation>(
                TContexteParametreTauxOccupation{*Parametres, d});
        }
        return *FDialogue;
    }
    void Glisser(int32_t AC1, int32_t AL1, int32_t AC2, int32_t AL2)
    {
        TGrillePlacesExclues* g = Dialogue().Grille();
        QTest::mousePress(g, Qt::LeftButton, {}, g->RectangleCellule(AC1, AL1).center());
        QTest::mouseMove(g, g->RectangleCellule(AC2, AL2).center());
        QMouseEvent deplacement(QEvent::MouseMove, g->RectangleCellule(AC2, AL2).center(),
                                g->mapToGlobal(g->RectangleCellule(AC2, AL2).center()), Qt::NoButton, Qt::LeftButton,
                                Qt::NoModifier);
        QApplication::sendEvent(g, &deplacement);
        QTest::mouseRelease(g, Qt::LeftButton, {}, g->RectangleCellule(AC2, AL2).center());
    }
    void TearDown() override
    {
        FDialogue.reset();
        EcransOccupationEssai::TearDown();
    }

    std::unique_ptr<TFicheAffichageParametreTauxOccupation> FDialogue;
};

TEST_F(ParametreTauxOccupationEssai, LaDureeBruteDesactiveLesDenominateurs)
{
    Dialogue().RadioBtnOccupationDureeBrute()->SetChecked(true);
    EXPECT_TRUE(Parametres->OccupationDureeBrute());
    EXPECT_FALSE(Dialogue().RadioBtnOccupationTotale()->isEnabled());
    EXPECT_FALSE(Dialogue().RadioBtnOccupationPartielle()->isEnabled());
    for (TSXSkinRadioButton* r : {Dialogue().RadioBtnTauxOccup(), Dialogue().RadioBtnVolHoraire()}) {
        r->SetChecked(true);
        EXPECT_FALSE(Parametres->OccupationDureeBrute());
        EXPECT_TRUE(Dialogue().RadioBtnOccupationTotale()->isEnabled());
        EXPECT_TRUE(Dialogue().RadioBtnOccupationPartielle()->isEnabled());
    }
    EXPECT_FALSE(Parametres->OccupationAffichageEnTaux()) << "volume: neither rate nor raw duration";
}

TEST_F(ParametreTauxOccupationEssai, AnnulerRemetLeModeMaisGardeLesCases)
{
    Parametres->SetOccupationAffichageEnTaux(true);
    Parametres->SetOccupationTotale(true);
    const bool extrait = Parametres->OccupationCompterCoursExtrait();
    Dialogue().RadioBtnOccupationDureeBrute()->SetChecked(true);
    Dialogue().RadioBtnOccupationPartielle()->SetChecked(true);
    Dialogue().CheckBoxOccupationCoursExtrait()->SetChecked(!extrait);
    Glisser(0, 0, 0, 1);
    Dialogue().BtnAnnuler()->ButtonClick();
    EXPECT_FALSE(Dialogue().Valide());
    EXPECT_TRUE(Parametres->OccupationAffichageEnTaux());
    EXPECT_FALSE(Parametres->OccupationDureeBrute());
    EXPECT_TRUE(Parametres->OccupationTotale());
    EXPECT_EQ(Parametres->OccupationCompterCoursExtrait(), !extrait) << "the box keeps its new value";
    EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(Parametres->DisponibiliteTauxOccupationSalle, 0)) << "grid dropped";
}

TEST_F(ParametreTauxOccupationEssai, GlisserExclutOuInclutLeRectangle)
{
    // From a free cell: the rectangle of days 0-1 and places 2-4 is excluded.
    Glisser(0, 2, 1, 4);
    TGrillePlacesExclues* g = Dialogue().Grille();
    for (uint32_t jour : {0u, 1u})
        for (uint32_t place = 2; place <= 4; ++place)
            EXPECT_TRUE(g->EstExclue(jour * 20 + place)) << jour << " " << place;
    EXPECT_FALSE(g->EstExclue(5));
    EXPECT_FALSE(g->EstExclue(2 * 20 + 2));
    // From an excluded cell: the rectangle is included back, whatever it held.
    Glisser(1, 3, 2, 3);
    EXPECT_FALSE(g->EstExclue(20 + 3));
    EXPECT_FALSE(g->EstExclue(2 * 20 + 3));
    EXPECT_TRUE(g->EstExclue(20 + 2));

    Dialogue().BtnValider()->ButtonClick();
    EXPECT_TRUE(Dialogue().Valide());
    EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(Parametres->DisponibiliteTauxOccupationSalle, 2));
    EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(ParametresOccupation().FDisponibiliteTauxOccupationSalle, 2))
        << "the business layer's copy follows";
}

// ---- the occupancy by subject

class OccupationMatiereEcranEssai : public EcransOccupationEssai
{
protected:
    TFicheAffichageOccupationMatiere& Matieres()
    {
        if (!FMatieres) {
            FMondeMatiere.emplace(TMondeOccupationMatiere{*F.Base, *Parametres, [this] { return Selection; }, {}, {}, {}, {}});
            // Made without a Qt owner: the test frees it.
            FMatieres.reset(TImplFrameAffichage::Construire<TFicheAffichageOccupationMatiere>(nullptr, *FMondeMatiere));
            FMatieres->resize(900, 500);
        }
        return *FMatieres;
    }
    void TearDown() override
    {
        FMatieres.reset();
        EcransOccupationEssai::TearDown();
    }

    std::vector<uint32_t> Selection;
    std::optional<TMondeOccupationMatiere> FMondeMatiere;
    std::unique_ptr<TFicheAffichageOccupationMatiere> FMatieres;
};

TEST_F(OccupationMatiereEcranEssai, SansSelectionSeulLeMessageSeMontre)
{
    Matieres().Actualiser();
    EXPECT_FALSE(Matieres().MessageAucuneSelection()->isHidden());
    EXPECT_TRUE(Matieres().PanelListes()->isHidden());
    EXPECT_EQ(Matieres().NombreCalculs(), 0);

    Selection = {F.Base->RequetesRessources()->NumeroRelationRessources(F.Classe6A, F.Classe6A)};
    Matieres().Actualiser();
    EXPECT_TRUE(Matieres().MessageAucuneSelection()->isHidden());
    EXPECT_FALSE(Matieres().PanelListes()->isHidden());
    EXPECT_GT(Matieres().NombreLignes(), 0u);
    bool rouge = false;
    EXPECT_FALSE(Matieres().TexteCellule(QStringLiteral("TotalGeneral"), 0, rouge).isEmpty());
    EXPECT_EQ(Matieres().ListeVolume()->Liste()->ColCount(), 4) << "one column a displayed week";
}

TEST_F(OccupationMatiereEcranEssai, AnnulerLesParametresLaisseLAffichage)
{
    Selection = {F.Base->RequetesRessources()->NumeroRelationRessources(F.Classe6A, F.Classe6A)};
    Matieres().Actualiser();
    const bool nonPlaces = Parametres->OccupationMatiereCompterCoursNonPlaces();
    FMondeMatiere->MontrerParametres = [](TFicheParametreOccupationMatiere& AFiche) {
        AFiche.CheckBoxOccupationCoursNonPlaces()->SetChecked(!AFiche.CheckBoxOccupationCoursNonPlaces()->Checked());
        AFiche.BtnAnnuler()->ButtonClick();
    };
    Matieres().BtnParamClick();
    EXPECT_EQ(Matieres().NombreCalculs(), 1);
    EXPECT_EQ(Parametres->OccupationMatiereCompterCoursNonPlaces(), nonPlaces) << "cancel writes nothing";
    FMondeMatiere->MontrerParametres = [](TFicheParametreOccupationMatiere& AFiche) {
        AFiche.CheckBoxOccupationCoursNonPlaces()->SetChecked(!AFiche.CheckBoxOccupationCoursNonPlaces()->Checked());
        AFiche.BtnValider()->ButtonClick();
    };
    Matieres().BtnParamClick();
    EXPECT_EQ(Matieres().NombreCalculs(), 2);
    EXPECT_EQ(Parametres->OccupationMatiereCompterCoursNonPlaces(), !nonPlaces);
}

} // namespace
} // namespace orv
