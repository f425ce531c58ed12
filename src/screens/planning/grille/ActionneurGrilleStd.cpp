/*
 * Turns a zone drawn on a standard grid into a temporary course block, and holds small rules for
 * dragging list rows. Resources and weeks come from the grid model through optional interfaces,
 * and a model lacking one leaves that part empty. The two virtual hooks then choose the subject
 * and make the course; a 0 from either ends the chain with no block. The free functions keep no
 * state.
 */
#include "screens/planning/grille/ActionneurGrilleStd.h"

#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "grid/cours/ContexteGrilleCours.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "platform/rtl/Possede.h"

#include <QWidget>

namespace orv {

Possede<TInfoCours> TActionneurGrilleStd::CreerCoursManuel(const TypePosition& APosition)
{
    IContexteGrilleDomaineStd* domaines = ContexteDomaineStd();
    IContexteGrilleRessourceStd* ressources = ContexteRessourceStd();
    std::vector<TypeRessourceEx> r;
    TypeDomaine semaines;
    // One slice gives its own resource and weeks. Any other count, zero included, takes those of
    // the whole grid, not just of the slices covered: a zone over slices 2 and 3 of a ten-slice
    // grid gets what GetRessources returns for the grid.
    if (APosition.Tranches.Count() == 1) {
        const int32_t tranche = *APosition.Tranches.begin();
        if (ressources)
            r.push_back(ressources->GetRessourceTranche(tranche));
        if (domaines)
            semaines = domaines->GetDomaineTranche(tranche);
    } else {
        if (ressources)
            r = ressources->GetRessources();
        if (domaines)
            semaines = domaines->GetDomaineGrille();
    }
    const uint32_t matiere = MatiereCoursManuel(r);
    // Tested before the course is made, so a refused subject leaves no temporary course behind.
    if (matiere == 0)
        return nullptr;
    const uint32_t cours = CreerCoursManuel(uint32_t(APosition.Duree), r, matiere, semaines);
    if (cours == 0)
        return nullptr;
    // The temporary course is not placed yet: it stands where the zone was drawn.
    return FInfoGrille->CreerInfoCours(cours, APosition);
}

IContexteGrilleDomaineStd* TActionneurGrilleStd::ContexteDomaineStd() const
{
    return dynamic_cast<IContexteGrilleDomaineStd*>(FInfoGrille);
}

IContexteGrilleRessourceStd* TActionneurGrilleStd::ContexteRessourceStd() const
{
    // Asked by identifier, as the view does: a model that carries the operations without
    // answering the interface does not stand for resources.
    IPtr<IContexteGrilleRessourceStd> c = Supports<IContexteGrilleRessourceStd>(static_cast<IContexteGrille*>(FInfoGrille));
    return c.get();
}

IContexteGrilleCours* TActionneurGrilleStd::ContexteCours() const
{
    // Null when the model does not implement the interface, so callers must test the result.
    return dynamic_cast<IContexteGrilleCours*>(FInfoGrille);
}

bool TActionneurGrilleStd::EstPlacementImpose(TypePlacabiliteInfoCours APlacabilite) const
{
    return !InfoCommune()->SynchroniserSelectionSurRecommandation()
           && APlacabilite != TypePlacabiliteInfoCours::cInfoCoursManuel;
}

bool CleOngletRessource(const TypeRessourceEx& ARessource, QString& ACle)
{
    // A part has no tab of its own and shares the classes' one.
    switch (ARessource.Genre) {
    case TypeGenreRessourceEx::ProfesseurEx: ACle = QStringLiteral("PROFESSEURS"); return true;
    case TypeGenreRessourceEx::GroupeEx: ACle = QStringLiteral("GROUPES"); return true;
    case TypeGenreRessourceEx::ClasseEx:
    case TypeGenreRessourceEx::PartieEx: ACle = QStringLiteral("CLASSES"); return true;
    case TypeGenreRessourceEx::SalleEx: ACle = QStringLiteral("SALLES"); return true;
    case TypeGenreRessourceEx::EleveEx: ACle = QStringLiteral("ETUDIANTS"); return true;
    default: return false;
    }
}

int32_t GenreCouleurFantome(bool AConsultation)
{
    return AConsultation ? 2 : 1;
}

void CouleursFantome(int32_t AGenre, uint32_t& AFond, uint32_t& ATexte)
{
    // Colour values of the class library: blue in the high byte.
    AFond = AGenre == 0 ? 0x008000u : AGenre == 2 ? 0x800000u : 0x0000FFu;
    ATexte = 0xFFFFFFu;
}

bool CouleurFantomeSurControle(const QWidget* AControle, QPoint APositionEcran, uint32_t& AFond, uint32_t& ATexte)
{
    // The screen position is converted to the control's own coordinates, because rect() starts at
    // 0,0.
    if (!AControle || !AControle->rect().contains(AControle->mapFromGlobal(APositionEcran)))
        return false;
    CouleursFantome(2, AFond, ATexte);
    return true;
}

} // namespace orv
