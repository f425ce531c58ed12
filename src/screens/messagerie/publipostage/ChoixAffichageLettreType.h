#pragma once
// TXiChoixAffichageLettreType: the rows of the mail-merge dialog's template list, in display
// order: per recipient kind a title row, then per category a sub-title row, then the kind's
// templates of that category by their rank. Title and sub-title rows carry negative numbers so
// that every row's number is distinct: −(kind) − 1 for a title, −10 × kind − 10 × category − 1
// for a sub-title.
//
//   table.AjouterModele(modele, coche);   // adds the title and sub-title rows it needs
//   const TypeChoixAffichageLettreType* r = table.Ligne(1);   // the first kind's title
//
// Threads: the user-interface thread only.

#include "domain/messages/EnumerationsMessages.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TModeleCourrierPublipostage;

struct TypeChoixAffichageLettreType
{
    int32_t NumeroLettreType = 0;
    uint32_t ValeurTri = 0;
    TypeGenreIndividuMessage GenreDestinataire = TypeGenreIndividuMessage::GIM_Enseignant;
    TypeCategorieMessage Categorie = TypeCategorieMessage::CM_Divers;
    bool EstProposeeParDefaut = false;
    bool EstTitre = false;
    bool EstSousTitre = false;
    bool EstCoche = false;
    QString Libelle;

    bool EstModele() const { return !EstTitre && !EstSousTitre; }
};

class TXiChoixAffichageLettreType
{
public:
    // Adds the template, with its kind's title and its (kind, category) sub-title when missing.
    void AjouterModele(const TModeleCourrierPublipostage& AModele, bool ACoche);
    int NombreLignes() const { return static_cast<int>(FLignes.size()); }
    int NombreModeles() const;
    // Rows from 1 in display order; nullptr out of range.
    const TypeChoixAffichageLettreType* Ligne(int ALigne) const;
    TypeChoixAffichageLettreType* Ligne(int ALigne);
    // The row of a template number, 0 when none.
    int LigneDuNumero(int32_t ANumero) const;
    bool ModeleCocheDuGenre(TypeGenreIndividuMessage AGenre) const;
    // Ticks the template row and unticks the other templates of its kind.
    void CocherSeul(int ALigne);

private:
    void Ajouter(TypeChoixAffichageLettreType ALigne);

    std::vector<TypeChoixAffichageLettreType> FLignes;
};

// The texts of the title and sub-title rows.
QString TitreGenreLettreType(TypeGenreIndividuMessage AGenre);
QString TitreCategorieLettreType(TypeCategorieMessage ACategorie);

} // namespace orv
