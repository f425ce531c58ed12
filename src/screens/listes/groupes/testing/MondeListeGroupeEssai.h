/*
 * Answers the group list's questions from plain public members and from the in-memory base B, so a
 * test sets a flag such as RefuserCreation before acting and reads a counter or a list afterwards.
 * Creations, unfoldings, drops and display changes are noted in the order they arrive, and the
 * notes pile up until the test clears them. Creating and unfolding also change B, so the row table
 * built over ContexteTable sees the result when it reads the base again; deleting is noted without
 * touching B.
 */
#pragma once
// For the tests and benches of the group list screen: a world over a small base built in code,
// the common columns' scripted world and the wrappers' spy, a column catalogue in memory, and
// notes of the refreshes, creations, deletions, unfoldings and display changes.
//
// The base: the class 6A with the TD parts 6A1 and 6A2 (partition "Groupes"); the group
// "Sciences" of 6A1 and 6A2 (its own relation and its components' extracted, so it is
// unfolded); the group "Vide" without components.

#include "business/relations/AccesUtilisateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "platform/rtl/Statut.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "rules/ressources/VisibiliteElements.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/listes/colonnes/ColonnesRessourceEssai.h"
#include "screens/listes/groupes/MondeListeGroupe.h"
#include "screens/listes/personnes/ContexteListesPersonnes.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"
#include "users/visibilite/PreferencesVisibilite.h"

#include <QPoint>
#include <QStringList>

namespace orv::test {

class TMondeListeGroupeEssai : public THoteEcranEssai<IMondeListeGroupe>
{
public:
    // Without AGroupes the base has no group: a test makes its own over B.
    explicit TMondeListeGroupeEssai(bool AGroupes = true)
    {
        // The catalogue is made ready before the early return below, so a world without groups
        // still has its columns. The columns are created first, then built for modification
        // access, then given their authorisations.
        Catalogue_.CreerCatalogueColonnes();
        Catalogue_.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        Catalogue_.InitialiserAutorisationsCatalogue(TypeAcces::Modification, false);
        // C6A, TD1, TD2, Sciences and Vide stay 0 when the world is asked for without groups, so a
        // test must not use them as resource numbers then.
        if (!AGroupes)
            return;
        C6A = B.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        TD1 = B.Ressource(TypeGenreRessource::TD, QStringLiteral("6A1"));
        TD2 = B.Ressource(TypeGenreRessource::TD, QStringLiteral("6A2"));
        (void)B.Relier(C6A, C6A);
        (void)B.Partition(C6A, QStringLiteral("Groupes"), {TD1, TD2});
        // Groupe already links the group to itself; the two links that follow add the components,
        // with the group as first resource and the part as second.
        Sciences = Groupe(QStringLiteral("Sciences"));
        (void)B.Relier(Sciences, TD1);
        (void)B.Relier(Sciences, TD2);
        // Its link to itself is the one relation made for it here, which is what makes it a group
        // without components.
        Vide = Groupe(QStringLiteral("Vide"));
    }

    // Makes a group with the relation to itself that stands for its own row. A group added without
    // that relation would have nothing for Relation(AGroupe) to find.
    uint32_t Groupe(const QString& ANom)
    {
        const uint32_t g = B.Ressource(TypeGenreRessource::Groupe, ANom);
        (void)B.Relier(g, g);
        return g;
    }
    // The order counts: the first resource is the group and the second its part, as the
    // constructor links them. The part 6A1 of Sciences is therefore found by Relation(Sciences,
    // TD1).
    uint32_t Relation(uint32_t A, uint32_t B2) const
    {
        return B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(A, B2);
    }
    // The relation of the group's own row, which is the kind of number SupprimerGroupes receives;
    // it is not the group's resource number.
    uint32_t Relation(uint32_t AGroupe) const { return Relation(AGroupe, AGroupe); }

