#include "screens/services/ecran/EcranServicesCourant.h"
#include "screens/services/ecran/FicheAffichageServices.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/dialogues/SXSkinBoiteDeDialogue.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/services/calcul/ActionsService.h"
#include "screens/services/testing/BaseServicesEssai.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Famille.h"
#include "presentation/colonnes/EnumereListe.h"
#include "printing/testing/ProgressionEssai.h"

#include "screens/listes/fiche/testing/FamillesEssai.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <QImage>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace orv {
namespace {

using namespace orv::test;

class FicheAffichageServicesEssai : public BaseServicesEssai
{
protected:
    void SetUp() override
    {
        BaseServicesEssai::SetUp();
        Modele.NiveauDeploiementServices.fill(0);
        Maths = F.Matiere(QStringLiteral("Maths"));
        Francais = F.Matiere(QStringLiteral("Français"));
        // Durand teaches Maths to 6A and 6B and French to 6A.
        Matiere(Cours(Durand, Classe6A, E::Pose, 0, 2, V::Semaines(1, 2)), Maths);
        Matiere(Cours(Durand, Classe6B, E::Pose, 20, 2, V::Semaines(1, 2)), Maths);
        Matiere(Cours(Durand, Classe6A, E::Pose, 40, 2, V::Semaines(1, 2)), Francais);
        Matiere(Cours(Martin, Classe6B, E::Pose, 60, 2, V::Semaines(1, 2)), Francais);
        // Made without a Qt owner: the test frees it.
        FicheDetenue.reset(TImplFrameAffichage::Construire<TFicheAffichageServices>(nullptr, Monde));
        Fiche = FicheDetenue.get();
        Fiche->resize(900, 500);
    }
    void TearDown() override { FicheDetenue.reset(); }

    void Matiere(uint32_t ACours, uint32_t AMatiere)
    {
        TypeCours c = F.Base->XiCours()->Get(ACours);
        c.NumeroMatiere = AMatiere;
        F.Base->XiCours()->ModifierCS(ACours, c);
    }
    void Entrer()
    {
        Parent.resize(900, 500);
        static_cast<TImplFrameAffichage*>(Fiche)->AfficherDansParent(&Parent);
        Fiche->Actualiser();
    }
    // The row of that rank clicked in the list, its window on show.
    void CliquerRang(uint32_t ARang)
    {
        if (!Parent.isVisible()) {
            Parent.show();
            QApplication::processEvents();
        }
        test::CliquerLigne(*Fiche->ListeServices(), ARang);
    }
    // The rows of that level shown in the list.
    std::vector<TypeService> LignesMontrees(uint32_t ANiveau) const
    {
        std::vector<TypeService> lignes;
        for (int32_t r = 1;; ++r) {
            const uint32_t n = Fiche->LigneDeRang(r);
            if (n == 0)
                break;
            if (Modele.TableServices()->Get(n).NiveauAffichage == ANiveau)
                lignes.push_back(Modele.TableServices()->Get(n));
        }
        return lignes;
    }
    int32_t Lignes() const { return Fiche->ListeServices()->RowCount() - Fiche->ListeServices()->FixedRows(); }
    // The list rank of the first shown row of the course, 0 when none.
    int32_t RangDuCours(uint32_t ACours) const
    {
        for (int32_t r = 1; Fiche->LigneDeRang(r) != 0; ++r)
            if (Modele.TableServices()->Get(Fiche->LigneDeRang(r)).NoCours == ACours)
                return r;
        return 0;
    }
    std::set<uint32_t> RangsSelectionnes() const
    {
        std::set<uint32_t> rangs;
        for (int32_t i = 1; i <= Fiche->ListeServices()->NombreLignesSelectionnees(); ++i)
            rangs.insert(Fiche->ListeServices()->LigneSelectionnee(i));
        return rangs;
    }

