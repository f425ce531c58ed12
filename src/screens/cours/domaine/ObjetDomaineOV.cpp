/*
 * Turns grid notifications into marks on the rows of the week panel. Panel, sheet, diagnosis and
 * rank table are asked from the context at each use, and EditeurDuRang converts a row kind into
 * the row to write on, or null. A selection shows holidays, a diagnosis goes either to
 * DiagnostiquerDrag or to the clearing path, and hovering fills the resource row. The selection
 * and drag paths first let ReconstruireSiBesoin adapt the rows to the sheet. The place of the drag
 * is kept between calls for other code to read.
 */
#include "screens/cours/domaine/ObjetDomaineOV.h"

#include "business/feries/JoursFeries.h"
#include "business/rubriques/EditabiliteCours.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "core/objet/IPtr.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/cours/ContexteGrilleCours.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "operations/fiche/CacheEvaluation.h"
#include "operations/fiche/FicheCours.h"
#include "solver/diagnostic/Diagnostics.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationParenteCours.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <vector>

namespace orv {

namespace {

// Set difference on the week bits: {1, 2, 3} without {2} gives {1, 3}. The complement also raises
// bits that stand for no week, so the mask is applied before a domain is built.
TypeDomaine SansLesSemaines(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.FValeur & ~B.FValeur & TypeDomaine::Masque);
}

// The weeks that the course's brothers already take: a child shows no mark there.
TypeDomaine DomaineParente(TBaseXiOV& ABase, uint32_t ACours)
{
    TXiRelationParenteCours* parente = ABase.XiRelationParenteCours();
    // A missing table or course gives the empty domain, which removes nothing when the caller
    // subtracts it from its marks.
    if (!parente || !ABase.XiCours()->Existe(ACours))
        return DomaineVide;
    return parente->DomaineCoursDesFreres(ACours);
}

} // namespace

TObjetDomaineOV::TObjetDomaineOV(TContexteObjetDomaineOV AContexte) : FContexte(std::move(AContexte)) {}

TObjetDomaineOV::~TObjetDomaineOV() = default;

TObjetDomainePrincipal* TObjetDomaineOV::ObjetPrincipal() const
{
    return FContexte.ObjetPrincipal ? FContexte.ObjetPrincipal() : nullptr;
}

TSXSkinObjetDomaine* TObjetDomaineOV::Panneau() const
{
    // A panel source that is set has the last word: if it answers null there is no panel, and the
    // principal object is not tried.
    if (FContexte.Panneau)
        return FContexte.Panneau();
    const TObjetDomainePrincipal* principal = ObjetPrincipal();
    return principal ? principal->Panneau() : nullptr;
}

const TRangDomaine& TObjetDomaineOV::Rangs() const
{
    const TObjetDomainePrincipal* principal = ObjetPrincipal();
    return principal ? principal->Rangs() : RangDomaineSansPotentiel;
}

TypeFicheCours* TObjetDomaineOV::Fiche() const
{
    return FContexte.Fiche ? FContexte.Fiche() : nullptr;
}

TDiagnostics* TObjetDomaineOV::Diagnostics() const
{
    return FContexte.Diagnostics ? FContexte.Diagnostics() : DiagnosticsCoursCourant();
}

void TObjetDomaineOV::Rafraichir()
{
    if (FContexte.DemanderRafraichissement)
        FContexte.DemanderRafraichissement();
}

TSXSkinCustomDomaine* TObjetDomaineOV::EditeurDuRang(int32_t AGenre) const
{
    TSXSkinObjetDomaine* panneau = Panneau();
    const TRangDomaine& rangs = Rangs();
    // The table and the panel can come from two different sources, so both are checked: the kind
    // must be an index of the table, and the rank found there must be a row the panel has. Ranks
    // count from 1, so on a three-row panel a kind with rank 0 or 4 gives null.
    if (!panneau || AGenre < 0 || AGenre >= int32_t(rangs.size()))
        return nullptr;
    const int32_t rang = rangs[size_t(AGenre)];
    return rang >= 1 && rang <= panneau->NombreDomaines() ? &panneau->DonnerDomaine(rang) : nullptr;
}

uint32_t TObjetDomaineOV::PlaceNulle(const TypeFicheCours* AFiche) const
{
    // Without a sheet or time parameters there is no base value to give, and PlaceDragInitialisee
    // then answers false.
    if (AFiche && AFiche->Base().ParametresTemps())
        return AFiche->Base().ParametresTemps()->NONPLACE();
    return PlaceNonInitialisee;
}

