/*
 * Supplies the content and the columns of a printed subject list. The constructor fetches the
 * lines once through the source's callback and sets the vertical count from them; the column
 * widths are worked out later, for the block being laid out.
 */
#include "printing/rapports/ListeMatieresModules.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/CanevasImp.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace orv {

// The first entry of that type wins; a type without an entry gives an empty text.
QString TLigneMatiereModuleImp::Apport(uint32_t ATypologie) const
{
    for (const auto& [type, texte] : Apports)
        if (type == ATypologie)
            return texte;
    return {};
}

TListeMatieresModules::TListeMatieresModules(const std::vector<uint32_t>& AModules, const TSourceMatieresModules& ASource,
                                             bool ABlocsEntiers)
    : FModules(AModules), FSource(ASource)
{
    // Without this callback the list is empty and the vertical count is 0.
    if (FSource.Lignes)
        FLignes = FSource.Lignes(FModules);
    NombreElementsVertical = int32_t(FLignes.size());
    NombreMaxColonnesAParcourirParBloc = 0;
    PositionnementBloc = ABlocsEntiers ? impActionForcerUtilisationTotalBloc : impActionForcerAGauche;
}

QString TListeMatieresModules::LibellesModules() const
{
    QStringList libelles;
    // A module with no label callback still adds an empty item, so its separator remains.
    for (const uint32_t m : FModules)
        libelles << (FSource.LibelleModule ? FSource.LibelleModule(m) : QString());
    return libelles.join(QStringLiteral(", "));
}

void TListeMatieresModules::DefinirColonnesAParcourir(TBlocImpression& ABloc)
{
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t style = canvas.Police.Style;
    canvas.Police.Style = fsBold;
    const int32_t w = canvas.TextWidth(QStringLiteral(" 9999h99 "));
    canvas.Police.Style = style;
    // Emptied first so that a further call does not add the columns twice.
    ColonnesFixesGauche.SupprimerColonnes();
    ColonnesFixesDroite.SupprimerColonnes();
    ColonnesAParcourir.SupprimerColonnes();
    ColonnesFixesGauche.AjouterColonne(KColonneMatiere, 4 * w, impHorsCadreAutorise);
    ColonnesFixesGauche.AjouterColonne(KColonneNature, 2 * w, impHorsCadreAutorise);
    const int32_t types = int32_t(FSource.Types.size());
    // The + 1 is the credits column and keeps the divisor above zero. With W = 50 and 1000
    // visible, 9 types get 700 / 10 = 70 each; 1 type would get 350 and is held to 100.
    const int32_t partage = int32_t(std::lround(double(Colonnes().LargeurVisible() - 6 * w) / double(types + 1)));
    const int32_t largeur = std::clamp(partage, w, 2 * w);
    ColonnesAParcourir.AjouterColonne(KColonneECTS, largeur, impHorsCadreAutorise);
    for (int32_t k = 0; k < types; ++k)
        ColonnesAParcourir.AjouterColonne(KColonneType + k, largeur, impHorsCadreAutorise);
}

} // namespace orv
