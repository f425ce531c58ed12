/*
 * Turns the user's sort fields into orders, column texts and ranks. For most categories each
 * number gets a list of texts, the main value first and the tie-breakers after it, and a key
 * sorter orders the numbers by these lists; classes, students and some room orders are left to the
 * base's display queries. Ranks come from sorting the whole table in the same way and looking the
 * number up. Nothing is kept between calls, so each rank asked for sorts the table again.
 */
#include "users/parametres/TriSelonChampsTri.h"

#include "domain/cursus/Cursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/visu/TriRessource.h"

#include <algorithm>

namespace orv {

namespace {

using CR = TypeCategorieRessource;
using CT = TypeParamChampTri;

const QString SeparateurColonnes = QStringLiteral("  ");

// The colour as a text whose collation follows the number.
QString TexteCouleur(TColor ACouleur)
{
    // Ten digits hold the largest 32-bit value, 4294967295. Colour 255 becomes 0000000255 and 1000
    // becomes 0000001000; unpadded, the text "1000" would sort before "255".
    return QString::number(uint32_t(ACouleur)).rightJustified(10, QLatin1Char('0'));
}

// The numbers sorted by the texts AValeurs gives for each (numbers the table lacks come first,
// with no values, in number order).
template <class F>
std::vector<uint32_t> TrierPar(const std::vector<uint32_t>& ANumeros, F AValeurs)
{
    TClesTriArticles cles;
    for (uint32_t n : ANumeros) {
        // Must come before the values, which go to the number begun last. A number without values
        // is still begun, so it stays in the result instead of dropping out.
        cles.Commencer(n);
        for (const QString& v : AValeurs(n))
            cles.Ajouter(v);
    }
    return cles.NumerosTries();
}

// The first text decides and the later ones only break ties: by long label, two subjects with the
// same full name are ordered by label, then by code. Fields without a case of their own fall to
// the label order, which is why the rank functions test the field beforehand.
QStringList ValeursMatiere(const TBaseXiOV& ABase, uint32_t ANumero, CT AChamp)
{
    TypeMatiere m;
    if (!ABase.XiMatiere()->TryGet(ANumero, m))
        return {};
    switch (AChamp) {
    case CT::CT_Code:
        return {m.CodeMatiere, m.Libelle};
    case CT::CT_LibelleLong:
        return {m.NomComplet, m.Libelle, m.CodeMatiere};
    case CT::CT_Couleur:
        return {TexteCouleur(m.CouleurMatiere), m.Libelle};
    default:
        return {m.Libelle, m.CodeMatiere};
    }
}

// REC cannot be deduced from the arguments, so callers name both types; it needs a Code and a
// Libelle.
template <class XI, class REC>
QStringList ValeursCodeLibelle(const XI* ATable, uint32_t ANumero, bool AParCode)
{
    REC r;
    if (!ATable->TryGet(ANumero, r))
        return {};
    return AParCode ? QStringList{r.Code, r.Libelle} : QStringList{r.Libelle, r.Code};
}

// The resource's sort values; its kind first when the numbers sorted mix kinds (a kind
// shared by all would only lengthen every key before the values that tell them apart).
QStringList ValeursRessource(const TBaseXiOV& ABase, uint32_t ANumero, bool AParCode, bool AAvecGenre)
{
    TypeRessource r;
    if (!ABase.XiRessource()->TryGet(ANumero, r))
        return {};
    QStringList v = AParCode ? QStringList{r.Code, r.Nom} : QStringList{r.Nom, r.Prenom, r.Code};
    if (AAvecGenre)
        v.prepend(QString::number(int(r.Genre)));
    return v;
}

// Whether the resources of the numbers are of more than one kind.
bool GenresMelanges(const TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros)
{
    // Needed because the initial value of genre may itself be a real kind; without it the first
    // resource could be taken for a second kind.
    bool premier = true;
    TypeGenreRessource genre{};
    TypeRessource r;
    for (uint32_t n : ANumeros) {
        // Numbers the table lacks have no kind and do not count. An empty list, or one of unknown
        // numbers only, is not mixed.
        if (!ABase.XiRessource()->TryGet(n, r))
            continue;
        // Comparing with the previous kind is enough, since the kinds before it were all equal or
        // the loop would have ended.
        if (!premier && r.Genre != genre)
            return true;
        genre = r.Genre;
        premier = false;
    }
    return false;
}

std::vector<uint32_t> TrierRessources(const TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros, bool AParCode)
{
    // Decided once for the whole list, so that the keys all have the same layout. Deciding it
    // number by number would compare one resource's kind with another's name.
    const bool avecGenre = GenresMelanges(ABase, ANumeros);
    return TrierPar(ANumeros, [&](uint32_t n) { return ValeursRessource(ABase, n, AParCode, avecGenre); });
}

// The whole table in the order of AValeurs, as numbers.
template <class F>
std::vector<uint32_t> OrdreTable(const TXi& ATable, F AValeurs)
{
    std::vector<uint32_t> numeros;
    numeros.reserve(ATable.NombreArticles());
    // Table ranks run from 1 up to and including the number of articles; an empty table skips the
    // loop.
    for (uint32_t r = 1; r <= ATable.NombreArticles(); ++r)
        numeros.push_back(ATable.NumeroDuRang(r));
    return TrierPar(numeros, AValeurs);
}

// Positions count from 1 so that 0 can mean "not found": in {7, 3, 9} the number 3 gives 2, and 4
// gives 0.
uint32_t RangDans(const std::vector<uint32_t>& AOrdre, uint32_t ANumero)
{
    const auto it = std::find(AOrdre.begin(), AOrdre.end(), ANumero);
    return it == AOrdre.end() ? 0 : uint32_t(it - AOrdre.begin()) + 1;
}

// Site and the three TDOpt fields give no order for subjects. Without this test they would
// silently be ranked by label.
bool OrdreMatiere(CT AChamp)
{
    return AChamp == CT::CT_Couleur || AChamp == CT::CT_Code || AChamp == CT::CT_LibelleLong || AChamp == CT::CT_Nom;
}

} // namespace

std::vector<uint32_t> TrierNumerosSelonChampsTri(const TBaseXiOV& ABase, TypeCategorieRessource ACategorie,
                                                 TypeGenreAffichage AGenre, const std::vector<uint32_t>& ANumeros,
                                                 const TypeParamsChampTri& AChampsTri)
{
    // Returns before the base is read, so an empty list or a single number comes back as it is,
    // even if no table holds that number.
    if (AGenre == TypeGenreAffichage::GA_Grille || ANumeros.size() <= 1)
        return ANumeros;
    const bool parCode = AChampsTri.Contient(CT::CT_Code);
    switch (ACategorie) {
    case CR::CR_Matieres: {
        // The set may hold several fields, and the first match wins: {CT_LibelleLong, CT_Couleur}
        // sorts by full name, and an empty set sorts by label.
        const CT champ = parCode                                    ? CT::CT_Code
                         : AChampsTri.Contient(CT::CT_LibelleLong) ? CT::CT_LibelleLong
                         : AChampsTri.Contient(CT::CT_Couleur)     ? CT::CT_Couleur
                                                                    : CT::CT_Nom;
        return TrierPar(ANumeros, [&](uint32_t n) { return ValeursMatiere(ABase, n, champ); });
    }
    case CR::CR_Diplomes:
        // The whole set is passed on, so the query settles which field comes first and parCode
        // plays no part.
        return ABase.RequetesVisuClasse()->GetTableauPromotionsTrieesSelonParams(ANumeros, AChampsTri);
    case CR::CR_Etudiants:
        // AChampsTri is not used for students: their order is the same whatever the user chose.
        return ABase.RequetesVisuEleve()->TrierElevesParNomPrenomEtDateNaissance(ANumeros);
    case CR::CR_Salles:
        // parCode is tested here and below to keep the code ahead of the other fields: {CT_Code,
        // CT_Site} sorts by code, {CT_LibelleLong, CT_Site} by long label.
        if (!parCode && AChampsTri.Contient(CT::CT_LibelleLong))
            return ABase.RequetesVisuRessources()->GetTableauSallesTrieesParLibelleLong(ANumeros);
        if (!parCode && AChampsTri.Contient(CT::CT_Site))
            return ABase.RequetesVisuRessources()->GetTableauSallesTrieesParSite(ANumeros);
        return TrierRessources(ABase, ANumeros, parCode);
    case CR::CR_Cursus:
        return TrierPar(ANumeros, [&](uint32_t n) {
            return ValeursCodeLibelle<TXiCursus, TypeCursus>(ABase.XiCursus(), n, parCode);
        });
    case CR::CR_Modules:
        return TrierPar(ANumeros, [&](uint32_t n) {
            return ValeursCodeLibelle<TXiModule, TypeModule>(ABase.XiModule(), n, parCode);
        });
    case CR::CR_Enseignants:
    case CR::CR_Regroupements:
        return TrierRessources(ABase, ANumeros, parCode);
    }
    // Each case above returns, so only a category value that none of them lists gets here; its
    // numbers keep their order.
    return ANumeros;
}

std::pair<QString, QString> TextesRessourceSelonChampTri(const TBaseXiOV& ABase, uint32_t ANumero,
                                                         TypeParamChampTri AChamp)
{
    TypeRessource r;
    // The colour is tested first, so for that field the table is not read at all.
    if (AChamp == CT::CT_Couleur || !ABase.XiRessource()->TryGet(ANumero, r))
        return {};
    // Without a first name the separator is left out as well, so the column does not end in two
    // spaces.
    const QString nomPrenom = r.Prenom.isEmpty() ? r.Nom : r.Nom + SeparateurColonnes + r.Prenom;
    const QString nomCode = r.Nom + SeparateurColonnes + r.Code;
    switch (AChamp) {
    case CT::CT_Code:
    case CT::CT_CodeTDOpt:
        return {r.Code, nomPrenom};
    case CT::CT_LibelleLong:
    case CT::CT_LibelleLongTDOpt:
        return {ABase.RequetesVisuRessources()->StrLibelleLongRessourceNumero(ANumero), nomCode};
    case CT::CT_Nom:
    case CT::CT_NomTDOpt:
        return {nomPrenom, r.Code};
    case CT::CT_Site:
        return {ABase.RequetesVisuRessources()->StrSiteRessourceNumero(ANumero), nomCode};
    // Already answered at the top; the case is there to name each field in the switch.
    case CT::CT_Couleur:
        break;
    }
    return {};
}

uint32_t RangMatiereSelonChampTri(const TBaseXiOV& ABase, uint32_t ANumero, TypeParamChampTri AChamp)
{
    // Tested before the sort, so a field without an order costs nothing and cannot be mistaken for
    // the label order.
    if (!OrdreMatiere(AChamp))
        return 0;
    return RangDans(OrdreTable(*ABase.XiMatiere(), [&](uint32_t n) { return ValeursMatiere(ABase, n, AChamp); }),
                    ANumero);
}

uint32_t MatiereDeRangSelonChampTri(const TBaseXiOV& ABase, uint32_t ARang, TypeParamChampTri AChamp)
{
    if (!OrdreMatiere(AChamp))
        return 0;
    // Builds the same order as RangMatiereSelonChampTri, which makes the two inverse to each other
    // as long as the table and the field stay the same.
    const std::vector<uint32_t> ordre =
        OrdreTable(*ABase.XiMatiere(), [&](uint32_t n) { return ValeursMatiere(ABase, n, AChamp); });
    // The lower bound matters as much as the upper one: ARang is unsigned, so 0 - 1 would wrap to
    // 4294967295 and index far outside the vector.
    return ARang >= 1 && ARang <= ordre.size() ? ordre[ARang - 1] : 0;
}

uint32_t RangModuleSelonChampTri(const TBaseXiOV& ABase, uint32_t ANumero, TypeParamChampTri AChamp)
{
    // The field becomes a simple yes or no below, where anything but the code means the label;
    // other fields must therefore be turned away here.
    if (AChamp != CT::CT_Code && AChamp != CT::CT_Nom)
        return 0;
    const bool parCode = AChamp == CT::CT_Code;
    return RangDans(OrdreTable(*ABase.XiModule(),
                               [&](uint32_t n) {
                                   return ValeursCodeLibelle<TXiModule, TypeModule>(ABase.XiModule(), n, parCode);
                               }),
                    ANumero);
}

uint32_t RangCursusSelonChampTri(const TBaseXiOV& ABase, uint32_t ANumero, TypeParamChampTri AChamp)
{
    if (AChamp != CT::CT_Code && AChamp != CT::CT_Nom)
        return 0;
    const bool parCode = AChamp == CT::CT_Code;
    // Sorts the whole cursus table on each call. A number missing from the table is not in the
    // order, so RangDans gives 0 for it.
    return RangDans(OrdreTable(*ABase.XiCursus(),
                               [&](uint32_t n) {
                                   return ValeursCodeLibelle<TXiCursus, TypeCursus>(ABase.XiCursus(), n, parCode);
                               }),
                    ANumero);
}

} // namespace orv
