/*
 * Answers the course print dialogs by fetching the course list's world through FListe at each
 * call, so that no answer depends on a base already closed. The methods that use this world
 * dereference it directly, so Disponible() must hold before they are called. The selection takes
 * another path, through SelectionEcran to the current display, and DecompteCours counts from it.
 * Only the display context is kept between calls, because it is returned by reference.
 */
#include "app/mondes/listecours/MondeImpressionCoursProgramme.h"

#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "app/mondes/listecours/MondeListeCoursProgramme.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/cours/Cours.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Famille.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/AffichageListeOV.h"

#include <utility>

namespace orv {

namespace {

std::vector<uint32_t> CoursSelectionnesEcranCourant()
{
    // Each link may be missing: no engine, no composition, or a primary list of another type or
    // kind all give an empty selection. dynamic_cast on a null pointer gives null, so the last
    // test covers them all.
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    auto* liste = composition ? dynamic_cast<IAffichageListeOV*>(composition->ListePrimaire()) : nullptr;
    return liste && liste->GenreListe() == TypeGenreListe::GL_Cours ? liste->GetSelectionTriee() : std::vector<uint32_t>{};
}

} // namespace

// The base class is built before the members, so AListe is still whole for BaseDuMonde and
// CatalogueDuMonde; it is moved into FListe only afterwards.
TMondeImpressionCoursProgramme::TMondeImpressionCoursProgramme(std::function<TMondeListeCoursProgramme*()> AListe,
                                                               IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionListeEcranProgramme(BaseDuMonde(AListe), CatalogueDuMonde(AListe), std::move(ACatalogue),
                                          {TypeGenreListe::GL_Cours, TypeEnumereListe::ListeAffichageCours}),
      SelectionEcran(&CoursSelectionnesEcranCourant), FListe(std::move(AListe))
{
}

// Disponible() holds while a dialog lives.
const TContexteAffichageListeCours& TMondeImpressionCoursProgramme::ContexteCours()
{
    TMondeListeCoursProgramme& l = *FListe();
    // Replaces the previous context, so a reference obtained earlier ends with the next call.
    FContexte = FairePossede<TContexteAffichageListeCours>(l.Base(), l.ParametresClient(), l.RubriquesDeployees());
    FContexte->CoursProtege = l.CoursProtege();
    return *FContexte;
}

TReglagesListeCoursImp TMondeImpressionCoursProgramme::Reglages()
{
    TMondeListeCoursProgramme& l = *FListe();
    TReglagesListeCoursImp r;
    r.IdentFamillePourCumul = l.FamilleCumulListe(TypeGenreFamilles::GF_Cours);
    r.RangFamilleCourante = l.RangFamilleListe(TypeGenreFamilles::GF_Cours);
    r.AfficherParCumul = l.CumulListe(TypeGenreFamilles::GF_Cours);
    r.ColonneTri1 = l.ColonneTri(1);
    r.ColonneTri2 = l.ColonneTri(2);
    // The family column is titled by the user's current family of courses.
    TBaseXiOV& base = l.Base();
    // The settings hold a rank, which is first turned into a family number. With 0, or a number
    // the base does not find, NomFamilleCourante keeps its initial value.
    const uint32_t famille = base.XiFamille()->NumeroFamilleDuRangDansLeGenre(r.RangFamilleCourante, TypeGenreFamilles::GF_Cours);
    TypeFamille f;
    if (famille != 0 && base.XiFamille()->TryGet(famille, f))
        r.NomFamilleCourante = f.Nom;
    return r;
}

std::vector<uint32_t> TMondeImpressionCoursProgramme::CoursSelectionnes()
{
    // SelectionEcran is public and replaceable; set to an empty function, it means no selection.
    return SelectionEcran ? SelectionEcran() : std::vector<uint32_t>{};
}

TypeDroitsColonnesCoursListe TMondeImpressionCoursProgramme::DroitsColonnes()
{
    TMondeListeCoursProgramme& l = *FListe();
    // Three of the four answers follow the presence of columns; only ConsulterProfs is a right of
    // the user.
    const TPresenceColonnesListeCours presence = l.PresenceColonnes();
    TypeDroitsColonnesCoursListe d;
    d.AfficherSites = presence.Site;
    d.ConsulterProfs = l.DroitEnseignantsConsult();
    d.ModeCFA = presence.PonderationT2;
    d.DemandesReservation = presence.DemandeReservation;
    return d;
}

TDecompteCoursImp TMondeImpressionCoursProgramme::DecompteCours()
{
    TMondeListeCoursProgramme& l = *FListe();
    const TypeCompteursCours n = l.CompteursCours();
    TDecompteCoursImp d;
    TBaseXiOV& base = l.Base();
    // Parent courses and numbers the base no longer finds are left out: of 5 selected courses,
    // with 1 parent and 1 missing, Selection is 3.
    for (uint32_t c : CoursSelectionnes()) {
        TypeCours cours;
        if (base.XiCours()->TryGet(c, cours) && cours.ParenteCours != TypeParenteCours::CoursPere)
            ++d.Selection;
    }
    d.Extraction = n.NbVisiblesDansDomaineExtraits;
    d.Tout = n.NbVisiblesDansDomaine;
    d.Total = n.NbTotal;
    return d;
}

} // namespace orv
