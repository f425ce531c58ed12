/*
 * Copies column states between a service report's working list and the print list of the same
 * report in the user's catalogue. Both directions pick the catalogue list with
 * ListeImpressionService and match columns by name. VersEntree and DepuisEntree are mirror images:
 * a field handled by just one of them would be lost between a save and the next load.
 */
#include "screens/impression/rapports/CatalogueColonnesService.h"

#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/InfosColonne.h"

#include <algorithm>

namespace orv {

namespace {

using A = TypeAttributColonne;
using L = TypeEnumereListe;

// The one slot of an entry's sizes that both conversions use; they leave the others alone.
constexpr size_t KTailleImp = size_t(TypeGenreResolution::TailleImp);

void Attribut(TypeInfosColonne& AEntree, A AAttribut, bool AValeur)
{
    if (AValeur)
        AEntree.Attributs.Inclure(AAttribut);
    else
        AEntree.Attributs.Exclure(AAttribut);
}

void VersEntree(const TColonneServiceImp& AColonne, TypeInfosColonne& AEntree)
{
    Attribut(AEntree, A::ColAutorise, AColonne.Autorisee);
    Attribut(AEntree, A::ColVisible, AColonne.Visible);
    Attribut(AEntree, A::ColSupprimable, AColonne.Supprimable);
    AEntree.Rang = AColonne.Rang;
    AEntree.NumeroFamille = AColonne.NumeroFamille;
    AEntree.LibelleCourt = AColonne.TitreCourt;
    AEntree.LibelleLong = AColonne.TitreLong;
    // A width of zero or less means none is set, so the entry keeps its own; a negative one would
    // also turn into a huge unsigned number.
    if (AColonne.Largeur > 0)
        AEntree.Taille[KTailleImp] = uint32_t(AColonne.Largeur);
}

void DepuisEntree(const TypeInfosColonne& AEntree, TColonneServiceImp& AColonne)
{
    AColonne.Autorisee = AEntree.Attributs.Contient(A::ColAutorise);
    AColonne.Visible = AEntree.Attributs.Contient(A::ColVisible);
    AColonne.Supprimable = AEntree.Attributs.Contient(A::ColSupprimable);
    AColonne.Rang = AEntree.Rang;
    AColonne.NumeroFamille = AEntree.NumeroFamille;
    // The two titles travel together: one filled title is enough to replace both, and an entry
    // with neither leaves the working list's titles standing.
    if (!AEntree.LibelleCourt.isEmpty() || !AEntree.LibelleLong.isEmpty()) {
        AColonne.TitreCourt = AEntree.LibelleCourt;
        AColonne.TitreLong = AEntree.LibelleLong;
    }
    if (AEntree.Taille[KTailleImp] > 0)
        AColonne.Largeur = int32_t(AEntree.Taille[KTailleImp]);
}

} // namespace

TypeEnumereListe ListeImpressionService(TypeRapportService ARapport)
{
    switch (ARapport) {
    case TypeRapportService::Diplome: return L::ListeImpressionServiceClasse;
    case TypeRapportService::Matiere: return L::ListeImpressionServiceMatiere;
    case TypeRapportService::Salle: return L::ListeImpressionServiceSalle;
    case TypeRapportService::Enseignant: break;
    }
    return L::ListeImpressionServiceProf;
}

void LireColonnesService(const TCatalogueColonnes& ACatalogue, TypeRapportService ARapport, TColonnesServiceImp& AColonnes)
{
    for (const uint32_t n : ACatalogue.NumerosParRang(ListeImpressionService(ARapport))) {
        const TypeInfosColonne entree = ACatalogue.Table().Get(n);
        auto it = std::find_if(AColonnes.begin(), AColonnes.end(), [&](const TColonneServiceImp& C) {
            return C.Nom.compare(entree.NomColonne, Qt::CaseInsensitive) == 0;
        });
        if (it == AColonnes.end()) {
            // Only a family column is known to the catalogue alone.
            if (entree.NumeroFamille == 0)
                continue;
            AColonnes.push_back({});
            // push_back may move the elements, so the iterator is taken again from the new end.
            it = std::prev(AColonnes.end());
            it->Nom = entree.NomColonne;
        }
        DepuisEntree(entree, *it);
    }
}

void EcrireColonnesService(TCatalogueColonnes& ACatalogue, TypeRapportService ARapport, const TColonnesServiceImp& AColonnes)
{
    const TypeEnumereListe liste = ListeImpressionService(ARapport);
    for (const TColonneServiceImp& c : AColonnes) {
        if (ACatalogue.ChercherInfosColonneParNom(liste, c.Nom)) {
            // The search leaves the entry it found as the current one. VersEntree changes just the
            // fields the working list carries, so the rest of the entry survives the save.
            VersEntree(c, ACatalogue.Courant());
            (void)ACatalogue.EnregistrerCourant();
            continue;
        }
        TypeInfosColonne e;
        e.Genre = TypeGenreInfosColonne::Impression;
        e.Liste = liste;
        e.NomColonne = c.Nom;
        e.Attributs.Inclure(A::ColEditable);
        e.Taille = {60, 60, 60, 70, 70, 70, 70, 40};
        // Runs after the starting sizes are set, so that a positive printed width replaces the one
        // in its slot.
        VersEntree(c, e);
        (void)ACatalogue.Table().CreerArticle(e);
    }
}

} // namespace orv
