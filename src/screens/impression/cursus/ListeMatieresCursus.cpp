#include "screens/impression/cursus/ListeMatieresCursus.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/CanevasImp.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace orv {

QString TLigneDetailCursusImp::Apport(uint32_t ATypologie) const
{
    for (const auto& [type, texte] : Apports)
        if (type == ATypologie)
            return texte;
    return {};
}

TListeMatieresCursus::TListeMatieresCursus(const std::vector<uint32_t>& ACursus, const TSourceDetailCursus& ASource,
                                           bool ABlocsEntiers)
    : FCursus(ACursus), FSource(ASource)
{
    if (FSource.Lignes)
        FLignes = FSource.Lignes(FCursus);
    NombreElementsVertical = int32_t(FLignes.size());
    NombreMaxColonnesAParcourirParBloc = 0;
    PositionnementBloc = ABlocsEntiers ? impActionForcerUtilisationTotalBloc : impActionForcerAGauche;
}

QString TListeMatieresCursus::LibellesCursus() const
{
    QStringList libelles;
    for (const uint32_t c : FCursus)
        libelles << (FSource.LibelleCursus ? FSource.LibelleCursus(c) : QString());
    return libelles.join(QStringLiteral(", "));
}

void TListeMatieresCursus::DefinirColonnesAParcourir(TBlocImpression& ABloc)
{
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t style = canvas.Police.Style;
    canvas.Police.Style = fsBold;
    const int32_t w = canvas.TextWidth(QStringLiteral(" 9999h99 "));
    canvas.Police.Style = style;
    ColonnesFixesGauche.SupprimerColonnes();
    ColonnesFixesDroite.SupprimerColonnes();
    ColonnesAParcourir.SupprimerColonnes();
    ColonnesFixesGauche.AjouterColonne(KColonneModule, 4 * w, impHorsCadreAutorise);
    ColonnesFixesGauche.AjouterColonne(KColonneMatiere, 4 * w, impHorsCadreAutorise);
    ColonnesFixesGauche.AjouterColonne(KColonneNature, 2 * w, impHorsCadreAutorise);
    const int32_t types = int32_t(FSource.Types.size());
    const int32_t partage =
        int32_t(std::lround(double(Colonnes().LargeurVisible() - 10 * w) / double(types + 1)));
    const int32_t largeur = std::clamp(partage, w, 2 * w);
    ColonnesAParcourir.AjouterColonne(KColonneECTS, largeur, impHorsCadreAutorise);
    for (int32_t k = 0; k < types; ++k)
        ColonnesAParcourir.AjouterColonne(KColonneType + k, largeur, impHorsCadreAutorise);
}

} // namespace orv
