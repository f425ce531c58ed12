/*
 * Runs the deletion of list rows, and the small helpers of the resource lists, against a test base
 * whose services and screens are doubles. The screens record each text, question and refresh, and
 * answer a question as the test decides; the service keeps a journal of its calls and can be told
 * to refuse or raise. A test thus checks three things together: the returned answer, what the user
 * was told and what reached the service.
 */
#include "rules/noms/SuppressionRelationsListe.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "business/testing/ServicesEssai.h"
#include "domain/matieres/Famille.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "rules/noms/EcransListesRessources.h"
#include "rules/noms/UtilitairesListesRessources.h"
#include "rules/testing/ServicesReglesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"

#include <QPoint>

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreRessource;
using Numeros = std::vector<uint32_t>;

// A grid that accepts one chosen resource, whatever the period, and keeps the positions at which
// its menu was asked for.
class TGrilleEssai : public IGrilleSousSouris
{
public:
    bool AccepteRessource(uint32_t ARessource, const TypeDomaine&) const override { return ARessource == Acceptee; }
    void AfficherMenuContextuel(const QPoint& APosition) override { Menus.push_back(APosition); }
    uint32_t Acceptee = 0;
    std::vector<QPoint> Menus;
};

// Messages and questions go into the same list, so a test can check their order as well as their
// wording. Grille is a plain pointer to a grid owned by the test; null means no grid under the
// mouse.
class TEcransEssai : public IEcransListesRessources
{
public:
    void RetirerComposanteParEcran(uint32_t AGroupe, uint32_t AComposante) override
    {
        // Kept as {group, component}, the order in which the deletion passes them.
        Retraits.push_back({AGroupe, AComposante});
    }
    void RafraichirAffichageCourant() override { ++Rafraichissements; }
    IGrilleSousSouris* GrilleSousSouris() override { return Grille; }
    void Informer(const QString& ATexte) override { Textes << ATexte; }
    bool Confirmer(const QString& AQuestion) override
    {
        Textes << AQuestion;
        return Reponse;
    }

    QStringList Textes;
    bool Reponse = true;
    std::vector<Numeros> Retraits;
    int Rafraichissements = 0;
    IGrilleSousSouris* Grille = nullptr;
};

class SuppressionRelationsListe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One object is registered under both interfaces, so deletions and component removals land
        // in the same journal.
        Services.Enregistrer<IServiceRessource>(Service.get());
        Services.Enregistrer<IServiceGroupe>(Service.get());
        ASSERT_TRUE(Traductions.Charger({
            {"SupConstVous_navez_pas_de_droit_daccés_sur8", "Aucun droit sur"},
            {"SupAffRessource", "ressource"},
            {"SupAffRessources", "ressources"},
            {"SupAffRessourceProtegee", "protégée"},
            {"SupAffRessourceProtegees", "protégées"},
            {"SupAffRessourceUtilisee", "utilisée"},
            {"SupAffRessourceUtilisees", "utilisées"},
            {"SupConstVoulez-vous_supprimer_la_sélection_?8", "Supprimer ?"},
            {"SupAffRessourceTousRegroupementsSupprimes", "Groupes supprimés."},
            {"SupAffRessourceConfirmezSuppressionRegroupements", "Confirmez."},
        }));
        Libre = F.Salle(QStringLiteral("Libre"));
        // A resource's own row in a list is a relation whose two ends are that resource; the
        // deletion reads the second end.
        LigneLibre = F.Relier(Libre, Libre);
        // A room owned by another user's copy and protected: the connected user has no copy.
        TypeCopieUtilisateur autre;
        F.Base->XiCopieUtilisateur()->InitialiserArticle(autre);
        autre.NoOriginal = 9;
        autre.Nom = QStringLiteral("Autre");
        Privee = F.Salle(QStringLiteral("Privée"));
        TypeRessource r = F.Base->XiRessource()->Get(Privee);
        r.Protection = TypeProtectionAcces::AccesProtege;
        // The owner is the number CreerCS returns, so the other user's copy has to be created
        // before the room is written back.
        r.Proprietaire = F.Base->XiCopieUtilisateur()->CreerCS(autre);
        F.Base->XiRessource()->ModifierCS(Privee, r);
        LignePrivee = F.Relier(Privee, Privee);
    }

    // The number of the relation from A1 to A2, with both genres read from the base. The order of
    // the ends counts: a link is asked for as group, then component. The tests check for 0 before
    // using a row.
    uint32_t Ligne(uint32_t A1, uint32_t A2) const
    {
        TXiRelationRessources* t = F.Base->XiRelationRessources();
        return t->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(F.Base->XiRessource()->Get(A1).Genre, A1,
                                                                     F.Base->XiRessource()->Get(A2).Genre, A2);
    }

    // First among the members because Services is built from *F.Base.
    test::TBaseEssaiRelations F;
    test::TServicesReglesEssai Services{*F.Base};
    IPtr<test::TServiceGroupeEssai> Service{CreerPartage<test::TServiceGroupeEssai>()};
    // Nothing may go through the application's dialogues: the screens handed in tell and ask.
    test::TDialoguesEssai Dialogues;
    test::TTraductionsEssai Traductions;
    TEcransEssai Ecrans;
    uint32_t Libre = 0, LigneLibre = 0, Privee = 0, LignePrivee = 0;
};