    TBaseXiOV& Base() override { return *B.Base; }
    IMondeColonnesRessource& Colonnes() override { return Commun; }
    IEnveloppesColonnesRessource& Enveloppes() override { return Espion; }
    TDialoguesColonnesRessource Dialogues() override { return {}; }
    void DefinirListe(TSXSkinListe*) override {}
    const TContexteListesPersonnes& ContexteTable() override { return Contexte; }
    TypeColonneGroupe ColonneTri() override { return Tri; }
    void DefinirColonneTri(TypeColonneGroupe AColonne) override { Tri = AColonne; }
    bool AvecComposantes() override { return Composantes; }
    void BasculerAvecComposantes() override { Composantes = !Composantes; }
    void AppliquerTriGroupes() override { ++Tris; }
    bool GestionParEleves() override { return ParEleves; }
    bool ListeSelectionElevesDeployee() override { return SelectionElevesDeployee; }
    QString IdentifiantAffichage(int32_t ANiveau) override
    {
        // The first two levels are fixed and any other level gives the display last set, so the
        // answer at the start is PLANNINGS, GROUPES, LISTE.
        return ANiveau == 0 ? QStringLiteral("PLANNINGS") : ANiveau == 1 ? QStringLiteral("GROUPES") : Affichage;
    }
    void AllerAffichage(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage) override
    {
        // The three names are noted as one text, for example "PLANNINGS.GROUPES.COMPOSANTE". Only
        // the last one is kept for IdentifiantAffichage, whose first two answers do not follow the
        // call.
        Affichages << QStringList{AGroupe, AOnglet, AAffichage}.join(QLatin1Char('.'));
        Affichage = AAffichage;
    }
    QString HintOccupation() override { return QStringLiteral("occupation"); }
    QString NomRessourceSelonLibelles(uint32_t ARessource) override
    {
        // An unknown number gives an empty name, since the record is read only once it is known to
        // exist.
        return B.Base->XiRessource()->Existe(ARessource) ? B.Base->XiRessource()->Get(ARessource).Nom : QString();
    }
    TCatalogueColonnes* Catalogue() override { return &Catalogue_; }
    int32_t ClasseResolution() override { return 0; }
    void ReparerTriImpression(const std::vector<QString>&) override {}
    TStatutOu<uint32_t> CreerGroupe(const QString& ACode, const QString& ANom) override
    {
        // Noted before the refusal is tested, so a refused attempt appears in Creations too. The
        // code is kept in this note alone; the group made below receives just its name.
        Creations << QStringLiteral("%1 %2").arg(ACode, ANom);
        if (RefuserCreation)
            return TStatutOu<uint32_t>::Echec(RaisonRefus);
        return Groupe(ANom);
    }
    void BasculerDeploiementGroupe(uint32_t AGroupe) override
    {
        Deploiements.push_back(AGroupe);
        TXiRelationRessources* relations = B.Base->XiRelationRessources();
        // Each component relation is switched on its own, so parts in a mixed state stay mixed
        // rather than being brought to one value. For Sciences, whose two parts start extracted,
        // the first call turns both off. A group without components is noted in Deploiements and
        // nothing else changes.
        for (uint32_t r : B.Base->RequetesRessources()->ListeRelationsDesComposantesDuGroupe(AGroupe)) {
            TypeRelationRessources rel = relations->Get(r);
            rel.EstExtrait = !rel.EstExtrait;
            relations->ModifierCS(r, rel);
        }
    }
    bool CurseurSurGrilleDeLaSelection() override { return SurGrille; }
    bool DeposerSurGrille(uint32_t ARessource) override
    {
        Deposees.push_back(ARessource);
        return true;
    }
    bool SupprimerGroupes(const std::vector<uint32_t>& ARelations) override
    {
        // The relations are added to those of earlier calls, and the answer false says that
        // nothing was deleted, as when the user declines; the rows must therefore still be there
        // afterwards.
        Suppressions.insert(Suppressions.end(), ARelations.begin(), ARelations.end());
        return false;
    }
    void ChoisirOccupation(const QPoint&) override { ++PopUps; }
    void PersonnaliserColonnes(TSXSkinListe&) override { ++Personnalisations; }

    // Members are initialised in the order of their declaration: B comes first because Commun,
    // Visibilite and Contexte are built from its base, and Contexte also needs Parametres and
    // Visibilite, which itself needs Preferences. Moving one above what it uses would hand over an
    // object not yet constructed.
    TBaseEssaiVide B;
    TMondeColonnesLectureEssai<TBaseXiOV> Commun{B.Base, TypeGenreRessource::Groupe};
    TEnveloppesEspion Espion;
    TParametresUtilisateurEssai Parametres;
    TPreferencesVisibilite Preferences;
    TVisibiliteElements Visibilite{*B.Base, TypeElementVisible::Eleve, Preferences, [] { return false; }};
    TContexteListesPersonnes Contexte{*B.Base, Parametres, Visibilite};
    TCatalogueColonnes Catalogue_;
    uint32_t C6A = 0, TD1 = 0, TD2 = 0, Sciences = 0, Vide = 0;

    TypeColonneGroupe Tri = TypeColonneGroupe::ColGroupeNom;
    bool Composantes = true;
    bool ParEleves = false;
    bool SelectionElevesDeployee = false;
    bool SurGrille = false;
    bool RefuserCreation = false;
    QString RaisonRefus = QStringLiteral("Refus du service d'essai");
    QString Affichage = QStringLiteral("LISTE");

    int Tris = 0;
    int PopUps = 0;
    int Personnalisations = 0;
    QStringList Creations;
    QStringList Affichages;
    std::vector<uint32_t> Deploiements;
    std::vector<uint32_t> Suppressions;
    // The groups dropped on a grid.
    std::vector<uint32_t> Deposees;
};

} // namespace orv::test
