// The line updates of the room list: the rows of the relations a change touched are rebuilt,
// removed or added one by one, with the rows of the room groups and the headers they involve,
// without rebuilding the list; the order sorts once, when it is next read.
//
// The steps call one another (a group row updates the rows of its rooms, a room row its
// group's row); the relations already handled in this update end the recursion. A step keeps
// the article numbers and the relation of the rows it was given and checks them again before
// it touches them, since a step it called may have destroyed them.

#include "screens/listes/salles/AffichageListeSalle.h"

#include "business/parcours/BaseCourante.h"
#include "screens/listes/ressources/ArticlesALaSuite.h"
#include "screens/listes/ressources/RequetesListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"

#include <algorithm>

namespace orv {

namespace R = RequetesListesRessources;

namespace {

// A row as a step was given it: its article, its room and the relation it was listed through.
struct TypeRepereLigne
{
    uint32_t Article = 0;
    uint32_t Salle = 0;
    uint32_t Relation = 0;
};

template <class T>
std::vector<TypeRepereLigne> Reperes(const std::vector<TArticle<T>*>& ALignes)
{
    std::vector<TypeRepereLigne> r;
    for (const TArticle<T>* a : ALignes)
        if (a)
            r.push_back({a->FNumero, a->Contenu.Numero, a->Contenu.NumeroRelationRessources});
    return r;
}

} // namespace

void TAffichageListeSalle::MettreAJourLignes(const std::vector<uint32_t>& ARelations)
{
    FRelationsTraitees.clear();
    FSallesAReselectionner.clear();
    TMere::MettreAJourLignes(ARelations);
    FRelationsTraitees.clear();
}

void TAffichageListeSalle::MettreAJourLignesNumero(uint32_t ARelation)
{
    MettreAJourRelations({ARelation});
}

void TAffichageListeSalle::MettreAJourRelations(const std::vector<uint32_t>& ARelations)
{
    std::set<uint32_t> aAjouter;
    for (uint32_t n : ARelations) {
        const std::vector<TArticle<T>*> lignes = ArticlesDeLaRelation(n);
        uint32_t r1 = 0;
        uint32_t salle = 0;
        const bool existe = R::LireRelation(BaseListe(), n, r1, salle);
        if (lignes.empty()) {
            if (existe && !EstTraitee(n)) {
                FRelationsTraitees.insert(n);
                aAjouter.insert(salle);
                // The rooms of a group without a row of its own sort at its place: they follow it.
                if (const std::set<uint32_t> membres = RelationsAfficheesDuGroupe(salle); !membres.empty())
                    MettreAJourRelations({membres.begin(), membres.end()});
            }
        } else if (existe && R::RessourceEtMereCompatibles(BaseListe(), salle, true)) {
            MettreAJourRelation(lignes, n);
        } else {
            EnleverArticles(lignes);
        }
        // A room of a group changed: the group's rows follow (it is listed under the
        // sub-families of its rooms), whether the room has rows or not.
        if (existe && r1 != salle && BaseListe().RequetesSalles()->EstUnGroupeDeSalles(r1))
            if (const uint32_t propre = R::NumeroRelation(BaseListe(), r1, r1); propre != 0 && !EstTraitee(propre))
                MettreAJourRelations({propre});
    }
    if (aAjouter.empty())
        return;
    if (FAffichageParCumulRubriques) {
        AjouterSallesParRubriques({aAjouter.begin(), aAjouter.end()}, true);
        return;
    }
    for (uint32_t s : aAjouter) {
        if (!R::RessourceEtMereCompatibles(BaseListe(), s, true))
            continue;
        // A room already listed through another relation is brought up to date instead.
        if (const std::vector<TArticle<T>*> lignes = ArticlesDeLaSalle(s); !lignes.empty()) {
            for (TArticle<T>* a : lignes)
                RafraichirArticleSalle(a, a->Contenu.FGroupeDeploye);
            continue;
        }
        if (AjouterArticleSalle(s))
            for (const TArticle<T>* a : ArticlesDeLaSalle(s))
                FRelationsTraitees.insert(a->Contenu.NumeroRelationRessources);
    }
}

void TAffichageListeSalle::MettreAJourRelation(const std::vector<TArticle<T>*>& ALignes, uint32_t ARelation)
{
    if (EstTraitee(ARelation))
        return;
    if (FAffichageParCumulRubriques) {
        MettreAJourRelationParRubriques(ALignes, ARelation);
        return;
    }
    // Handled from now on: the steps called below come back to this relation at most once.
    FRelationsTraitees.insert(ARelation);
    const std::vector<TypeRepereLigne> reperes = Reperes(ALignes);
    for (auto it = reperes.rbegin(); it != reperes.rend(); ++it) {
        TArticle<T>* a = GetArticle(it->Article);
        if (!a || a->Contenu.Numero != it->Salle || a->Contenu.NumeroRelationRessources != it->Relation)
            continue;
        if (a->Contenu.Salle.NombreSalles > 1) {
            const EnsembleCardinal relationsDuGroupe = BaseListe().RequetesSalles()->ListeRelationsSallesDuGroupeDeSalles(it->Salle);
            if (relationsDuGroupe.EstVide() && a->Contenu.FGroupeDeploye) {
                // A group without rooms left folds.
                T ligne = a->Contenu;
                ligne.FGroupeDeploye = false;
                Ecrire(a, ligne);
            }
            // Its former and its current rooms follow.
            std::set<uint32_t> membres;
            for (uint32_t m : relationsDuGroupe)
                membres.insert(m);
            const std::set<uint32_t> affichees = RelationsAfficheesDuGroupe(it->Salle);
            membres.insert(affichees.begin(), affichees.end());
            MettreAJourRelations({membres.begin(), membres.end()});
        } else if (a->Contenu.EstMembreDeGroupe()) {
            if (TArticle<T>* groupe =
                    TrouverArticleNiveau(FNiveauActuel, a->Contenu.FNumeroRubrique, a->Contenu.FNumeroGroupeDeSalle)) {
                RafraichirArticleSalle(groupe, groupe->Contenu.FGroupeDeploye);
                FRelationsTraitees.insert(groupe->Contenu.NumeroRelationRessources);
            }
        }
        a = GetArticle(it->Article);
        if (!a || a->Contenu.Numero != it->Salle)
            continue;
        T ligne;
        if (!RemplirArticleSalle(it->Salle, a->Contenu.FGroupeDeploye, ligne))
            continue;
        Ecrire(a, ligne);
        FRelationsTraitees.insert(ligne.NumeroRelationRessources);
    }
}

void TAffichageListeSalle::EnleverArticles(const std::vector<TArticle<T>*>& ALignes)
{
    if (ALignes.empty() || !ALignes.front())
        return;
    const uint32_t relation = ALignes.front()->Contenu.NumeroRelationRessources;
    if (EstTraitee(relation))
        return;
    FRelationsTraitees.insert(relation);
    const std::vector<TypeRepereLigne> reperes = Reperes(ALignes);
    for (auto it = reperes.rbegin(); it != reperes.rend(); ++it) {
        TArticle<T>* a = GetArticle(it->Article);
        if (!a || a->Contenu.Numero != it->Salle || a->Contenu.NumeroRelationRessources != it->Relation)
            continue;
        const T ligne = a->Contenu;
        if (ligne.Salle.NombreSalles >= 2) {
            // The rooms of a group that goes stand alone again, or go with it.
            for (uint32_t m : SallesAfficheesDuGroupe(ligne.Numero)) {
                const std::vector<TArticle<T>*> lignesSalle = ArticlesDeLaSalle(m);
                if (lignesSalle.empty())
                    continue;
                if (R::RessourceExiste(BaseListe(), m)) {
                    for (auto l = lignesSalle.rbegin(); l != lignesSalle.rend(); ++l)
                        RafraichirArticleSalle(*l, true);
                } else {
                    EnleverArticles(lignesSalle);
                }
            }
            a = GetArticle(it->Article);
            if (!a || a->Contenu.Numero != it->Salle)
                continue;
        }
        TArticle<T>* entete = nullptr;
        if (a->Contenu.FNiveauCumul == NiveauLigneDeRubrique && NombreArticlesDeRubrique(a->Contenu.FNumeroRubrique) == 1)
            entete = TrouverArticleNiveau(NiveauEnteteRubrique, a->Contenu.FNumeroRubrique, 0);
        const bool membre = ligne.EstMembreDeGroupe();
        Detruire(a);
        if (entete)
            SupprimerRubrique(entete);
        if (membre) {
            // The group's row follows its rooms, once this one's row is gone (a group listed
            // under a sub-family for this room alone leaves it).
            std::vector<uint32_t> relationsGroupe;
            if (const TArticle<T>* groupe = TrouverArticleNiveau(ligne.FNiveauCumul, ligne.FNumeroRubrique, ligne.FNumeroGroupeDeSalle))
                relationsGroupe.push_back(groupe->Contenu.NumeroRelationRessources);
            if (const uint32_t propre = R::NumeroRelation(BaseListe(), ligne.FNumeroGroupeDeSalle, ligne.FNumeroGroupeDeSalle); propre != 0)
                relationsGroupe.push_back(propre);
            MettreAJourRelations(relationsGroupe);
            // A room that left its group stays listed on its own when it still qualifies.
            if (R::RessourceExiste(BaseListe(), it->Salle))
                if (const uint32_t propre = R::NumeroRelation(BaseListe(), it->Salle, it->Salle); propre != 0)
                    MettreAJourRelations({propre});
        }
    }
}

void TAffichageListeSalle::MettreAJourRelationParRubriques(const std::vector<TArticle<T>*>& ALignes, uint32_t ARelation)
{
    if (EstTraitee(ARelation))
        return;
    const uint32_t x = R::RessourceDeRelation(BaseListe(), ARelation);
    const bool groupe = BaseListe().RequetesSalles()->EstUnGroupeDeSalles(x);
    std::vector<uint32_t> salles;
    if (groupe)
        for (uint32_t m : BaseListe().RequetesSalles()->ListeSallesDuGroupeDeSalles(x))
            salles.push_back(m);
    const bool seule = salles.empty();
    salles.push_back(x);
    // The missing rows of those rooms are made, the others brought up to date.
    const std::vector<TypeRepereLigne> reperes = Reperes(ALignes);
    std::set<uint32_t> selectionnees;
    for (const TypeRepereLigne& r : reperes)
        if (Selection().ContientNumero(r.Article))
            selectionnees.insert(r.Article);
    AjouterSallesParRubriques(salles, false);
    FRelationsTraitees.insert(ARelation);
    const std::vector<uint32_t> rubriquesSalle = RubriquesDeSalle(x, true);
    const std::set<uint32_t> rubriques(rubriquesSalle.begin(), rubriquesSalle.end());
    for (auto it = reperes.rbegin(); it != reperes.rend(); ++it) {
        TArticle<T>* a = GetArticle(it->Article);
        if (!a || a->Contenu.Numero != it->Salle || a->Contenu.NumeroRelationRessources != it->Relation)
            continue;
        const T ligne = a->Contenu;
        uint32_t nombreDansRubrique = 0;
        if (ligne.Salle.NombreSalles >= 2) {
            nombreDansRubrique = NombreSallesDuGroupeDansRubrique(ligne.Numero, ligne.FNumeroRubrique);
            if (seule && ligne.FGroupeDeploye) {
                T pliee = ligne;
                pliee.FGroupeDeploye = false;
                Ecrire(a, pliee);
            }
        } else if (ligne.EstMembreDeGroupe()) {
            nombreDansRubrique = NombreSallesDuGroupeDansRubrique(ligne.FNumeroGroupeDeSalle, ligne.FNumeroRubrique);
        }
        if (rubriques.count(ligne.FNumeroRubrique) != 0 || (ligne.Salle.NombreSalles != 1 && nombreDansRubrique != 0))
            continue;
        // The row leaves this sub-family; a selected room is selected again where it now is.
        if (selectionnees.count(it->Article) != 0)
            FSallesAReselectionner.insert(ligne.Numero);
        TArticle<T>* ligneGroupe = nullptr;
        if (ligne.EstMembreDeGroupe() && nombreDansRubrique == 1) {
            // The group was listed here for this room only.
            const std::vector<uint32_t> propres = RubriquesDeSalle(ligne.FNumeroGroupeDeSalle, false);
            if (std::find(propres.begin(), propres.end(), ligne.FNumeroRubrique) == propres.end())
                ligneGroupe = TrouverArticleNiveau(NiveauLigneDeRubrique, ligne.FNumeroRubrique, ligne.FNumeroGroupeDeSalle);
        }
        Detruire(a);
        if (ligneGroupe) {
            if (Selection().Contient(ligneGroupe))
                FSallesAReselectionner.insert(ligneGroupe->Contenu.Numero);
            Detruire(ligneGroupe);
        }
        if (NombreArticlesDeRubrique(ligne.FNumeroRubrique) == 0)
            SupprimerRubrique(TrouverArticleNiveau(NiveauEnteteRubrique, ligne.FNumeroRubrique, 0));
    }
    // Reselection: the room's first row shown, or its first row with its header unfolded.
    const std::set<uint32_t> aReselectionner = std::move(FSallesAReselectionner);
    FSallesAReselectionner.clear();
    for (uint32_t s : aReselectionner) {
        if (TArticle<T>* a = GetPremierArticleDeSalle(s, true)) {
            Selection().Ajouter(a);
            continue;
        }
        TArticle<T>* a = GetPremierArticleDeSalle(s, false);
        if (!a)
            continue;
        if (TArticle<T>* entete = TrouverArticleNiveau(NiveauEnteteRubrique, a->Contenu.FNumeroRubrique, 0);
            entete && !entete->Contenu.FRubriqueDeployee) {
            T ligne = entete->Contenu;
            ligne.FRubriqueDeployee = true;
            Ecrire(entete, ligne);
            if (FContexte.Rubriques)
                FContexte.Rubriques->DefinirDeployee(ligne.FNumeroRubrique, true);
        }
        Selection().Ajouter(a);
    }
}

// ---- Lookups of the updates ----

std::vector<TArticle<TypeAffichageListeSalle>*> TAffichageListeSalle::ArticlesDuGroupe(uint32_t AGroupe)
{
    if (AGroupe == 0)
        return {};
    T masque;
    masque.FNumeroGroupeDeSalle = AGroupe;
    return ArticlesALaSuite(*IndexMembresGroupe, masque, [AGroupe](const T& L) { return L.FNumeroGroupeDeSalle == AGroupe; });
}

std::set<uint32_t> TAffichageListeSalle::RelationsAfficheesDuGroupe(uint32_t AGroupe)
{
    std::set<uint32_t> r;
    for (const TArticle<T>* a : ArticlesDuGroupe(AGroupe))
        if (a->Contenu.NumeroRelationRessources != 0)
            r.insert(a->Contenu.NumeroRelationRessources);
    return r;
}

std::set<uint32_t> TAffichageListeSalle::SallesAfficheesDuGroupe(uint32_t AGroupe)
{
    std::set<uint32_t> r;
    for (const TArticle<T>* a : ArticlesDuGroupe(AGroupe))
        r.insert(a->Contenu.Numero);
    return r;
}

uint32_t TAffichageListeSalle::NombreArticlesDeRubrique(uint32_t ARubrique)
{
    return uint32_t(ArticlesDeRubrique(ARubrique).size());
}

uint32_t TAffichageListeSalle::NombreSallesDuGroupeDansRubrique(uint32_t AGroupe, uint32_t ARubrique)
{
    // A row whose room left the group meanwhile (its own update may come later in the same
    // call) no longer holds the group there.
    uint32_t n = 0;
    for (const TArticle<T>* a : MembresDuGroupe(AGroupe, NiveauLigneDeRubrique, ARubrique))
        if (BaseListe().RequetesSalles()->NumeroGroupeDeSalles(a->Contenu.Numero) == AGroupe)
            ++n;
    return n;
}

void TAffichageListeSalle::InvaliderArticlesDeRubrique(uint32_t ARubrique, const QByteArray& ACleRubrique)
{
    // The rows follow their header's new title and show their texts again.
    for (TArticle<T>* a : ArticlesDeRubrique(ARubrique)) {
        T ligne = a->Contenu;
        ligne.EstCalcule = false;
        ligne.CleRubrique = ACleRubrique;
        ModifierArticle(a, ligne);
    }
}

} // namespace orv
