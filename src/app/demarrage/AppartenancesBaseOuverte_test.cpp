// The memberships on a base the program opened: the program started on a copy of the reference
// base with the guest connected and every box answered Yes. A student of the base in a promotion
// (put there through the student service when the base has none) is selected in the students
// list; the frame the registry makes under "TFicheAffLstParties" shows that promotion, and taking
// him out of it with the leaving question's first choice reaches the base: the promotion is no
// longer his at the screen's date. A promotion added to a group on "TFicheAffichageComposantes"
// reaches the base, and so does a link toggled on "TFicheAffichageLiens".

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "data/selection/ListeSelection.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "business/services/EnveloppesRessources.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "screens/selection/FicheSelection.h"
#include "rules/ressources/ClientsServiceEleve.h"
#include "rules/traitement/LiensRessourcesCours.h"
#include "screens/parties/appartenances/FicheAffLstParties.h"
#include "screens/parties/appartenances/FicheAffichageComposantes.h"
#include "screens/parties/appartenances/FicheAffichageLiens.h"
#include "screens/parties/appartenances/LignesLiens.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesEleves.h"
#include "domain/ressources/Partition.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace orv;

TEST(AppartenancesBaseOuverte, EleveSortiDUnePromotion)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecran = false, affichee = false, sortie = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QPointer<TFicheAffLstParties> fiche;
        auto parent = FairePossede<QWidget>();
        parent->resize(600, 500);
        fiche = dynamic_cast<TFicheAffLstParties*>(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheAffLstParties::NomClasse), parent.get()));
        ecran = fiche != nullptr;
        if (!fiche)
            return;
        Possede<QWidget> fin(fiche.data());
        fiche->setGeometry(parent->rect());
        // On show, as the program shows it, so that its rows are clicked where a user clicks them.
        fiche->show();
        parent->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.get()));
        // A student with a promotion at the screen's date.
        uint32_t eleve = 0, promotion = 0;
        for (const uint32_t e : ABase.XiEleve()->NumerosArticles()) {
            const std::vector<uint32_t> p = ABase.RequetesEleves()->ListeClassesDeLEleveNumero(e, fiche->Date());
            if (!p.empty()) {
                eleve = e;
                promotion = p.front();
                break;
            }
        }
        if (eleve == 0) {
            // The reference base has no student in a promotion at that date: one is put in the
            // first promotion through the student service.
            for (const uint32_t r : ABase.XiRessource()->NumerosArticles())
                if (ABase.XiRessource()->Get(r).Genre == TypeGenreRessource::Classe) {
                    promotion = r;
                    break;
                }
            const std::vector<uint32_t> eleves = ABase.XiEleve()->NumerosArticles();
            ASSERT_FALSE(eleves.empty()) << "la base de référence n'a pas d'élève";
            eleve = eleves.front();
            const TStatutOu<uint32_t> s = InsererEleveDansRessource(ABase, eleve, promotion, TDateTime(0));
            ASSERT_TRUE(s) << s.Message().toStdString();
        }
        InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.AffecterValeurs({eleve});
        fiche->Actualiser();
        const auto& lignes = fiche->Lignes();
        const auto it = std::find_if(lignes.begin(), lignes.end(), [&](const TypeLigneLstParties& l) { return l.Numero == promotion; });
        affichee = it != lignes.end();
        if (!affichee)
            return;
        test::CliquerLigne(*fiche->ListePartie, uint32_t(it - lignes.begin() + 1));
        fiche->ListePartieSurSuppression();
        const std::vector<uint32_t> apres = ABase.RequetesEleves()->ListeClassesDeLEleveNumero(eleve, fiche->Date());
        sortie = std::find(apres.begin(), apres.end(), promotion) == apres.end()
                 && std::none_of(fiche->Lignes().begin(), fiche->Lignes().end(),
                                 [&](const TypeLigneLstParties& l) { return l.Numero == promotion; });
        fiche->Retirer();
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecran);
    EXPECT_TRUE(affichee);
    EXPECT_TRUE(sortie) << programme.Messages.join(QLatin1Char('|')).toStdString();
}

