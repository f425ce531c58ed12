#pragma once
// For the program tests over an opened base that go through the program's selection dialog: a
// resource or subject made in the caller's transaction, the dialog showing now (found among the
// top-level windows, as a user sees it), and the choice of one article in it as a user makes it
// (its letter rubric opened first when it is folded, the row clicked, "Valider" when enabled,
// else "Annuler").
//
//   const uint32_t salle = test::CreerRessourceEssai(base, TypeGenreRessource::Salle, QStringLiteral("Salle A"));
//   test::TChoixSelectionEssai choix;
//   choix.Article = salle;
//   choix.Programmer();                       // before the command that opens the dialog
//   EXPECT_TRUE(choix.Propose && choix.Valide);

#include "controls/listes/OzMStringList.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "data/selection/ListeSelection.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace orv::test {

// A resource of that kind and name, counting one room; the caller holds the transaction.
inline uint32_t CreerRessourceEssai(TBaseXiOV& ABase, TypeGenreRessource AGenre, const QString& ANom)
{
    TypeRessource r;
    ABase.XiRessource()->InitialiserRessource(r, AGenre);
    r.Nom = ANom;
    r.NombreSalles = 1;
    return ABase.XiRessource()->CreerCS(r);
}

// The relation a resource list selects for the resource (the row of the resource), 0 when none.
inline uint32_t RelationDeRessourceEssai(TBaseXiOV& ABase, uint32_t ARessource)
{
    TypeRelationRessources r;
    for (const uint32_t n : ABase.XiRelationRessources()->NumerosArticles())
        if (ABase.XiRelationRessources()->TryGet(n, r) && r.NumeroRessource2 == ARessource)
            return n;
    return 0;
}

// The relation rows of those resources marked extracted, as the resource lists show extracted
// resources only; false when one has no row. The caller holds the transaction.
inline bool MarquerExtraitesEssai(TBaseXiOV& ABase, std::initializer_list<uint32_t> ARessources)
{
    for (const uint32_t ressource : ARessources) {
        const uint32_t ligne = RelationDeRessourceEssai(ABase, ressource);
        if (ligne == 0)
            return false;
        TypeRelationRessources r = ABase.XiRelationRessources()->Get(ligne);
        r.EstExtrait = true;
        ABase.XiRelationRessources()->ModifierCS(ligne, r);
    }
    return true;
}

// A subject of that label and code; the caller holds the transaction.
inline uint32_t CreerMatiereEssai(TBaseXiOV& ABase, const QString& ALibelle, const QString& ACode = {})
{
    TypeMatiere m;
    ABase.XiMatiere()->InitialiserArticle(m);
    m.Libelle = ALibelle;
    m.CodeMatiere = ACode;
    return ABase.XiMatiere()->CreerCS(m);
}

// The selection dialog shown now (none: no selection dialog is visible).
inline TFicheSelection* FicheSelectionAffichee()
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->isVisible())
            if (TFicheSelection* fiche = TFicheSelection::DeFenetre(fenetre))
                return fiche;
    return nullptr;
}

// The row (from 0) of the selection dialog's list clicked as a user clicks it; a list that is not
// a grid fails the test unclicked.
inline void CliquerLigneDeLaSelection(TFicheSelection& AFiche, int32_t ALigne)
{
    if (auto* grille = dynamic_cast<TOzMStringList*>(AFiche.ListeSelection()->Controle()))
        CliquerLigneGrille(*grille, uint32_t(ALigne) + 1);
    else
        ADD_FAILURE() << "the selection list is not a grid";
}

// The row of ANumero in the shown selection table, -1 when it is not offered. Under a folded
// rubric the row is not shown: the rubric's title is clicked first, as a user opens it.
inline int32_t LigneArticleSelection(TFicheSelection& AFiche, uint32_t ANumero)
{
    TXiSelection& t = AFiche.Etat().Table();
    const auto ligneDe = [&t](auto APredicat) {
        for (uint32_t rang = 1; rang <= t.NombreLignesAffichees(); ++rang)
            if (APredicat(t.LigneDeRang(rang)))
                return int32_t(rang) - 1;
        return -1;
    };
    const auto estArticle = [ANumero](const TypeSelection& l) { return !l.EstInfo && l.NumeroPointeur == ANumero; };
    if (ligneDe(estArticle) < 0 && t.NumeroLigneDe(ANumero) != 0) {
        const int32_t rubrique =
            int32_t(t.LigneDeRang(t.RangDeNumero(t.NumeroLigneDe(ANumero))).ValeurTriSelection) / 100000;
        const int32_t titre = ligneDe(
            [&](const TypeSelection& l) { return l.EstInfo && int32_t(l.ValeurTriSelection) / 100000 == rubrique; });
        if (titre >= 0)
            CliquerLigneDeLaSelection(AFiche, titre);
    }
    return ligneDe(estArticle);
}

// Once the selection dialog shows, chooses the row of Article (or the row Ligne gives, when the
// caller sets it: lists without articles, such as durations) and validates. Vu: the dialog
// showed; Propose: the row was offered; Valide: the choice was validated. A row of -1 leaves the
// dialog with "Annuler".
struct TChoixSelectionEssai
{
    uint32_t Article = 0;
    std::function<int32_t(TFicheSelection&)> Ligne;
    bool Vu = false;
    bool Propose = false;
    bool Valide = false;
    // Ends the looking when the choice goes: no timer outlives the test.
    QObject Garde;

    void Programmer(int32_t AEssais = 400)
    {
        QTimer::singleShot(5, &Garde, [this, AEssais] {
            TFicheSelection* f = FicheSelectionAffichee();
            if (f == nullptr) {
                if (AEssais > 0)
                    Programmer(AEssais - 1);
                return;
            }
            Vu = true;
            const int32_t ligne = Ligne ? Ligne(*f) : LigneArticleSelection(*f, Article);
            if (ligne >= 0) {
                Propose = true;
                CliquerLigneDeLaSelection(*f, ligne);
            }
            Valide = Propose && f->BoutonValider()->isEnabled();
            test::CliquerBouton(*(Valide ? f->BoutonValider() : f->BoutonAnnuler()));
        });
    }
};

} // namespace orv::test
