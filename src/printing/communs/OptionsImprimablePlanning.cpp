/*
 * Adds to the shared grid options what a planning needs: its layout, its days, a title for each
 * resource genre and a course rendering by position. Positions 0, 1 and 2 stand for teachers,
 * diplomas and rooms throughout. The genre given at construction decides which position points to
 * the options' own rendering, and a course planning also owns one for diplomas and one for rooms.
 * Saving writes the shared keys first, then these, with each extra rendering in its own sub-tree
 * because renderings use the same key names.
 */
#include "printing/communs/OptionsImprimablePlanning.h"

#include "printing/options/ProprietesOptions.h"

#include "core/proprietes/Proprietes.h"

namespace orv {

namespace {

const QString CleRessourceTitre = QStringLiteral("RessourceTitre");
const QString CleRenduCoursPlanning = QStringLiteral("RenduCoursPlanning");
// Indexed by position, in step with FTabRessourceTitre. The names are part of the saved keys, so
// reordering or renaming them would misread existing trees.
const char* const NomsRessourceTitre[NombreGenresRessourcePlanning] = {"Enseignants", "Diplomes", "Salles"};

// For sets that fit in one byte; an absent key leaves AValeur unchanged.
void LireOctet(const TProprietes& AProps, const QString& ACle, uint8_t& AValeur)
{
    if (AProps.ProprieteExiste(ACle))
        AValeur = AProps.GetAvecException(ACle).EnSet().Octets[0];
}

void EcrireOctet(TProprietes& AProps, const QString& ACle, uint8_t AValeur)
{
    AProps.AffecterSet(ACle, &AValeur, 1);
}

// A rendering under a sub-tree of its own, made empty first.
void EcrireRendu(TProprietes& AProps, const QString& ACle, const TRenduCoursOV& ARendu)
{
    // Without the removal, keys left by an earlier save could survive beside the new ones.
    AProps.Supprimer(ACle, false);
    CreerSousArbreImp(AProps, ACle);
    // Get finds the sub-tree created just above, and its result is dereferenced, so the creation
    // has to come first.
    ARendu.EcrireProps(*AProps.Get(ACle, static_cast<TProprietes*>(nullptr)));
}

void LireRendu(const TProprietes& AProps, const QString& ACle, TRenduCoursOV& ARendu)
{
    if (!AProps.ProprieteExiste(ACle))
        return;
    // When the key holds no sub-tree and the pointer is null, the rendering keeps its present
    // settings.
    if (const TProprietes* sousArbre = AProps.GetAvecException(ACle).EnProprietes())
        ARendu.LireProps(*sousArbre);
}

} // namespace

TOptionsImprimablePlanning::TOptionsImprimablePlanning(const TParametresBaseGrilleImp& ABase,
                                                       TypeGenreListeAvecImpressionPlanning AGenre)
    : TOptionsImprimableGrilleOV(ABase), FGenre(AGenre)
{
    // A room planning puts its own rendering at position 2, a teacher or course planning at 0.
    FRenduCoursPlanning[size_t(IndiceRenduCoursPlanning(AGenre))] = &RenduCoursOV();
    if (AGenre == TypeGenreListeAvecImpressionPlanning::glipCours) {
        // FRenduDiplome and FRenduSalle own the objects; the table only points to them.
        FRenduDiplome = FairePossede<TRenduCoursOV>();
        FRenduSalle = FairePossede<TRenduCoursOV>();
        FRenduCoursPlanning[1] = FRenduDiplome.get();
        FRenduCoursPlanning[2] = FRenduSalle.get();
    }
    FTabRessourceTitre.fill(AvecTitre(0, impRessNom));
}

TOptionsImprimablePlanning::~TOptionsImprimablePlanning() = default;

int TOptionsImprimablePlanning::IndiceRenduCoursPlanning(TypeGenreListeAvecImpressionPlanning AGenre)
{
    // Having no default case lets a compiler that checks enumerations report a genre added later.
    // The final return covers a value outside the enumeration.
    switch (AGenre) {
    case TypeGenreListeAvecImpressionPlanning::glipDiplome: return 1;
    case TypeGenreListeAvecImpressionPlanning::glipSalle: return 2;
    case TypeGenreListeAvecImpressionPlanning::glipEnseignant:
    case TypeGenreListeAvecImpressionPlanning::glipCours: return 0;
    }
    return 0;
}

TRenduCoursOV* TOptionsImprimablePlanning::GetRenduCoursPlanning(int APosition) const
{
    // Null means either a position out of range or one this genre has no rendering for, so callers
    // must test it.
    return PositionValide(APosition) ? FRenduCoursPlanning[size_t(APosition)] : nullptr;
}

void TOptionsImprimablePlanning::SetRenduCoursPlanning(int APosition, TRenduCoursOV* ARendu)
{
    // Stores the pointer without taking ownership. Saved settings do not follow such a change at
    // positions 1 and 2: they are read into and written from the two owned renderings.
    if (PositionValide(APosition))
        FRenduCoursPlanning[size_t(APosition)] = ARendu;
}

TypeOptionsTitreRessourcePlanning TOptionsImprimablePlanning::GetRessourceTitre(int APosition) const
{
    // Out of range gives 0, a title with no option set.
    return PositionValide(APosition) ? FTabRessourceTitre[size_t(APosition)] : 0;
}

void TOptionsImprimablePlanning::SetRessourceTitre(int APosition, TypeOptionsTitreRessourcePlanning AValeur)
{
    if (PositionValide(APosition))
        FTabRessourceTitre[size_t(APosition)] = AValeur;
}

bool TOptionsImprimablePlanning::HorairesSurUneSemaine() const
{
    // Chained days are what put a whole week on one line, so either another layout or
    // SansEnchainement is enough to answer false.
    return GrilleAImprimer == TypeGrilleImprimer::impUneGrilleDeJours && !SansEnchainement;
}

void TOptionsImprimablePlanning::LireProps(const TProprietes& AProps)
{
    TOptionsImprimableGrilleOV::LireProps(AProps);
    LireOrdinalImp(AProps, QStringLiteral("GrilleAImprimer"), GrilleAImprimer, TypeGrilleImprimer::impUneGrilleParJour);
    LireOctet(AProps, QStringLiteral("JoursPlanning"), JoursPlanning.Octet);
    for (int i = 0; i < NombreGenresRessourcePlanning; ++i)
        LireOctet(AProps, CleOptionImp(CleRessourceTitre, NomsRessourceTitre[i]), FTabRessourceTitre[size_t(i)]);
    LireOptionImp(AProps, QStringLiteral("SansEnchainementDesJours"), SansEnchainement);
    // The two extra renderings exist only for a course planning; for another genre these
    // dereferences would be of null pointers.
    if (FGenre == TypeGenreListeAvecImpressionPlanning::glipCours) {
        LireRendu(AProps, CleOptionImp(CleRenduCoursPlanning, "Diplome"), *FRenduDiplome);
        LireRendu(AProps, CleOptionImp(CleRenduCoursPlanning, "Salle"), *FRenduSalle);
    }
    // Puts the own rendering back at the genre's position, undoing a SetRenduCoursPlanning made
    // there before the read.
    FRenduCoursPlanning[size_t(IndiceRenduCoursPlanning(FGenre))] = &RenduCoursOV();
}

void TOptionsImprimablePlanning::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimableGrilleOV::EcrireProps(AProps);
    EcrireOrdinalImp(AProps, QStringLiteral("GrilleAImprimer"), GrilleAImprimer);
    EcrireOctet(AProps, QStringLiteral("JoursPlanning"), JoursPlanning.Octet);
    // The title sub-tree is emptied and made again before the loop, since the keys written there
    // live under it.
    AProps.Supprimer(CleRessourceTitre, false);
    CreerSousArbreImp(AProps, CleRessourceTitre);
    for (int i = 0; i < NombreGenresRessourcePlanning; ++i)
        EcrireOctet(AProps, CleOptionImp(CleRessourceTitre, NomsRessourceTitre[i]), FTabRessourceTitre[size_t(i)]);
    EcrireOptionImp(AProps, QStringLiteral("SansEnchainementDesJours"), SansEnchainement);
    if (FGenre == TypeGenreListeAvecImpressionPlanning::glipCours) {
        // The parent has to exist before EcrireRendu makes "Diplome" and "Salle" under it.
        CreerSousArbreImp(AProps, CleRenduCoursPlanning);
        EcrireRendu(AProps, CleOptionImp(CleRenduCoursPlanning, "Diplome"), *FRenduDiplome);
        EcrireRendu(AProps, CleOptionImp(CleRenduCoursPlanning, "Salle"), *FRenduSalle);
    }
}

} // namespace orv
