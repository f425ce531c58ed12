#pragma once
// TMondeImpDebutCoursProgramme: what the course-start print dialog asks, answered in the program:
// the course-start display's world of the open base (the base, the user's settings, the tab's
// list genre, whether a class is unfolded), the user's column catalogue, the lists of the
// timetable print world (the resources of the data choice and their counts) and the print
// catalogue's services. A promotion's lines gather those of its parts while the user's
// components of classes are off. Everything is read at each call.
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "screens/impression/coursderessource/ImprimableDebutCours.h"
#include "screens/impression/coursderessource/MondeImpDebutCours.h"

#include <functional>

namespace orv {

class TMondeImpressionEmploiProgramme;
struct TMondeDebutCours;

class TMondeImpDebutCoursProgramme final : public TMondeImpressionListeProgramme<IMondeImpDebutCours>,
                                           public ISourceDebutCours
{
public:
    // ADebut answers the course-start display's world of the open base (null between bases);
    // AEmploi the timetable print world.
    TMondeImpDebutCoursProgramme(std::function<TMondeDebutCours*()> ADebut,
                                 std::function<TMondeImpressionEmploiProgramme*()> AEmploi,
                                 IPtr<IDefinitionImpressionOV> ACatalogue);
    ~TMondeImpDebutCoursProgramme() override;

    bool Disponible() const;

    TypeGenreListe GenreListe() const override;
    TypeDecompteDonneesImp Decompte() override;
    std::vector<uint32_t> Ressources(TypeChoixDonneesImp AChoix) override;
    ISourceDebutCours& Source() override { return *this; }
    TCouleursDebutCours CouleursParDefaut() const override;

    Possede<TAffichageDebutCours> LignesDeRessource(uint32_t ARessource) override;
    QString NomRessource(uint32_t ARessource) const override;
    QString NomDocument(uint32_t ARessource) const override;
    TDateTime PremiereDate() const override;

private:
    TMondeDebutCours& Debut() const;

    std::function<TMondeDebutCours*()> FDebut;
    std::function<TMondeImpressionEmploiProgramme*()> FEmploi;
    IPtr<IDefinitionImpressionOV> FCatalogue;
};

} // namespace orv
