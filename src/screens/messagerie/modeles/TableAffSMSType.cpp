/*
 * Keeps titles and templates together in one vector, where a line's display rank is its index plus
 * one. Construire fills it, then Extraire marks the shown lines and sorts them in place; the
 * filter setters run Extraire again. Ranks can therefore change after any of these calls, which is
 * why the selection is held as a kind and a number.
 */
#include "screens/messagerie/modeles/TableAffSMSType.h"

#include "runtime/traduction/Dictionnaire.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;

bool EstLigneModele(const TypeAffSMSType& L) { return !L.LigneCumul && !L.LigneCumulModele; }

} // namespace

QString TTableAffSMSType::TitreCumul(int32_t AGenre)
{
    switch (AGenre) {
    case 0:
        return Txt_(u"SupAffSMSTypePourEnseignants");
    case 1:
        return Txt_(u"SupAffSMSTypePourEtudiants");
    case 2:
        return Txt_(u"SupAffSMSTypePourParents");
    default:
        return {};
    }
}

QString TTableAffSMSType::TitreCumulModele(uint32_t ACategorie)
{
    // The bound is tested before the cast; a negative stored category, converted to unsigned, is
    // far above it and gives an empty title.
    return ACategorie <= uint32_t(CM::CM_Absence) ? TexteAffichage(CM(ACategorie)) : QString();
}

void TTableAffSMSType::Construire(const std::vector<std::pair<uint32_t, TypeSMSType>>& AModeles,
                                  const TypeProduitsMessage& AProduits)
{
    FLignes.clear();
    FParDefaut.clear();
    std::set<int32_t> genresVus;
    std::set<std::pair<int32_t, int32_t>> categoriesVues;
    for (const auto& [numero, modele] : AModeles) {
        // Skipped before the titles are added, so a group with no template for these products gets
        // no title line.
        if ((modele.ProduitsUtilisateurs & AProduits).EstVide())
            continue;
        const int32_t genre = modele._GenreDestinataire;
        const uint32_t categorie = uint32_t(modele._Categorie);
        if (genresVus.insert(genre).second)
            FLignes.push_back({genre, 0, false, TitreCumul(genre), 0, true, false});
        // For kind 1 and category 2 the number is -13, held as 4294967283, which keeps category
        // titles apart from the 0 of kind titles.
        if (categoriesVues.insert({genre, modele._Categorie}).second)
            FLignes.push_back({genre, categorie, false, TitreCumulModele(categorie),
                               uint32_t(-(10 * genre + int32_t(categorie) + 1)), false, true});
        FLignes.push_back({genre, categorie, false, modele.Libelle, numero, false, false});
        FParDefaut[numero] = modele.ProposeParDefaut;
    }
    Extraire();
}

bool TTableAffSMSType::EstLigneAExtraire(const TypeAffSMSType& ALigne) const
{
    // A category title carries its group's category, so it is hidden together with its templates.
    return !(FSansSMSAbsence && ALigne.GenreDestinataire != int32_t(G::GIM_Enseignant)
             && ALigne.Categorie == uint32_t(CM::CM_Absence));
}

void TTableAffSMSType::Extraire()
{
    // The range is tested before the cast to the enumeration: a line of an unknown kind stays in
    // the table but hidden.
    for (TypeAffSMSType& l : FLignes)
        l.EstExtrait = l.GenreDestinataire >= 0 && l.GenreDestinataire <= int32_t(G::GIM_Parent)
                    && FGenresExtraits.Contient(G(l.GenreDestinataire)) && EstLigneAExtraire(l);
    // Shown first, then by kind (its title first), category (its title first); the templates
    // keep the label order they came in.
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const TypeAffSMSType& A, const TypeAffSMSType& B) {
        const auto cle = [](const TypeAffSMSType& L) {
            // False sorts before true, hence the negated flags. A kind title has category 0, so
            // its flag must come before the category to keep it at the head of its kind.
            return std::make_tuple(!L.EstExtrait, L.GenreDestinataire, !L.LigneCumul, L.Categorie, !L.LigneCumulModele);
        };
        return cle(A) < cle(B);
    });
}

void TTableAffSMSType::SetGenresExtraits(const TypeGenresIndividuMessage& AGenres)
{
    FGenresExtraits = AGenres;
    // Hidden lines stay in FLignes, so widening the filter brings them back without another
    // Construire.
    Extraire();
}

void TTableAffSMSType::SetSansSMSAbsence(bool ASans)
{
    FSansSMSAbsence = ASans;
    Extraire();
}

uint32_t TTableAffSMSType::NombreExtraits() const
{
    return uint32_t(std::count_if(FLignes.begin(), FLignes.end(), [](const TypeAffSMSType& L) { return L.EstExtrait; }));
}

uint32_t TTableAffSMSType::NombreSMSTypeExtraits() const
{
    return uint32_t(std::count_if(FLignes.begin(), FLignes.end(),
                                  [](const TypeAffSMSType& L) { return L.EstExtrait && EstLigneModele(L); }));
}

uint32_t TTableAffSMSType::NombreSMSTypeTotal() const
{
    return uint32_t(std::count_if(FLignes.begin(), FLignes.end(), EstLigneModele));
}

bool TTableAffSMSType::TryGetSMSTypeDeLigne(uint32_t ALigne, TypeAffSMSType& AContenu) const
{
    if (ALigne == 0 || ALigne > FLignes.size())
        return false;
    // Hidden lines can be reached too: with 3 shown out of 5, rank 4 gives a line whose EstExtrait
    // is false.
    AContenu = FLignes[ALigne - 1];
    return true;
}

uint32_t TTableAffSMSType::NumeroLigneExtraite(int32_t AGenreDest, uint32_t ANoDest) const
{
    for (size_t i = 0; i < FLignes.size(); ++i) {
        const TypeAffSMSType& l = FLignes[i];
        // Titles are passed over, as their NumeroArticle is not a template's number.
        if (EstLigneModele(l) && l.GenreDestinataire == AGenreDest && l.NumeroArticle == ANoDest)
            return l.EstExtrait ? uint32_t(i + 1) : 0;
    }
    return 0;
}

uint32_t TTableAffSMSType::SMSTypeDeDestinataireAvecNumero(int32_t AGenreDest, uint32_t ANumero) const
{
    if (ANumero == 0)
        return 0;
    // The kind must match, but a hidden line still gives its rank, unlike in NumeroLigneExtraite.
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (EstLigneModele(FLignes[i]) && FLignes[i].GenreDestinataire == AGenreDest && FLignes[i].NumeroArticle == ANumero)
            return uint32_t(i + 1);
    return 0;
}

bool TTableAffSMSType::EstProposeParDefaut(uint32_t ANumero) const
{
    const auto it = FParDefaut.find(ANumero);
    return it != FParDefaut.end() && it->second;
}

void TTableAffSMSType::InitSelectionSelonDefaut()
{
    // Cleared first, so that number 0 remains when no shown template is proposed by default.
    FGenreDestSelection = 0;
    FNumeroSelection = 0;
    for (const TypeAffSMSType& l : FLignes)
        if (l.EstExtrait && EstLigneModele(l) && EstProposeParDefaut(l.NumeroArticle)) {
            FGenreDestSelection = l.GenreDestinataire;
            FNumeroSelection = l.NumeroArticle;
            return;
        }
}

} // namespace orv