// A group of the base (made through the group service when the base has none) selected in the
// groups list: the frame the registry makes under
// "TFicheAffichageComposantes" adds a promotion that is not in it through the checked addition,
// and the group's relation to it reaches the base and the list.
TEST(AppartenancesBaseOuverte, ComposanteAjouteeAuRegroupement)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecran = false, ajoutee = false, listee = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TXiRelationRessources* relations = ABase.XiRelationRessources();
        const auto relation = [&](uint32_t A, uint32_t B) {
            for (const uint32_t n : relations->NumerosArticlesDeRessource1Numero(A))
                if (relations->Get(n).NumeroRessource2 == B)
                    return n;
            return 0u;
        };
        // A group with its own row, and a promotion it does not hold.
        uint32_t groupe = 0, promotion = 0;
        for (const uint32_t r : ABase.XiRessource()->NumerosArticles()) {
            const TypeGenreRessource g = ABase.XiRessource()->Get(r).Genre;
            if (g == TypeGenreRessource::Groupe && groupe == 0 && relation(r, r) != 0)
                groupe = r;
        }
        if (groupe == 0)
            // The reference base has no group: one is made through the group service.
            groupe = CreerGroupe(ABase, QStringLiteral("GRP"), QStringLiteral("Regroupement essai"), 0).Valeur();
        ASSERT_NE(groupe, 0u);
        ASSERT_NE(relation(groupe, groupe), 0u);
        for (const uint32_t r : ABase.XiRessource()->NumerosArticles())
            if (ABase.XiRessource()->Get(r).Genre == TypeGenreRessource::Classe && relation(groupe, r) == 0
                && TLiensRessourcesCours::TesterAjoutComposanteGroupe(ABase, r, groupe) == TypeCodeAjoutGroupe::Autorise) {
                promotion = r;
                break;
            }
        ASSERT_NE(promotion, 0u) << "aucune promotion ne peut rejoindre le regroupement";
        InfosListes()[size_t(TypeGenreListe::GL_Groupe)].Selection.AffecterValeurs({relation(groupe, groupe)});

        auto parent = FairePossede<QWidget>();
        parent->resize(600, 500);
        QPointer<TFicheAffichageComposantes> fiche = dynamic_cast<TFicheAffichageComposantes*>(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheAffichageComposantes::NomClasse),
                                                      parent.get()));
        ecran = fiche != nullptr;
        if (!fiche)
            return;
        Possede<QWidget> fin(fiche.data());
        fiche->setGeometry(parent->rect());
        fiche->Actualiser();
        ajoutee = fiche->Groupe() == groupe && fiche->AjouterComposanteAvecControle(promotion, groupe)
                  && relation(groupe, promotion) != 0;
        fiche->Actualiser();
        listee = std::any_of(fiche->Lignes().begin(), fiche->Lignes().end(),
                             [&](const TypeLigneComposante& l) { return l.NumeroRessource == promotion; });
        fiche->Retirer();
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecran);
    EXPECT_TRUE(ajoutee) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(listee);
}

// The creation row of the group's components opens the shared selection box on the base's
// promotions, TDs and options, its rows drawn by the components' drawing: the box is painted
// (every row through that drawing) and cancelled, and nothing is added.
TEST(AppartenancesBaseOuverte, LaBoiteDAjoutDesComposantesSePeint)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool vue = false;
    int32_t lignes = 0, colonnes = 0, largeur = 0;
    size_t avant = 0, apres = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TXiRelationRessources* relations = ABase.XiRelationRessources();
        const auto relation = [&](uint32_t A, uint32_t B) {
            for (const uint32_t n : relations->NumerosArticlesDeRessource1Numero(A))
                if (relations->Get(n).NumeroRessource2 == B)
                    return n;
            return 0u;
        };
        const uint32_t groupe = CreerGroupe(ABase, QStringLiteral("GRD"), QStringLiteral("Regroupement dessiné"), 0).Valeur();
        ASSERT_NE(relation(groupe, groupe), 0u);
        InfosListes()[size_t(TypeGenreListe::GL_Groupe)].Selection.AffecterValeurs({relation(groupe, groupe)});
        auto parent = FairePossede<QWidget>();
        parent->resize(600, 500);
        QPointer<TFicheAffichageComposantes> fiche = dynamic_cast<TFicheAffichageComposantes*>(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheAffichageComposantes::NomClasse),
                                                      parent.get()));
        ASSERT_TRUE(fiche);
        Possede<QWidget> fin(fiche.data());
        fiche->setGeometry(parent->rect());
        fiche->Actualiser();
        avant = fiche->Lignes().size();
        // While the box waits, it is painted once shown, then cancelled.
        QElapsedTimer montre;
        montre.start();
        QTimer guetteur;
        guetteur.setInterval(20);
        QObject::connect(&guetteur, &QTimer::timeout, [&] {
            TFicheSelection* f = programme.Selection();
            if (f != nullptr && f->Fenetre()->isVisible()) {
                lignes = f->NombreLignesAffichees();
                colonnes = f->ListeSelection()->NombreColonnes();
                largeur = f->ListeSelection()->LargeurColonne(0);
                vue = !f->Fenetre()->grab().isNull();
                f->SetModalResult(mrCancel);
                guetteur.stop();
            } else if (montre.elapsed() > 5000) {
                guetteur.stop();
                if (f != nullptr)
                    f->SetModalResult(mrCancel);
            }
        });
        guetteur.start();
        TypeToucheDeValidation touche{};
        bool continuer = true;
        fiche->EditerCreation(touche, continuer);
        guetteur.stop();
        fiche->Actualiser();
        apres = fiche->Lignes().size();
        fiche->Retirer();
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_GT(lignes, 0) << "the base's promotions are offered";
    EXPECT_TRUE(vue) << "the box was shown and painted";
    EXPECT_EQ(colonnes, 1);
    EXPECT_EQ(largeur, 200);
    EXPECT_EQ(apres, avant) << "cancelled: nothing added";
}

