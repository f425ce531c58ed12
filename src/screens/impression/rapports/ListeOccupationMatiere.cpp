#include "screens/impression/rapports/ListeOccupationMatiere.h"

#include "business/parcours/OperationsDomaine.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/rapports/MondeImpressionOccupationMatiere.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "values/temps/CustomTime.h"
#include "screens/impression/ficheliste/PoseColonnesImp.h"

#include <utility>

namespace orv {

QString TexteMinutesOccupationMatiere(int32_t AMinutes)
{
    return TCustomTime::FormaterHeure(int64_t(AMinutes) * 60, TCustomTime::TypeFormatHeure::FH_HeuresMinutes,
                                      QString(TCustomTime::CaractereHeure()), QStringLiteral("0"), QStringLiteral("00"));
}

TListeOccupationMatiere::TListeOccupationMatiere(std::vector<uint32_t> APromotions, const TypeDomaine& ADomaine,
                                                 const TSourceOccupationMatiere& ASource, bool ABlocEntier)
    : FListeRessources(std::move(APromotions)), FDomaine(ADomaine), FSource(ASource)
{
    if (FSource.Calculer)
        FValeurs = FSource.Calculer(FListeRessources, FDomaine);
    PourChaqueSemaineDe(FDomaine & DomainePlein, [this](uint32_t S) { FSemaines.push_back(S); });
    NombreElementsVertical = FValeurs.Matieres.Nombre() + 1;
    PositionnementBloc = ABlocEntier ? impActionForcerUtilisationTotalBloc : impActionForcerAGauche;
}

const TValeursOccupationMatiere* TListeOccupationMatiere::MatiereCourante() const
{
    return FValeurs.Matieres.Element(IndiceParcoursVertical);
}

QString TListeOccupationMatiere::TitreListe() const
{
    QStringList noms;
    for (const uint32_t p : FListeRessources) {
        const QString nom = FSource.NomPromotion ? FSource.NomPromotion(p) : QString();
        if (!nom.isEmpty())
            noms << nom;
    }
    QString titre = noms.join(QStringLiteral(", "));
    if (ParcoursEnCours())
        titre += QStringLiteral(" ") + TxtOuDefaut(u"SupConstSuiteEntreParentheses", QStringLiteral("(suite)"));
    return titre;
}

QString TListeOccupationMatiere::TexteTotalSemaine(uint32_t ASemaine) const
{
    return TexteMinutesOccupationMatiere(FValeurs.TotalHebdo.Valeur(ASemaine));
}

QString TListeOccupationMatiere::TexteTotalGeneral() const
{
    return TexteMinutesOccupationMatiere(FValeurs.TotalGeneral);
}

QString TListeOccupationMatiere::GetNomDocument() const
{
    if (FListeRessources.empty() || !FSource.NomDocument)
        return {};
    return FSource.NomDocument(FListeRessources.front());
}

bool TListeOccupationMatiere::ListeDeDocumentIdentique(const TListe& AListe) const
{
    const auto* autre = dynamic_cast<const TListeOccupationMatiere*>(&AListe);
    return autre != nullptr && autre->FListeRessources == FListeRessources;
}

void TListeOccupationMatiere::DefinirColonnesAParcourir(TBlocImpression& ABloc)
{
    const int32_t w = LargeurEnGras(*ABloc.Canvas(), QStringLiteral(" 9999h99 "));
    ViderColonnesParcours(*this);
    ColonnesFixesGauche.AjouterColonne(KColonneMatiere, 4 * w, impHorsCadreAutorise);
    // Each page takes the week columns that fit at their width: widening them to the page would
    // leave the walk counting fewer columns than the page printed.
    for (size_t k = 0; k < FSemaines.size(); ++k)
        ColonnesAParcourir.AjouterColonne(KColonneSemaine + int32_t(k), w, impHorsCadreAutorise);
    ColonnesAParcourir.AjouterColonne(KColonneTotal, w, impHorsCadreAutorise);
}

} // namespace orv