void TObjetDomaineOV::ReconstruireSiBesoin(const TypeFicheCours& AFiche)
{
    TSXSkinObjetDomaine* panneau = Panneau();
    TObjetDomainePrincipal* principal = ObjetPrincipal();
    if (!panneau || !principal || (FContexte.ModeCFA && FContexte.ModeCFA()))
        return;
    const TypeEditabiliteCours& e = AFiche.EditabiliteFiche;
    const bool avecPotentiel = e.NombreAvecPotentiel != 0;
    // Four rows is the layout with the potential row. Three rows and a sheet without potential
    // weeks compare false with false and nothing is done; three rows and a mobile course compare
    // false with true and the rows are laid out again.
    if ((panneau->NombreDomaines() == 4) == avecPotentiel)
        return;
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&AFiche.Base());
    // The rank table changes together with the layout: EditeurDuRang reads it just below, and an
    // old table would lead to the wrong row.
    principal->InitialiserRangDomaine(avecPotentiel);
    principal->InitialiserObjetDomaine(
        &AFiche.Base(), avecPotentiel, e.NombreAvecDomaineCours != 0, e.NombreAvecEditeurSessions != 0,
        p ? p->ChoixCouleurSkin.Get(QStringLiteral("Domaine"), int32_t(0xFFFFFF)) : int32_t(0xFFFFFF),
        p && p->PlacementSurJourFerie());
    // After a new layout the active-period row is given the user's displayed weeks again, or all
    // weeks when the base has no user parameters.
    if (TSXSkinCustomDomaine* filtre = EditeurDuRang(RD_PeriodeActive))
        filtre->SetDomaine(p ? p->DomaineAffichage() : DomainePlein);
}

// Takes away marks only: the weeks set by SetDomaine, the greyed weeks and the wishes stay. Rows
// absent from the current layout are skipped, so it can run before or after a rebuild.
void TObjetDomaineOV::EffacerMarques()
{
    if (TSXSkinCustomDomaine* potentiel = EditeurDuRang(RD_Potentiel))
        potentiel->SetDomaineRonds(DomaineVide);
    if (TSXSkinCustomDomaine* ressource = EditeurDuRang(RD_Ressource)) {
        ressource->SetDomaineCroixDures(DomaineVide);
        ressource->SetDomaineCroixSouples(DomaineVide);
    }
    if (TSXSkinCustomDomaine* cours = EditeurDuRang(RD_Cours)) {
        cours->SetDomaineUnePlaceLibreDansSemaineHorsDomaine(DomaineVide);
        cours->SetDomaineUnePlaceLibreAvecProblemeSalleHorsDomaine(DomaineVide);
        cours->SetDomaineCroixDures(DomaineVide);
        cours->SetDomaineCroixSouples(DomaineVide);
        cours->SetDomaineFerie(DomaineVide);
    }
}

void TObjetDomaineOV::ApresSelectionOuMarque(TFournisseurMarqueursGrille* AFournisseur, const TypeInfosBlocs&,
                                             IContexteGrille*, TypeMarqueBloc)
{
    EffacerMarques();
    TypeFicheCours* fiche = Fiche();
    if (fiche)
        ReconstruireSiBesoin(*fiche);
    // Looked up after the rebuild, because the rank of a row kind may have changed with the
    // layout.
    TSXSkinCustomDomaine* cours = EditeurDuRang(RD_Cours);
    if (cours)
        cours->SetDomaineFerie(DomaineVide);
    // The cast of a null provider is null too, so this one test covers both no provider and a
    // provider that cannot list its marked blocks.
    auto* commune = dynamic_cast<TInfoCommuneGrille*>(AFournisseur);
    if (!commune || !fiche || !cours)
        return;
    const TypeInfosBlocs selection = commune->GetBlocsMarques({TypeMarqueBloc::cBlocSelectionne});
    // Holidays belong to one day, hence exactly one selected block that carries a course; with
    // none or several the row stays cleared.
    if (selection.size() != 1 || !selection.front()->InfoCours)
        return;
    TBaseXiOV& base = fiche->Base();
    const uint32_t numero = selection.front()->InfoCours->NumeroRef;
    // The course must be placed, since its place is what gives the day below.
    if (!base.XiCours()->Existe(numero) || !base.XiCours()->EstPlace(numero) || !base.RequetesParametresTemps())
        return;
    const TypeCours& c = base.XiCours()->GetArticleEx(numero)->Contenu;
    cours->SetCouleurPoliceFerie(CouleurFerieCoursPlace);
    // Only the day of the place counts, not the hour, and the weeks examined are the course's
    // potential weeks rather than the ones it occupies.
    cours->SetDomaineFerie(DomaineFerieDuJour(base, base.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(c.Place),
                                              c.DomainePotentiel, base.ParametresTemps()->PremiereDate()));
    if (TSXSkinCustomDomaine* potentiel = EditeurDuRang(RD_Potentiel))
        potentiel->SetDomaineFerie(DomaineVide);
}

