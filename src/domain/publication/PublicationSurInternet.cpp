/*
 * Answers questions about the publication settings, which are kept as a tree in one table: a
 * record points to its father by IdentPere and is found by that ident, a name and an index.
 * IdentDuChemin goes down from the top level, father 0, through category records, and the getters
 * then read a typed leaf under the node reached. Leaves hold text, which THttpChaine turns into
 * numbers, colours and booleans. A missing node or a leaf of another type gives 0, an empty text,
 * false or the default colour, so lookups can be chained. The rights to edit courses combine
 * several such leaves.
 */
#include "domain/publication/PublicationSurInternet.h"

#include "domain/publication/HttpChaine.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

namespace {
// These are search keys compared with the Nom of stored records: changing one here makes the
// existing nodes impossible to find.
const QString NomEspace = QStringLiteral("Espace");
const QString NomOnglet = QStringLiteral("Onglet");
const QString NomRessource = QStringLiteral("Ressource");
const QString NomLibelle = QStringLiteral("Libelle");
} // namespace

// Describes the fields of the record with their types. The description is a local static, built at
// the first call, so the pointer stays valid afterwards.
const TTypeInfo* TypePublicationSurInternet::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypePublicationSurInternet, 27, ORV_CHAMP(TypePublicationSurInternet, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypePublicationSurInternet, IdentPere, TypeInfoCardinal()),
                   ORV_CHAMP(TypePublicationSurInternet, Nom, TypeInfoString()),
                   ORV_CHAMP(TypePublicationSurInternet, TypeVariable, TypeInfoHttpVariable()),
                   ORV_CHAMP(TypePublicationSurInternet, Indice, TypeInfoCardinal()),
                   ORV_CHAMP(TypePublicationSurInternet, Valeur, TypeInfoString()),
                   ORV_CHAMP(TypePublicationSurInternet, ValeurParDefaut, TypeInfoString()),
                   ORV_CHAMP(TypePublicationSurInternet, Publie, TypeInfoBoolean()),
                   ORV_CHAMP(TypePublicationSurInternet, Modifie, TypeInfoBoolean()));
    return &ti;
}

void TXiPublicationSurInternet_Base::CompleterReferencement()
{
    TXiClientServeur<TypePublicationSurInternet>::CompleterReferencement();
    // The father is a record of this same table, hence "this" as the target of the reference: that
    // is what makes the table a tree.
    DeclarerReferenceParIdent(QStringLiteral("IdentPere"), this, true);
}

uint32_t TXiPublicationSurInternet::NumeroArticleDIdentPereNomEtIndice(uint32_t AIdentPere, const QString& ANom,
                                                                       uint32_t AIndice)
{
    // Only the three key fields are filled in; the others keep their initial values. The result is
    // a record number, not an Ident, and the two must not be mixed.
    TypePublicationSurInternet masque;
    masque.IdentPere = AIdentPere;
    masque.Nom = ANom;
    masque.Indice = AIndice;
    return IndexParIdentPereNomEtIndice->TrouverNumero(masque);
}

// Has two meanings for AIdentPere. With a name or an index it is the father to search under; with
// neither it is the ident of the wanted node itself.
uint32_t TXiPublicationSurInternet::GetNumero(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice)
{
    // An index alone is enough for the search by key. A child with an empty name and index 0
    // cannot be reached this way, since that pair selects the node itself.
    if (!ANom.isEmpty() || AIndice != 0)
        return NumeroArticleDIdentPereNomEtIndice(AIdentPere, ANom, AIndice);
    return IdentEnNumero(AIdentPere);
}

// Gives the node's Ident, ready to serve as father of the next lookup. 0 means not found, or found
// but not a category.
uint32_t TXiPublicationSurInternet::GetCategorie(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice)
{
    TypePublicationSurInternet noeud;
    if (TryGet(GetNumero(AIdentPere, ANom, AIndice), noeud) && noeud.TypeVariable == TypeHttpVariable::TypeHttpCategorie)
        return noeud.Ident;
    return 0;
}

// Looks at the flag of this one category; whether the nodes above it are published is not
// considered.
bool TXiPublicationSurInternet::GetPublie(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice)
{
    TypePublicationSurInternet noeud;
    return TryGet(GetNumero(AIdentPere, ANom, AIndice), noeud) &&
           noeud.TypeVariable == TypeHttpVariable::TypeHttpCategorie && noeud.Publie;
}

// The stored type must be the one asked for: a colour requested as a string gives an empty text. A
// caller cannot tell this from a missing node or a value stored empty.
QString TXiPublicationSurInternet::GetValeur(TypeHttpVariable AType, uint32_t AIdentPere, const QString& ANom,
                                             uint32_t AIndice)
{
    TypePublicationSurInternet noeud;
    if (TryGet(GetNumero(AIdentPere, ANom, AIndice), noeud) && noeud.TypeVariable == AType)
        return noeud.Valeur;
    return QString();
}

