// The course list on a base the program opened: the program started on a copy of the reference
// base with a guest connected. The frame the registry makes under "TFicheListeCours2" is the
// course list over the program's world: it shows the base's courses, two selected rows reach the
// main course sheet, and deleting a selected course after the confirmation takes it out of the
// base and of the list; cells edited in place (the duration, the weighting) reach the base; one
// course selected takes the main window's week panel to its class's calendar.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "app/testing/SallesLibresProgrammeEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/cours/liste/InfoColonneOVListeCours.h"
#include "app/demarrage/ApplicationRiredivod.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "data/xi/IndexXi.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "data/basexi/ListeNetBases.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/visibilite/Visibilites.h"
#include "domain/cours/RelationCours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "domain/matieres/Ponderation.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "users/parametres/InfosListes.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace orv;

namespace {

// The course list as the composition shows it: made by the registry, shown in a panel, filled.
struct TListeCoursProgrammeEssai
{
    TListeCoursProgrammeEssai()
    {
        Parent = FairePossede<QWidget>();
        Parent->resize(1000, 700);
        QWidget* cadre = TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheListeCours2::NomClasse),
                                                                  Parent.get());
        Ecran = dynamic_cast<TFicheListeCours2*>(cadre);
        if (!Ecran)
            return;
        Ecran->AfficherDansParent(Parent.get());
        QRect r(0, 0, 1000, 700);
        Ecran->RetaillerAffichage(nullptr, r);
        Ecran->ActualiserListe();
        // On show, as the composition shows it, so that its rows are clicked where a user clicks them.
        Ecran->show();
        Parent->show();
        (void)QTest::qWaitForWindowExposed(Parent.get());
    }
    ~TListeCoursProgrammeEssai()
    {
        if (Ecran) {
            Ecran->Retirer();
            Possede<QWidget> fin(Ecran.data());
        }
        Parent.reset();
    }
    // The in-place edit of the course's cell in that column, as a click in the cell starts it.
    void Editer(TypeColonneCours AColonne, uint32_t ACours)
    {
        TOzMStringList& grille = *Ecran->Liste()->Liste();
        const QString nom = QString::fromLatin1(TColonnesCours::Noms[size_t(AColonne)]);
        auto* colonne = dynamic_cast<TInfoColonneOVListeCours*>(grille.Colonne(grille.NumeroColonneParNom(nom)));
        if (!colonne)
            return;
        const int32_t ligne = int32_t(Ecran->TableAffichage()->RangDuNumero(ACours)) + grille.FixedRows() - 1;
        TypeToucheDeValidation touche{};
        bool continuer = false;
        colonne->AppliquerProcedureEdition(grille.PositionAfficheeColonne(grille.NumeroColonneParNom(nom)) - 1, ligne,
                                           touche, continuer);
    }
    void Selectionner(const std::vector<uint32_t>& ACours)
    {
        // The first course's row clicked, the others Ctrl-clicked.
        test::CliquerLignesDesNumeros(*Ecran->Liste(), *Ecran->TableAffichage(), ACours);
    }

    Possede<QWidget> Parent;
    QPointer<TFicheListeCours2> Ecran;
};

} // namespace

TEST(ListeCoursBaseOuverte, MontreLesCoursChargeLaFicheEtSupprime)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecran = false, listeCourante = false, deuxSurFiche = false, supprimeDeLaBase = false,
         supprimeDeLaListe = false;
    uint32_t lignes = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // Two extracted simple courses besides the base's own.
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        for (uint32_t place : {2u, 4u}) {
            const uint32_t c = test::CreerCoursDixSemainesEssai(ABase, place);
            TypeCours cours = ABase.XiCours()->Get(c);
            cours.EstExtrait = true;
            (void)ABase.XiCours()->ModifierArticle(c, cours);
        }
        t->Commit();
        TListeCoursProgrammeEssai liste;
        ecran = liste.Ecran != nullptr;
        ASSERT_TRUE(ecran);
        listeCourante = GenreListeCourante() == TypeGenreListe::GL_Cours;
        TAffichageListeCours& table = *liste.Ecran->TableAffichage();
        lignes = table.NombreArticlesVisibles();
        // Two courses without children that are no child either.
        std::vector<uint32_t> simples;
        for (uint32_t rang = 1; rang <= table.NombreArticlesVisibles() && simples.size() < 2; ++rang) {
            const uint32_t c = table.NumeroDuRang(rang);
            if (c != 0 && !ABase.XiCours()->EstFils(c) && ABase.RequetesCours()->NombreFils(c) == 0)
                simples.push_back(c);
        }
        ASSERT_EQ(simples.size(), 2u);
        liste.Selectionner(simples);
        TypeFicheCours* fiche = programme.Operations()->FicheCours();
        ASSERT_NE(fiche, nullptr);
        deuxSurFiche = fiche->Cours.contains(simples[0]) && fiche->Cours.contains(simples[1]);

        liste.Selectionner({simples[0]});
        liste.Ecran->SupprimerSelection();
        supprimeDeLaBase = !ABase.XiCours()->Existe(simples[0]);
        supprimeDeLaListe = table.RangDuNumero(simples[0]) == 0 && table.RangDuNumero(simples[1]) != 0;
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecran);
    EXPECT_TRUE(listeCourante);
    EXPECT_GE(lignes, 4u);
    EXPECT_TRUE(deuxSurFiche);
    EXPECT_TRUE(supprimeDeLaBase) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(supprimeDeLaListe);
}

