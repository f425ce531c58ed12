#include "screens/impression/plannings/testing/MondeImpressionEmploiEssai.h"

#include "printing/testing/RapportGrillesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

namespace orv::test {

TMondeImpressionEmploiCode::TMondeImpressionEmploiCode() : Genre(TypeGenreListe::GL_Professeur)
{
    // The rectangle stays 100 units inside the page on each side: 4960 - 4860 and 7016 - 6916.
    FImprimante.AvecImprimante(600, QSize(4960, 7016), TRect{100, 100, 4860, 6916});
    FImprimantes.AvecImprimante(600, QSize(4960, 7016), TRect{100, 100, 4860, 6916});
    FDroits.ActivationImpressions = FDroits.ActivationGenerationPDF = FDroits.ActivationExportOzmEnICal = true;
    Domaine.AjouterIntervalle(1, 4);
}

TIdentiteRapportOV TMondeImpressionEmploiCode::IdentiteRapport() const
{
    return IdentiteRapportEssai();
}

TMondeImpressionEmploiEssai::TMondeImpressionEmploiEssai()
{
    // FBase is a member, so it is fully built before this body reads its resources.
    ListerLignes();
}

void TMondeImpressionEmploiEssai::ListerLignes()
{
    auto* relations = FBase.Base->XiRelationRessources();
    // A row pairs a resource with the article number of its relation to itself, hence AR passed
    // twice.
    const auto ligne = [&](uint32_t AR) { return TLigneEssai{AR, relations->NumeroArticleDeRessource1EtRessource2(AR, AR)}; };
    FListes.Lignes[TypeListeImp::Professeurs] = {ligne(FBase.Durand), ligne(FBase.Martin)};
    FListes.Lignes[TypeListeImp::Promotions] = {ligne(FBase.Classe6A)};
    FListes.Lignes[TypeListeImp::Salles] = {ligne(FBase.Salle101), ligne(FBase.Labo)};
}

} // namespace orv::test
