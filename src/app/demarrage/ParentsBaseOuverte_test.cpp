// The parents of a student on a base the program opened: a student of the test's own made in a
// committed transaction and selected in the students list; the parents tab the program
// registered ("TFicheAffichageInfosEleveResp") shows him without parent 2, the parent form adds a parent 2, and the parent, its tie and
// its place among the user's extracted parents are in the base; the tab shows it after a refresh.
// The world's changes that the services refuse answer the services' reasons.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/parents/MondeParentsProgramme.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/parents/BoiteIdentiteResponsable.h"
#include "screens/personnes/parents/CadreEditIdentiteResponsable.h"
#include "screens/personnes/parents/FicheAffichageInfosEleveResp.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A student "Essai" of that name, made in a transaction of its own.
uint32_t CreerEleve(TNetBaseTrans& ANet, TBaseXiOV& ABase, const QString& ANom)
{
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    TypeEleve e;
    ABase.XiEleve()->InitialiserArticle(e);
    e.Nom = ANom;
    e.Prenom = QStringLiteral("Essai");
    const uint32_t eleve = ABase.XiEleve()->CreerCS(e);
    t->Commit();
    return eleve;
}

} // namespace

TEST(ParentsBaseOuverte, UnParent2AjouteParLeFormulaireEstDansLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const uint32_t eleve = CreerEleve(ANet, ABase, QStringLiteral("PARENTS"));
        ASSERT_NE(eleve, 0u);
        DefinirGenreListeCourant(TypeGenreListe::GL_Eleve);
        TypeInfosListe& infos = SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
        infos.Selection = {};
        infos.NoElementSelectionne = eleve;

        TMondeParentsProgramme monde(ABase);
        ASSERT_EQ(monde.ElevesSelectionnes(), std::vector<uint32_t>{eleve});
        QWidget ecran;
        ecran.resize(700, 600);
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageInfosEleveResp::NomClasse), &ecran));
        auto* onglet = dynamic_cast<TFicheAffichageInfosEleveResp*>(cadre.get());
        ASSERT_NE(onglet, nullptr) << "le programme montre encore le cadre provisoire";
        onglet->setGeometry(ecran.rect());
        onglet->ActualiserAffichageInfosEleveResp(false);
        ecran.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(onglet->RelEleveResponsable(1), 0u);
        EXPECT_TRUE(onglet->Colonnes[1].LabelPasDeResp->isVisibleTo(onglet));

        {
            TBoiteIdentiteResponsable boite(monde, {eleve, 0, 0, 2, false});
            boite.show();
            test::TaperDansLaZone(*boite.Cadre->ComboBoxNom->lineEdit(), QStringLiteral("PARENTESSAI"));
            test::TaperDansLaZone(*boite.Cadre->ChampEditPrenoms, QStringLiteral("Camille"));
            test::TaperDansLaZone(*boite.Cadre->ChampEditEmail, QStringLiteral("camille@exemple.fr"));
            test::CliquerBouton(*boite.BtnValider);
            EXPECT_FALSE(boite.isVisible()) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        }
        const uint32_t lien = ABase.XiRelationEleveResponsable()->NumeroArticleDEleveEtNiveau(eleve, 2);
        ASSERT_NE(lien, 0u) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        TypeRelationEleveResponsable relation;
        ASSERT_TRUE(ABase.XiRelationEleveResponsable()->TryGet(lien, relation));
        TypeResponsable parent;
        ASSERT_TRUE(ABase.XiResponsable()->TryGet(relation.NumeroResponsable, parent));
        EXPECT_EQ(parent.Nom, QStringLiteral("PARENTESSAI"));
        EXPECT_EQ(parent.Prenoms, QStringLiteral("Camille"));
        EXPECT_EQ(parent.EMail, QStringLiteral("camille@exemple.fr"));
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        EXPECT_TRUE(parametres->ParentsExtraits.Contient(relation.NumeroResponsable));

        onglet->ActualiserAffichageInfosEleveResp(false);
        EXPECT_EQ(onglet->RelEleveResponsable(1), lien);
        EXPECT_FALSE(onglet->Colonnes[1].LabelPasDeResp->isVisibleTo(onglet));
        cadre.reset();
        verifie = true;
    });
    EXPECT_TRUE(verifie);
}

