// The subject screens on a base the program opened: the program started on a copy of the
// reference base with the guest connected. The frames the registry makes under the subject
// screens' class names run over the program's world: a pair added on the incompatibilities
// screen through the program's subject dialog is in the base, a personal subject set on the
// personal labels screen is in the base, and the teaching team of a promotion lists the
// teachers of its courses.

#include "app/testing/SelectionProgrammeEssai.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "data/selection/ListeSelection.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EquipePedagogique.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "screens/matieres/FicheAffEquipePedagogique.h"
#include "screens/matieres/FicheAffichageContraintesMatiere.h"
#include "screens/matieres/FicheAffichageMatierePerso.h"
#include "screens/matieres/SupAffMatierePerso.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationMatieres.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

using namespace orv;

namespace {

// Once the subject dialog shows, opens the subject's rubric, selects its line and validates.
struct TChoixMatiereDialogue
{
    uint32_t Matiere = 0;
    bool Vu = false;
    bool Propose = false;

    void Programmer(int32_t AEssais = 50)
    {
        QTimer::singleShot(0, [this, AEssais] {
            TFicheSelection* f = test::FicheSelectionAffichee();
            Vu = f != nullptr && f->Fenetre()->isVisible();
            if (!Vu) {
                if (AEssais > 0)
                    Programmer(AEssais - 1);
                return;
            }
            TXiSelection& t = f->Etat().Table();
            auto ligneDe = [&t](auto APredicat) {
                for (uint32_t rang = 1; rang <= t.NombreLignesAffichees(); ++rang)
                    if (APredicat(t.LigneDeRang(rang)))
                        return int32_t(rang) - 1;
                return -1;
            };
            if (ligneDe([&](const TypeSelection& l) { return !l.EstInfo && l.NumeroPointeur == Matiere; }) < 0) {
                const int32_t rubrique =
                    t.LigneDeRang(t.RangDeNumero(t.NumeroLigneDe(Matiere))).ValeurTriSelection / 100000;
                const int32_t titre = ligneDe([&](const TypeSelection& l) {
                    return l.EstInfo && l.ValeurTriSelection / 100000 == rubrique;
                });
                // The folded rubric opened by a click on its title, as a user opens it.
                if (titre >= 0)
                    test::CliquerLigneDeLaSelection(*f, titre);
            }
            // A plain click on the subject's line: it alone is then selected, the title's row let go.
            const int32_t ligne = ligneDe([&](const TypeSelection& l) { return !l.EstInfo && l.NumeroPointeur == Matiere; });
            if (ligne >= 0) {
                Propose = true;
                test::CliquerLigneDeLaSelection(*f, ligne);
            }
            test::CliquerBouton(*(f->BoutonValider()->isEnabled() && Propose ? f->BoutonValider() : f->BoutonAnnuler()));
        });
    }
};

// The real subjects of the base (the blank one left out).
std::vector<uint32_t> MatieresDeLaBase(TBaseXiOV& ABase)
{
    std::vector<uint32_t> r;
    for (const uint32_t n : ABase.XiMatiere()->NumerosArticles()) {
        const TypeMatiere m = ABase.XiMatiere()->Get(n);
        if (!m.Libelle.isEmpty() || !m.CodeMatiere.isEmpty())
            r.push_back(n);
    }
    return r;
}

// The list row of a resource: a resource relation that names it as its second end.
uint32_t LigneDeRessource(TBaseXiOV& ABase, uint32_t ARessource)
{
    for (const uint32_t r : ABase.XiRelationRessources()->NumerosArticles())
        if (ABase.XiRelationRessources()->Get(r).NumeroRessource2 == ARessource)
            return r;
    return 0;
}

// A placed course of week 10 of the subject, for these resources; answers its number.
uint32_t CreerCoursEquipeEssai(TNetBaseTrans& ANet, TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources,
                               uint32_t AMatiere)
{
    TypeDomaine semaine;
    semaine.Ajouter(10);
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.Duree = 4;
    c.NumeroMatiere = AMatiere;
    c.DomaineCours = c.DomainePotentiel = semaine;
    c.NombreSemaines = 1;
    c.EstVisualisable = true;
    c.DansDomaine = true;
    const uint32_t cours = ABase.XiCours()->CreerCS(c);
    for (const uint32_t r : ARessources) {
        TypeRelationCours rc;
        ABase.XiRelationCours()->InitialiserArticle(rc);
        rc.NumeroCours = cours;
        rc.NumeroRessource = r;
        rc.Genre = ABase.XiRessource()->GenreRessourceNumero(r);
        rc.DomaineRelation = semaine;
        (void)ABase.XiRelationCours()->CreerCS(rc);
    }
    t->Commit();
    return cours;
}

// The lists' state is the process's: put back as found, whatever the test's end.
struct TRemiseListesMatieres
{
    ~TRemiseListesMatieres()
    {
        for (const TypeGenreListe genre : {TypeGenreListe::GL_Classe, TypeGenreListe::GL_Matiere}) {
            InfosListes()[size_t(genre)].Selection.Vider();
            InfosListes()[size_t(genre)].NoElementSelectionne = 0;
        }
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }
};

template <class TFiche>
TFiche* CreerFiche(QWidget& AParent)
{
    auto* fiche = dynamic_cast<TFiche*>(
        TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFiche::NomClasse), &AParent));
    if (fiche)
        fiche->setGeometry(AParent.rect());
    return fiche;
}

} // namespace