void TObjetDomaineOV::ApresDeselectionComplete(TFournisseurMarqueursGrille*, const TypeInfosBlocs&, IContexteGrille*)
{
    FPlaceDrag = PlaceNulle(Fiche());
}

bool TObjetDomaineOV::ApresDiagnostic(TFournisseurMarqueursGrille* AFournisseur, TypeEnDiagnostic AEnDiagnostic,
                                      IContexteGrille* AContexte)
{
    // Done before the drag test, so the greyed weeks of the filter row go at each diagnosis,
    // whatever its state.
    if (TSXSkinCustomDomaine* filtre = EditeurDuRang(RD_PeriodeActive))
        filtre->SetDomaineGrise(DomaineVide);
    TypeFicheCours* fiche = Fiche();
    TDiagnostics* diagnostics = Diagnostics();
    // DiagnostiquerDrag uses the provider, marker, course information, sheet and diagnosis without
    // testing them again, so each must be checked here. The order matters as well: a pointer is
    // tested before it is followed. A sheet of two courses fails the size test and takes the
    // clearing path.
    const bool enDrag = AEnDiagnostic != TypeEnDiagnostic::cPasEnDiag && AFournisseur
                        && AFournisseur->MarqueurDeplacement() && AFournisseur->MarqueurDeplacement()->InfoCours
                        && fiche && fiche->Cours.size() == 1 && diagnostics;
    if (enDrag)
        DiagnostiquerDrag(*AFournisseur, AContexte, *fiche, *diagnostics);
    else {
        Rafraichir();
        EffacerMarques();
        FPlaceDrag = PlaceNulle(fiche);
    }
    return true;
}

