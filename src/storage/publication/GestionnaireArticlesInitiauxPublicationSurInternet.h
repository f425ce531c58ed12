#pragma once
// The initial publication settings. Each time the initial articles of a base are managed (not
// when it only looks them up), the manager declares the whole default tree of settings
// (ArbrePublicationInitial), in its order, through the publication settings service: a missing
// node is created; a node found with the declared kind is kept, and reset to its declared value
// and published flag when the user has not changed it (Modifie); a node found with another kind
// is left as it is. Then every node the run did not keep is deleted, children before parents,
// over as many passes as needed; a node that cannot be deleted stays.
//
// Nodes written by a later version of the program are not deleted: the deletion runs only when
// the version read from the base is not later than the program's. The whole declaration runs in
// one outer transaction when the base has transactions, so that its few hundred changes cost
// one journal write.
//
// A base whose service list has no publication service (a tool reading a file) keeps its tree
// as read. A run on an unchanged tree changes nothing. Failures of single nodes never stop the run: a
// node that cannot be created is 0, and what is declared under it hangs at the top.

#include "core/objet/TypeVersion.h"
#include "domain/publication/TypesHttp.h"
#include "storage/base/GestionnaireArticlesInitiauxOV.h"

#include <QString>

#include <set>
#include <vector>

namespace orv {

// One node of the default tree: its depth (0 at the top, the parent being the last category
// declared one level up), its kind, name, index, value, published flag, and whether it is
// created as changed by the user (then never reset).
struct TypeDeclarationPublication
{
    int32_t Niveau = 0;
    TypeHttpVariable Type = TypeHttpVariable::TypeHttpCategorie;
    QString Nom;
    uint32_t Indice = 0;
    QString Valeur;
    bool Publie = true;
    bool Conserver = false;
};

// The default tree, in declaration order, with the texts of the current language; the
// teachers' password length is 0 for a base read from a version before 6.0.99, else 8.
std::vector<TypeDeclarationPublication> ArbrePublicationInitial(const QString& ANomEtablissement,
                                                                const TypeVersion& AVersionLue);

class TGestionnaireArticlesInitiauxPublicationSurInternet : public TGestionnaireArticlesInitiauxOV
{
public:
    TGestionnaireArticlesInitiauxPublicationSurInternet(TBaseXi* ABaseXi, const TypeVersion& AVersionLue,
                                                        const TypeVersion& AVersionProgramme);

    void GererArticlesPreExistants(bool AChercherSeulement) override;

    // Each answers the ident of the node (0 when it could not be created).
    uint32_t DeclarerVariable(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice, const QString& AValeur,
                              TypeHttpVariable ATypeVariable, bool APublie, bool AConserver);
    uint32_t DeclarerCategorie(uint32_t AIdentPere, const QString& ANom, bool APublie, uint32_t AIndice);

private:
    void Declarer(const std::vector<TypeDeclarationPublication>& AArbre);
    void SupprimerNonDeclares();
    QString NomEtablissement() const;

    TypeVersion FVersionLue;
    TypeVersion FVersionProgramme;
    std::set<uint32_t> FNumerosAConserver;
};

} // namespace orv
