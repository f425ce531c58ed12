/*
 * Prints the detail rows of the cursus lists, comparing each row with its neighbours so that a
 * module or subject shared by consecutive rows looks like one tall cell. ImprimerLigne takes the
 * row index carried by the list, works out where the row stands in its module, its subject and its
 * block, then hands the cells to ImprimerCellules with a callback for the module column. The
 * options decide between one list for all and one per cursus.
 */
#include "screens/impression/cursus/ImprimableCursus.h"

#include "screens/impression/cursus/ListeMatieresCursus.h"
#include "screens/impression/cursus/OptionsListeCursus.h"
#include "screens/impression/cursus/SourceDetailCursus.h"

#include "runtime/traduction/Dictionnaire.h"

namespace orv {

namespace {

using L = TListeMatieresCursus;

} // namespace

TImprimableCursus::TImprimableCursus(TRapport& ARapport, const TSourceDetailCursus& ASource)
    : TImprimableMatieresParTypeDe(ARapport, ASource)
{
}

TImprimableCursus::~TImprimableCursus() = default;

bool TImprimableCursus::UneListeParRessource() const
{
    return OptionsCursus().FUneListeParCursus;
}

QString TImprimableCursus::TitreColonne(int32_t AIdentifiant) const
{
    switch (AIdentifiant) {
    case L::KColonneModule: return Txt_(u"SupConstModule");
    case L::KColonneMatiere: return Txt_(u"SupConstMatière2");
    case L::KColonneNature: return Txt_(u"SupConstNature");
    // Any identifier other than the three above gets this title, so a new column needs its own
    // case.
    default: return Txt_(u"SupConstECTS");
    }
}

void TImprimableCursus::ImprimerLigne(TBlocImpression& ABloc, TListeMatieresParType& AListe, bool APremiereDuBloc)
{
    L& liste = static_cast<L&>(AListe);
    const std::vector<TLigneDetailCursusImp>& lignes = liste.Lignes();
    const size_t n = size_t(liste.IndiceParcoursVertical);
    // An index past the rows prints nothing and leaves the block where it was.
    if (n >= lignes.size())
        return;
    const TLigneDetailCursusImp& ligne = lignes[n];
    const TLigneDetailCursusImp* precedente = n > 0 ? &lignes[n - 1] : nullptr;
    const TLigneDetailCursusImp* suivante = n + 1 < lignes.size() ? &lignes[n + 1] : nullptr;
    // The first row of a block never counts as a repeat, so the module is written again there.
    const bool moduleRepete = !APremiereDuBloc && precedente && precedente->Module == ligne.Module;
    const int32_t hauteur = HauteurLigne(ABloc);
    // The module's bottom side closes the list, or the block when no row after this one fits.
    const bool derniereDuBloc = !suivante || !Tient(ABloc, 2 * hauteur);
    TPlaceMatiere place;
    place.ColonneMatiere = L::KColonneMatiere;
    place.ColonneNature = L::KColonneNature;
    place.Premiere = APremiereDuBloc || !precedente || !precedente->MemeMatiere(ligne);
    // The order of the test matters: without a next row derniereDuBloc is already true, so
    // suivante is not dereferenced when null.
    place.Derniere = derniereDuBloc || !suivante->MemeMatiere(ligne);
    // The module once for its rows, framed as one cell down to the last of them in the block.
    ImprimerCellules(ABloc, liste, ligne, place, hauteur,
                     [&](TCanevasImp& ACanvas, const TRect& ACellule, int32_t AIdentifiant) -> std::optional<TypeTraitsCellule> {
                         if (AIdentifiant != L::KColonneModule)
                             return std::nullopt;
                         // With three rows of UE1 followed by UE2 in one block, the first gets the
                         // text and the top side, the second the left and right sides only, the
                         // third the bottom side as well.
                         TypeTraitsCellule traits = impTraitGauche | impTraitDroite;
                         if (!moduleRepete) {
                             EcrireTexte(ACanvas, ACellule, ligne.Module);
                             traits |= impTraitHaut;
                         }
                         if (derniereDuBloc || suivante->Module != ligne.Module)
                             traits |= impTraitBas;
                         return traits;
                     });
}

} // namespace orv
