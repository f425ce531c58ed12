/*
 * Prints the modules' subjects one row at a time, working out whether each line opens or closes
 * its subject's merged cell before ImprimerCellules draws it. The options decide whether each
 * module has a list of its own.
 */
#include "screens/impression/rapports/ImprimableModules.h"

#include "screens/impression/rapports/ListeMatieresModules.h"
#include "screens/impression/rapports/OptionsListeModules.h"
#include "screens/impression/rapports/SourceModulesImp.h"
#include "runtime/traduction/TxtOuDefaut.h"

namespace orv {

namespace {

using L = TListeMatieresModules;

} // namespace

TImprimableModules::TImprimableModules(TRapport& ARapport, const TSourceMatieresModules& ASource)
    : TImprimableMatieresParTypeDe(ARapport, ASource)
{
}

TImprimableModules::~TImprimableModules() = default;

bool TImprimableModules::UneListeParRessource() const
{
    return OptionsModules().FUneListeParModule;
}

QString TImprimableModules::TitreColonne(int32_t AIdentifiant) const
{
    switch (AIdentifiant) {
    case L::KColonneMatiere: return TxtOuDefaut(u"SupConstMatière2", QStringLiteral("Matière"));
    case L::KColonneNature: return TxtOuDefaut(u"SupConstNature", QStringLiteral("Nature"));
    // Course-type columns are titled by ImprimerEnTetes itself, which leaves the credits to the
    // default.
    default: return TxtOuDefaut(u"SupConstECTS", QStringLiteral("ECTS"));
    }
}

void TImprimableModules::ImprimerLigne(TBlocImpression& ABloc, TListeMatieresParType& AListe, bool APremiereDuBloc)
{
    // The cast holds because CreerListe makes its lists of this type.
    L& liste = static_cast<L&>(AListe);
    const std::vector<TLigneMatiereModuleImp>& lignes = liste.Lignes();
    const size_t n = size_t(liste.IndiceParcoursVertical);
    if (n >= lignes.size())
        return;
    const TLigneMatiereModuleImp& ligne = lignes[n];
    const int32_t hauteur = HauteurLigne(ABloc);
    // The subject's cell goes on over the next line only when that line still fits the block.
    TPlaceMatiere place;
    place.ColonneMatiere = L::KColonneMatiere;
    place.ColonneNature = L::KColonneNature;
    // The tests on n come first and keep the neighbour's index in range. For lines A, A, B in one
    // block, the first opens A, the second closes it, and B does both.
    place.Premiere = APremiereDuBloc || n == 0 || !lignes[n - 1].MemeMatiere(ligne);
    // Twice the height because this row is not drawn yet: at 40 a row, 80 must remain for the next
    // line to follow in this block.
    place.Derniere = n + 1 >= lignes.size() || !lignes[n + 1].MemeMatiere(ligne) || !Tient(ABloc, 2 * hauteur);
    ImprimerCellules(ABloc, liste, ligne, place, hauteur);
}

} // namespace orv