TEST_F(SuppressionRelationsListe, TexteDesRessourcesLaisseesDeCote)
{
    const struct
    {
        uint32_t protegees, utilisees;
        const char* attendu;
    } cas[] = {
        {0, 0, ""},
        {1, 0, "Aucun droit sur 1 ressource protégée"},
        {0, 1, "1 ressource utilisée"},
        {2, 3, "Aucun droit sur 2 ressources protégées\n3 ressources utilisées"},
    };
    // The expected texts hold accents in plain char strings, hence fromUtf8.
    for (const auto& c : cas)
        EXPECT_EQ(TexteRessourcesNonSupprimees(c.protegees, c.utilisees), QString::fromUtf8(c.attendu))
            << c.protegees << " " << c.utilisees;
}

// A room in use and a protected one are told and kept; the free one is deleted once confirmed.
TEST_F(SuppressionRelationsListe, ProtegeesEtUtiliseesGardees)
{
    // This room exists in the test base and is in use there, unlike the free room created in
    // SetUp.
    const uint32_t ligne101 = Ligne(F.Salle101, F.Salle101);
    ASSERT_NE(ligne101, 0u);
    // The rows are passed as in use, free, protected, yet the message puts the protected one
    // first: its order comes from the text, not from the selection. One deletion is enough for a
    // true answer.
    EXPECT_TRUE(SupprimerRelationsDeLaListe(*F.Base, {ligne101, LigneLibre, LignePrivee}, TypeGenreListe::GL_Salle, Ecrans));
    EXPECT_EQ(Ecrans.Textes, (QStringList{QStringLiteral("Aucun droit sur 1 ressource protégée\n1 ressource utilisée"),
                                             QStringLiteral("Supprimer ?")}));
    // The journal holds a single call with the free room alone, so the two others never reached
    // the service.
    EXPECT_EQ(Service->Journal, QStringList{QStringLiteral("SupprimerTableau([%1],o1)").arg(Libre)});
    EXPECT_EQ(Ecrans.Rafraichissements, 1);
    EXPECT_TRUE(Dialogues.Textes.isEmpty());
}

TEST_F(SuppressionRelationsListe, RefusDuServiceOuNonConfirmee)
{
    // The only resource asked for is refused: 1 refused out of 1 is not fewer than asked, so the
    // answer is false.
    Service->Refuses.insert(Libre);
    EXPECT_FALSE(SupprimerRelationsDeLaListe(*F.Base, {LigneLibre}, TypeGenreListe::GL_Salle, Ecrans));
    // The count, then the service's reason on its own line, told once.
    ASSERT_EQ(Ecrans.Textes.count(), 2); // the question, then the refusal
    EXPECT_TRUE(Ecrans.Textes.last().startsWith(QStringLiteral("1 ressource utilisée\r\n")));
    // Checks that some reason follows the line break without fixing its wording.
    EXPECT_GT(Ecrans.Textes.last().size(), QStringLiteral("1 ressource utilisée\r\n").size());

    // Raised rather than refused in the account: nothing went, and the reason is the exception's.
    Ecrans.Textes.clear();
    // The refusals are cleared so that the exception alone makes the call fail. No refused number
    // is listed then, and the count told is that of all resources asked for, here 1.
    Service->Refuses.clear();
    Service->Levee = test::TypeLevee::Exception;
    EXPECT_FALSE(SupprimerRelationsDeLaListe(*F.Base, {LigneLibre}, TypeGenreListe::GL_Salle, Ecrans));
    EXPECT_EQ(Ecrans.Textes.last(), QStringLiteral("1 ressource utilisée\r\nService d'essai en échec"));
    Service->Levee = test::TypeLevee::Aucune;

    Ecrans.Textes.clear();
    Service->Journal.clear();
    Ecrans.Reponse = false;
    EXPECT_FALSE(SupprimerRelationsDeLaListe(*F.Base, {LigneLibre}, TypeGenreListe::GL_Salle, Ecrans));
    // Answering no stops before the service is called, though the question itself was put.
    EXPECT_TRUE(Service->Journal.isEmpty());
    // Three calls were made in this test, one refresh for each, whether refused, raised or
    // declined.
    EXPECT_EQ(Ecrans.Rafraichissements, 3) << "the display is refreshed either way";
}