// Same search and type check as GetValeur, but on the default kept in the same record.
QString TXiPublicationSurInternet::GetValeurParDefaut(TypeHttpVariable AType, uint32_t AIdentPere,
                                                      const QString& ANom, uint32_t AIndice)
{
    TypePublicationSurInternet noeud;
    if (TryGet(GetNumero(AIdentPere, ANom, AIndice), noeud) && noeud.TypeVariable == AType)
        return noeud.ValeurParDefaut;
    return QString();
}

uint32_t TXiPublicationSurInternet::GetCardinal(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice)
{
    return THttpChaine::StringToCardinal(GetValeur(TypeHttpVariable::TypeHttpCardinal, AIdentPere, ANom, AIndice));
}

// A missing node gives an empty text and so black, without a message in the log; only a text that
// is there but unreadable is logged.
TColor TXiPublicationSurInternet::GetColor(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice)
{
    return THttpChaine::StringToTColor(GetValeur(TypeHttpVariable::TypeHttpColor, AIdentPere, ANom, AIndice));
}

// A missing setting reads as false, so a right that was never stored is refused.
bool TXiPublicationSurInternet::GetBoolean(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice)
{
    return THttpChaine::StringToBoolean(GetValeur(TypeHttpVariable::TypeHttpBoolean, AIdentPere, ANom, AIndice));
}

// Takes and gives record numbers, while the link between the records goes by Ident: the father is
// read first to get his.
std::vector<uint32_t> TXiPublicationSurInternet::NumerosArticlesDePereNumero(uint32_t ANumero)
{
    TypePublicationSurInternet pere;
    // Number 0 or an unknown record has no children to give. Going on would search with father 0
    // and answer the top level nodes.
    if (ANumero == 0 || !TryGet(ANumero, pere))
        return {};
    TypePublicationSurInternet masque;
    masque.IdentPere = pere.Ident;
    std::vector<uint32_t> enfants = IndexParIdentPereNomEtIndice->TrouverNumeros(masque, 1);
    // Idents grow with every creation: they give the creation order.
    std::vector<std::pair<uint32_t, uint32_t>> parIdent;
    // The ident comes first in the pair because sorting compares it first. Records 4 and 9 with
    // idents 30 and 12 come out as 9, then 4.
    for (uint32_t n : enfants)
        parIdent.emplace_back(Get(n).Ident, n);
    std::sort(parIdent.begin(), parIdent.end());
    // Both lists have the same length, one pair for each child, so the numbers can be written back
    // in place.
    for (size_t i = 0; i < parIdent.size(); ++i)
        enfants[i] = parIdent[i].second;
    return enfants;
}

// Each step is a name and an index under the node found before. {"Espace", 1}, {"Onglet", 2} looks
// for Espace 1 under father 0, then for Onglet 2 under the ident it got. An empty path gives 0.
uint32_t TXiPublicationSurInternet::IdentDuChemin(std::initializer_list<TypeEtape> AEtapes)
{
    uint32_t ident = 0;
    for (const TypeEtape& etape : AEtapes) {
        ident = GetCategorie(ident, etape.first, etape.second);
        // Needed because 0 is also the father of the top level: going on would look for the next
        // step there and could answer an unrelated node.
        if (ident == 0)
            return 0;
    }
    return ident;
}

bool TXiPublicationSurInternet::EstEspacePublie(TypeHttpEspace AEspace)
{
    return GetPublie(0, NomEspace, uint32_t(AEspace));
}

// This node hangs under the home page, not under the space itself; its index tells which space it
// gives access to.
uint32_t TXiPublicationSurInternet::GetCategorieAccesEspace(TypeHttpEspace AEspace)
{
    return IdentDuChemin({{QStringLiteral("PageAccueil"), 0}, {QStringLiteral("AccesEspace"), uint32_t(AEspace)}});
}

QString TXiPublicationSurInternet::GetLibelleOnglet(TypeHttpEspace AEspace, TypeHttpOngletInternet AOnglet,
                                                    bool AParDefaut)
{
    const uint32_t onglet = IdentDuChemin({{NomEspace, uint32_t(AEspace)}, {NomOnglet, uint32_t(AOnglet)}});
    // Without this test the label would be searched for under father 0, at the top level.
    if (onglet == 0)
        return QString();
    return AParDefaut ? GetValeurParDefaut(TypeHttpVariable::TypeHttpString, onglet, NomLibelle, 0)
                      : GetValeur(TypeHttpVariable::TypeHttpString, onglet, NomLibelle, 0);
}

