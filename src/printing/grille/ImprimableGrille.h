#pragma once
// The printable of timetable grids: one grid per print block, one to several blocks a page. It
// walks its grid sources (TSourcesGrilles): for each grid it makes the courses of the grid,
// draws the empty grid with its labels and lines, every course in its cell (its text fitted by
// TFormatteurContenu, or a footnote number), a footer line, the footnotes that fit under the
// grid and an information block. Footnotes that do not fit under their grid are printed after
// the page or at the end of the job. The timetable printables derive from it and give the
// grid's title, availability marks and information block.
//
//   auto& grille = rapport.CreerImprimable<TImprimableGrilleEnseignants>(FairePossede<TSources...>(...));
//   grille.SetOptions(FairePossede<TOptionsImprimableGrilleEnseignants>(...));
//   cible.Lancer();

#include "platform/rtl/Possede.h"
#include "printing/grille/CachePolicesFormatteur.h"
#include "printing/grille/ColonnesImprimableGrille.h"
#include "printing/grille/CoursImp.h"
#include "printing/grille/InfosCours.h"
#include "printing/grille/PublicationRenvois.h"
#include "printing/moteur/Imprimable.h"
#include "printing/plateforme/Rect.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TCanevasImp;
class TCoordsUtilesGrille;
class TCoursDansGrille;
class TMatriceDisponibilites;
class TOptionsImprimableGrille;
class TRenvoisCoursImp;
class TSourcesGrilles;
class TypeSegmentsHoraires;

// A day band of a grid whose hours are columns.
struct TypeRectJour
{
    TRect Rect;
    uint32_t Jour = 0;
};
using TTabRectJour = std::vector<TypeRectJour>;

// The grid blocks placed on the current page, for the footnote blocks that follow them.
struct TypeInfoBlocRenvois
{
    TypePositionnementBloc PositionnementBloc = 0;
    int32_t NumeroSourceGrille = 0;
};
struct TypeInfosContenuBlocRenvois
{
    QSize TailleBloc;
    std::vector<TypeInfoBlocRenvois> TabInfosRenvois;
};

// What a derived printable keeps about the resources of its grids.
class TInfosRessourcesImp
{
public:
    virtual ~TInfosRessourcesImp() = default;
};

class TImprimableGrille : public TImprimable
{
public:
    TImprimableGrille(TRapport& ARapport, Possede<TSourcesGrilles> ASourcesGrilles);
    ~TImprimableGrille() override;

    TSourcesGrilles& SourcesGrilles() const { return *FSourcesGrilles; }
    TRenvoisCoursImp& RenvoisGrilles() const { return *FRenvois; }
    int32_t NbGrillesSurPageCourante() const { return FNbGrillesSurPageCourante; }
    const TypeInfosContenuBlocRenvois& HistoriqueBlocsRenvois() const { return FHistoriqueBlocsRenvois; }
    int32_t IndiceBlocSurPageCourante() const { return FIndiceBlocSurPageCourante; }
    const TTabRectJour& RectsJours() const { return FRectsJours; }
    // The font measures of the content formatter, kept for the job.
    TCachePolicesFormatteur& CachePolicesFormatteur() { return FCachePolices; }

    // The options as grid options; EInvalidCast for options of another kind.
    TOptionsImprimableGrille& OptionsGrille() const;

    // ---- the report's calls
    bool ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void ImprimerRenvois(TBlocImpression& ABloc, bool APurgerTousLesRenvoisEnAttente) override;
    void DonnerDecoupagePage(bool AEstNouvellePage, bool APourRenvois, TypePositionnementBloc& APositionnement,
                             QSize& ATailleBloc) override;
    void DebuterImpression() override;
    void InitialiserParcours() override;
    void Avancer() override;
    bool EstEpuise() override;
    bool ARenvoisEnAttente() override;
    void ImprimerEnTetePage(TBlocImpression& ABloc, QPoint& AOrigine, QSize& ATaille) override;
    // "OptionsGrille" when present, then "OptionsImprimable", which must be there.
    void LireOptions(const TProprietes& AProprietes) override;

