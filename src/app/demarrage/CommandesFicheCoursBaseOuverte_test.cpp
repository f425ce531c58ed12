// The course sheet's line commands on a base the program opened, through its real window:
// - the requested-room line of the reference base's request (the guest made its requester, no
//   room given to it yet): its
//   pop-up offers "Voir les critères" for that one line and opens the criteria dialog on the
//   request; Delete on it cancels the request in the base;
// - the memo button writes the memo typed in the memo form on the sheet's course;
// - a teacher line's week cells tell the week with its dates, then the teacher's load that week,
//   or "Férié" on a week that holds a public holiday.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "business/calendriers/Calendriers.h"
#include "business/feries/JoursFeries.h"
#include "business/rubriques/Rubrique.h"
#include "controls/boutons/SXbsSkinButton.h"
// The memo's header needs its scroll bar and menu complete.
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/FicheMemo.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/selection/SXMListe.h"
#include "controls/selection/SXMultiListes.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "domain/ressources/Ressource.h"
#include "operations/fiche/FicheCours.h"
#include "screens/cours/fiche/CommandesFicheCours.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "screens/demandes/criteres/FicheDetailDemandeCriteres.h"
#include "timetable/base/BaseXiOV.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MenusEssai.h"
#include "controls/listes/OzMStringList.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The main sheet holds exactly these courses, its window shown.
TFicheCours* MontrerFiche(TContexteOperationsCoursProgramme& AOperations, const std::vector<uint32_t>& ACours)
{
    TGestionFicheCours* gestion = AOperations.Ecrans().FicheCours();
    TypeFicheCours* fiche = AOperations.FicheCours();
    if (!gestion || !fiche)
        return nullptr;
    fiche->SoustraireLesCours(std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()));
    fiche->AjouterLesCours(ACours);
    gestion->AfficherFicheCours(false);
    QApplication::processEvents();
    return gestion->Fenetre();
}

// Chooses that rubric's line alone by a click on it in its list, which tells the commands.
void ChoisirLigne(TFicheCours& AFenetre, TypeFicheCours& AFiche, const TRubrique& ARubrique)
{
    const int32_t liste = int32_t(ARubrique.GenreRubrique()) + 1;
    test::CliquerLigne(*AFenetre.MultiListes()->Liste(liste), uint32_t(AFiche.NumeroDeLaRubriqueDansLeGenre(&ARubrique) - 1));
}

} // namespace

TEST(CommandesFicheCoursBaseOuverte, LaLigneDeLaDemandeMontreSesCriteresEtSAnnule)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool critereOffert = false, criteresVus = false, annulee = false;
    QString capacite;
    uint32_t effectif = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(operations, nullptr);
        // The reference base's pending request of a course, made by the guest.
        uint32_t demande = 0, cours = 0;
        for (const uint32_t d : ABase.XiDemandeReservation()->NumerosArticles()) {
            const TypeDemandeReservation r = ABase.XiDemandeReservation()->Get(d);
            if (r.NumeroCours != 0 && ABase.XiCours()->Existe(r.NumeroCours)) {
                demande = d;
                cours = r.NumeroCours;
                break;
            }
        }
        ASSERT_NE(demande, 0u) << "the reference base has a request of a course";
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeDemandeReservation r = ABase.XiDemandeReservation()->Get(demande);
            r.EtatDemande = TypeEtatDemandeReservation::tdrDemandeAttente;
            r.GenreDemandeur = TypeDemandeurDemandeReservation::ddrUtilisateur;
            r.NumeroDemandeur = ABase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
            ABase.XiDemandeReservation()->ModifierCS(demande, r);
            effectif = r.Effectif;
            // No room given to it yet: a request that has its room is being processed.
            TXiRelationDemandeReservationRelationCours* donnees = ABase.XiRelationDemandeReservationRelationCours();
            for (const uint32_t n : donnees->NumerosArticlesDeDemandeReservationNumero(demande))
                donnees->DetruireCS(n);
            t->Commit();
        }
        TFicheCours* fenetre = MontrerFiche(*operations, {cours});
        ASSERT_NE(fenetre, nullptr);
        TypeFicheCours* fiche = operations->FicheCours();
        TCommandesFicheCours* commandes = operations->Ecrans().FicheCours()->Commandes();
        ASSERT_NE(commandes, nullptr);
        const TRubrique* ligne = fiche->ChercherTRubrique(demande, TypeGenreRubrique::RubSalleDemande);
        ASSERT_NE(ligne, nullptr) << "the sheet shows the request's line";
        ChoisirLigne(*fenetre, *fiche, *ligne);

        // The pop-up of that one line, opened by a right click on it: its one item opens the
        // dialog on the request.
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            auto* criteres = dynamic_cast<TTFicheDetailDemandeCriteres*>(&ABoite);
            if (!criteres)
                return;
            criteresVus = true;
            capacite = criteres->LblCapaciteValeur()->text();
            test::CliquerBouton(*criteres->BtnValider());
        });
        TSXMListe& demandes = *fenetre->MultiListes()->Liste(int32_t(ligne->GenreRubrique()) + 1);
        const uint32_t rang = uint32_t(fiche->NumeroDeLaRubriqueDansLeGenre(ligne) - 1);
        QMenu* menu = nullptr;
        const QRect cellule =
            demandes.Liste()->CellRect(demandes.Liste()->LeftCol(), demandes.Liste()->FixedRows() + int32_t(rang) - 1);
        test::OuvrirMenuContextuel(*demandes.Liste()->viewport(), cellule.center(), menu);
        ASSERT_NE(menu, nullptr);
        critereOffert = menu->actions().size() == 1 && menu->actions().front()->text() == QStringLiteral("Voir les critères");
        test::CliquerItemDuMenu(*menu, QStringLiteral("Voir les critères"));

        // Delete on the line cancels the request.
        ligne = fiche->ChercherTRubrique(demande, TypeGenreRubrique::RubSalleDemande);
        ASSERT_NE(ligne, nullptr);
        ChoisirLigne(*fenetre, *fiche, *ligne);
        commandes->Supprimer(TCommandesFicheCours::ListeDemandes, true, QPoint());
        QApplication::processEvents();
        annulee = ABase.XiDemandeReservation()->Get(demande).EtatDemande == TypeEtatDemandeReservation::tdrDemandeAnnulee;
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(critereOffert);
    EXPECT_TRUE(criteresVus);
    EXPECT_EQ(capacite, QString::number(effectif));
    EXPECT_TRUE(annulee) << messages;
}