    uint32_t Maths = 0, Francais = 0;
    int Etats = 0;
    bool Actif = false;
    // The course sheet as the screen loads it.
    std::vector<std::vector<uint32_t>> Chargements;
    int Masquages = 0, Affichages = 0;
    std::map<uint32_t, uint32_t> Peres;
    std::vector<TypeEnumereListe> Catalogues;
    std::function<void(TSXSkinListe&)> Catalogue;
    TMondeServices Monde{*F.Base, *Parametres, Modele, Ordre, [] { return QStringLiteral("PROFESSEURS"); }, {}, {},
                         [this](bool AActif, bool) {
                             Actif = AActif;
                             ++Etats;
                         },
                         [this] { return Chargements.empty() ? std::vector<uint32_t>{} : Chargements.back(); },
                         [this](const std::vector<uint32_t>& ACours) { Chargements.push_back(ACours); },
                         [this] { ++Affichages; },
                         [this] { ++Masquages; },
                         [this](uint32_t ACours) { return Peres.contains(ACours) ? Peres.at(ACours) : ACours; },
                         [this](TSXSkinListe& AListe, TypeEnumereListe AGenre) {
                             Catalogues.push_back(AGenre);
                             if (Catalogue)
                                 Catalogue(AListe);
                         },
                         {},
                         {},
                         {},
                         [this] { ++Interruptions; },
                         {}};
    int Interruptions = 0;
    QWidget Parent;
    Possede<TFicheAffichageServices> FicheDetenue;
    TFicheAffichageServices* Fiche = nullptr;
};

TEST_F(FicheAffichageServicesEssai, EntrerSansActionCalculeTousLesCours)
{
    ASSERT_TRUE(Modele.Actions().EstVide());
    Entrer();
    EXPECT_TRUE(Actif);
    // The screen records itself nowhere: without a display engine no services display is current.
    EXPECT_EQ(AffichageServicesCourant(), nullptr);
    EXPECT_EQ(Modele.GenreServiceCourant, TypeGenreService::ServiceProf);
    ASSERT_EQ(Modele.Actions().Nombre(), 1u) << "a replace action with an empty selection";
    const TypeActionService& a = Modele.Actions().Get(Modele.Actions().Numeros().front());
    EXPECT_EQ(a.GenreOperation, TypeGenreOperationService::GOS1_Remplacer);
    EXPECT_TRUE(a.TableSelection.EstVide());
    EXPECT_EQ(Modele.TableServices()->LignesParNoCoursDecroissant().size(), 4u) << "the rows of every course";
    EXPECT_EQ(Lignes(), 1) << "level 1: the rubric row alone";
    EXPECT_EQ(Fiche->ListeTotaux()->isHidden(), false);
    EXPECT_FALSE(Fiche->ComboDateDebut()->currentText().isEmpty());

    static_cast<TImplFrameAffichage*>(Fiche)->Retirer();
    EXPECT_FALSE(Actif);
}

// A computation abandoned through its waiting box leaves the list hidden and the display marked
// as interrupted; the next one shows the list again.
TEST_F(FicheAffichageServicesEssai, UnCalculInterrompuMarqueLAffichage)
{
    Entrer();
    ASSERT_FALSE(Fiche->ListeServices()->isHidden());
    IPtr<TProgressionEssai> progression = CreerPartage<TProgressionEssai>();
    progression->InterruptionApres = 0;
    Monde.Attente = [&](const TTravailProgression& ATravail) { ATravail(progression.get()); };
    EXPECT_FALSE(Fiche->Recalculer());
    EXPECT_EQ(Interruptions, 1);
    EXPECT_TRUE(Fiche->ListeServices()->isHidden());
    EXPECT_EQ(Lignes(), 0) << "no row of the abandoned computation";
    EXPECT_EQ(Modele.TableServices(), nullptr);
    EXPECT_EQ(Fiche->LigneDeRang(1), 0u);

    Monde.Attente = {};
    EXPECT_TRUE(Fiche->Recalculer());
    EXPECT_EQ(Interruptions, 1);
    EXPECT_FALSE(Fiche->ListeServices()->isHidden());
}

TEST_F(FicheAffichageServicesEssai, LeBoutonDeNiveauMontreLesRubriquesOuTousLesCours)
{
    Entrer();
    struct Cas
    {
        int Niveau;
        int32_t Lignes;
    };
    // 1 rubric row; 2 teachers; Durand: Maths and French, Martin: French; 4 courses.
    const Cas cas[] = {{4, 1 + 2 + 3 + 4}, {1, 1}, {2, 1 + 2}, {3, 1 + 2 + 3}};
    for (const Cas& c : cas) {
        Fiche->ClicNiveau(c.Niveau);
        EXPECT_EQ(Lignes(), c.Lignes) << c.Niveau;
    }
    Fiche->ClicNiveau(1);
    Fiche->DeplierOuReplier(1);
    EXPECT_EQ(Lignes(), 3) << "the rubric row unfolded: its two teachers";
    Fiche->DeplierOuReplier(1);
    EXPECT_EQ(Lignes(), 1) << "folded again";
}

TEST_F(FicheAffichageServicesEssai, PermuterMatiereEtDiplomeRegroupeLeNiveauDeux)
{
    Entrer();
    Fiche->ClicNiveau(3);
    std::set<uint32_t> matieres;
    for (const TypeService& l : LignesMontrees(2)) {
        EXPECT_TRUE(l.TableRessSecondaire.empty());
        matieres.insert(l.RangMatiere);
    }
    EXPECT_EQ(matieres.size(), 2u) << "grouped by subject";
    EXPECT_EQ(LignesMontrees(2).size(), 3u);

    Fiche->PermuterColonnes();
    EXPECT_EQ(Ordre.A(TypeGenreService::ServiceProf, 3), TypeColonneCleService::Diplome);
    const std::vector<TypeService> parClasse = LignesMontrees(2);
    ASSERT_EQ(parClasse.size(), 3u) << "Durand: 6A and 6B; Martin: 6B";
    for (const TypeService& l : parClasse) {
        EXPECT_EQ(l.RangMatiere, 0u);
        EXPECT_EQ(l.TableRessSecondaire.size(), 1u);
    }
}

TEST_F(FicheAffichageServicesEssai, LeModeDePonderationCourantNeChangeRien)
{
    Entrer();
    const int avant = Fiche->ListeServices()->ColCount();
    ASSERT_FALSE(Modele.AfficherLibellesPonderation);
    const TXiAffService* table = Modele.TableServices();
    Fiche->ChoisirModePonderation(1);
    EXPECT_FALSE(Modele.AfficherLibellesPonderation);
    EXPECT_EQ(Modele.TableServices(), table) << "not recomputed";
    Fiche->ChoisirModePonderation(2);
    EXPECT_TRUE(Modele.AfficherLibellesPonderation);
    EXPECT_EQ(Fiche->ListeServices()->ColCount(), avant);
}

TEST_F(FicheAffichageServicesEssai, LesCoursDesLignesSelectionnees)
{
    Entrer();
    Fiche->ClicNiveau(2);
    // Rank 2 is the first teacher (Durand).
    CliquerRang(2);
    EXPECT_TRUE(Fiche->LignesSelectionnees());
    EXPECT_EQ(Fiche->CoursDesLignesSelectionnees().size(), 3u) << "Durand's three courses";
}

// A course row selected loads its course into the sheet (a child as its parent) and selects every
// shown row of it; a mother row alone loads nothing and stays selected for the Extract menu.
TEST_F(FicheAffichageServicesEssai, LaSelectionDUneLigneDeCoursChargeLaFiche)
{
    const uint32_t fils = Cours(Petit, Classe6A, E::Pose, 80, 2, V::Semaines(1, 2));
    const uint32_t pere = Cours(0, 0, E::Pose, 80, 2, V::Semaines(1, 2));
    Peres[fils] = pere;
    Entrer();
    Fiche->ClicNiveau(4);
    ASSERT_FALSE(Chargements.empty()) << "the level button empties the sheet";
    EXPECT_TRUE(Chargements.back().empty());

    struct Cas
    {
        const char* Nom;
        uint32_t Cours;          // the course row selected (0: the rubric row)
        std::vector<uint32_t> Fiche;
    };
    const uint32_t premier = Modele.TableServices()->Get(Fiche->LigneDeRang(RangDuCours(fils))).NoCours;
    ASSERT_EQ(premier, fils);
    const Cas cas[] = {{"a child course goes as its parent", fils, {pere}}, {"the rubric row: no course", 0, {}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Chargements.clear();
        const int32_t rang = c.Cours ? RangDuCours(c.Cours) : 1;
        ASSERT_GT(rang, 0);
        CliquerRang(uint32_t(rang));
        ASSERT_FALSE(Chargements.empty());
        EXPECT_EQ(Chargements.back(), c.Fiche);
        EXPECT_TRUE(RangsSelectionnes().contains(uint32_t(rang))) << "the chosen row stays selected";
    }

    // Every shown row of the course is selected with it: the child's and the parent's own.
    CliquerRang(uint32_t(RangDuCours(fils)));
    size_t lignesDuFils = 0;
    for (int32_t r = 1; Fiche->LigneDeRang(r) != 0; ++r)
    {
        const uint32_t c = Modele.TableServices()->Get(Fiche->LigneDeRang(r)).NoCours;
        lignesDuFils += c == fils || c == pere ? 1 : 0;
    }
    EXPECT_EQ(RangsSelectionnes().size(), lignesDuFils);
    EXPECT_EQ(Fiche->LignesDeLaFiche().size(), lignesDuFils);

    // A refresh selects the sheet's rows again and shows the sheet.
    const int affichages = Affichages;
    Fiche->ClicNiveau(4);
    Chargements.push_back({pere});
    Fiche->ListeServices()->DeselectionnerLignes();
    Fiche->Recalculer();
    EXPECT_EQ(RangsSelectionnes().size(), lignesDuFils);
    EXPECT_GT(Affichages, affichages);

    static_cast<TImplFrameAffichage*>(Fiche)->Retirer();
    EXPECT_GT(Masquages, 0) << "leaving the display hides the sheet";
}

// Teacher services under subject families get one result column a sub-family, on the list and on
// the totals line, the key columns then fixed; the family menu lists the teachers' families and
// a choice becomes the user's current family.
TEST_F(FicheAffichageServicesEssai, ColonnesDesRubriquesEtMenuDesFamilles)
{
    const uint32_t disciplines = test::CreerFamilleEssai(*F.Base, TypeGenreFamilles::GF_Matieres, QStringLiteral("Disciplines"));
    const uint32_t sciences = test::CreerSousFamilleEssai(*F.Base, disciplines, QStringLiteral("Sciences"));
    const uint32_t lettres = test::CreerSousFamilleEssai(*F.Base, disciplines, QStringLiteral("Lettres"));
    test::ClasserEssai(*F.Base, TypeGenreFamilles::GF_Matieres, Maths, sciences, disciplines);
    test::ClasserEssai(*F.Base, TypeGenreFamilles::GF_Matieres, Francais, lettres, disciplines);
    const uint32_t statuts = test::CreerFamilleEssai(*F.Base, TypeGenreFamilles::GF_Professeurs, QStringLiteral("Statuts"));
    const uint32_t titulaires = test::CreerSousFamilleEssai(*F.Base, statuts, QStringLiteral("Titulaires"));
    test::ClasserEssai(*F.Base, TypeGenreFamilles::GF_Professeurs, Durand, titulaires, statuts);
    const uint32_t contrats = test::CreerFamilleEssai(*F.Base, TypeGenreFamilles::GF_Professeurs, QStringLiteral("Contrats"));
    (void)test::CreerSousFamilleEssai(*F.Base, contrats, QStringLiteral("Temps plein"));

    struct Cas
    {
        TypeFamilleServiceProf Famille;
        bool Colonnes;
    };
    for (const Cas& c : {Cas{TypeFamilleServiceProf::SansFamille, false}, Cas{TypeFamilleServiceProf::AvecFamilleMatiere, true}}) {
        Parametres->SetFamilleServiceProf(c.Famille);
        Entrer();
        TSXSkinListe* liste = Fiche->ListeServices();
        const int32_t colSciences = liste->NumeroColonneParNom(QStringLiteral("Disciplines/Sciences"));
        EXPECT_EQ(colSciences >= 0, c.Colonnes);
        EXPECT_EQ(liste->NumeroColonneParNom(QStringLiteral("Disciplines/Lettres")) >= 0, c.Colonnes);
        EXPECT_EQ(Fiche->ListeTotaux()->NumeroColonneParNom(QStringLiteral("Disciplines/Sciences")) >= 0, c.Colonnes);
        EXPECT_EQ(liste->FixedCols(), c.Colonnes ? 4 : 0);
        if (c.Colonnes) {
            // "Disciplines" spans its two sub-families in the first title row.
            TOzMStringList* l = liste->Liste();
            std::vector<int32_t> grille;
            for (int32_t g = 0; g < l->ColCount(); ++g)
                if (const TInfoColonne* def = l->Colonne(l->NumeroColonneAffichee(g + 1));
                    def && def->Nom.startsWith(QStringLiteral("Disciplines/")))
                    grille.push_back(g);
            ASSERT_EQ(grille.size(), 2u);
            const TInfoColonne* seconde = l->Colonne(l->NumeroColonneAffichee(grille[1] + 1));
            EXPECT_EQ(seconde->BordsTitreOmis(grille[1], 0), BordTitreGauche);
            EXPECT_EQ(seconde->BordsTitreOmis(grille[1], 1), 0u);
        }
        static_cast<TImplFrameAffichage*>(Fiche)->Retirer();
    }
    // Durand's Maths hours (2 courses × 2 weeks × 1 h) under Sciences on his row.
    Entrer();
    Fiche->ClicNiveau(2);
    bool vu = false;
    for (int32_t r = 1; Fiche->LigneDeRang(r) != 0; ++r) {
        ASSERT_TRUE(Fiche->Positionner(r));
        const TypeService& l = *Modele.TableServices()->Courant();
        if (l.NiveauAffichage != 1 || Modele.RessourceDePosition(l.RangRelRessPrincipal) != Durand)
            continue;
        vu = true;
        EXPECT_EQ(Fiche->Textes().TexteResultatRubrique(QStringLiteral("Disciplines/Sciences"), QString(), true, false),
                  TTextesServices::TexteDuree(4 * Heure, QString(), true, false));
        // Drawn, the duration stands right-aligned in its cell: its ink lies in the cell's right
        // half and ends near the right edge.
        Fiche->resize(2400, 500);
        (void)Fiche->grab(); // lays the resized screen out
        TOzMStringList* vue = Fiche->ListeServices()->Liste();
        int32_t grille = -1;
        for (int32_t g = 0; g < vue->ColCount() && grille < 0; ++g)
            if (const TInfoColonne* def = vue->Colonne(vue->NumeroColonneAffichee(g + 1));
                def && def->Nom == QStringLiteral("Disciplines/Sciences"))
                grille = g;
        ASSERT_GE(grille, 0);
        const QRect cellule = vue->CellRect(grille, r + vue->FixedRows() - 1);
        ASSERT_FALSE(cellule.isEmpty()) << "the cell is on screen";
        const QImage image = vue->viewport()->grab().toImage();
        std::map<QRgb, int32_t> frequences;
        for (int32_t x = cellule.left(); x <= cellule.right(); ++x)
            for (int32_t y = cellule.top(); y <= cellule.bottom(); ++y)
                ++frequences[image.pixel(x, y)];
        const QRgb fond = std::max_element(frequences.begin(), frequences.end(), [](const auto& a, const auto& b) {
                              return a.second < b.second;
                          })->first;
        int32_t gauche = cellule.right(), droite = cellule.left();
        // The text's ink, away from the cell's border lines.
        for (int32_t x = cellule.left() + 1; x < cellule.right(); ++x)
            for (int32_t y = cellule.top() + 1; y < cellule.bottom(); ++y)
                if (qGray(image.pixel(x, y)) + 60 < qGray(fond)) {
                    gauche = std::min(gauche, x);
                    droite = std::max(droite, x);
                }
        ASSERT_LE(gauche, droite) << "the duration is drawn";
        EXPECT_GT(gauche, cellule.center().x());
        EXPECT_GE(droite, cellule.right() - 6);
    }
    EXPECT_TRUE(vu);

    const std::vector<QString> familles = Fiche->FamillesDuMenu();
    ASSERT_EQ(familles.size(), 2u) << "the teachers' families, by name";
    EXPECT_EQ(familles[0], QStringLiteral("Contrats"));
    EXPECT_EQ(familles[1], QStringLiteral("Statuts"));
    Fiche->ChoisirFamille(2);
    EXPECT_EQ(Parametres->GetRangFamilleCourante(TypeGenreFamilles::GF_Professeurs), 2u);
    Fiche->ChoisirFamille(3);
    EXPECT_EQ(Parametres->GetRangFamilleCourante(TypeGenreFamilles::GF_Professeurs), 2u) << "no such family: nothing";
}

// The columns bear the catalogue's names, the catalogue of the genre's list kind is applied, and
// whatever order it gives, the holidays stay right after the taught hours.
TEST_F(FicheAffichageServicesEssai, LeCatalogueDuGenreEstApplique)
{
    Catalogue = [](TSXSkinListe& AListe) {
        AListe.Liste()->DeplacerColonneParNom(QStringLiteral("ColDureeSurFeriesSP"), AListe.Liste()->TotalColCount());
    };
    Entrer();
    ASSERT_FALSE(Catalogues.empty());
    EXPECT_EQ(Catalogues.back(), TypeEnumereListe::ListeAffichageServiceProf);
    TOzMStringList* liste = Fiche->ListeServices()->Liste();
    for (const char* nom : {"ColFamilleSP", "ColProfesseurSP", "ColMatiereSP", "ColDiplomeSP", "ColTypeSP",
                            "ColDureeEnseigneeSP", "ColDureeNonPlacesSP", "ColDureePondereeSP", "ColDureeTotaleSP",
                            "ColApportSP", "ColEcartApportSP"})
        EXPECT_GT(liste->PositionOrdreColonneParNom(QString::fromLatin1(nom)), 0) << nom;
    EXPECT_EQ(liste->PositionOrdreColonneParNom(QStringLiteral("ColDureeSurFeriesSP")),
              liste->PositionOrdreColonneParNom(QStringLiteral("ColDureeEnseigneeSP")) + 1);
    EXPECT_EQ(TFicheAffichageServices::ListeEnCoursDeService(TypeGenreService::ServiceSalle),
              TypeEnumereListe::ListeAffichageServiceSalle);
}

// A press on the subject cell of a course whose class calls the subject by a name of its own
// opens the personal-subject box; the release closes it; a press on another course's subject
// cell or on another column opens nothing.
TEST_F(FicheAffichageServicesEssai, LaMatierePersonnaliseeSAfficheTantQueLeBoutonEstEnfonce)
{
    const uint32_t algebre = F.Matiere(QStringLiteral("Algèbre"));
    for (uint32_t r : {Classe6A, Classe6B})
        (void)F.Relier(r, r);
    (void)F.RelationMatiere(Classe6A, Maths, algebre);
    (void)F.RelationMatiere(Classe6B, Maths, Maths);
    Entrer();
    Fiche->ClicNiveau(4);
    TOzMStringList* liste = Fiche->ListeServices()->Liste();
    const int32_t colMatiere = liste->PositionAfficheeColonne(liste->NumeroColonneParNom(QStringLiteral("ColMatiereSP"))) - 1;
    const int32_t colType = liste->PositionAfficheeColonne(liste->NumeroColonneParNom(QStringLiteral("ColTypeSP"))) - 1;
    ASSERT_GE(colMatiere, 0);
    // The course rows of Durand's Maths courses: 6A (personal subject) and 6B (the course's own).
    auto centre = [&](uint32_t AClasse, int32_t ACol) {
        for (int32_t r = 1; Fiche->LigneDeRang(r) != 0; ++r) {
            const TypeService& l = Modele.TableServices()->Get(Fiche->LigneDeRang(r));
            if (l.NoCours == 0 || F.Base->XiCours()->Get(l.NoCours).NumeroMatiere != Maths)
                continue;
            bool avecClasse = false;
            for (uint32_t rc : F.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(l.NoCours))
                avecClasse |= F.Base->XiRelationCours()->Get(rc).NumeroRessource == AClasse;
            if (avecClasse)
                return liste->CellRect(ACol, r + Fiche->ListeServices()->FixedRows() - 1).center();
        }
        return QPoint(-1, -1);
    };
    struct Cas
    {
        const char* Nom;
        QPoint Point;
        bool Boite;
    };
    const Cas cas[] = {{"6A's course, subject cell", centre(Classe6A, colMatiere), true},
                       {"6B's course, subject cell", centre(Classe6B, colMatiere), false},
                       {"6A's course, type cell", centre(Classe6A, colType), false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_GE(c.Point.x(), 0);
        EXPECT_EQ(Fiche->CoursMatierePersoSousPoint(c.Point.x(), c.Point.y()) != 0, c.Boite);
        Fiche->PresserCellule(c.Point.x(), c.Point.y());
        QTest::qWait(50);
        EXPECT_EQ(Fiche->BoiteInfosMatierePerso() != nullptr, c.Boite);
        Fiche->RelacherCellule();
        EXPECT_EQ(Fiche->BoiteInfosMatierePerso(), nullptr);
    }
    // Released before the 10 ms have run: the box never stays.
    const QPoint p = centre(Classe6A, colMatiere);
    Fiche->PresserCellule(p.x(), p.y());
    Fiche->RelacherCellule();
    QTest::qWait(50);
    EXPECT_EQ(Fiche->BoiteInfosMatierePerso(), nullptr);
}

// The title words the two title rows show.
QHash<QString, QString> TitresServices()
{
    return {{QStringLiteral("SupConstPlacés2"), QStringLiteral("Placés")},
            {QStringLiteral("SupColonSurOuvresL"), QStringLiteral("Sur jours ouvrés")},
            {QStringLiteral("SupConstApport1"), QStringLiteral("Apport")},
            {QStringLiteral("SupConstDurée"), QStringLiteral("Durée")},
            {QStringLiteral("SupConstEcart1"), QStringLiteral("Écart")},
            {QStringLiteral("EcrAffServicesEcartP"), QStringLiteral("Écart pondéré")}};
}

// Two title rows: "Placés" over the taught and holidays columns and "Apport" over the quota and
// gap columns in the first row, their own titles in the second; every other title over both
// rows. The list leaves out the borders a title crosses; apart, the quota column stands alone.
TEST_F(FicheAffichageServicesEssai, LesTitresSurDeuxLignesEtLesTitresDeGroupe)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(TitresServices()));
    Entrer();
    TOzMStringList* liste = Fiche->ListeServices()->Liste();
    ASSERT_EQ(liste->FixedRows(), 2);
    const auto bords = [&](const QString& ANom, int32_t ARow) -> int32_t {
        for (int32_t c = 0; c < liste->ColCount(); ++c)
            if (const TInfoColonne* def = liste->Colonne(liste->NumeroColonneAffichee(c + 1)); def && def->Nom == ANom)
                return int32_t(def->BordsTitreOmis(c, ARow));
        return -1;
    };
    struct Cas
    {
        const char* Colonne;
        int32_t Ligne;
        int32_t Omis;
    };
    const Cas cas[] = {{"ColTypeSP", 0, 0},
                       {"ColTypeSP", 1, int32_t(BordTitreHaut)},
                       {"ColDureeEnseigneeSP", 0, 0},
                       {"ColDureeEnseigneeSP", 1, 0},
                       {"ColDureeSurFeriesSP", 0, int32_t(BordTitreGauche)},
                       {"ColDureeSurFeriesSP", 1, 0},
                       {"ColApportSP", 0, 0},
                       {"ColEcartApportSP", 0, int32_t(BordTitreGauche)},
                       {"ColEcartApportSP", 1, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.Colonne) + " row " + std::to_string(c.Ligne));
        EXPECT_EQ(bords(QString::fromLatin1(c.Colonne), c.Ligne), c.Omis);
    }
    // The gap column moved before the quota column's neighbour: both titles over both rows.
    liste->DeplacerColonneParNom(QStringLiteral("ColEcartApportSP"), liste->PositionOrdreColonneParNom(QStringLiteral("ColTypeSP")));
    EXPECT_EQ(bords(QStringLiteral("ColApportSP"), 1), int32_t(BordTitreHaut));
    EXPECT_EQ(bords(QStringLiteral("ColEcartApportSP"), 1), int32_t(BordTitreHaut));
    EXPECT_EQ(bords(QStringLiteral("ColEcartApportSP"), 0), 0);
}

// The list as a user sees it: every level unfolded, the totals line under it, the titles in two rows.
TEST_F(FicheAffichageServicesEssai, LaListeDesServicesDesEnseignants)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(TitresServices()));
    Quotite(Durand, 600);
    Entrer();
    Fiche->ClicNiveau(4);
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("liste_services_enseignants")));
}

} // namespace
} // namespace orv