TEST(ListeCoursBaseOuverte, LesCellulesEditeesAtteignentLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    uint32_t cours = 0, ponderationChoisie = 0;
    TypeCours apres;
    test::TChoixSelectionEssai choixDuree, choixPonderation;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        cours = test::CreerCoursDixSemainesEssai(ABase, 2);
        TypeCours c = ABase.XiCours()->Get(cours);
        c.EstExtrait = true;
        (void)ABase.XiCours()->ModifierArticle(cours, c);
        TypePonderation p;
        ABase.XiPonderation()->InitialiserArticle(p);
        p.Valeur = 3 * ValeurPonderationUnite + 7; // a value no other weighting has
        ponderationChoisie = ABase.XiPonderation()->CreerCS(p);
        t->Commit();
        TListeCoursProgrammeEssai liste;
        ASSERT_TRUE(liste.Ecran);
        liste.Selectionner({cours});

        // Line 1 of the durations: two places.
        choixDuree.Ligne = [](TFicheSelection&) { return 1; };
        choixDuree.Programmer();
        liste.Editer(TypeColonneCours::ColCoursDuree, cours);

        // The new weighting, in the order of their values.
        choixPonderation.Ligne = [&](TFicheSelection&) {
            const std::vector<uint32_t> n = ABase.XiPonderation()->FIndexParPONParValeur->NumerosArticles();
            const auto i = std::find(n.begin(), n.end(), ponderationChoisie);
            return i == n.end() ? -1 : int32_t(i - n.begin());
        };
        choixPonderation.Programmer();
        liste.Editer(TypeColonneCours::ColCoursPond, cours);
        (void)ABase.XiCours()->TryGet(cours, apres);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << messages;
    EXPECT_TRUE(choixDuree.Vu && choixDuree.Valide);
    EXPECT_EQ(apres.Duree, 2u) << messages;
    EXPECT_TRUE(choixPonderation.Vu && choixPonderation.Valide);
    EXPECT_EQ(apres.NumeroPonderation, ponderationChoisie) << messages;
}

TEST(ListeCoursBaseOuverte, UnCoursSelectionneDonneSonCalendrierAuPanneauDesSemaines)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    int32_t rangAvant = -1, rangApres = -1, rangAttendu = -2;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // Two new calendars; a class of the base takes the second, and a course has that class.
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        const auto calendrier = [&](const char* ALibelle) {
            TypeCalendrier c;
            ABase.XiCalendrier()->InitialiserArticle(c);
            c.Libelle = QString::fromLatin1(ALibelle);
            return ABase.XiCalendrier()->CreerCS(c);
        };
        (void)calendrier("Annuel essai");
        const uint32_t semestres = calendrier("Semestres essai");
        uint32_t classe = 0;
        for (uint32_t n : ABase.XiRessource()->NumerosArticles()) {
            TypeRessource r;
            if (ABase.XiRessource()->TryGet(n, r) && r.Genre == TypeGenreRessource::Classe) {
                r.NumeroCalendrier = semestres;
                ABase.XiRessource()->ModifierCS(n, r);
                classe = n;
                break;
            }
        }
        ASSERT_NE(classe, 0u);
        const uint32_t cours = test::CreerCoursDixSemainesEssai(ABase, 2);
        TypeCours c = ABase.XiCours()->Get(cours);
        c.EstExtrait = true;
        (void)ABase.XiCours()->ModifierArticle(cours, c);
        TypeRelationCours rel;
        ABase.XiRelationCours()->InitialiserArticle(rel);
        rel.NumeroCours = cours;
        rel.NumeroRessource = classe;
        rel.Genre = TypeGenreRessource::Classe;
        rel.DomaineRelation = c.DomaineCours;
        (void)ABase.XiRelationCours()->CreerCS(rel);
        t->Commit();

        TEcranPrincipalRiredivod* ecran = programme.Application->EcranPrincipal();
        ASSERT_NE(ecran, nullptr);
        ecran->ActualiserListeCalendriers();
        TSXSkinObjetDomaine& panneau = *ecran->ObjetDomaine();
        panneau.SetItemIndexCalendriers(0);
        rangAvant = panneau.ItemIndexCalendriers();
        TListeCoursProgrammeEssai liste;
        ASSERT_TRUE(liste.Ecran);
        liste.Selectionner({cours});
        rangApres = panneau.ItemIndexCalendriers();
        // The calendar's place among those the user sees, as the panel lists them.
        const auto* net = dynamic_cast<const TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
        ASSERT_TRUE(net && net->Visibilites());
        rangAttendu = int32_t(net->Visibilites()->RangCalendrierVisible(semestres));
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_NE(rangAvant, rangAttendu);
    EXPECT_EQ(rangApres, rangAttendu);
}