void TObjetDomaineOV::DiagnostiquerDrag(TFournisseurMarqueursGrille& AFournisseur, IContexteGrille* AContexte,
                                        TypeFicheCours& AFiche, TDiagnostics& ADiagnostics)
{
    ReconstruireSiBesoin(AFiche);
    TBaseXiOV& base = AFiche.Base();
    const TMarqueur& marqueur = *AFournisseur.MarqueurDeplacement();
    const uint32_t numero = marqueur.InfoCours->NumeroRef;
    IPtr<IContexteGrilleCours> contexteCours = Supports<IContexteGrilleCours>(AContexte);
    // Without a course context the marker's position cannot be turned into a place, and a deleted
    // course has no weeks to show; both end like a drag that is over.
    if (!contexteCours || !base.XiCours()->Existe(numero)) {
        EffacerMarques();
        FPlaceDrag = PlaceNulle(&AFiche);
        return;
    }
    const TypeCours& c = base.XiCours()->GetArticleEx(numero)->Contenu;
    TypeDomaine semainesPosition;
    uint32_t place = 0;
    // Fills both place and semainesPosition, which the marks below depend on. The place is stored
    // at once, even if the panel has no row to write on.
    contexteCours->PositionEnPlaceEtDomaine(marqueur.PositionSelectionnee(), place, semainesPosition);
    FPlaceDrag = place;
    IPtr<IContexteGrilleDomaineStd> contexteDomaine = Supports<IContexteGrilleDomaineStd>(AContexte);
    // A grid that tells no weeks of its own counts as showing all of them.
    const TypeDomaine semainesGrille = contexteDomaine ? contexteDomaine->GetDomaineGrille() : DomainePlein;

    // The circle marks: the week of a one-week position, otherwise its weeks that are best.
    const TypeDomaine ronds = semainesPosition.NombreSemaines() == 1
                                  ? semainesPosition
                                  : semainesPosition & AFiche.CacheEvaluation().MeilleurDomaine(place) & DomainePlein;
    TSXSkinCustomDomaine* potentiel = EditeurDuRang(RD_Potentiel);
    // Two conditions, because the layout follows the whole sheet while the flag is read from the
    // dragged course.
    if (c.CoursMobile && potentiel) {
        potentiel->SetDomaine(c.DomainePotentiel);
        potentiel->SetDomaineRonds(ronds);
        potentiel->SetDomaineGrise(DomaineVide);
    }

    // Subtracted from the marks of the course and resource rows below: weeks 1 to 26 blocked with
    // brothers in 10 to 12 are shown as 1 to 9 and 13 to 26.
    const TypeDomaine parente = DomaineParente(base, numero);
    if (TSXSkinCustomDomaine* cours = EditeurDuRang(RD_Cours)) {
        cours->SetDomaine(c.DomaineCours);
        cours->SetCouleurPoliceFerie(CouleurFerieDrag);
        cours->SetDomaineFerie(
            SansLesSemaines(ADiagnostics.DomaineFerieCours(place, TypeGenreDomaine::DToutDomaine), parente));
        cours->SetDomaineCroixDures(
            SansLesSemaines(ADiagnostics.DomaineBloquantCours(place, TypeGenreDomaine::DToutDomaine), parente));
        cours->SetDomaineCroixSouples(
            SansLesSemaines(ADiagnostics.DomaineTolereCours(place, TypeGenreDomaine::DToutDomaine), parente));
        cours->SetDomaineGrise(DomaineVide);

        // A parent course never gets free-place marks. Another one gets them in any state when the
        // sheet has no potential weeks, otherwise only when its state is Impose or Pose.
        const bool libres = c.ParenteCours != TypeParenteCours::CoursPere
                            && (AFiche.EditabiliteFiche.NombreAvecPotentiel == 0 || c.Etat == TypeEtatCours::Impose
                                || c.Etat == TypeEtatCours::Pose);
        if (libres) {
            // Weeks the grid shows that neither the course nor its brothers take: grid 1 to 10,
            // course 1 to 4 and brothers in 8 leave 5 to 7, 9 and 10.
            const TypeDomaine horsCours = SansLesSemaines(SansLesSemaines(semainesGrille, c.DomaineCours), parente);
            const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&base);
            cours->SetDomaineUnePlaceLibreDansSemaineHorsDomaine(
                ADiagnostics.DomaineUnePlaceLibre(semainesGrille, TypeGenreDomaine::DToutDomaine) & horsCours);
            cours->SetDomaineUnePlaceLibreAvecProblemeSalleHorsDomaine(SansLesSemaines(
                ADiagnostics.FiltreDomaine(
                    SemainesSalleSansPlace(base, ADiagnostics, numero, p && p->PlacementSurJourFerie()),
                    TypeGenreDomaine::DHorsDomaineCours),
                parente));
        } else {
            // Cleared explicitly, or the marks of the previous diagnosis would remain on the row.
            cours->SetDomaineUnePlaceLibreDansSemaineHorsDomaine(DomaineVide);
            cours->SetDomaineUnePlaceLibreAvecProblemeSalleHorsDomaine(DomaineVide);
        }
    }

    if (TSXSkinCustomDomaine* ressource = EditeurDuRang(RD_Ressource)) {
        uint32_t numeroRessource = 0, relation = 0;
        // The two numbers count only when the source answers true; otherwise the crosses of the
        // former line are removed.
        if (FContexte.RubriqueCourante && FContexte.RubriqueCourante(numeroRessource, relation)) {
            ressource->SetDomaineCroixDures(SansLesSemaines(
                ADiagnostics.DomaineBloquant(place, numeroRessource, relation, TypeGenreDomaine::DToutDomaine),
                parente));
            ressource->SetDomaineCroixSouples(SansLesSemaines(
                ADiagnostics.DomaineTolere(place, numeroRessource, relation, TypeGenreDomaine::DToutDomaine),
                parente));
        } else {
            ressource->SetDomaineCroixDures(DomaineVide);
            ressource->SetDomaineCroixSouples(DomaineVide);
        }
    }
}

