/*
 * Builds the rows of the template list and keeps them in display order. AjouterModele adds a
 * template's heading rows when they are missing, then the template, and each insertion goes
 * through one sorted insert, so templates may arrive in any order. Callers address rows from 1,
 * and 0 stands for no row.
 */
#include "screens/messagerie/publipostage/ChoixAffichageLettreType.h"

#include "screens/messagerie/publipostage/MondePublipostage.h"

#include <algorithm>
#include <tuple>

namespace orv {

namespace {

// Tuples compare from left to right and false sorts before true, hence the negated flags. Within a
// kind the title gives (kind, false, ...) and precedes all else. Within a category the sub-title
// gives (kind, true, category, false, ...) and precedes the templates, which follow by ValeurTri.
auto CleAffichage(const TypeChoixAffichageLettreType& L)
{
    return std::make_tuple(L.GenreDestinataire, !L.EstTitre, L.Categorie, !L.EstSousTitre, L.ValeurTri);
}

} // namespace

QString TitreGenreLettreType(TypeGenreIndividuMessage AGenre)
{
    switch (AGenre) {
    case TypeGenreIndividuMessage::GIM_Enseignant: return QStringLiteral("Destinées aux enseignants");
    case TypeGenreIndividuMessage::GIM_Etudiant: return QStringLiteral("Destinées aux étudiants");
    case TypeGenreIndividuMessage::GIM_Parent: return QStringLiteral("Destinées aux parents");
    }
    // A value outside the three kinds gets an empty title.
    return QString();
}

QString TitreCategorieLettreType(TypeCategorieMessage ACategorie)
{
    return ACategorie == TypeCategorieMessage::CM_Absence ? QStringLiteral("Absences sur la période active")
                                                         : TexteAffichage(ACategorie);
}

void TXiChoixAffichageLettreType::Ajouter(TypeChoixAffichageLettreType ALigne)
{
    // upper_bound places the new row after those with an equal key, so templates of the same rank
    // keep the order in which they were added. The search relies on FLignes being sorted already,
    // so no other code may append to it.
    const auto position = std::upper_bound(FLignes.begin(), FLignes.end(), ALigne,
                                           [](const auto& A, const auto& B) { return CleAffichage(A) < CleAffichage(B); });
    FLignes.insert(position, std::move(ALigne));
}

void TXiChoixAffichageLettreType::AjouterModele(const TModeleCourrierPublipostage& AModele, bool ACoche)
{
    const int32_t genre = int32_t(AModele.Genre);
    const int32_t categorie = int32_t(AModele.Categorie);
    if (LigneDuNumero(-genre - 1) == 0) {
        TypeChoixAffichageLettreType titre;
        titre.NumeroLettreType = -genre - 1;
        titre.GenreDestinataire = AModele.Genre;
        titre.Categorie = TypeCategorieMessage(1);
        titre.EstTitre = true;
        titre.Libelle = TitreGenreLettreType(AModele.Genre);
        Ajouter(std::move(titre));
    }
    const int32_t numeroSousTitre = -10 * genre - 10 * categorie - 1;
    if (LigneDuNumero(numeroSousTitre) == 0) {
        TypeChoixAffichageLettreType sousTitre;
        sousTitre.NumeroLettreType = numeroSousTitre;
        sousTitre.GenreDestinataire = AModele.Genre;
        sousTitre.Categorie = AModele.Categorie;
        sousTitre.EstSousTitre = true;
        sousTitre.Libelle = TitreCategorieLettreType(AModele.Categorie);
        Ajouter(std::move(sousTitre));
    }
    TypeChoixAffichageLettreType ligne;
    ligne.NumeroLettreType = int32_t(AModele.Numero);
    ligne.ValeurTri = AModele.Rang;
    ligne.GenreDestinataire = AModele.Genre;
    ligne.Categorie = AModele.Categorie;
    ligne.EstProposeeParDefaut = AModele.ProposeParDefaut;
    ligne.EstCoche = ACoche;
    ligne.Libelle = AModele.Titre;
    Ajouter(std::move(ligne));
}

int TXiChoixAffichageLettreType::NombreModeles() const
{
    return int(std::count_if(FLignes.begin(), FLignes.end(), [](const auto& L) { return L.EstModele(); }));
}

const TypeChoixAffichageLettreType* TXiChoixAffichageLettreType::Ligne(int ALigne) const
{
    return ALigne >= 1 && ALigne <= NombreLignes() ? &FLignes[size_t(ALigne - 1)] : nullptr;
}

TypeChoixAffichageLettreType* TXiChoixAffichageLettreType::Ligne(int ALigne)
{
    return ALigne >= 1 && ALigne <= NombreLignes() ? &FLignes[size_t(ALigne - 1)] : nullptr;
}

int TXiChoixAffichageLettreType::LigneDuNumero(int32_t ANumero) const
{
    // LigneDuNumero scans in display order and answers the first match, as a row number that Ligne
    // accepts directly.
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].NumeroLettreType == ANumero)
            return int(i) + 1;
    return 0;
}

bool TXiChoixAffichageLettreType::ModeleCocheDuGenre(TypeGenreIndividuMessage AGenre) const
{
    return std::any_of(FLignes.begin(), FLignes.end(),
                       [AGenre](const auto& L) { return L.EstModele() && L.EstCoche && L.GenreDestinataire == AGenre; });
}

void TXiChoixAffichageLettreType::CocherSeul(int ALigne)
{
    TypeChoixAffichageLettreType* choisie = Ligne(ALigne);
    if (!choisie || !choisie->EstModele())
        return;
    // Other kinds keep their ticks, so a run can hold one template for each kind. The choice is
    // recognised by address, which holds because nothing is inserted into FLignes during the loop.
    for (TypeChoixAffichageLettreType& L : FLignes)
        if (L.EstModele() && L.GenreDestinataire == choisie->GenreDestinataire)
            L.EstCoche = &L == choisie;
}

} // namespace orv
