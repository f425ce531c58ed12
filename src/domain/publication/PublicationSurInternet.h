#pragma once
// The settings of the publication of a base on the Internet, kept as a tree: each article is a
// node with a name, an index among the nodes of the same name and the ident of its parent (0 at
// the root), and, unless it is a category, a typed value in its text form (THttpChaine). Nodes
// are unique by parent, name and index. The rest of the program reads the tree by paths of names
// and indexes: each step looks for a category under the node reached so far, starting from the
// root, and a path that meets a missing node or a node with a value ends there (0).

#include "data/sql/Couleur.h"
#include "data/xi/XiClientServeurType.h"
#include "domain/publication/TypesHttp.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace orv {

struct TypePublicationSurInternet
{
    uint32_t Ident = 0;
    uint32_t IdentPere = 0;
    QString Nom;
    TypeHttpVariable TypeVariable = TypeHttpVariable::TypeHttpCategorie;
    uint32_t Indice = 0;
    QString Valeur;
    QString ValeurParDefaut;
    bool Publie = false;
    bool Modifie = false;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypePublicationSurInternet, TXiClientServeur_>;
extern template class TXiClientServeur<TypePublicationSurInternet>;
class TXiPublicationSurInternet_Base : public TXiClientServeur<TypePublicationSurInternet>
{
public:
    ORV_TABLE_XI(TXiPublicationSurInternet_Base, TXiClientServeur<TypePublicationSurInternet>)

    // IdentPere refers by ident to a node of this table, 0 (the root) allowed.
    void CompleterReferencement() override;

    TIndexComparaison<TypePublicationSurInternet>* IndexParIdentPereNomEtIndice = CreerIndex(
        true, {QStringLiteral("IdentPere"), QStringLiteral("Nom"), QStringLiteral("Indice")});
};

class TXiPublicationSurInternet : public TXiPublicationSurInternet_Base
{
public:
    ORV_TABLE_XI(TXiPublicationSurInternet, TXiPublicationSurInternet_Base)

    // A step of a path: the name of a category and its index.
    using TypeEtape = std::pair<QString, uint32_t>;

    // Lookups: 0, false or an empty text when the node is missing or of another kind.
    uint32_t NumeroArticleDIdentPereNomEtIndice(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice);
    // By parent, name and index; with an empty name and index 0, the node whose ident is
    // AIdentPere itself.
    uint32_t GetNumero(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice);
    // The ident of the node when it is a category.
    uint32_t GetCategorie(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice);
    bool GetPublie(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice);
    // The node's value (default value) when it is of kind AType.
    QString GetValeur(TypeHttpVariable AType, uint32_t AIdentPere, const QString& ANom, uint32_t AIndice);
    QString GetValeurParDefaut(TypeHttpVariable AType, uint32_t AIdentPere, const QString& ANom, uint32_t AIndice);
    uint32_t GetCardinal(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice);
    TColor GetColor(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice);
    bool GetBoolean(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice);
    // The children of the node, in creation order; empty when the node does not exist.
    std::vector<uint32_t> NumerosArticlesDePereNumero(uint32_t ANumero);
    // The ident of the category reached by the steps from the root; 0 as soon as a step fails.
    uint32_t IdentDuChemin(std::initializer_list<TypeEtape> AEtapes);
    // The length of the connection passwords given to teachers ("Espace", "LongueurMotDePasse"),
    // 0 when not set.
    uint32_t GetLongueurMotDePasseProfesseur();

    // Settings of the site.
    bool EstEspacePublie(TypeHttpEspace AEspace);
    uint32_t GetCategorieAccesEspace(TypeHttpEspace AEspace);
    QString GetLibelleOnglet(TypeHttpEspace AEspace, TypeHttpOngletInternet AOnglet, bool AParDefaut);
    QString GetLibelleSousOnglet(TypeHttpEspace AEspace, TypeHttpOngletInternet AOnglet,
                                 TypeHttpOngletInternet ASousOnglet, bool AParDefaut);
    // The node of a space; for the timetable space, that of the tab of the resource kind.
    uint32_t GetIdentNoeud(TypeHttpEspace AEspace, TypeHttpRessourceInternet ARessource);
    uint32_t GetIdentNoeudRessource(TypeHttpRessourceInternet ARessource);
    bool GetRessourceCoursPublie(uint32_t AIdentNoeud);
    uint32_t GetIdentRessourceCours(TypeHttpRessourceInternet ARessource, GenreTypeAffichageInternet AAffichage,
                                    TypeHttpContenuCours AContenu);
    uint32_t GetTheme(TypeHttpEspace AEspace, TypeHttpRessourceInternet ARessource);
    TColor GetCouleurPersonnalisee(TypeHttpEspace AEspace, TypeHttpRessourceInternet ARessource);
    uint32_t GetGenreRecherche(TypeHttpEspace AEspace, TypeHttpRessourceInternet ARessource);
    // What teachers may do in the space (the teachers' node of the space).
    bool GetAutorisationCreationCours(TypeHttpEspace AEspace);
    bool GetAutorisationSuppressionCours(TypeHttpEspace AEspace);
    bool GetAutorisationModificationCours(TypeHttpEspace AEspace);
    bool GetAutorisationReservationSalle(TypeHttpEspace AEspace);
    bool GetAutorisationContexteSaisieInvalide(TypeHttpEspace AEspace);
    bool GetPublierAide(TypeHttpEspace AEspace);
    // Whether courses may be edited from that tab and display: only the own data, diploma,
    // teacher (one's own timetable only) and room tabs, in a grid or a planning, and only when
    // the space allows creating, deleting or modifying courses; on the room tab, only when it
    // allows booking rooms.
    bool GetAutorisationEditionCours(TypeHttpEspace AEspace, TypeHttpOngletInternet AOnglet,
                                     GenreTypeAffichageOZM AAffichage, uint32_t ANumeroUtilisateur,
                                     uint32_t ANumeroRessource);

private:
    // A value under a node reached by a path: nothing when the path failed.
    bool BooleenSousNoeud(uint32_t AIdentNoeud, const QString& ANom);
};

} // namespace orv