// On the groups list a group row is deleted, a group-to-component row is a link: one goes to the
// components screen, several are taken off through the service.
TEST_F(SuppressionRelationsListe, ListeDesGroupes)
{
    // The group's own row has the same genre at both ends; the two others join the group to a TD
    // and are therefore links.
    const uint32_t groupe = Ligne(F.Langues, F.Langues);
    const uint32_t lien1 = Ligne(F.Langues, F.TD6AG1);
    const uint32_t lien2 = Ligne(F.Langues, F.TD6BG1);
    ASSERT_TRUE(groupe != 0 && lien1 != 0 && lien2 != 0);

    // False although the screen was called: the deletion cannot tell what the user does there.
    EXPECT_FALSE(SupprimerRelationsDeLaListe(*F.Base, {lien1}, TypeGenreListe::GL_Groupe, Ecrans));
    EXPECT_EQ(Ecrans.Retraits, (std::vector<Numeros>{{F.Langues, F.TD6AG1}}));
    EXPECT_TRUE(Service->Journal.isEmpty());

    // Two links go straight to the service, one call each, without a question.
    EXPECT_TRUE(SupprimerRelationsDeLaListe(*F.Base, {lien1, lien2}, TypeGenreListe::GL_Groupe, Ecrans));
    EXPECT_EQ(Service->Operations(),
              (QStringList{QStringLiteral("SoustraireComposante"), QStringLiteral("SoustraireComposante")}));

    // Emptied so that the journal shows only what the mixed selection below causes.
    Service->Journal.clear();
    // A group in use is still deleted from the groups list; the links beside it are left.
    EXPECT_TRUE(SupprimerRelationsDeLaListe(*F.Base, {groupe, lien1}, TypeGenreListe::GL_Groupe, Ecrans));
    EXPECT_EQ(Ecrans.Textes.last(), QStringLiteral("Groupes supprimés.\n\nConfirmez."));
    // Only the group is sent for deletion; the link selected with it leads to no call.
    EXPECT_EQ(Service->Journal, QStringList{QStringLiteral("SupprimerTableau([%1],o1)").arg(F.Langues)});
}