// The parents' world on the program's base: a creation answers the new number; each change the
// services refuse answers their reason and writes nothing it refused; an array operation goes on
// past a refused element and still answers the refusal.
TEST(ParentsBaseOuverte, LesRefusDesServicesDonnentLeurRaison)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const uint32_t eleve = CreerEleve(ANet, ABase, QStringLiteral("REFUS"));
        ASSERT_NE(eleve, 0u);
        TMondeParentsProgramme monde(ABase);
        TypeResponsable r;
        ABase.XiResponsable()->InitialiserArticle(r);
        r.Nom = QStringLiteral("REFUS");
        r.Prenoms = QStringLiteral("Alix");
        r.SMSAutorise = false;
        const TStatutOu<uint32_t> parent = monde.CreerResponsable(r);
        ASSERT_TRUE(parent) << parent.Message().toStdString();
        TypeRelationEleveResponsable lien;
        lien.NumeroEleve = eleve;
        lien.NumeroResponsable = parent.Valeur();
        lien.Niveau = 1;
        const TStatutOu<uint32_t> relation = monde.CreerRelation(lien);
        ASSERT_TRUE(relation) << relation.Message().toStdString();
        EXPECT_EQ(ABase.XiRelationEleveResponsable()->NumeroArticleDEleveEtNiveau(eleve, 1), relation.Valeur());

        const uint32_t inconnu = 0x7FFFFFF0;
        TypeRelationEleveResponsable niveau3 = lien;
        niveau3.Niveau = 3;
        struct Cas
        {
            const char* Nom;
            std::function<TStatut()> Appel;
        };
        const std::vector<Cas> cas{
            {"CreerRelation niveau 3", [&] { return monde.CreerRelation(niveau3).Statut(); }},
            {"ModifierRelation inconnue", [&] { return monde.ModifierRelation(inconnu, niveau3); }},
            {"SupprimerRelation inconnue", [&] { return monde.SupprimerRelation(inconnu); }},
            {"SupprimerRelations inconnue", [&] { return monde.SupprimerRelations({inconnu}); }},
            {"ModifierResponsable inconnu", [&] { return monde.ModifierResponsable(inconnu, r); }},
            {"ModifierSMSResponsables", [&] { return monde.ModifierSMSResponsables({parent.Valeur(), inconnu}, true); }},
            {"ModifierDestinataireResponsables",
             [&] { return monde.ModifierDestinataireResponsables({inconnu, parent.Valeur()}, true); }},
        };
        for (const Cas& c : cas) {
            const TStatut s = c.Appel();
            EXPECT_FALSE(s) << c.Nom;
            EXPECT_FALSE(s.Message().isEmpty()) << c.Nom;
        }
        // Nothing refused was written: the one tie stays, at its level; the known parent of each
        // array took the change.
        EXPECT_EQ(ABase.XiRelationEleveResponsable()->NumerosArticlesDEleveNumero(eleve),
                  std::vector<uint32_t>{relation.Valeur()});
        TypeRelationEleveResponsable relu;
        ASSERT_TRUE(monde.LireRelation(relation.Valeur(), relu));
        EXPECT_EQ(relu.Niveau, 1u);
        TypeResponsable lu;
        ASSERT_TRUE(monde.LireResponsable(parent.Valeur(), lu));
        EXPECT_TRUE(lu.SMSAutorise);
        EXPECT_TRUE(lu.DestinataireEnvoiInfo);
        // The removal of one unknown tie and of an array of it answer the same reason.
        EXPECT_EQ(monde.SupprimerRelations({inconnu}).Message(), monde.SupprimerRelation(inconnu).Message());
        verifie = true;
    });
    EXPECT_TRUE(verifie);
}