    // ---- what derived printables give or change
    // The title lines of the current grid at the top of the block, the reference line past them.
    virtual void ImprimerTitreGrille(TBlocImpression& ABloc) = 0;
    virtual void DonnerLignesEnTete(QStringList& ALignes);
    virtual void DessinerGrilleHorairesEnLignes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles);
    virtual void DessinerGrilleHorairesEnColonnes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles);
    virtual void DessinerJoursFeries(bool AHorairesEnLigne, TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles);
    // Called once before the grid lines and once after.
    virtual void DessinerDisponibilites(bool AHorairesEnLigne, bool ADessinerAvantQuadrillage,
                                        TCoordsUtilesGrille& ACoordsUtiles, TMatriceDisponibilites* AMatriceDispos,
                                        TBlocImpression& ABloc) = 0;
    virtual int32_t NbLignesPiedGrille(TBlocImpression& ABloc, TCoursDansGrille& ACoursDansGrille,
                                       int32_t& ANbColonnes);
    virtual void ImprimerPiedGrille(TBlocImpression& ABloc, TCoursDansGrille& ACoursDansGrille);

    // ---- layout helpers
    // ANbLignes comment lines under a grid, with the comment margin when positive.
    int32_t TailleReserveSousGrille(int32_t ANbLignes) const;
    void ViderSourcesEtRenvois();
    // The grids the current page will hold (the sources are put back where they were).
    int32_t CompterGrillesPage();

    // ---- the empty grid
    void DessinerFondGrille(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles);
    TRect DonnerRectCellulesCours(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles, int32_t AHoraireDebut,
                                  int32_t AHoraireFin, int32_t ATranche, int32_t ADecalage);
    void CalculerHauteurCelluleDate(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles);
    void DessinerCellulesDates(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles);
    void EcrireAucunCours(TCanevasImp& ACanvas, const TRect& ARect, bool AEstTexteVertical);
    void QuadrillerGrille(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles, bool AVerticales,
                          bool AHorizontales);
    void DessinerSeparationsJours(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles);
    void DessinerLignesDemiPensionEtRecreation(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles);
    // The row height and the number of levels of time labels written above or below a grid
    // whose hours are columns.
    void CalculerNiveauxHoraires(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles,
                                 const TypeSegmentsHoraires& ASegments, int32_t& AHauteurLigne, int32_t& ANbNiveaux);
    // Whether the hour of that place starts a sequence.
    bool EstDebutSequence(uint32_t APlace) const;
    // The number of places of the sequence label area starting at that place of the day.
    uint32_t LongueurSequence(uint32_t APlace) const;
    int32_t TailleDatesDansGrille() const { return FTailleDatesDansGrille; }
    int32_t HauteurCelluleDate() const { return FHauteurCelluleDate; }

    // ---- courses and footnotes
    void DessinerCours(TCoursDansGrille& ACoursDansGrille, TCanevasImp& ACanvas, const TRect& ARect);
    // The rectangle of the current course in the grid drawn in the block.
    TRect RectCoursCourant(TBlocImpression& ABloc, TCoursDansGrille& ACoursDansGrille);
    // The footnote number of a content for the current grid.
    uint32_t AjouterRenvoi(const TypeInfosCours& AInfos);
    bool ImprimerRenvoisSousGrille(TBlocImpression& ABloc, int32_t ANbLignes);
    // The footnotes of the grids from the first number of the array to its last, as HTML; the
    // grids' lists are removed.
    void GetRenvoisHTML(const std::vector<uint32_t>& ATabNumerosGrilles, bool AAvecTitre, QString& AHTML);
    void GetRenvoisPublies(const std::vector<uint32_t>& ATabNumerosGrilles, TypePublicationRenvois& APublication);

protected:
    TColonnesImprimableGrille& Colonnes() { return FColonnes; }
    Possede<TInfosRessourcesImp>& InfosRessources() { return FInfosRessources; }
    // The columns with both label columns at 0 and ANbColonnes grid columns.
    void PrendreColonnesSimples(TBlocImpression& ABloc, int32_t ANbColonnes);

private:
    void ImprimerGrille(TBlocImpression& ABloc, TCoursDansGrille& ACours, bool& ABlocUtilise);
    void DessinerLibellesTranches(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles, bool AEnHaut);
    void DessinerLibellesTranchesEnColonne(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles, bool AAGauche);
    void DessinerHorairesSurGrille(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles, bool AAGauche);
    void DessinerHorairesDebutFinJour(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles, bool AAGauche);
    void DessinerSequences(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles, bool AAGauche);
    void DessinerHorairesEnColonnes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles, bool AEnHaut);
    void CalculerRectsJours(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles, TTabRectJour& ARects);
    // The size of each slot text: long texts when they fit at the minimum, else short ones.
    int32_t ChoisirTailleLibellesTranches(TCanevasImp& ACanvas, TCoordsUtilesGrille& ACoordsUtiles,
                                          const TRect& AZone, bool& ANomLong);
    uint32_t PlacesParSequenceEffectives() const;

    TTabRectJour FRectsJours;
    TColonnesImprimableGrille FColonnes;
    Possede<TInfosRessourcesImp> FInfosRessources;
    Possede<TSourcesGrilles> FSourcesGrilles;
    int32_t FNbGrillesSurPageCourante = 0;
    Possede<TRenvoisCoursImp> FRenvois;
    TypeInfosContenuBlocRenvois FHistoriqueBlocsRenvois;
    int32_t FIndiceBlocSurPageCourante = 0;
    bool FRenvoiTronqueIgnore = false;
    int32_t FTailleDatesDansGrille = 0;
    int32_t FHauteurCelluleDate = 0;
    TCachePolicesFormatteur FCachePolices;
};

} // namespace orv