// A sub-tab has the same name "Onglet" as its tab and is told apart by its depth alone, so both
// steps must be given in this order.
QString TXiPublicationSurInternet::GetLibelleSousOnglet(TypeHttpEspace AEspace, TypeHttpOngletInternet AOnglet,
                                                        TypeHttpOngletInternet ASousOnglet, bool AParDefaut)
{
    const uint32_t sousOnglet = IdentDuChemin({{NomEspace, uint32_t(AEspace)},
                                               {NomOnglet, uint32_t(AOnglet)},
                                               {NomOnglet, uint32_t(ASousOnglet)}});
    if (sousOnglet == 0)
        return QString();
    return AParDefaut ? GetValeurParDefaut(TypeHttpVariable::TypeHttpString, sousOnglet, NomLibelle, 0)
                      : GetValeur(TypeHttpVariable::TypeHttpString, sousOnglet, NomLibelle, 0);
}

// The resource counts in one space only, where the settings are kept tab by tab. In the others
// they sit directly under the space, and every resource gives the same node.
uint32_t TXiPublicationSurInternet::GetIdentNoeud(TypeHttpEspace AEspace, TypeHttpRessourceInternet ARessource)
{
    if (AEspace != TypeHttpEspace::HttpEspace_OZM)
        return IdentDuChemin({{NomEspace, uint32_t(AEspace)}});
    return IdentDuChemin({{NomEspace, uint32_t(AEspace)}, {NomOnglet, uint32_t(OngletDeRessourceInternet(ARessource))}});
}

// Resource nodes are at the top level, so what is set there does not depend on a space.
uint32_t TXiPublicationSurInternet::GetIdentNoeudRessource(TypeHttpRessourceInternet ARessource)
{
    return IdentDuChemin({{NomRessource, uint32_t(ARessource)}});
}

bool TXiPublicationSurInternet::GetRessourceCoursPublie(uint32_t AIdentNoeud)
{
    // The empty name and index 0 make GetNumero take AIdentNoeud as the node itself, so its own
    // flag is read and not that of a child.
    return AIdentNoeud != 0 && GetPublie(AIdentNoeud, QString(), 0);
}

uint32_t TXiPublicationSurInternet::GetIdentRessourceCours(TypeHttpRessourceInternet ARessource,
                                                           GenreTypeAffichageInternet AAffichage,
                                                           TypeHttpContenuCours AContenu)
{
    return IdentDuChemin({{NomRessource, uint32_t(ARessource)},
                          {QStringLiteral("Affichage"), uint32_t(AAffichage)},
                          {QStringLiteral("Genre"), uint32_t(AContenu)}});
}

// 0 is the answer for a missing node, a missing setting and a stored 0 alike.
uint32_t TXiPublicationSurInternet::GetTheme(TypeHttpEspace AEspace, TypeHttpRessourceInternet ARessource)
{
    const uint32_t noeud = GetIdentNoeud(AEspace, ARessource);
    return noeud == 0 ? 0 : GetCardinal(noeud, QStringLiteral("Theme"), 0);
}

TColor TXiPublicationSurInternet::GetCouleurPersonnalisee(TypeHttpEspace AEspace, TypeHttpRessourceInternet ARessource)
{
    const uint32_t noeud = GetIdentNoeud(AEspace, ARessource);
    return noeud == 0 ? CouleurHttpParDefaut : GetColor(noeud, QStringLiteral("CouleurPersonnalisee"), 0);
}

uint32_t TXiPublicationSurInternet::GetGenreRecherche(TypeHttpEspace AEspace, TypeHttpRessourceInternet ARessource)
{
    const uint32_t noeud = GetIdentNoeud(AEspace, ARessource);
    return noeud == 0 ? 0 : GetCardinal(noeud, QStringLiteral("NumeroGenreRecherche"), 0);
}

// The test for 0 lets callers pass the result of a path directly: a path that was not found gives
// false and no search at the top level.
bool TXiPublicationSurInternet::BooleenSousNoeud(uint32_t AIdentNoeud, const QString& ANom)
{
    return AIdentNoeud != 0 && GetBoolean(AIdentNoeud, ANom, 0);
}

// Asked through the teachers' resource: in the space with tabs this is the setting of the
// teachers' tab, elsewhere that of the whole space.
bool TXiPublicationSurInternet::GetAutorisationCreationCours(TypeHttpEspace AEspace)
{
    return BooleenSousNoeud(GetIdentNoeud(AEspace, TypeHttpRessourceInternet::RessourceInternetEnseignants),
                            QStringLiteral("AutoriserCreationCours"));
}

