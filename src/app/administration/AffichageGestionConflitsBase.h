#pragma once
// TAffichageGestionConflitsBase: the rows of the users-of-the-base display, one per copy of a
// user or user group kept by the open timetable base, sorted by group name then user name
// (case-sensitive locale comparison): the supervisor's copy first (empty group name), each group
// followed by its users, then the header of the users without group followed by them. A row
// says whether the copy's user or group is still in the users file, and whether the user copy
// owns or modified data of the base.
//
//   TAffichageGestionConflitsBase t(base);
//   t.Initialiser({TypeGenreAdministre::User, copie});
//   const TypeAffichageGestionConflitsBase* r = t.GetIndexTriAffichage(1);   // the first line

#include "domain/cours/Administre.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TypeAffichageGestionConflitsBase
{
    TypeAdministre Administre;
    QString NomAdministre;
    QString NomGroupe;
    QString NomUtilisateur;
    bool ExisteDansTableUtilisateur = false;
    bool CocheReseau = false;
    bool CocheProprietaire = false;
    bool CocheModifiant = false;
};

class TAffichageGestionConflitsBase
{
public:
    explicit TAffichageGestionConflitsBase(TBaseXiOV* ABase) : FBase(ABase) {}

    // The group name that sorts the users without group after every group.
    static QString NomGroupeSansGroupe() { return QString(69, QLatin1Char('z')); }

    // Adds the row of that copy (and, for a user copy without group, the header of the users
    // without group when it is not there yet).
    void Initialiser(const TypeAdministre& AAdministre);
    // Sorts the rows added since the last call; the lines read afterwards follow that order.
    void Trier();
    // The row of line ALigne (from 1), nil out of range.
    const TypeAffichageGestionConflitsBase* GetIndexTriAffichage(int32_t ALigne);
    int32_t Count() const { return int32_t(FLignes.size()); }
    void Clear();

private:
    void RemplirLigne(const TypeAdministre& AAdministre, TypeAffichageGestionConflitsBase& ALigne);

    TBaseXiOV* FBase;
    std::vector<TypeAffichageGestionConflitsBase> FLignes;
    bool FAvecEnTeteSansGroupe = false;
    bool FTrie = true;
};

} // namespace orv