void TObjetDomaineOV::NotifierSurvol(IContexteGrille* AContexte, TypeEtatShift, const TypeCelluleMaster& ACellule)
{
    IPtr<IContexteGrilleRessourceStd> contexteRessource = Supports<IContexteGrilleRessourceStd>(AContexte);
    TypeRessourceEx unique;
    // A grid showing no resource or several leaves the row exactly as it was, without even a
    // refresh.
    if (!contexteRessource || !contexteRessource->GetRessourceUnique(unique))
        return;
    TSXSkinObjetDomaine* panneau = Panneau();
    TSXSkinCustomDomaine* ressource = EditeurDuRang(RD_Ressource);
    if (!panneau || !ressource)
        return;
    // EditeurDuRang has just answered a row for this kind, so the index lies within the table.
    const int32_t rang = Rangs()[RD_Ressource];
    const auto libeller = [&](const QString& ALibelle) {
        // The label is written in two places, the panel's list and the row itself. The list is a
        // copy to be set back, and it counts from 0 where ranks count from 1: rank 3 is entry 2.
        QStringList libelles = panneau->LibelleDomaines();
        if (rang >= 1 && rang <= libelles.size()) {
            libelles[rang - 1] = ALibelle;
            panneau->SetLibelleDomaines(libelles);
        }
        ressource->SetLibelle(ALibelle);
    };
    ressource->SetDomaine(DomaineVide);
    ressource->SetCouleurSelection(CouleurFondRessourceSurvol);
    IPtr<IContexteGrilleCours> contexteCours = Supports<IContexteGrilleCours>(AContexte);
    // Header cells have a negative range or hour; they empty the row and its label instead of
    // asking for a place.
    const bool surGrille = ACellule.Plage >= 0 && ACellule.Horaire >= 0;
    if (!surGrille || !contexteCours || !contexteCours->XiB()) {
        libeller(QString());
        ressource->SetDomaineCroixDures(DomaineVide);
        ressource->SetDomaineVoeux(DomaineVide);
    } else {
        TBaseXiOV& base = *contexteCours->XiB();
        uint32_t place = 0;
        TypeDomaine semaines;
        contexteCours->PositionEnPlaceEtDomaine(CelluleMasterEnPosition(ACellule), place, semaines);
        // A part speaks for its class, a group for its members.
        std::vector<uint32_t> ressources;
        const uint32_t numero = unique.Numero;
        // An unknown number falls back to a kind that neither special branch below handles, so it
        // is looked up as it stands.
        const TypeGenreRessource genre = base.XiRessource()->Existe(numero)
                                             ? base.XiRessource()->GetArticleEx(numero)->Contenu.Genre
                                             : TypeGenreRessource::Professeur;
        // A part whose class requests are unavailable also reaches the last branch and is looked
        // up under its own number.
        if (genre == TypeGenreRessource::TD && base.RequetesClasses())
            ressources.push_back(base.RequetesClasses()->NumeroMere(numero));
        else if (genre == TypeGenreRessource::Groupe && base.RequetesRessources())
            ressources = base.RequetesRessources()->ListeComposantesDuGroupe(numero);
        else
            ressources.push_back(numero);
        TypeDomaine indispo, voeux;
        // Without the availability table both domains stay empty, which still wipes the marks of
        // the previous cell.
        if (base.XiDisponibiliteRessource())
            base.XiDisponibiliteRessource()->GetDomaineIndipoVoeuxRessources(ressources, place, DomainePlein, indispo,
                                                                             voeux);
        libeller(base.RequetesVisuLibelleHeure() ? base.RequetesVisuLibelleHeure()->StrPlace(place, 1) : QString());
        ressource->SetDomaineCroixDures(indispo);
        ressource->SetDomaineVoeux(voeux);
    }
    ressource->SetMaskDomaine(DomaineVide);
    Rafraichir();
}

TypeDomaine SemainesSalleSansPlace(TBaseXiOV& ABase, TDiagnostics& ADiagnostics, uint32_t ANumeroCours,
                                   bool APlacementSurJourFerie)
{
    TypeDomaine resultat;
    TXiRelationCours* relations = ABase.XiRelationCours();
    if (!relations || !ABase.ParametresTemps())
        return resultat;
    const uint32_t places = ABase.ParametresTemps()->PlacesParSemaine();
    const TypeDiagnostics horsGrille{TypeDiagnostic::DHorsGrille};
    for (uint32_t r : relations->NumerosArticlesDeCoursNumero(ANumeroCours)) {
        const TypeRelationCours& relation = relations->GetArticleEx(r)->Contenu;
        if (relation.Genre != TypeGenreRessource::Salle)
            continue;
        // Starts from all weeks and keeps those blocked at each place in turn: 3 to 10 at one
        // place and 5 to 12 at the next leave 5 to 10. Once nothing is left no later place can add
        // a week, so the loop ends.
        TypeDomaine semaines = DomainePlein;
        for (uint32_t place = 0; place < places && !semaines.EstVide(); ++place) {
            // A place outside the grid is no destination for the course, so it must not narrow the
            // weeks.
            if (ADiagnostics.DiagnosticsCoursParDomaine(place, DomainePlein).Rencontre(horsGrille))
                continue;
            TypeDomaine bloque =
                ADiagnostics.DomaineBloquant(place, relation.NumeroRessource, r, TypeGenreDomaine::DToutDomaine);
            semaines = semaines & bloque;
            if (!APlacementSurJourFerie)
                semaines = SansLesSemaines(
                    semaines, ADiagnostics.DomaineFerieCours(place, TypeGenreDomaine::DHorsDomaineCours));
        }
        // One room without a place is enough to mark a week, so the rooms are joined by union,
        // unlike the places of a single room.
        resultat = TypeDomaine((resultat.FValeur | semaines.FValeur) & TypeDomaine::Masque);
    }
    return resultat;
}

} // namespace orv