// A part of a promotion of the base (two TDs made when no partition holds two parts) selected
// in the promotions list: on the frame the registry makes under "TFicheAffichageLiens", a click
// on another part's row links the two in the base, and a second click takes the link away.
TEST(AppartenancesBaseOuverte, LienBasculeEntreDeuxParties)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecran = false, lie = false, delie = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // Two parts of one promotion without a link between them.
        uint32_t promotion = 0, partie = 0, autre = 0;
        for (const uint32_t p : ABase.XiPartition()->NumerosArticles()) {
            const std::vector<uint32_t> parties =
                ABase.XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(p);
            if (parties.size() >= 2 && LienEntreRessources(ABase, parties[0], parties[1]) == 0) {
                promotion = ABase.XiPartition()->Get(p).NumeroClasse;
                partie = parties[0];
                autre = parties[1];
                break;
            }
        }
        if (partie == 0) {
            // No partition of the base holds two parts yet: two TDs are made in a TD partition.
            for (const uint32_t p : ABase.XiPartition()->NumerosArticles())
                if (!ABase.XiPartition()->Get(p).Nom.isEmpty()) {
                    promotion = ABase.XiPartition()->Get(p).NumeroClasse;
                    partie = CreerTDViaService(ABase, QStringLiteral("TE1"), QStringLiteral("TD essai 1"), p, true, 0).Valeur();
                    autre = CreerTDViaService(ABase, QStringLiteral("TE2"), QStringLiteral("TD essai 2"), p, true, 0).Valeur();
                    break;
                }
        }
        ASSERT_NE(partie, 0u) << "la base de référence n'a pas de partition de TD";
        ASSERT_NE(autre, 0u);
        uint32_t ligne = 0;
        for (const uint32_t n : ABase.XiRelationRessources()->NumerosArticlesDeRessource1Numero(promotion))
            if (ABase.XiRelationRessources()->Get(n).NumeroRessource2 == partie)
                ligne = n;
        ASSERT_NE(ligne, 0u);
        InfosListes()[size_t(TypeGenreListe::GL_Classe)].Selection.AffecterValeurs({ligne});

        auto parent = FairePossede<QWidget>();
        parent->resize(700, 600);
        QPointer<TFicheAffichageLiens> fiche = dynamic_cast<TFicheAffichageLiens*>(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheAffichageLiens::NomClasse), parent.get()));
        ecran = fiche != nullptr;
        if (!fiche)
            return;
        Possede<QWidget> fin(fiche.data());
        fiche->setGeometry(parent->rect());
        fiche->Actualiser();
        const auto rang = [&]() -> int32_t {
            const auto& liens = fiche->Tables().Liens;
            for (size_t i = 0; i < liens.size(); ++i)
                if (liens[i].NoRessource2 == autre)
                    return fiche->ListeLiens->FixedRows() + int32_t(i);
            return -1;
        };
        ASSERT_GE(rang(), 0);
        fiche->CliquerLigne(false, rang());
        lie = LienEntreRessources(ABase, partie, autre) != 0;
        fiche->CliquerLigne(false, rang());
        delie = LienEntreRessources(ABase, partie, autre) == 0;
        fiche->Retirer();
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecran);
    EXPECT_TRUE(lie) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(delie) << programme.Messages.join(QLatin1Char('|')).toStdString();
}
