#pragma once
// The row table behind the cursus list (and its printout): one row per cursus of the user's
// extraction, or the cursus grouped under the sub-families of a cursus family (the heading of
// the cursus of no sub-family last, named "Sans rubrique"), sorted on one column then on name
// and code; texts computed when a row is first drawn; the heading protocol of the grouped lists
// (folding kept in the user's settings, headings that go with their last cursus, selection
// under its heading, type-ahead within the selection's heading).
//
//   TContexteAffichageListeCursus c{contexteCursus};  CompleterContexteAffichageListeCursus(c);
//   TAffichageListeCursus liste(TypeColonneCursus::ColCursusLibelle, visibles, c);
//   liste.Initialiser(identFamille, 1, true, false);
//   TypeAffichageListeCursus ligne;
//   liste.GetElementDeRang(1, true, ligne);
//
// On the row: Numero is the cursus (0 on a heading); Rubriques is a heading's title, or a
// cursus row's sub-families in the family of the family column.
// Threads: the user-interface thread only.

#include "domain/cursus/Cursus.h"
#include "screens/cursus/ColonnesCursus.h"
#include "screens/cursus/listes/AffichageListeCursusModules.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
class TXiCursus;

struct TypeAffichageListeCursus : TypeLigneListeCursusModules
{
    TypeCursus Cursus;
    QString PromotionsDuCursus;
};

// What the cursus table reads besides the base: the shared families, owners and headings, and
// the visibility of cursus for the connected user. CompleterContexteAffichageListeCursus fills
// what is left empty from the open base; tests hand in their own.
struct TContexteAffichageListeCursus : TContexteListeCursusModules
{
    using TContexteListeCursusModules::TContexteListeCursusModules;

    // The cursus's visibility record for the connected user (false without record).
    std::function<bool(uint32_t ACursus)> CursusVisible;
};

void CompleterContexteAffichageListeCursus(TContexteAffichageListeCursus& AContexte);

// The cursus as a kind of the curriculum row table.
struct TGenreTableCursus
{
    using TLigne = TypeAffichageListeCursus;
    using TCol = TypeColonneCursus;
    using TContexte = TContexteAffichageListeCursus;
    using TElement = TypeCursus;

    static constexpr TCol ColCode = TCol::ColCursusCode;
    static constexpr TCol ColLibelle = TCol::ColCursusLibelle;
    static constexpr TCol ColFamille = TCol::ColCursusFamille;
    static constexpr TCol ColDuree = TCol::ColCursusDuree;
    // What the record belongs to or brings: the promotions of a cursus.
    static constexpr TCol ColAutre = TCol::ColCursusPromotions;
    static constexpr TCol ColProprietaire = TCol::ColCursusProprietaire;
    static constexpr TCol ColProfil = TCol::ColCursusProfil;
    static constexpr TCol ColVisible = TCol::ColCursusVisible;
    // The owner's hint shows for an owner whose user copy is gone.
    static constexpr bool IndiceProprietaireIllisible = true;

    static const char* NomColonne(TCol AColonne) { return NomColonneCursus(AColonne); }
    static TXiCursus* Table(TBaseXiOV& ABase);
    static int32_t DureeTotale(TBaseXiOV& ABase, uint32_t ANumero);
    static TypeCursus& Element(TLigne& ALigne) { return ALigne.Cursus; }
    static const TypeCursus& Element(const TLigne& ALigne) { return ALigne.Cursus; }
    static const QString& TexteAutre(const TLigne& ALigne) { return ALigne.PromotionsDuCursus; }
};

extern template class TAffichageListeCursusModules<TGenreTableCursus>;

class TAffichageListeCursus : public TAffichageListeCursusModules<TGenreTableCursus>
{
public:
    using TAffichageListeCursusModules::TAffichageListeCursusModules;

    void SetSelectionSelonCursus(const std::vector<uint32_t>& ACursus) { SetSelectionSelonNumeros(ACursus); }

protected:
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleQualifie(uint32_t ANumero) override;
    void CalculerColonneDuGenre(T& ALigne, TypeColonneCursus AColonne, bool APourAffichage) override;
};

} // namespace orv
