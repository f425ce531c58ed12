/*
 * Stores the parameter blocks of a timetable base in binary form and reads them back. In each
 * block Ecrire and Lire go through the same fields in the same order under the same version tests;
 * nothing in the data names a field, so a change to one needs the same change to the other. The
 * format version held by the base class selects the layout. The grid must be known before the hour
 * labels, whose number it gives, and during a grid conversion the labels rely on the former grid
 * recorded in ConversionGrilleHoraire(). Sizes and counts taken from the data are checked against
 * the bytes that remain.
 */
#include "storage/parametres/NetParametresOV.h"

#include "platform/rtl/Possede.h"
#include "timetable/grille/ConversionGrille.h"
#include "data/base/NetBase.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Format.h"
#include "storage/parametres/Messages.h"
#include "storage/parametres/NetFichierParametresOV.h"
#include "storage/parametres/internal/FluxParametres.h"
#include "timetable/parametres/Messages.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"
#include "timetable/parametres/ParametresModificationTraduction.h"
#include "timetable/parametres/ParametresSite.h"

#include <algorithm>

namespace orv {

using detail::TFluxParametres;

// ---------------------------------------------------------------------------------------------

TNetParametresBaseOV::TNetParametresBaseOV(TNetBase* ANetBase, TParametresBase* AParametresBase, const QString& ANom)
    : TNetParametresBase(ANetBase, AParametresBase, ANom), FVersionFormat(VersionCouranteParametres())
{
}

// Asks about the version of the layout in use, which may be older than the program's own, so one
// class can serve both old and new sections. The comparison is strict: in a section of 8.0.2,
// VersionInferieureA(8, 0, 2) is false and the newer form applies.
bool TNetParametresBaseOV::VersionInferieureA(uint32_t V, uint32_t SV, uint32_t R) const
{
    return VersionFormat().EstInferieureANumeros(V, SV, R, 0, 3);
}

namespace {

// The grid read must be one the labels and the divisions by places per hour can use.
void VerifierGrilleLue(const TParametresTemps& AGrille)
{
    try {
        // The same check the label conversion makes, so a grid accepted here is not refused there
        // on its own account.
        VerifierGrilleUtilisable(AGrille);
    } catch (EExceptionParametresTemps& e) {
        // Callers of a reading expect a reading error. The result of the original exception goes
        // along, so its message is kept.
        throw EExceptionLectureFichier(e.GetResultat().get());
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TPS

TNetParametresTemps::TNetParametresTemps(TNetBase* ANetBase, TParametresTemps* AParametres)
    : TNetParametresBaseOV(ANetBase, AParametres, QStringLiteral("TPS")), FParametres(AParametres)
{
}

// The order and width of the fields are fixed: 8 bytes for the first date, 8 for the locked weeks,
// 1 for the switch, 4 for the working days and 8 for the other date. From 8.0.0 the grid follows,
// 29 bytes after the block name.
void TNetParametresTemps::Ecrire(IFormatter* AFormatter)
{
    TNetParametresBase::Ecrire(AFormatter);
    TFluxParametres f(AFormatter);
    f.EcrireReel(FParametres->FPremiereDate.Valeur());
    f.EcrireInt64(int64_t(FParametres->FDomaineVerrouillage.FValeur));
    f.EcrireBooleen(FParametres->FClotureAutomatique);
    f.EcrireCardinal(TJourOV::EnsembleJoursOVEnCardinal(FParametres->JoursOuvres().Valeur()));
    f.EcrireReel(FParametres->FDateMajSMS.Valeur());
    // In older layouts the places and hours stand ahead of this block. Writing them here as well
    // would shift the blocks that follow.
    if (!VersionInferieureA(8, 0, 0)) {
        f.EcrireCardinal(FParametres->FPlacesParJour);
        f.EcrireCardinal(FParametres->FHeuresParJour);
    }
}

// Fills the parameters field by field as the values arrive, so a section that fails midway leaves
// them partly changed. Before 8.0.0 the grid is not touched here and keeps what was set before the
// block was read.
void TNetParametresTemps::Lire(IFormatter* AFormatter)
{
    TNetParametresBase::Lire(AFormatter);
    TFluxParametres f(AFormatter);
    FParametres->FPremiereDate = f.Reel();
    // The weeks are a set of bits that travels as a signed number. The cast back to unsigned keeps
    // the 64 bits as they were, the top one included.
    FParametres->FDomaineVerrouillage = TypeDomaine(uint64_t(f.Int64()));
    FParametres->FClotureAutomatique = f.Booleen();
    FParametres->JoursOuvres().SetValeur(TJourOV::CardinalEnEnsembleJoursOV(f.Cardinal()));
    FParametres->FDateMajSMS = f.Reel();
    if (!VersionInferieureA(8, 0, 0)) {
        FParametres->FPlacesParJour = f.Cardinal();
        FParametres->FHeuresParJour = f.Cardinal();
        // Checked at once, because the label block uses these two numbers as a loop bound and a
        // divisor.
        VerifierGrilleLue(*FParametres);
    }
}

// ---------------------------------------------------------------------------------------------
// DP

namespace {

// Resource kinds of bases before 8.0.2: the older list, the class kind bringing the group and
// student kinds with it.
TypeGenresRessourcesEx GenresDepuisAncienneListe(uint32_t AValeur)
{
    const TypeListeGenreRessource liste = TMethodesListeGenreRessource::CardinalEnListeGenreRessource(AValeur);
    TypeGenresRessourcesEx genres;
    // Goes through the old kinds up to Salle and skips those with no counterpart in the newer
    // list.
    for (uint8_t g = 0; g <= uint8_t(TypeGenreRessource::Salle); ++g)
        if (liste.Contient(TypeGenreRessource(g))) {
            const TypeGenreRessourceEx ex = GenreRessourceEnGenreRessourceEx(TypeGenreRessource(g));
            if (ex != TypeGenreRessourceEx::InvalideEx)
                genres.Inclure(ex);
        }
    // The old list had no kind for students, so they are deduced from the class. A list of Classe
    // and Salle gives the two matching kinds, and GroupeEx and EleveEx besides.
    if (liste.Contient(TypeGenreRessource::Classe)) {
        genres.Inclure(TypeGenreRessourceEx::GroupeEx);
        genres.Inclure(TypeGenreRessourceEx::EleveEx);
    }
    return genres;
}

// The way back for layouts before 8.0.2. EleveEx has no entry in the table and is not written;
// reading restores it from the class kind. A set with ClasseEx but without GroupeEx therefore
// comes back with both GroupeEx and EleveEx.
uint32_t GenresVersAncienneListe(TypeGenresRessourcesEx AGenres)
{
    TypeListeGenreRessource liste;
    const std::pair<TypeGenreRessourceEx, TypeGenreRessource> correspondances[] = {
        {TypeGenreRessourceEx::ProfesseurEx, TypeGenreRessource::Professeur},
        {TypeGenreRessourceEx::GroupeEx, TypeGenreRessource::Groupe},
        {TypeGenreRessourceEx::ClasseEx, TypeGenreRessource::Classe},
        {TypeGenreRessourceEx::PartieEx, TypeGenreRessource::TD},
        {TypeGenreRessourceEx::SalleEx, TypeGenreRessource::Salle}};
    for (const auto& [ex, ancien] : correspondances)
        if (AGenres.Contient(ex))
            liste.Inclure(ancien);
    return TMethodesListeGenreRessource::ListeGenreRessourceEnCardinal(liste);
}

} // namespace

TNetParametresDemiPension::TNetParametresDemiPension(TNetBase* ANetBase, TParametresDemiPension* AParametres)
    : TNetParametresBaseOV(ANetBase, AParametres, QStringLiteral("DP")), FParametres(AParametres)
{
}

// The start, end, duration and half-day are counted in places, so the numbers mean something only
// together with the grid of the same section. They are stored as they stand, with no conversion
// here.
void TNetParametresDemiPension::Ecrire(IFormatter* AFormatter)
{
    TNetParametresBase::Ecrire(AFormatter);
    TFluxParametres f(AFormatter);
    TParametresDemiPension& p = *FParametres;
    f.EcrireBooleen(p.FActivation);
    f.EcrireCardinal(p.FDebut);
    f.EcrireCardinal(p.FFin);
    f.EcrireCardinal(p.FDuree);
    // Both forms take a u32, so the choice changes the meaning of the bits but not the length of
    // the block.
    f.EcrireCardinal(VersionInferieureA(8, 0, 2) ? GenresVersAncienneListe(p.FGenresRessources)
                                                 : TMethodesGenresRessources::GenresRessourcesExEnCardinal(p.FGenresRessources));
    f.EcrireBooleen(p.FRegroupementAutourDP);
    f.EcrireCardinal(p.FEspacementMinimumProfesseur);
    f.EcrireCardinal(p.FEspacementMinimumClasse);
    f.EcrireCardinal(p.FPlaceDemiJournee);
    if (!VersionInferieureA(7, 0, 0))
        for (int32_t i = 0; i < TParametresDemiPension::NombrePauses; ++i) {
            f.EcrireBooleen(p.FPauseActive[i]);
            // A place of a break has one byte, unlike the other places of this block, which have
            // four.
            f.EcrireOctet(p.FPausePlace[i]);
        }
}

// Takes the places as stored. When the base is being converted to another grid they are still in
// the former one at the end of this method.
void TNetParametresDemiPension::Lire(IFormatter* AFormatter)
{
    TNetParametresBase::Lire(AFormatter);
    TFluxParametres f(AFormatter);
    TParametresDemiPension& p = *FParametres;
    p.FActivation = f.Booleen();
    p.FDebut = f.Cardinal();
    p.FFin = f.Cardinal();
    p.FDuree = f.Cardinal();
    // The number is read first and interpreted afterwards, since the stored width is the same in
    // both versions and the meaning is not.
    const uint32_t genres = f.Cardinal();
    p.FGenresRessources = VersionInferieureA(8, 0, 2) ? GenresDepuisAncienneListe(genres)
                                                      : TMethodesGenresRessources::CardinalEnGenresRessourcesEx(genres);
    p.FRegroupementAutourDP = f.Booleen();
    p.FEspacementMinimumProfesseur = f.Cardinal();
    p.FEspacementMinimumClasse = f.Cardinal();
    p.FPlaceDemiJournee = f.Cardinal();
    // For a layout before 7.0.0 the breaks keep the values they had before the reading.
    if (!VersionInferieureA(7, 0, 0))
        for (int32_t i = 0; i < TParametresDemiPension::NombrePauses; ++i) {
            p.FPauseActive[i] = f.Booleen();
            p.FPausePlace[i] = f.Octet();
        }
}

// ---------------------------------------------------------------------------------------------
// LIBH

TNetParametresLibelleHeure::TNetParametresLibelleHeure(TNetBase* ANetBase, TParametresLibelleHeure* AParametres)
    : TNetParametresBaseOV(ANetBase, AParametres, QStringLiteral("LIBH")), FParametres(AParametres)
{
}

// Reads one label: the fixed-size image of a short string, then one byte for visibility on screen
// and one for printing. The image is in the ANSI form before 7.0.99 and in the current form since,
// and the two may differ in size, so the buffer is dimensioned in each branch. Both end in the
// same stored type.
void TNetParametresLibelleHeure::LireLabel(TFluxParametres& AFlux, TypeInfosHeure& AInfo) const
{
    QString texte;
    if (VersionInferieureA(7, 0, 99)) {
        char image[TypeChaineCourte6Ansi::TailleImage + 2];
        // The text and its two flags are taken in one read, so the flags sit just behind the
        // image, at TailleImage and TailleImage + 1.
        AFlux.Tampon(image, int32_t(sizeof(image)));
        TypeChaineCourte6Ansi ansi;
        ansi.DepuisImage(QByteArrayView(image, TypeChaineCourte6Ansi::TailleImage));
        texte = ansi.TexteStocke();
        // A byte other than 0 counts as visible; writing produces 0 or 1.
        AInfo.VisibleEcran = image[TypeChaineCourte6Ansi::TailleImage] != 0;
        AInfo.VisibleImpression = image[TypeChaineCourte6Ansi::TailleImage + 1] != 0;
    } else {
        char image[TypeChaineCourte6::TailleImage + 2];
        AFlux.Tampon(image, int32_t(sizeof(image)));
        TypeChaineCourte6 chaine;
        chaine.DepuisImage(QByteArrayView(image, TypeChaineCourte6::TailleImage));
        texte = chaine.TexteStocke();
        AInfo.VisibleEcran = image[TypeChaineCourte6::TailleImage] != 0;
        AInfo.VisibleImpression = image[TypeChaineCourte6::TailleImage + 1] != 0;
    }
    // Blanks are removed once here, for both forms. A label of blanks alone is then stored as an
    // empty one.
    AInfo.StrHeure.DepuisChaine(detail::SansBlancsParametres(texte));
}

// The counterpart of LireLabel, with the same switch at 7.0.99. For older layouts the text passes
// through the ANSI type, so what that type can't hold is not in the section.
void TNetParametresLibelleHeure::EcrireLabel(TFluxParametres& AFlux, const TypeInfosHeure& AInfo) const
{
    QByteArray image = VersionInferieureA(7, 0, 99) ? TypeChaineCourte6Ansi(AInfo.StrHeure.TexteStocke()).Image()
                                                     : AInfo.StrHeure.Image();
    image.append(char(AInfo.VisibleEcran ? 1 : 0));
    image.append(char(AInfo.VisibleImpression ? 1 : 0));
    AFlux.EcrireTampon(image.constData(), int32_t(image.size()));
}

// Writes the start label and then the end label of each place, in the order of the day: 20 places
// give 40 labels. Their number is not stored. The reader deduces it from the grid, which is why
// the grid must already be known to it.
void TNetParametresLibelleHeure::Ecrire(IFormatter* AFormatter)
{
    // Before 7.0.0 the labels stand bare in the section, without the opening that the base class
    // writes.
    if (!VersionInferieureA(7, 0, 0))
        TNetParametresBase::Ecrire(AFormatter);
    TFluxParametres f(AFormatter);
    // The bound keeps the loop inside the label arrays even if the grid in memory has more places
    // than they hold.
    const uint32_t places = std::min(FParametres->ParametresTemps()->FPlacesParJour, NombrePlacesLibelles);
    for (uint32_t p = 0; p < places; ++p) {
        EcrireLabel(f, FParametres->FLibelleHeures[0][p]);
        EcrireLabel(f, FParametres->FLibelleHeures[1][p]);
    }
}

// Reads as many pairs of labels as the day has places. In a grid conversion two grids are in play:
// the time parameters already hold the new one, while the section holds labels for the former one.
// The labels are then read into a temporary set, counted by the former grid, and converted.
void TNetParametresLibelleHeure::Lire(IFormatter* AFormatter)
{
    if (!VersionInferieureA(7, 0, 0))
        TNetParametresBase::Lire(AFormatter);
    TFluxParametres f(AFormatter);
    // A block without a base counts as not converting.
    const bool enConversion = NetBase() && NetBase()->EtatActif(TypeEtatBase::ebEnConversionGrilleHoraire);
    TParametresTemps& grille = *FParametres->ParametresTemps();
    // The grid is checked before any label is read: the labels hold 145 places a day at most.
    VerifierGrilleLue(grille);
    if (!enConversion) {
        for (uint32_t p = 0; p < grille.FPlacesParJour; ++p) {
            LireLabel(f, FParametres->FLibelleHeures[0][p]);
            LireLabel(f, FParametres->FLibelleHeures[1][p]);
        }
    } else {
        // The former grid must have been recorded before this block is read, as nothing in the
        // block itself tells it.
        const TConversionGrilleHoraire& conversion = ConversionGrilleHoraire();
        const uint32_t anciennesPlaces = conversion.AnciennesPlacesParJour;
        const uint32_t anciennesPlacesParHeure = conversion.AnciennesPlacesParHeure;
        // The recorded numbers bound the loops below and divide in the conversion, so zero and
        // values beyond the limits are refused before use.
        if (anciennesPlaces == 0 || anciennesPlaces > TParametresTemps::PlacesParJourMax ||
            anciennesPlacesParHeure == 0 || anciennesPlacesParHeure > TParametresTemps::PlacesParHeureMax)
            detail::RefuserLectureParametres(Format(parametresov::MsgGrilleInutilisable(),
                                                    {int64_t(anciennesPlaces), int64_t(0)}));
        // The braces matter: the conversion also looks at the place just after the last one read,
        // which must then be an empty label and not leftover memory.
        TypeLibelleHeures anciens{};
        for (uint32_t p = 0; p < anciennesPlaces; ++p) {
            LireLabel(f, anciens[0][p]);
            LireLabel(f, anciens[1][p]);
        }
        try {
            ConvertirLibellesHeures(anciens, anciennesPlaces, anciennesPlacesParHeure, *FParametres);
        } catch (EExceptionParametresTemps& e) {
            // The conversion reports its refusals as errors of the time parameters. Here they mean
            // that the section can't be read, so they change type and keep their result.
            throw EExceptionLectureFichier(e.GetResultat().get());
        }
    }
    // Done after both ways of reading, since stored labels and converted ones can each leave the
    // set inconsistent.
    FParametres->VerifierCoherenceLibellesHeures();
}

// Carries the labels of a former grid over to the grid of ANouveaux, which must already be set.
// With the same number of places an hour they are copied place for place. Otherwise the labels on
// the hours and half-hours are moved to the matching new places, and a day that has become longer
// is completed from its last known time. Places that receive nothing keep the label ANouveaux
// already had, so the caller's earlier contents matter.
void ConvertirLibellesHeures(const TypeLibelleHeures& AAnciens, uint32_t APlacesParJour, uint32_t APlacesParHeure,
                             TParametresLibelleHeure& ANouveaux)
{
    TParametresTemps& grille = *ANouveaux.ParametresTemps();
    // Comes first because the places per hour of the new grid are used both in the message and in
    // the calculations below.
    VerifierGrilleUtilisable(grille);
    // The last condition refuses a former day shorter than one hour, for which the number of whole
    // hours below would be 0.
    if (APlacesParJour == 0 || APlacesParJour > TParametresTemps::PlacesParJourMax || APlacesParHeure == 0 ||
        APlacesParHeure > TParametresTemps::PlacesParHeureMax || APlacesParJour < APlacesParHeure) {
        IPtr<IResultat> erreur(CreerPartage<TErreur>(
            Format(parametresov::MsgConversionGrilleImpossible(), {int64_t(APlacesParHeure), int64_t(grille.PlacesParHeure())})));
        throw EExceptionParametresTemps(erreur.get());
    }
    const uint32_t nouvellesPlaces = grille.FPlacesParJour;
    const uint32_t nouvellesParHeure = grille.PlacesParHeure();
    auto& debuts = ANouveaux.FLibelleHeures[0];
    auto& fins = ANouveaux.FLibelleHeures[1];
    if (nouvellesParHeure == APlacesParHeure) {
        // The loop includes this index. From 40 places to 20 it is 20, one place beyond the new
        // day; from 20 to 40 it is 19, and the labels from place 20 on stay as they were.
        const uint32_t derniere = std::min(APlacesParJour - 1, nouvellesPlaces);
        for (uint32_t p = 0; p <= derniere; ++p) {
            debuts[p] = AAnciens[0][p];
            fins[p] = AAnciens[1][p];
        }
        // Returns before the completion at the end of the function, which therefore applies only
        // when the step changes.
        return;
    }
    // Goes one step beyond the last former place, because the end of that place is handled when j
    // stands at the place after it. From 40 places to 20, j = 40 gives e = 20 and stores the
    // former end of place 39 in new place 19.
    for (uint32_t j = 0; j <= APlacesParJour; ++j) {
        const uint32_t dansHeure = j % APlacesParHeure;
        // Keeps the starts of hours, and the half-hours if the new grid divides the hour at all.
        // At 4 places an hour, places 0 and 2 of each hour pass and 1 and 3 are skipped; at 3 an
        // hour there is no half-hour and just the first passes.
        if (!(dansHeure == 0 || (nouvellesParHeure > 1 && 2 * dansHeure == APlacesParHeure)))
            continue;
        // Multiplied before dividing, as the division drops the remainder. From 4 places an hour
        // to 2, place 6 gives 6 * 2 / 4 = 3; dividing first would give 2. The result grows with j,
        // so the loop can stop at the first place beyond the day.
        const uint32_t e = j * nouvellesParHeure / APlacesParHeure;
        if (e > nouvellesPlaces + 1)
            break;
        // The end that falls at this moment belongs to the place before, in the former grid as in
        // the new one: for j = 2 and e = 1, the end of old place 1 becomes the end of new place 0.
        // Just the text is taken, as the visibility is set separately below.
        if (e != 0 && j != 0)
            fins[e - 1].StrHeure = AAnciens[1][j - 1].StrHeure;
        // One place beyond the new day can still supply the end of the place before it, but has no
        // start of its own to store.
        if (e > nouvellesPlaces)
            break;
        // The start label is taken whole, text and visibility. For the end, the visibility comes
        // from the former place that starts here, while its text comes from a later turn of the
        // loop.
        debuts[e] = AAnciens[0][j];
        fins[e].VisibleEcran = AAnciens[1][j].VisibleEcran;
        fins[e].VisibleImpression = AAnciens[1][j].VisibleImpression;
    }
    const uint32_t anciennesHeures = APlacesParJour / APlacesParHeure;
    // The former day had fewer hours, so nothing was moved to the end of the new one. From 5 hours
    // to 10 at 2 places an hour, e = 2 * 5 = 10: the places from 10 on are filled starting at the
    // time that ends place 9. If that end is empty there is no time to start from and they are
    // left alone.
    if (anciennesHeures < grille.FHeuresParJour) {
        const uint32_t e = nouvellesParHeure * anciennesHeures;
        if (e >= 1 && e <= nouvellesPlaces && !fins[e - 1].StrHeure.TexteStocke().isEmpty())
            ANouveaux.RemplirLibelleHeures(e, fins[e - 1].StrHeure.TexteStocke());
    }
}

// ---------------------------------------------------------------------------------------------
// SIT

TNetParametresSite::TNetParametresSite(TNetBase* ANetBase, TParametresSite* AParametres)
    : TNetParametresBaseOV(ANetBase, AParametres, QStringLiteral("SIT")), FParametres(AParametres)
{
}

namespace {
// Looks at the low byte alone, so 256 counts as 0. A number beyond the last known value gives
// Aucune, which keeps an impossible value out of the enumeration.
TypeGenreActivation GenreActivationLu(uint32_t AValeur)
{
    const uint8_t octet = uint8_t(AValeur & 0xFF);
    return octet <= uint8_t(TypeGenreActivation::SurPauses) ? TypeGenreActivation(octet) : TypeGenreActivation::Aucune;
}
} // namespace

// Gathers the nine values in one array so that both layouts share their order: the activation,
// three pairs of switch and position, then the two maxima. Pair i is at 1 + 2 * i and 2 + 2 * i,
// so the third break is at 5 and 6.
void TNetParametresSite::Ecrire(IFormatter* AFormatter)
{
    TParametresSite& s = *FParametres;
    const uint32_t valeurs[9] = {uint32_t(s.FActivation),    uint32_t(s.FPauseActivation[0]), s.FPausePosition[0],
                                 uint32_t(s.FPauseActivation[1]), s.FPausePosition[1], uint32_t(s.FPauseActivation[2]),
                                 s.FPausePosition[2],       s.FMaxChangementProf,          s.FMaxChangementEleves};
    TFluxParametres f(AFormatter);
    // The old form has no block opening and gives each value four bytes, low byte first, 36 in
    // total. Since 7.0.0 the switches take one byte each, which makes 4 + 3 * 5 + 8 = 27 bytes
    // after the opening.
    if (VersionInferieureA(7, 0, 0)) {
        uint8_t image[36];
        for (int i = 0; i < 9; ++i)
            for (int o = 0; o < 4; ++o)
                image[4 * i + o] = uint8_t(valeurs[i] >> (8 * o));
        f.EcrireTampon(image, 36);
        return;
    }
    TNetParametresBase::Ecrire(AFormatter);
    f.EcrireCardinal(valeurs[0]);
    for (int i = 0; i < 3; ++i) {
        f.EcrireBooleen(valeurs[1 + 2 * i] != 0);
        f.EcrireCardinal(valeurs[2 + 2 * i]);
    }
    f.EcrireCardinal(valeurs[7]);
    f.EcrireCardinal(valeurs[8]);
}

// Brings both layouts to the same array of nine values, then fills the parameters from it in one
// place. The parameters are not touched until the whole block has been read, so a section cut
// inside it leaves the sites as they were.
void TNetParametresSite::Lire(IFormatter* AFormatter)
{
    TParametresSite& s = *FParametres;
    TFluxParametres f(AFormatter);
    uint32_t valeurs[9] = {};
    if (VersionInferieureA(7, 0, 0)) {
        uint8_t image[36];
        f.Tampon(image, 36);
        // Put together byte by byte, so the result doesn't depend on the byte order of the
        // machine. The casts come before the shifts because a byte would otherwise be promoted to
        // a signed int, which << 24 can overflow.
        for (int i = 0; i < 9; ++i)
            valeurs[i] = uint32_t(image[4 * i]) | uint32_t(image[4 * i + 1]) << 8 | uint32_t(image[4 * i + 2]) << 16 |
                         uint32_t(image[4 * i + 3]) << 24;
        // The enumeration and the switches are in the low byte of their slot.
        for (int i : {1, 3, 5})
            valeurs[i] &= 0xFF;
    } else {
        TNetParametresBase::Lire(AFormatter);
        valeurs[0] = f.Cardinal();
        for (int i = 0; i < 3; ++i) {
            valeurs[1 + 2 * i] = f.Booleen() ? 1 : 0;
            valeurs[2 + 2 * i] = f.Cardinal();
        }
        valeurs[7] = f.Cardinal();
        valeurs[8] = f.Cardinal();
    }
    // The activation is narrowed to a known value; the positions and maxima are taken as they
    // come.
    s.FActivation = GenreActivationLu(valeurs[0]);
    for (int i = 0; i < 3; ++i) {
        s.FPauseActivation[i] = valeurs[1 + 2 * i] != 0;
        s.FPausePosition[i] = valeurs[2 + 2 * i];
    }
    s.FMaxChangementProf = valeurs[7];
    s.FMaxChangementEleves = valeurs[8];
}

// ---------------------------------------------------------------------------------------------
// STPR

TNetParametresStatutProfesseur::TNetParametresStatutProfesseur(TNetBase* ANetBase,
                                                               TParametresStatutProfesseur* AParametres)
    : TNetParametresBaseOV(ANetBase, AParametres, QStringLiteral("STPR")), FParametres(AParametres)
{
}

// The yearly switch is written for layouts before 8.0.0 and has no place in later ones. The eight
// numbers after it are the same in both.
void TNetParametresStatutProfesseur::Ecrire(IFormatter* AFormatter)
{
    TNetParametresBase::Ecrire(AFormatter);
    TFluxParametres f(AFormatter);
    const TParametresStatutProfesseur& p = *FParametres;
    if (VersionInferieureA(8, 0, 0))
        f.EcrireBooleen(p.FAncienApportEnAnnuel);
    // The order has to match the list in LireValeurs. The fields are all 32-bit numbers, so two of
    // them exchanged on one side would still read without an error, with the wrong values.
    for (int32_t v : {p.FAncienApportParDefautProfesseur, p.FNbMoisParDefaut, p.FT3Min, p.FCycleT1, p.FSeuilHSS,
                      p.FMaxHSS, p.FSeuilHSA, p.FMaxHSA})
        f.EcrireEntier(v);
}

// The eight numbers common to both layouts, read straight into their fields through pointers. The
// caller must have read what comes before them.
void TNetParametresStatutProfesseur::LireValeurs(TFluxParametres& AFlux)
{
    TParametresStatutProfesseur& p = *FParametres;
    for (int32_t* champ : {&p.FAncienApportParDefautProfesseur, &p.FNbMoisParDefaut, &p.FT3Min, &p.FCycleT1,
                           &p.FSeuilHSS, &p.FMaxHSS, &p.FSeuilHSA, &p.FMaxHSA})
        *champ = AFlux.Entier();
}

// Since 8.0.0 the yearly switch is not in the block, so FAncienApportEnAnnuel keeps the value it
// had.
void TNetParametresStatutProfesseur::Lire(IFormatter* AFormatter)
{
    if (VersionInferieureA(8, 0, 0)) {
        LireAvant8_0_0(AFormatter);
        return;
    }
    TNetParametresBase::Lire(AFormatter);
    TFluxParametres f(AFormatter);
    LireValeurs(f);
}

// Differs from the current layout by the switch placed between the opening of the block and the
// numbers.
void TNetParametresStatutProfesseur::LireAvant8_0_0(IFormatter* AFormatter)
{
    TNetParametresBase::Lire(AFormatter);
    TFluxParametres f(AFormatter);
    FParametres->FAncienApportEnAnnuel = f.Booleen();
    LireValeurs(f);
}

// ---------------------------------------------------------------------------------------------
// CFG

TNetParametresConfiguration::TNetParametresConfiguration(TNetBase* ANetBase, TParametresConfiguration* AParametres)
    : TNetParametresBaseOV(ANetBase, AParametres, QStringLiteral("CFG")), FParametres(AParametres)
{
}

void TNetParametresConfiguration::Ecrire(IFormatter* AFormatter)
{
    TNetParametresBase::Ecrire(AFormatter);
    TFluxParametres f(AFormatter);
    const TParametresConfiguration& c = *FParametres;
    f.EcrireBooleen(c.FLienSelonAutresClasses);
    f.EcrireBooleen(c.FModulesEtCursusActives);
    f.EcrireBooleen(c.FSuiviModificationPageHTML);
    f.EcrireBooleen(c.FActivationCFA);
    // The name object may not exist yet. An empty text is then written, as the field itself can't
    // be left out.
    f.EcrireChaine(c.FNomFichierCompletHTML ? c.FNomFichierCompletHTML->FNomComplet : QString());
    f.EcrireBooleen(c.FGestionParEleves);
    f.EcrireBooleen(c.FGestionEffectifSaisi);
    f.EcrireBooleen(c.FConserverTrace);
    f.EcrireCardinal(c.FJoursConservationJournaux);
    // The reserve fields belong to this object, not to the parameters. They return what Lire
    // found, so a section read and written again keeps the same bytes.
    f.EcrireCardinal(FReserve1);
    f.EcrireCardinal(FReserve2);
    if (!VersionInferieureA(7, 0, 2))
        f.EcrireChaine(c.FIndicatifSMSDefaut);
    if (!VersionInferieureA(7, 0, 7))
        f.EcrireBooleen(FReserveOctet);
}

// Fields that the version lacks are left as they were, so the caller must have set defaults if
// older values should not remain.
void TNetParametresConfiguration::Lire(IFormatter* AFormatter)
{
    TNetParametresBase::Lire(AFormatter);
    TFluxParametres f(AFormatter);
    TParametresConfiguration& c = *FParametres;
    c.FLienSelonAutresClasses = f.Booleen();
    c.FModulesEtCursusActives = f.Booleen();
    c.FSuiviModificationPageHTML = f.Booleen();
    c.FActivationCFA = f.Booleen();
    const QString racine = f.Chaine();
    // An existing name object is kept and given the new text, so pointers to it remain good; one
    // is created just when there is none.
    if (!c.FNomFichierCompletHTML)
        c.FNomFichierCompletHTML = FairePossede<TNomFichierCompletHTML>();
    c.FNomFichierCompletHTML->FNomComplet = racine;
    c.FGestionParEleves = f.Booleen();
    c.FGestionEffectifSaisi = f.Booleen();
    c.FConserverTrace = f.Booleen();
    c.FJoursConservationJournaux = f.Cardinal();
    FReserve1 = f.Cardinal();
    FReserve2 = f.Cardinal();
    if (!VersionInferieureA(7, 0, 2)) {
        QString indicatif = f.Chaine();
        // The prefix is held without its plus sign: "+33" becomes "33". One sign at most is
        // removed, and the block is later written without it.
        if (indicatif.startsWith(u'+'))
            indicatif.remove(0, 1);
        c.FIndicatifSMSDefaut = indicatif;
    }
    if (!VersionInferieureA(7, 0, 7))
        FReserveOctet = f.Booleen();
}

// ---------------------------------------------------------------------------------------------
// ETAB

TNetParametresEtablissementEntete::TNetParametresEtablissementEntete(TNetBase* ANetBase,
                                                                     TParametresEtablissementEntete* AParametres)
    : TNetParametresBaseOV(ANetBase, AParametres, QStringLiteral("ETAB")), FParametres(AParametres)
{
}

// Stores the logo as a BMP image preceded by its size, then the layout options, then a record for
// each header line. Without a logo the size is 0 and no image bytes follow.
void TNetParametresEtablissementEntete::Ecrire(IFormatter* AFormatter)
{
    TNetParametresBase::Ecrire(AFormatter);
    TFluxParametres f(AFormatter);
    const TParametresEtablissementEntete& e = *FParametres;
    const QByteArray logo = e.LogoEnBMP();
    f.EcrireCardinal(uint32_t(logo.size()));
    if (!logo.isEmpty())
        f.EcrireTampon(logo.constData(), int32_t(logo.size()));
    f.EcrireBooleen(e.FAfficherLeLogo);
    f.EcrireCardinal(e.FTailleVerticale);
    f.EcrireCardinal(e.FTailleHorizontale);
    f.EcrireBooleen(e.FAfficherLeTexte);
    f.EcrireBooleen(e.FProportions);
    f.EcrireBooleen(e.FAffichageADroite);
    f.EcrireBooleen(e.FAffichageCadre);
    f.EcrireCardinal(uint32_t(e.FAlignementTexte));
    for (int32_t i = 0; i < NombreLignesEntete; ++i) {
        f.EcrireChaine(e.FTexte[i]);
        f.EcrireBooleen(e.FAutorisationTexte[i]);
        // There are fonts for the first lines only. The others get an empty text, so each line has
        // a record of the same shape.
        f.EcrireChaine(i < NombrePolicesEntete ? e.FPolice[i] : QString());
        f.EcrireMot(e.FHeight[i]);
        f.EcrireMot(e.FStyle[i]);
        f.EcrireEntier(e.FCouleur[i]);
    }
}

// Reads the logo first, since its size decides where the rest begins. The image goes into the
// parameters before the other fields are read, so a section cut further on leaves the new logo
// with some of the former options.
void TNetParametresEtablissementEntete::Lire(IFormatter* AFormatter)
{
    TNetParametresBase::Lire(AFormatter);
    TFluxParametres f(AFormatter);
    TParametresEtablissementEntete& e = *FParametres;
    const uint32_t taille = f.Cardinal();
    const int64_t restants = f.OctetsRestants();
    // Compared before the buffer is allocated, so a damaged size can't ask for gigabytes. The
    // comparison is made in 64 bits: as a signed 32-bit number, a size such as 0xFFFFFFFF would be
    // -1 and pass.
    if (int64_t(taille) > restants)
        detail::RefuserLectureParametres(
            Format(stockageparametres::MsgTailleLogoIncorrecte(), {int64_t(taille), restants}));
    QByteArray logo(qsizetype(taille), Qt::Uninitialized);
    if (taille > 0)
        f.Tampon(logo.data(), int32_t(taille));
    // The size may be right and the image still unreadable. The stream error is turned into a
    // refusal of the section, like the other kinds of damage.
    try {
        e.LogoDepuisBMP(logo);
    } catch (const EReadError&) {
        detail::RefuserLectureParametres(parametresov::MsgLogoIllisible());
    }
    e.FAfficherLeLogo = f.Booleen();
    e.FTailleVerticale = f.Cardinal();
    e.FTailleHorizontale = f.Cardinal();
    e.FAfficherLeTexte = f.Booleen();
    e.FProportions = f.Booleen();
    e.FAffichageADroite = f.Booleen();
    e.FAffichageCadre = f.Booleen();
    // Checked as a number before it becomes an enumeration value; a number that is too large gives
    // left alignment and doesn't stop the reading.
    const uint32_t alignement = f.Cardinal();
    e.FAlignementTexte = alignement <= uint32_t(TypeAlignementTexte::at_Droit) ? TypeAlignementTexte(alignement)
                                                                              : TypeAlignementTexte::at_Gauche;
    for (int32_t i = 0; i < NombreLignesEntete; ++i) {
        e.FTexte[i] = f.Chaine();
        e.FAutorisationTexte[i] = f.Booleen();
        // Read for each line, even one without a font of its own, so that the height and style
        // behind it are found at the right place. The text is then dropped.
        const QString police = f.Chaine();
        if (i < NombrePolicesEntete)
            e.FPolice[i] = police;
        e.FHeight[i] = f.Mot();
        e.FStyle[i] = f.Mot();
        e.FCouleur[i] = f.Entier();
    }
}

// ---------------------------------------------------------------------------------------------
// ModifTraduction

TNetParametresModificationTraduction::TNetParametresModificationTraduction(
    TNetBase* ANetBase, TParametresModificationTraduction* AParametres)
    : TNetParametresBaseOV(ANetBase, AParametres, QStringLiteral("ModifTraduction")), FParametres(AParametres)
{
}

// Writes the switch, the number of changes, then the key and text of each. FTraductions must point
// to a map, even an empty one, as it is used without a test.
void TNetParametresModificationTraduction::Ecrire(IFormatter* AFormatter)
{
    TNetParametresBase::Ecrire(AFormatter);
    TFluxParametres f(AFormatter);
    f.EcrireBooleen(FParametres->FAvecRemplacement);
    f.EcrireEntier(int32_t(FParametres->FTraductions->size()));
    for (const auto& [clef, texte] : *FParametres->FTraductions) {
        f.EcrireChaine(clef);
        f.EcrireChaine(texte);
    }
}

// Reads the changes into a map of their own and puts it in place at the end, so a failure among
// them leaves the former translations whole. The replacement switch is set earlier and is not
// restored.
void TNetParametresModificationTraduction::Lire(IFormatter* AFormatter)
{
    TNetParametresBase::Lire(AFormatter);
    TFluxParametres f(AFormatter);
    FParametres->FAvecRemplacement = f.Booleen();
    const int32_t nombre = f.Entier();
    // Each change takes at least its two string lengths (8 bytes).
    const int64_t restants = f.OctetsRestants();
    // With 80 bytes left, at most 10 changes can follow, so a larger count is refused before the
    // loop starts. The bytes left may include what comes after this block, so the test is an upper
    // bound; a count that is slightly too high is caught by the reads themselves.
    if (nombre < 0 || int64_t(nombre) > restants / 8)
        detail::RefuserLectureParametres(
            Format(stockageparametres::MsgNombreTraductionsIncorrect(), {int64_t(nombre), restants}));
    auto traductions = FairePossede<TParametresModificationTraduction::TypeTraductions>();
    for (int32_t i = 0; i < nombre; ++i) {
        // The key is read in a statement of its own because, in an assignment, C++ evaluates the
        // right side first since C++17: with both reads in one expression the text would be taken
        // before the key. If a key occurs twice, the later text replaces the earlier one.
        const QString clef = f.Chaine();
        (*traductions)[clef] = f.Chaine();
    }
    // The former map is released here, so references to its entries end with this line.
    FParametres->FTraductions = std::move(traductions);
}

} // namespace orv
