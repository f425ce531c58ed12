#pragma once
// The user groups of the users base: a name (unique), an authorisation kind, the rights set (32
// bytes, a set of 256 bits; see DroitsFonctionnels.h) and the automatic disconnection. The table
// remembers the administration group and the pre-existing groups, which can be neither modified
// nor deleted.

#include "data/utilisateurs/GenreAutorisation.h"
#include "data/xi/XiClientServeurType.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

const TTypeInfo* TypeInfoGenreAutorisation();

struct TypeGroupeUtilisateurs
{
    uint32_t Ident = 0;
    QString Nom;
    TypeGenreAutorisation Autorisations = TypeGenreAutorisation::GA_Modif;
    std::vector<uint8_t> Droits;
    bool DeconnexionAuto = false;
    uint32_t DelaiDeconnexion = 900; // seconds
    bool Synchronise = true;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeGroupeUtilisateurs, TXiClientServeur_>;
extern template class TXiClientServeur<TypeGroupeUtilisateurs>;
class TXiGroupeUtilisateurs_Base : public TXiClientServeur<TypeGroupeUtilisateurs>
{
public:
    ORV_TABLE_XI(TXiGroupeUtilisateurs_Base, TXiClientServeur<TypeGroupeUtilisateurs>)

    TIndexComparaison<TypeGroupeUtilisateurs>* FIndexParNom = CreerIndex(true, {QStringLiteral("Nom")});
    TIndexComparaison<TypeGroupeUtilisateurs>* FIndexParAutorisations =
        CreerIndex(false, {QStringLiteral("Autorisations")});
};

class TXiGroupeUtilisateurs : public TXiGroupeUtilisateurs_Base
{
public:
    ORV_TABLE_XI(TXiGroupeUtilisateurs, TXiGroupeUtilisateurs_Base)

    // The group's kind is GA_Admin; an absent group raises (Get).
    bool EstSuperGroupe(uint32_t ANumero) const;
    uint32_t NumeroDeNom(const QString& ANom);

    void AjouterPreExistant(uint32_t ANumero) { FPreExistants.insert(ANumero); }
    bool EstModifiable(uint32_t ANumero) override { return !FPreExistants.contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FPreExistants.contains(ANumero); }
    void Vider() override;

    uint32_t FNumeroGroupeAdministration = 0;

private:
    QSet<uint32_t> FPreExistants;
};

} // namespace orv
