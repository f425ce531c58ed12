#pragma once
// TImprimableCoursDeRessourceOZM: the timetable printed as a list of the courses of a resource.
// Each page is headed by the resource's title (and, for a class's paper copy, its recipient),
// its page number within the resource, and the period rulers when asked; its lines are the
// rows TConstructeurImpressionOZM lays out, in the columns the options choose (dates or
// subject by the order, hours, lesson, diploma, weighting, type, counterparts, rooms, sites,
// head count).
//
//   auto& imp = rapport.CreerImprimable<TImprimableCoursDeRessourceOZM>(GL_Professeur, nullptr, annee, source);
//   imp.OptionsOZM().TriCours = TypeTriCours::Tri_Place;
//   imp.SetRessources(&numeros);
//   imp.LancerImpression(2);
//
// Threads: the user-interface thread only.

#include "screens/impression/coursderessource/ConstructeurImpressionOZM.h"
#include "screens/impression/coursderessource/ImprimableCoursDeRessource.h"
#include "screens/impression/coursderessource/OptionsOZM.h"

namespace orv {

class TImprimableCoursDeRessourceOZM : public TImprimableCoursDeRessource
{
public:
    // The source outlives the printable; ADomaineAffichage is the user's display weeks.
    TImprimableCoursDeRessourceOZM(TRapport& ARapport, TypeGenreListe AGenreListe, TOptionsEmailOV* AOptionsEmail,
                                   const TAnneeCalendrier& AAnnee, const TSourceImpressionOZM& ASource,
                                   const TypeDomaine& ADomaineAffichage = DomainePlein);

    TOptionsOZM& OptionsOZM() const;
    TConstructeurImpressionOZM* ConstructeurOZM() const;
    // The kinds of the printed columns after the frame's (1 dates ... 11 sites, 5 head count last).
    std::vector<uint32_t> ColonnesChoisies() const;

    // "1 étudiant", "12 étudiants", or "1 étu.", "12 étu." when the long text is wider than
    // ALargeurDisponible (the text's width measured by ALargeur); nothing for "-" or empty.
    static QString TexteEffectif(const QString& AEffectif, const std::function<int32_t(const QString&)>& ALargeur,
                                 int32_t ALargeurDisponible);

    void CalculerLignesFixes() override;
    void ConfigurerSelonCible(TypeCibleEmail ACible) override;
    void PrepareImpression() override;

protected:
    void CreerOptions() override;
    void DefinirColonnes() override;

private:
    void DessinerEnTete(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect);
    void DessinerLigne(const TypeImpressionOZM& ALigne, TCanevasImp& ACanvas, const TRect& ARect);
    void DessinerCellule(const TypeImpressionOZM& ALigne, uint32_t AGenre, TCanevasImp& ACanvas, const TRect& ARect);
    QString TexteDates(const TypeImpressionOZM& ALigne, TCanevasImp& ACanvas, const TRect& ARect) const;
    TRect ToutesColonnes(const TRect& ARect, int32_t ALignes) const;

    const TSourceImpressionOZM& FSource;
    TypeDomaine FDomaineAffichage;
    bool FPourMailClasse = false;
};

} // namespace orv
