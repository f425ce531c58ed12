#pragma once
// The copies of the users of the users file kept in a base: articles of other tables name a
// copy as their owner or recipient, never a number of the users file. A copy remembers the
// number (NoOriginal; 0 when it stands for nobody of the current users file) and the name of
// the user it stands for, and the copy of that user's group (NoCopieGroupe; 0 for none).

#include "core/objet/IPtr.h"
#include "data/xi/XiClientServeurType.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"

#include <QString>

#include <vector>

namespace orv {

struct TypeCopieUtilisateur
{
    uint32_t Ident = 0;
    uint32_t NoOriginal = 0;
    QString Nom;
    uint32_t NoCopieGroupe = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeCopieUtilisateur, TXiClientServeur_>;
extern template class TXiClientServeur<TypeCopieUtilisateur>;
class TXiCopieUtilisateur_Base : public TXiClientServeur<TypeCopieUtilisateur>
{
public:
    ORV_TABLE_XI(TXiCopieUtilisateur_Base, TXiClientServeur<TypeCopieUtilisateur>)

    // The copies declare no reference: a group copy is not checked when a copy is written.
    void InitialiserReferencement() override {}

    TIndexComparaison<TypeCopieUtilisateur>* FIndexParNom = CreerIndex(false, {QStringLiteral("Nom")});
    TIndexComparaison<TypeCopieUtilisateur>* FIndexParOriginal = CreerIndex(false, {QStringLiteral("NoOriginal")});
    TIndexComparaison<TypeCopieUtilisateur>* FIndexParNoCopieGroupe =
        CreerIndex(false, {QStringLiteral("NoCopieGroupe")});
};

class TXiCopieUtilisateur : public TXiCopieUtilisateur_Base
{
public:
    ORV_TABLE_XI(TXiCopieUtilisateur, TXiCopieUtilisateur_Base)

    explicit TXiCopieUtilisateur(IGestionUtilisateurConnecte* AInfosUtilisateurConnecte);

    // The copy of users-file user ANoOriginal (the lowest number when several); 0 for 0 or
    // when none stands for that user.
    uint32_t GetCopieUtilisateurDeNoOriginal(uint32_t ANoOriginal);
    // The copy named ANom (the lowest number when several); 0 for an empty name or none.
    uint32_t GetCopieUtilisateurDeNom(const QString& ANom);
    // The copy of the connected user; 0 when nobody is connected or the user has no copy.
    uint32_t GetCopieUtilisateurDUtilisateurConnecte();
    // The copies whose group copy is ANoCopieGroupe, increasing; 0 lists those without group.
    std::vector<uint32_t> NumerosArticlesDeNoCopieGroupe(uint32_t ANoCopieGroupe);

private:
    IPtr<IGestionUtilisateurConnecte> FInfosUtilisateurConnecte;
};

} // namespace orv
