// The name input of the lists: protected rooms, rights, names already used, empty names, the
// creation row, and the text as trimmed.

#include "screens/listes/edition/EditionNomRessource.h"

#include "business/services/EnveloppesRessources.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "domain/ressources/Ressource.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/edition/ContexteEditionListes.h"
#include "screens/listes/edition/ListeCouranteRessourcesEssai.h"
#include "screens/listes/edition/SaisieCelluleListeEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using T = TypeToucheDeValidation;

class EditionNomRessource : public testing::Test
{
protected:
    void SetUp() override
    {
        Services.EnregistrerTout();
        Services.Attacher(F.Base);
        Contexte.Base = F.Base;
        Contexte.Liste = &Liste;
        Contexte.Saisie = &Saisie;
        Contexte.Etat = &Etat;
        Contexte.Bip = [this] { ++Bips; };
        Contexte.Alerte = [this](const QString& ATexte) { Alertes << ATexte; };
        Contexte.ProtegeePourConnecte = [this](uint32_t r) { return r == Protegee; };
        Contexte.NomUtilisateur = [](uint32_t) { return QStringLiteral("Dupond"); };
        Liste.Selectionnes = {7};
    }

    // Edits the name of the row; the editing's continuation and final key come back.
    void Editer(const TypeLigneEditionNom& ALigne)
    {
        Continuer = true;
        Touche = T::tvFlecheBas;
        EditerNomRessourceCFA(Contexte, ALigne, Continuer, Touche);
    }
    QStringList Appels() const { return Services.Ressource->Journal; }

    test::TBaseEssaiRelations F;
    test::TServicesEssai Services;
    test::TListeCouranteRessourcesEssai Liste;
    test::TSaisieCelluleListeEssai Saisie;
    TEtatEditionListes Etat;
    TContexteEditionListes Contexte;
    uint32_t Protegee = 0;
    int Bips = 0;
    QStringList Alertes;
    bool Continuer = true;
    T Touche = T::tvAucune;
};

TEST_F(EditionNomRessource, UnNomValideRenommeEtRafraichit)
{
    Saisie.Texte = QStringLiteral("  Salle 201\t");
    Editer({.Ressource = F.Salle101});
    EXPECT_EQ(Saisie.TexteOffert, QStringLiteral("101"));
    EXPECT_EQ(Saisie.Maximum, 30);
    EXPECT_EQ(Appels(), QStringList{QStringLiteral("ModifierNom(%1,\"Salle 201\")").arg(F.Salle101)});
    EXPECT_EQ(Etat.NomEnSaisie, QStringLiteral("Salle 201"));
    EXPECT_EQ(Touche, T::tvRetour);
    EXPECT_TRUE(Continuer);
    EXPECT_EQ(Liste.Journal, QStringList{QStringLiteral("MettreAJourLignes([7],vrai)")});
}

// Moving into the name cell of a protected room with the keyboard ends the editing quietly;
// starting the editing on it tells who may edit it.
TEST_F(EditionNomRessource, UneSalleProtegeeFinitLEdition)
{
    Protegee = F.Salle101;
    Saisie.Premiere = false;
    Editer({.Ressource = F.Salle101});
    EXPECT_FALSE(Continuer);
    EXPECT_TRUE(Alertes.isEmpty());
    EXPECT_EQ(Saisie.Appels, 0);

    Saisie.Premiere = true;
    Editer({.Ressource = F.Salle101});
    EXPECT_FALSE(Continuer);
    ASSERT_EQ(Alertes.size(), 1);
    EXPECT_EQ(Alertes.front(), Txt_(u"SupConstLaccès_à_la_salle6") + QStringLiteral(" 101 ") +
                                   Txt_(u"SupConstEst_protégé._seul_lutilisateur7") + QStringLiteral(" Dupond ") +
                                   Txt_(u"SupConstPeut_léditer_!4"));
    EXPECT_EQ(Saisie.Appels, 0);
    EXPECT_TRUE(Appels().isEmpty());
}