TEST(CommandesFicheCoursBaseOuverte, LeMemoDeLaFicheEtLesCellulesDesLignes)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString memo = QStringLiteral("Mémo de la fiche");
    bool saisie = false;
    QString lu, infoSemaine, infoFeriee, dates;
    uint32_t semaineFeriee = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(operations, nullptr);
        uint32_t cours = 0, prof = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeCours c;
            ABase.XiCours()->InitialiserArticle(c);
            c.ParenteCours = TypeParenteCours::CoursSimple;
            c.Etat = TypeEtatCours::Pose;
            c.Place = 0;
            c.Duree = 2;
            c.DomaineCours = c.DomainePotentiel = DomainePlein;
            c.NombreSemaines = DomainePlein.NombreSemaines();
            c.EstVisualisable = true;
            c.DansDomaine = true;
            cours = ABase.XiCours()->CreerCS(c);
            TypeRessource r;
            ABase.XiRessource()->InitialiserArticle(r);
            r.Genre = TypeGenreRessource::Professeur;
            r.Nom = QStringLiteral("ESSAI-MEMO");
            prof = ABase.XiRessource()->CreerCS(r);
            TypeRelationCours rc;
            ABase.XiRelationCours()->InitialiserArticle(rc);
            rc.NumeroCours = cours;
            rc.NumeroRessource = prof;
            rc.Genre = TypeGenreRessource::Professeur;
            rc.DomaineRelation = DomainePlein;
            ABase.XiRelationCours()->CreerCS(rc);
            t->Commit();
        }
        TFicheCours* fenetre = MontrerFiche(*operations, {cours});
        ASSERT_NE(fenetre, nullptr);

        // The memo button.
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheMemo*>(&ABoite);
            if (!fiche)
                return;
            saisie = true;
            test::TaperDansLeMemo(*fiche->MemoTexte(), memo);
            test::CliquerBouton(*fiche->BtnValider());
        });
        test::CliquerBouton(*fenetre->BoutonMemo());
        lu = ABase.XiCours()->GetTexteMemo(cours);

        // The teacher line's week editor, on an ordinary week and on a holiday week.
        fenetre = MontrerFiche(*operations, {cours});
        ASSERT_NE(fenetre, nullptr);
        fenetre->SetEtendue(true);
        fenetre->show();
        QApplication::processEvents();
        const TRubrique* ligne = operations->FicheCours()->ChercherTRubrique(prof, TypeGenreRubrique::RubProfesseur);
        ASSERT_NE(ligne, nullptr);
        TSXSkinCustomDomaine* editeur = fenetre->EditeurDeRubrique(ligne);
        ASSERT_NE(editeur, nullptr) << "the expanded sheet drew the teacher's editor";
        ASSERT_TRUE(editeur->SurAccederInfoFantome);
        uint32_t ordinaire = 0;
        for (uint32_t s = 1; s <= 52; ++s)
            if (uint32_t& premiere = SemaineFeriee(ABase, s) ? semaineFeriee : ordinaire; premiere == 0)
                premiere = s;
        ASSERT_NE(ordinaire, 0u);
        dates = TexteSemaineAvecDates(ABase, ordinaire);
        infoSemaine = editeur->SurAccederInfoFantome(*editeur, int32_t(ordinaire));
        if (semaineFeriee != 0)
            infoFeriee = editeur->SurAccederInfoFantome(*editeur, int32_t(semaineFeriee));
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(saisie);
    EXPECT_EQ(lu, memo) << messages;
    EXPECT_FALSE(dates.isEmpty());
    // The course's hour that week over the teacher's time that week.
    EXPECT_TRUE(infoSemaine.startsWith(dates + QStringLiteral(" - 1h"))) << infoSemaine.toStdString();
    EXPECT_TRUE(infoSemaine.contains(QLatin1Char('/'))) << infoSemaine.toStdString();
    if (semaineFeriee != 0) {
        EXPECT_TRUE(infoFeriee.endsWith(QStringLiteral(" - Férié"))) << infoFeriee.toStdString();
    }
}