// Links the service refuses to take off are kept and told once, with the service's reason; the
// answer says whether any went.
TEST_F(SuppressionRelationsListe, LiensRefusesDitsAvecLaRaison)
{
    const uint32_t lien1 = Ligne(F.Langues, F.TD6AG1);
    const uint32_t lien2 = Ligne(F.Langues, F.TD6BG1);
    ASSERT_TRUE(lien1 != 0 && lien2 != 0);
    struct Cas
    {
        // Shown through SCOPED_TRACE, so a failure names its case.
        const char* Nom;
        QString Refusee; // the operation that raises, none: every link goes
        bool Resultat;
        int Textes;
    };
    // Both passes use the same two rows, so the relations must still be in the base after the
    // first one.
    const Cas cas[] = {
        {"both taken off", QString(), true, 0},
        {"both refused", QStringLiteral("SoustraireComposante"), false, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Ecrans.Textes.clear();
        // Set again on each pass, or the setting of one case would carry over to the next.
        Service->Levee = c.Refusee.isEmpty() ? test::TypeLevee::Aucune : test::TypeLevee::Refus;
        Service->OperationLevee = c.Refusee;
        EXPECT_EQ(SupprimerRelationsDeLaListe(*F.Base, {lien1, lien2}, TypeGenreListe::GL_Groupe, Ecrans), c.Resultat);
        // An ASSERT rather than an EXPECT: the lines below read Textes[0], which must exist.
        ASSERT_EQ(Ecrans.Textes.size(), c.Textes);
        if (c.Textes > 0) {
            // Two refusals give one message carrying the count 2, not one message per link.
            EXPECT_TRUE(Ecrans.Textes[0].startsWith(QStringLiteral("2 liens n'ont pas pu être retirés de leur groupe.\n")));
            EXPECT_GT(Ecrans.Textes[0].size(), MsgLiensNonRetires(2, QString()).size()) << "the reason follows";
        }
    }
    EXPECT_EQ(MsgLiensNonRetires(1, QStringLiteral("Refusé.")),
              QStringLiteral("Un lien n'a pas pu être retiré de son groupe.\nRefusé."));
    EXPECT_TRUE(Dialogues.Textes.isEmpty());
}

TEST_F(SuppressionRelationsListe, UtilitairesDesListes)
{
    const uint32_t classe = Ligne(F.Classe6A, F.Classe6A);
    // The room is skipped and 6A, selected twice, comes out once, in the order of first
    // appearance.
    EXPECT_EQ(ClassesDeLaSelection(*F.Base, {LigneLibre, classe, Ligne(F.Classe6B, F.Classe6B), classe}),
              (Numeros{F.Classe6A, F.Classe6B}));

    const std::optional<TRessourceGlissee> glissee = RessourceDeLigneGlissee(*F.Base, LigneLibre);
    // Stops the test before the optional is dereferenced empty.
    ASSERT_TRUE(glissee);
    EXPECT_EQ(glissee->Numero, Libre);
    EXPECT_EQ(glissee->Genre, G::Salle);
    EXPECT_FALSE(RessourceDeLigneGlissee(*F.Base, 0));

    // Ecrans.Grille is still null here, so both the drop and the menu answer false.
    EXPECT_FALSE(RessourcePeutEtreDeposeeSurGrille(*F.Base, LigneLibre, DomainePlein, Ecrans)) << "no grid under the mouse";
    EXPECT_FALSE(AfficherMenuGrilleSousSouris(Ecrans, QPoint(3, 4)));
    TGrilleEssai grille;
    grille.Acceptee = Libre;
    // The grid lives on this test's stack and the screens only point to it, so it must not be used
    // after the test body.
    Ecrans.Grille = &grille;
    EXPECT_TRUE(RessourcePeutEtreDeposeeSurGrille(*F.Base, LigneLibre, DomainePlein, Ecrans));
    EXPECT_FALSE(RessourcePeutEtreDeposeeSurGrille(*F.Base, LignePrivee, DomainePlein, Ecrans));
    EXPECT_TRUE(AfficherMenuGrilleSousSouris(Ecrans, QPoint(3, 4)));
    // A single position: the request made before the grid was set left no trace, and the point
    // arrives unchanged.
    EXPECT_EQ(grille.Menus, std::vector<QPoint>{QPoint(3, 4)});
}

// The sub-families of 6A's parts, the hidden parts left out when the caller filters them.
TEST_F(SuppressionRelationsListe, SousFamillesDesPartiesVisibles)
{
    TXiFamille* familles = F.Base->XiFamille();
    TypeFamille f;
    familles->InitialiserArticle(f);
    f.Nom = QStringLiteral("Niveaux");
    f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Classes});
    const uint32_t famille = familles->CreerCS(f);
    // Filled in the order A, B, C, so indexes 0, 1 and 2 stand for these sub-families below.
    Numeros rubriques;
    for (const char* nom : {"A", "B", "C"}) {
        TypeSousFamille s;
        F.Base->XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = famille;
        s.Nom = QString::fromLatin1(nom);
        rubriques.push_back(F.Base->XiSousFamille()->CreerCS(s));
    }
    // Files an element under one sub-family of the family created above.
    const auto classer = [&](uint32_t AElement, uint32_t ARubrique) {
        TypeRelationFamille r;
        r.NumeroElement = AElement;
        r.GenreFamille = TypeGenreFamilles::GF_Classes;
        r.NumeroFamille = famille;
        r.NumeroSousFamille = ARubrique;
        F.Base->XiRelationFamille()->CreerCS(r);
    };
    classer(F.Classe6A, rubriques[0]); // the class itself does not count
    classer(F.TD6AG1, rubriques[2]);
    classer(F.TD6AG2, rubriques[1]);
    classer(F.Latin6A, rubriques[1]);
    classer(F.TD6BG1, rubriques[0]); // another class's part

    // The parts of 6A are filed under C, B and B. The expected result is B then C: B appears once,
    // and the order is not that of the calls. A is absent, as only the class itself and a part of
    // 6B are filed there.
    EXPECT_EQ(SousFamillesDesPartiesDeClasse(*F.Base, F.Classe6A, famille), (Numeros{rubriques[1], rubriques[2]}));
    // The filter returns true for a part to keep. TD6AG1 is the only part filed under C, so
    // leaving it out removes C and keeps B.
    EXPECT_EQ(SousFamillesDesPartiesDeClasse(*F.Base, F.Classe6A, famille, [this](uint32_t p) { return p != F.TD6AG1; }),
              (Numeros{rubriques[1]}));
    EXPECT_TRUE(SousFamillesDesPartiesDeClasse(*F.Base, F.Classe6B, famille + 100).empty()) << "no such family";
}

} // namespace
} // namespace orv
