#pragma once
// TImprimableCoursDeRessourceCumul: the cumulated list of the courses of a resource on paper:
// the columns the options choose (first resource, type or family, subject, second resources,
// rooms, state, place, durations, weighting, total, cursus), their two heading lines, the period
// heading above them, and each cell of the rows TConstructeurImpressionCumul lays out, coloured
// by the tree's level.
//
//   auto& imp = rapport.CreerImprimable<TImprimableCoursDeRessourceCumul>(GL_Professeur, nullptr, annee, source);
//   imp.OptionsCumul().FNiveauDeploiement = 4;
//   imp.SetRessources(&numeros);
//   imp.LancerImpression(2);
//
// Threads: the user-interface thread only.

#include "controls/skin/JeuxCouleurs.h"
#include "screens/impression/coursderessource/ConstructeurImpressionCumul.h"
#include "screens/impression/coursderessource/ImprimableCoursDeRessource.h"
#include "screens/impression/coursderessource/OptionsCumul.h"

namespace orv {

class TImprimableCoursDeRessourceCumul : public TImprimableCoursDeRessource
{
public:
    // The source outlives the printable; ADomaineAffichage is the user's display weeks.
    TImprimableCoursDeRessourceCumul(TRapport& ARapport, TypeGenreListe AGenreListe, TOptionsEmailOV* AOptionsEmail,
                                     const TAnneeCalendrier& AAnnee, const TSourceCumul& ASource,
                                     const TypeDomaine& ADomaineAffichage = DomainePlein);

    TOptionsCumul& OptionsCumul() const;
    TConstructeurImpressionCumul* ConstructeurCumul() const;
    // The kinds of the printed columns of the last page begun (0 first resource ... 11 cursus gap).
    const std::vector<uint32_t>& Colonnes() const { return FColonnes; }
    // The colours of the tree's levels 0 to 3 (the skin's first set).
    TJeuxCouleurs Couleurs = JeuxCouleursReference();
    // The family column's title when the display deploys by subject family.
    QString TitreFamille;

    bool LancerImpression(uint32_t ANumeroBouton) override;
    void CalculerLignesFixes() override;
    void ConfigurerSelonCible(TypeCibleEmail ACible) override;
    void PrepareImpression() override;

protected:
    void CreerOptions() override;
    void DefinirColonnes() override;

private:
    void ChoisirColonnes();
    void DessinerEnTete(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect);
    void DessinerTitresColonnes(int32_t ALigne, uint32_t AGenre, TCanevasImp& ACanvas, const TRect& ARect);
    void DessinerCellule(int32_t ALigne, TMarque AMarque, uint32_t AGenre, TCanevasImp& ACanvas, const TRect& ARect);
    // Columns of the block from the column of kind AGenre to the last one.
    TRect JusquALaFin(const TRect& ARect, uint32_t AGenre) const;
    int32_t IndiceColonne(uint32_t AGenre) const;
    TColor FondNiveau(uint32_t ANiveau, uint32_t ANiveauColonne) const;
    TColor TexteNiveau(uint32_t ANiveau, uint32_t ANiveauColonne) const;
    QString TitreColonne(uint32_t AGenre, bool ASecondeLigne) const;

    const TSourceCumul& FSource;
    TypeDomaine FDomaineAffichage;
    bool FPourEmail = false;
};

} // namespace orv