TEST(MatieresBaseOuverte, IncompatibiliteEtMatierePersoDansLaBaseEtEquipeDUnePromotion)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecrans = false, paire = false, perso = false, equipe = false;
    TChoixMatiereDialogue choixPaire, choixPerso;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const TRemiseListesMatieres remise;
        const std::vector<uint32_t> matieres = MatieresDeLaBase(ABase);
        ASSERT_GE(matieres.size(), 2u);
        ASSERT_TRUE(ABase.XiRelationMatieres());
        auto parent = FairePossede<QWidget>();
        parent->resize(1000, 700);

        // Incompatibilities: the first subject selected in the subjects list, the second chosen;
        // a pair stored in neither direction (the base holds one stored one way only), two
        // subjects rather than one with itself.
        TXiRelationMatieres* relations = ABase.XiRelationMatieres();
        auto libre = [relations](uint32_t A, uint32_t B) {
            return relations->NumeroArticleDeMatiere1EtMatiere2(A, B) == 0
                   && relations->NumeroArticleDeMatiere1EtMatiere2(B, A) == 0;
        };
        uint32_t m1 = 0, m2 = 0;
        for (const bool deux : {true, false})
            for (const uint32_t a : matieres)
                for (const uint32_t b : matieres)
                    if (m1 == 0 && (a != b) == deux && libre(a, b)) {
                        m1 = a;
                        m2 = b;
                    }
        ASSERT_NE(m1, 0u);
        InfosListes()[size_t(TypeGenreListe::GL_Matiere)].Selection.AffecterValeurs({m1});
        InfosListes()[size_t(TypeGenreListe::GL_Matiere)].NoElementSelectionne = m1;
        DefinirGenreListeCourant(TypeGenreListe::GL_Matiere);
        QPointer<TFicheAffichageContraintesMatiere> contraintes =
            CreerFiche<TFicheAffichageContraintesMatiere>(*parent);
        ASSERT_TRUE(contraintes);
        contraintes->Actualiser();
        choixPaire.Matiere = m2;
        choixPaire.Programmer();
        contraintes->Ajouter(QRect(parent->mapToGlobal(QPoint(0, 0)), QSize(400, 300)));
        paire = ABase.XiRelationMatieres()->NumeroArticleDeMatiere1EtMatiere2(m1, m2) != 0;
        contraintes->Retirer();
        Possede<QWidget>(contraintes.data()).reset();

        // Personal labels: a promotion without links to its subjects, a subject shown as another.
        uint32_t promotion = 0;
        for (const uint32_t r : ABase.XiRessource()->NumerosArticles()) {
            const TypeRessource ressource = ABase.XiRessource()->Get(r);
            if (ressource.Genre == TypeGenreRessource::Classe && !ressource.Nom.isEmpty()
                && ABase.XiRelationRessourceMatiere()->NumerosArticlesDeRessourceNumero(r).empty()
                && LigneDeRessource(ABase, r) != 0) {
                promotion = r;
                break;
            }
        }
        ASSERT_NE(promotion, 0u);
        InfosListes()[size_t(TypeGenreListe::GL_Classe)].Selection.AffecterValeurs({LigneDeRessource(ABase, promotion)});
        DefinirGenreListeCourant(TypeGenreListe::GL_Classe);
        QPointer<TFicheAffichageMatierePerso> libelles = CreerFiche<TFicheAffichageMatierePerso>(*parent);
        ASSERT_TRUE(libelles);
        libelles->Actualiser();
        // The first subject listed for the promotion is shown as another subject of the base.
        ASSERT_FALSE(libelles->Table().Lignes().empty());
        const uint32_t affichee = libelles->Table().Lignes().front().NoMatiere;
        const uint32_t sous = affichee == matieres.front() ? matieres.back() : matieres.front();
        choixPerso.Matiere = sous;
        choixPerso.Programmer();
        (void)libelles->Personnaliser(1, QRect(parent->mapToGlobal(QPoint(0, 0)), QSize(400, 300)));
        const uint32_t lien = ABase.XiRelationRessourceMatiere()->NumeroArticleDeGenreRessourceEtMatiere(
            TypeGenreRessource::Classe, promotion, affichee);
        perso = lien != 0 && ABase.XiRelationRessourceMatiere()->Get(lien).NumeroMatierePerso == sous;
        libelles->Retirer();
        Possede<QWidget>(libelles.data()).reset();

        // The teaching team: the reference base has no promotion course with a teacher, so one
        // is made for the promotion above with the base's first teacher.
        uint32_t professeur = 0;
        for (const uint32_t r : ABase.XiRessource()->NumerosArticles())
            if (professeur == 0 && ABase.XiRessource()->Get(r).Genre == TypeGenreRessource::Professeur)
                professeur = r;
        ASSERT_NE(professeur, 0u);
        const uint32_t classe = promotion;
        (void)CreerCoursEquipeEssai(ANet, ABase, {classe, professeur}, affichee);
        InfosListes()[size_t(TypeGenreListe::GL_Classe)].Selection.AffecterValeurs({LigneDeRessource(ABase, classe)});
        QPointer<TFicheAffEquipePedagogique> intervenants = CreerFiche<TFicheAffEquipePedagogique>(*parent);
        ASSERT_TRUE(intervenants);
        ecrans = true;
        intervenants->Actualiser();
        std::set<uint32_t> listes;
        TypeAffichageIntervenant l;
        for (int32_t i = 1; i <= int32_t(intervenants->NombreLignes()); ++i)
            if (intervenants->Ligne(i, l))
                listes.insert(l.CNumeroProfesseur);
        equipe = listes == std::set<uint32_t>{professeur};
        intervenants->Retirer();
        Possede<QWidget>(intervenants.data()).reset();
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecrans);
    EXPECT_TRUE(choixPaire.Vu);
    EXPECT_TRUE(choixPaire.Propose);
    EXPECT_TRUE(paire) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(choixPerso.Vu);
    EXPECT_TRUE(choixPerso.Propose) << "the subject shows once its rubric is opened";
    EXPECT_TRUE(perso) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(equipe);
}