bool TXiPublicationSurInternet::GetAutorisationSuppressionCours(TypeHttpEspace AEspace)
{
    return BooleenSousNoeud(GetIdentNoeud(AEspace, TypeHttpRessourceInternet::RessourceInternetEnseignants),
                            QStringLiteral("AutoriserSuppressionCours"));
}

bool TXiPublicationSurInternet::GetAutorisationModificationCours(TypeHttpEspace AEspace)
{
    return BooleenSousNoeud(GetIdentNoeud(AEspace, TypeHttpRessourceInternet::RessourceInternetEnseignants),
                            QStringLiteral("AutoriserModificationCours"));
}

bool TXiPublicationSurInternet::GetAutorisationReservationSalle(TypeHttpEspace AEspace)
{
    return BooleenSousNoeud(GetIdentNoeud(AEspace, TypeHttpRessourceInternet::RessourceInternetEnseignants),
                            QStringLiteral("AutoriserReservationSalle"));
}

bool TXiPublicationSurInternet::GetAutorisationContexteSaisieInvalide(TypeHttpEspace AEspace)
{
    const uint32_t noeud = GetIdentNoeud(AEspace, TypeHttpRessourceInternet::RessourceInternetEnseignants);
    // This right lies one level deeper than the others, inside the category of room reservation.
    // When that category is missing, BooleenSousNoeud gets 0 and refuses.
    const uint32_t reservation = noeud == 0 ? 0 : GetCategorie(noeud, QStringLiteral("ReservationDeSalle"), 0);
    return BooleenSousNoeud(reservation, QStringLiteral("AutoriserSaisieInvalide"));
}

bool TXiPublicationSurInternet::GetPublierAide(TypeHttpEspace AEspace)
{
    return BooleenSousNoeud(GetIdentNoeud(AEspace, TypeHttpRessourceInternet::RessourceInternetEnseignants),
                            QStringLiteral("PublierAide"));
}

// Refuses step by step: first the tab, then the display, then the general rights, and last the
// condition that belongs to the tab. A request has to pass all four.
bool TXiPublicationSurInternet::GetAutorisationEditionCours(TypeHttpEspace AEspace, TypeHttpOngletInternet AOnglet,
                                                            GenreTypeAffichageOZM AAffichage,
                                                            uint32_t ANumeroUtilisateur, uint32_t ANumeroRessource)
{
    using O = TypeHttpOngletInternet;
    if (AOnglet != O::OngletInternetMesDonnees && AOnglet != O::OngletInternetEnseignants &&
        AOnglet != O::OngletInternetDiplomes && AOnglet != O::OngletInternetSalles)
        return false;
    if (AAffichage != GenreTypeAffichageOZM::AffichageInternetOZM_EnGrille &&
        AAffichage != GenreTypeAffichageOZM::AffichageInternetOZM_EnPlanning)
        return false;
    // One of the three rights is enough, so true does not tell which action is allowed;
    // GetAutorisationCreationCours and its two siblings answer that.
    if (!GetAutorisationCreationCours(AEspace) && !GetAutorisationSuppressionCours(AEspace) &&
        !GetAutorisationModificationCours(AEspace))
        return false;
    switch (AOnglet) {
    case O::OngletInternetEnseignants:
        // On the teachers' tab users may edit their own timetable only: user 12 looking at
        // resource 15 is refused.
        return ANumeroRessource == ANumeroUtilisateur;
    case O::OngletInternetSalles:
        // Rooms need the reservation right in addition to one of the course rights checked above.
        return GetAutorisationReservationSalle(AEspace);
    // Reached by the tabs MesDonnees and Diplomes, as the first test turned the others away. A tab
    // added to that test without a case here would be allowed at once.
    default:
        return true;
    }
}

uint32_t TXiPublicationSurInternet::GetLongueurMotDePasseProfesseur()
{
    // The length is read from the space of index 0 alone, whatever space the user is in. A result
    // of 0 also stands for a setting that was not found.
    const uint32_t espace = IdentDuChemin({{QStringLiteral("Espace"), 0}});
    return espace == 0 ? 0 : GetCardinal(espace, QStringLiteral("LongueurMotDePasse"), 0);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypePublicationSurInternet, TXiClientServeur_>;
template class TXiClientServeur<TypePublicationSurInternet>;
// Each line names a table and its direct parent, so the two lines must follow the inheritance of
// the classes.
ORV_TABLE_XI_DEFINIE(TXiPublicationSurInternet_Base, TXiClientServeur<TypePublicationSurInternet>)
ORV_TABLE_XI_DEFINIE(TXiPublicationSurInternet, TXiPublicationSurInternet_Base)

} // namespace orv