// A refused name beeps and keeps the old name; the list's "already in the list" alone when the
// service refused the name as held by another resource (not its duplicate text after it), any
// other refusal by its reason alone. Whether another room holds the key no longer matters: the refusal says it.
TEST_F(EditionNomRessource, UnNomRefuseBipeEtGardeLAncienNom)
{
    const struct
    {
        const char* Nom;
        test::TypeLevee Levee;
        QString Alerte;
    } cas[] = {
        {"doublon", test::TypeLevee::RefusDoublon, Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10")},
        {"autre refus", test::TypeLevee::Refus, QStringLiteral("Modification impossible")},
    };
    // The other room holds the key the refused name would make: a look-up would call it a
    // duplicate; only the service's refusal decides.
    TypeRessource autre = F.Base->XiRessource()->Get(F.Salle102);
    autre.Code = F.Base->XiRessource()->Get(F.Salle101).Code;
    F.Base->XiRessource()->ModifierArticle(F.Salle102, autre);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Services.Ressource->Levee = c.Levee;
        Alertes.clear();
        Bips = 0;
        Saisie.Texte = autre.Nom;
        Editer({.Ressource = F.Salle101});
        EXPECT_EQ(Bips, 1);
        EXPECT_EQ(Alertes, QStringList{c.Alerte});
        EXPECT_EQ(Etat.NomEnSaisie, QStringLiteral("101"));
        EXPECT_EQ(Touche, T::tvAucune);
        EXPECT_TRUE(Continuer);
    }
}

// The service's refusal for lack of rights is told once, by its reason alone, and ends the editing.
TEST_F(EditionNomRessource, SansLeDroitDuServiceLaRaisonSeuleFinitLEdition)
{
    Services.Ressource->Levee = test::TypeLevee::RefusDroits;
    Saisie.Texte = QStringLiteral("102");
    Editer({.Ressource = F.Salle101});
    EXPECT_EQ(Bips, 1);
    EXPECT_EQ(Alertes, QStringList{QStringLiteral("Droits insuffisants")});
    EXPECT_FALSE(Continuer);
}

TEST_F(EditionNomRessource, UnNomVideBipeEtNEnvoieRien)
{
    Saisie.Texte = QStringLiteral(" \t ");
    Editer({.Ressource = F.Salle101});
    EXPECT_EQ(Bips, 1);
    EXPECT_TRUE(Appels().isEmpty());
    EXPECT_EQ(Touche, T::tvAucune);
}

// A part needs the right to modify parts, a class the right to modify diplomas; a member row of a
// group is not renamed here; none of them opens the input.
TEST_F(EditionNomRessource, LesDroitsEtLesMembresDeGroupeArretentAvantLaSaisie)
{
    Contexte.DroitModification = [](TypeGenreRessource) { return false; };
    for (const TypeLigneEditionNom& ligne :
         {TypeLigneEditionNom{.Ressource = F.TD6AG1}, TypeLigneEditionNom{.Ressource = F.Classe6A},
          TypeLigneEditionNom{.Ressource = F.Salle101, .RelationMembre = true}}) {
        Editer(ligne);
        EXPECT_FALSE(Continuer);
    }
    EXPECT_EQ(Saisie.Appels, 0);
    // A room needs no such right.
    Saisie.Texte = QStringLiteral("Salle A");
    Editer({.Ressource = F.Salle101});
    EXPECT_EQ(Saisie.Appels, 1);
}

TEST_F(EditionNomRessource, LaLigneDeCreationGardeLeTexteSansLEnvoyer)
{
    Etat.NomEnSaisie = QStringLiteral("reste d'avant");
    Saisie.Texte = QStringLiteral("Nouveau");
    Saisie.Fin = TypeFinSaisie::ClicAilleurs;
    Editer({.Creation = true});
    EXPECT_TRUE(Saisie.TexteOffert.isEmpty());
    EXPECT_EQ(Etat.NomEnSaisie, QStringLiteral("Nouveau"));
    EXPECT_TRUE(Appels().isEmpty());
    EXPECT_FALSE(Continuer) << "a click elsewhere ends the editing";
    EXPECT_FALSE(Liste.Journal.contains(QStringLiteral("Retrier")));
}

} // namespace
} // namespace orv
