/*
 * Writes and reads the parameter section of a base: a 24-byte header carrying the version, then
 * the stored blocks in a fixed order. Writing and reading both fetch the blocks from the base's
 * parameter data item and lend them the section's version for the duration. The reader takes the
 * version from the header, refuses what it cannot handle, then follows one of two layouts, from
 * version 7 on or before it. The order of calls is the file format itself, so a change in the
 * writer needs the same change in the reader. During a time grid conversion the old grid is saved
 * in the shared conversion object and positions are rescaled to the new one.
 */
#include "storage/parametres/NetFichierParametresOV.h"

#include "platform/rtl/Possede.h"
#include "timetable/grille/ConversionGrille.h"
#include "data/base/NetBase.h"
#include "data/base/NetParametresBase.h"
#include "data/base/OutilsErreurs.h"
#include "domain/enums/Enumerations.h"
#include "domain/parametres/NomFichierComplet.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Format.h"
#include "storage/parametres/Messages.h"
#include "storage/parametres/NetParametresOV.h"
#include "storage/parametres/NetParametresParametresTaches.h"
#include "storage/parametres/internal/FluxParametres.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"
#include "timetable/parametres/ParametresModificationTraduction.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "timetable/parametres/ParametresSite.h"

namespace orv {

using detail::TFluxParametres;

namespace {

const QString NomDonneeParametres = QStringLiteral("PARAMBASE");
// Sections written here use only the first 8 bytes, for the version, and leave the rest at zero.
// Before version 7 the header also holds grid and half-board values from offset 6 to 21, and the
// fourth version number at 22.
constexpr int32_t TailleEnteteParametres = 24;
constexpr uint32_t MarqueurFinParametres = 0x4E494603u;
// Space kept as zeros in sections below 8.0.99; the reader skips it.
constexpr int32_t TailleBlocObsolete = 20;
constexpr int32_t TailleTamponAvant7 = 40;

// The nine stored blocks of a base, in the order of the section.
struct TNetBlocsOV
{
    TNetParametresTemps* Temps = nullptr;
    TNetParametresDemiPension* DemiPension = nullptr;
    TNetParametresLibelleHeure* LibelleHeure = nullptr;
    TNetParametresSite* Site = nullptr;
    TNetParametresStatutProfesseur* StatutProfesseur = nullptr;
    TNetParametresConfiguration* Configuration = nullptr;
    TNetParametresParametresTaches* ParametresTaches = nullptr;
    TNetParametresEtablissementEntete* EtablissementEntete = nullptr;
    TNetParametresModificationTraduction* ModificationTraduction = nullptr;

    // The same nine pointers as the fields above, for code that treats the blocks alike, such as
    // TVersionDesBlocs. A block added as a field must be added here too, or it would not receive
    // the section's version.
    TNetParametresBaseOV* Tous[9] = {};
};

// A null result and a block of another class are refused in the same way, with the block's name in
// the message.
template <class T>
T* BlocStocke(TDictionnaireNetParametresBase& ADictionnaire, const QString& ANom)
{
    auto* bloc = dynamic_cast<T*>(ADictionnaire.GetParametre(ANom));
    if (!bloc)
        detail::RefuserLectureParametres(Format(stockageparametres::MsgBlocParametresManquant(), {ANom}));
    return bloc;
}

// The names must be those under which the blocks of CreerNetDonneeParametresOV are registered.
// Every block is required, even one the section's version does not store, such as
// ModificationTraduction below 8.0.99.
TNetBlocsOV BlocsStockes(TNetBase* ANetBase)
{
    auto* donnee = dynamic_cast<TNetDonneeParametresBase*>(ANetBase->ChercherNetDonnee(NomDonneeParametres));
    if (!donnee)
        detail::RefuserLectureParametres(Format(stockageparametres::MsgBlocParametresManquant(), {NomDonneeParametres}));
    TDictionnaireNetParametresBase& d = donnee->Dictionnaire();
    TNetBlocsOV b;
    b.Temps = BlocStocke<TNetParametresTemps>(d, QStringLiteral("TPS"));
    b.DemiPension = BlocStocke<TNetParametresDemiPension>(d, QStringLiteral("DP"));
    b.LibelleHeure = BlocStocke<TNetParametresLibelleHeure>(d, QStringLiteral("LIBH"));
    b.Site = BlocStocke<TNetParametresSite>(d, QStringLiteral("SIT"));
    b.StatutProfesseur = BlocStocke<TNetParametresStatutProfesseur>(d, QStringLiteral("STPR"));
    b.Configuration = BlocStocke<TNetParametresConfiguration>(d, QStringLiteral("CFG"));
    b.ParametresTaches = BlocStocke<TNetParametresParametresTaches>(d, QStringLiteral("PT"));
    b.EtablissementEntete = BlocStocke<TNetParametresEtablissementEntete>(d, QStringLiteral("ETAB"));
    b.ModificationTraduction = BlocStocke<TNetParametresModificationTraduction>(d, QStringLiteral("ModifTraduction"));
    TNetParametresBaseOV* tous[9] = {b.Temps,          b.DemiPension,      b.LibelleHeure,
                                     b.Site,           b.StatutProfesseur, b.Configuration,
                                     b.ParametresTaches, b.EtablissementEntete, b.ModificationTraduction};
    std::copy(std::begin(tous), std::end(tous), std::begin(b.Tous));
    return b;
}

// Gives the abandonment a cause along with its message, so that a caller can tell a file that is
// too old, too recent or truncated from another failure.
[[noreturn]] void AbandonnerLecture(TypeCauseAbandonLecture ACause, const QString& AMessage)
{
    IPtr<IErreur> e = base::NouvelleErreur(AMessage);
    throw EExceptionAbandonLecture(ACause, e.get());
}

// Turns a grid error into a file reading error with the same result inside. EcrireParametresBase
// does the same with a writing error.
void VerifierGrilleSection(const TParametresTemps& AGrille)
{
    try {
        VerifierGrilleUtilisable(AGrille);
    } catch (EExceptionParametresTemps& e) {
        throw EExceptionLectureFichier(e.GetResultat().get());
    }
}

// Gives the blocks the version of a section while it is read or written, and the current one back
// afterwards, whatever happens.
class TVersionDesBlocs
{
public:
    TVersionDesBlocs(const TNetBlocsOV& ABlocs, const TypeVersion& AVersion) : FBlocs(ABlocs)
    {
        for (TNetParametresBaseOV* bloc : FBlocs.Tous)
            bloc->SetVersionFormat(AVersion);
    }
    ~TVersionDesBlocs()
    {
        for (TNetParametresBaseOV* bloc : FBlocs.Tous)
            bloc->SetVersionFormat(VersionCouranteParametres());
    }
    // The destructor of a copy would give the blocks the current version back while the section is
    // still being processed.
    TVersionDesBlocs(const TVersionDesBlocs&) = delete;
    TVersionDesBlocs& operator=(const TVersionDesBlocs&) = delete;

private:
    // Only a reference: the blocks must be declared before this object in the same scope, so that
    // they are still there when its destructor runs.
    const TNetBlocsOV& FBlocs;
};

// The thresholds 8.0.0 and 8.0.99 are tested in both the writer and the reader. They must stay
// equal on both sides, or the reader would look for fields at the wrong place.
bool Inferieure(const TypeVersion& AVersion, uint32_t V, uint32_t SV, uint32_t R)
{
    return AVersion.EstInferieureANumeros(V, SV, R, 0, 3);
}

} // namespace

// This is also the reader's reference: a section with higher numbers is refused, and one with
// lower numbers puts the base in the conversion state. It is the version the blocks return to
// after each section as well.
TypeVersion VersionCouranteParametres()
{
    return TypeVersion::FaireVersion(9, 0, 2, 0);
}

// Wraps each parameter object in the block that stores it. BlocsStockes later looks up all nine,
// so leaving one out here would make both reading and writing fail.
Possede<TNetDonneeParametresBase> CreerNetDonneeParametresOV(TNetBase* ANetBase, const TBlocsParametresOV& ABlocs)
{
    Possede<TNetDonneeParametresBase> donnee = Creer<TNetDonneeParametresBaseOV>(ANetBase);
    donnee->AjouterNetParametresBase(FairePossede<TNetParametresTemps>(ANetBase, ABlocs.Temps));
    donnee->AjouterNetParametresBase(FairePossede<TNetParametresDemiPension>(ANetBase, ABlocs.DemiPension));
    donnee->AjouterNetParametresBase(FairePossede<TNetParametresLibelleHeure>(ANetBase, ABlocs.LibelleHeure));
    donnee->AjouterNetParametresBase(FairePossede<TNetParametresSite>(ANetBase, ABlocs.Site));
    donnee->AjouterNetParametresBase(FairePossede<TNetParametresStatutProfesseur>(ANetBase, ABlocs.StatutProfesseur));
    donnee->AjouterNetParametresBase(FairePossede<TNetParametresConfiguration>(ANetBase, ABlocs.Configuration));
    donnee->AjouterNetParametresBase(FairePossede<TNetParametresParametresTaches>(ANetBase, ABlocs.ParametresTaches));
    donnee->AjouterNetParametresBase(
        FairePossede<TNetParametresEtablissementEntete>(ANetBase, ABlocs.EtablissementEntete));
    donnee->AjouterNetParametresBase(
        FairePossede<TNetParametresModificationTraduction>(ANetBase, ABlocs.ModificationTraduction));
    return donnee;
}

// The way back from the stored blocks to the parameter objects. Where a dynamic_cast is used, an
// object of another class would give a null pointer, not an exception.
TBlocsParametresOV BlocsParametresOV(TNetBase* ANetBase)
{
    const TNetBlocsOV b = BlocsStockes(ANetBase);
    TBlocsParametresOV r;
    r.Temps = b.Temps->Parametres();
    r.DemiPension = b.DemiPension->Parametres();
    r.LibelleHeure = b.LibelleHeure->Parametres();
    r.Site = dynamic_cast<TParametresSite*>(b.Site->ParametresBase());
    r.StatutProfesseur = dynamic_cast<TParametresStatutProfesseur*>(b.StatutProfesseur->ParametresBase());
    r.Configuration = dynamic_cast<TParametresConfiguration*>(b.Configuration->ParametresBase());
    r.ParametresTaches = dynamic_cast<TParametresParametresTaches*>(b.ParametresTaches->ParametresBase());
    r.EtablissementEntete = dynamic_cast<TParametresEtablissementEntete*>(b.EtablissementEntete->ParametresBase());
    r.ModificationTraduction =
        dynamic_cast<TParametresModificationTraduction*>(b.ModificationTraduction->ParametresBase());
    return r;
}

// In InitialiserParametresBase this runs after the half-board block's own Initialiser, so the
// computed half-day position replaces whatever that call left in the field.
void InitialiserParametresAnnexes(const TBlocsParametresOV& ABlocs)
{
    ABlocs.Site->Initialiser();
    ABlocs.LibelleHeure->Initialiser();
    // The initial state of a base: set without a command.
    ABlocs.DemiPension->FPlaceDemiJournee = ABlocs.DemiPension->CalculerPositionPlaceDemiJournee();
}

void InitialiserParametresBase(const TBlocsParametresOV& ABlocs, bool AEnConversionGrilleHoraire)
{
    // In a conversion the new grid comes from the shared conversion object, which must have been
    // filled beforehand. Only the open days and the two counts are set, and they are checked
    // before the other blocks are initialised.
    if (AEnConversionGrilleHoraire) {
        const TConversionGrilleHoraire& c = ConversionGrilleHoraire();
        ABlocs.Temps->JoursOuvres().SetValeur(c.NouveauxJoursOuvres);
        ABlocs.Temps->FPlacesParJour = c.NouvellesPlacesParJour;
        ABlocs.Temps->FHeuresParJour = c.NouvellesHeuresParJour;
        VerifierGrilleUtilisable(*ABlocs.Temps);
    } else {
        ABlocs.Temps->Initialiser();
    }
    ABlocs.Configuration->Initialiser();
    ABlocs.ParametresTaches->Initialiser();
    ABlocs.EtablissementEntete->Initialiser();
    ABlocs.DemiPension->Initialiser();
    ABlocs.ModificationTraduction->Initialiser();
    InitialiserParametresAnnexes(ABlocs);
    ABlocs.StatutProfesseur->Initialiser();
}

// The version given here decides three things together: the numbers in the header, the format the
// blocks use and the optional parts of the section. The reader deduces all three from the header
// alone.
void EcrireParametresBase(IFormatter* AFormatter, TNetBase* ANetBase, const TypeVersion& AVersion)
{
    const TNetBlocsOV b = BlocsStockes(ANetBase);
    // A grid the reader would refuse is not written: the file in place stays the readable one.
    try {
        VerifierGrilleUtilisable(*b.Temps->Parametres());
    } catch (EExceptionParametresTemps& e) {
        throw EExceptionEcritureFichier(e.GetResultat().get());
    }
    const TVersionDesBlocs versionDesBlocs(b, AVersion);
    TFluxParametres f(AFormatter);

    uint8_t entete[TailleEnteteParametres] = {};
    const uint32_t numeros[4] = {AVersion.NoVersion, AVersion.NoSousVersion, AVersion.NoRelease, AVersion.NoSousRelease};
    for (int i = 0; i < 4; ++i) {
        entete[2 * i] = uint8_t(numeros[i] & 0xFF);
        entete[2 * i + 1] = uint8_t((numeros[i] >> 8) & 0xFF);
    }
    f.EcrireTampon(entete, TailleEnteteParametres);

    const TParametresTemps& grille = *b.Temps->Parametres();
    // Below 8.0.0 the two grid counts stand on their own in front of the time block, and the
    // reader takes them from there before that block.
    if (Inferieure(AVersion, 8, 0, 0)) {
        f.EcrireCardinal(grille.FPlacesParJour);
        f.EcrireCardinal(grille.FHeuresParJour);
    }
    b.Temps->Ecrire(AFormatter);
    b.DemiPension->Ecrire(AFormatter);
    b.LibelleHeure->Ecrire(AFormatter);
    b.Site->Ecrire(AFormatter);
    b.StatutProfesseur->Ecrire(AFormatter);
    b.Configuration->Ecrire(AFormatter);
    b.ParametresTaches->Ecrire(AFormatter);
    TNetParametresBase::EcrireCanary(AFormatter);
    // Below 8.0.99 the section has the zero block and a second canary, but no translation block:
    // custom labels are not written for such a version.
    if (Inferieure(AVersion, 8, 0, 99)) {
        const uint8_t obsolete[TailleBlocObsolete] = {};
        f.EcrireTampon(obsolete, TailleBlocObsolete);
        TNetParametresBase::EcrireCanary(AFormatter);
    }
    b.EtablissementEntete->Ecrire(AFormatter);
    if (!Inferieure(AVersion, 8, 0, 99))
        b.ModificationTraduction->Ecrire(AFormatter);
    // The size of the marker that follows, in bytes. The reader refuses the section if it finds
    // another value here.
    f.EcrireEntier(4);
    f.EcrireCardinal(MarqueurFinParametres);
}

namespace {

// Mirrors EcrireParametresBase step by step. The half-board block is corrected, and converted if
// need be, as soon as the grid is known, before the hour labels are read.
void LireParametresDepuis7(TFluxParametres& f, TNetBase* ANetBase, const TNetBlocsOV& b, const TypeVersion& AVersion)
{
    IFormatter* formatter = f.Formatter();
    TParametresTemps& grille = *b.Temps->Parametres();
    if (Inferieure(AVersion, 8, 0, 0)) {
        grille.FPlacesParJour = f.Cardinal();
        grille.FHeuresParJour = f.Cardinal();
    }
    b.Temps->Lire(formatter);
    // Every division by places per hour and the labels rely on this grid.
    VerifierGrilleSection(grille);
    b.DemiPension->Lire(formatter);

    TParametresDemiPension& demiPension = *b.DemiPension->Parametres();
    if (ANetBase->EtatActif(TypeEtatBase::ebEnConversionGrilleHoraire)) {
        TConversionGrilleHoraire& c = ConversionGrilleHoraire();
        // The old grid has to be saved before the lines below overwrite it. With 20 places over 10
        // hours in the file, AnciennesPlacesParHeure is 2.
        c.AnciennesPlacesParJour = grille.FPlacesParJour;
        c.AnciennesPlacesParHeure = grille.FPlacesParJour / grille.FHeuresParJour;
        c.AnciensJoursOuvres.SetValeur(grille.JoursOuvres().Valeur());
        grille.FPlacesParJour = c.NouvellesPlacesParJour;
        grille.FHeuresParJour = c.NouvellesHeuresParJour;
        // The new grid gets the same check as the one in the file, before PlacesParHeure is used
        // to rescale the half-board values.
        VerifierGrilleSection(grille);
        grille.JoursOuvres().SetValeur(c.NouveauxJoursOuvres);
        demiPension.ConvertirGrilleHoraire(grille.PlacesParHeure(), c.AnciennesPlacesParHeure);
    }
    demiPension.InitialiserAvecCorrection(true);

    b.LibelleHeure->Lire(formatter);
    b.Site->Lire(formatter);
    b.StatutProfesseur->Lire(formatter);
    b.Configuration->Lire(formatter);
    b.ParametresTaches->Lire(formatter);
    TNetParametresBase::LireCanary(formatter);
    if (Inferieure(AVersion, 8, 0, 99)) {
        uint8_t obsolete[TailleBlocObsolete];
        f.Tampon(obsolete, TailleBlocObsolete);
        TNetParametresBase::LireCanary(formatter);
    }
    b.EtablissementEntete->Lire(formatter);
    if (!Inferieure(AVersion, 8, 0, 99))
        b.ModificationTraduction->Lire(formatter);
    // The marker is written by a sized formatter: its size must be 4; its value is not compared.
    if (f.Entier() != 4)
        detail::RefuserLectureParametres(stockageparametres::MsgMarqueurFinParametres());
    (void)f.Cardinal();
}

// The layout of versions 2 to 6: the time grid and half-board values in the header and a
// 40-byte buffer, then the other values one by one; no end marker.
void LireParametresAvant7(TFluxParametres& f, TNetBase* ANetBase, const TNetBlocsOV& b, const TypeVersion& AVersion,
                          const uint8_t (&AEntete)[TailleEnteteParametres])
{
    IFormatter* formatter = f.Formatter();
    // Reads 16 bits, low byte first: the bytes 2C 01 give 300.
    const auto mot = [](const uint8_t* AOctets, int AOffset) {
        return uint32_t(AOctets[AOffset]) | uint32_t(AOctets[AOffset + 1]) << 8;
    };
    if (f.OctetsRestants() < TailleTamponAvant7)
        AbandonnerLecture(TypeCauseAbandonLecture::ResterSilencieux, stockageparametres::MsgFinInattendueParametres());
    uint8_t tampon[TailleTamponAvant7];
    f.Tampon(tampon, TailleTamponAvant7);

    TParametresTemps& grille = *b.Temps->Parametres();
    TParametresDemiPension& demiPension = *b.DemiPension->Parametres();
    TParametresConfiguration& configuration = *dynamic_cast<TParametresConfiguration*>(b.Configuration->ParametresBase());
    TParametresStatutProfesseur& statut =
        *dynamic_cast<TParametresStatutProfesseur*>(b.StatutProfesseur->ParametresBase());
    const uint32_t placesParJour = mot(AEntete, 6);
    const uint32_t heuresParJour = mot(AEntete, 10);
    const uint32_t joursOuvres = mot(AEntete, 12);
    // Every division below is by the grid's places per hour: a file whose grid is unusable is
    // refused before anything is divided.
    {
        // A temporary grid is checked, so a refused file leaves the base's own grid untouched.
        TParametresTemps lue;
        lue.FPlacesParJour = placesParJour;
        lue.FHeuresParJour = heuresParJour;
        VerifierGrilleSection(lue);
    }
    const uint32_t anciennesPlacesParHeure = placesParJour / heuresParJour;
    const bool enConversion = ANetBase->EtatActif(TypeEtatBase::ebEnConversionGrilleHoraire);
    // In a conversion the file's grid goes only to the conversion object. The base's grid is not
    // assigned and must already be the new one, since PlacesParHeure is taken from it just below.
    if (enConversion) {
        TConversionGrilleHoraire& c = ConversionGrilleHoraire();
        c.AnciennesPlacesParJour = placesParJour;
        c.AnciennesPlacesParHeure = anciennesPlacesParHeure;
        c.AnciensJoursOuvres.SetValeur(TJourOV::CardinalEnEnsembleJoursOV(joursOuvres));
        // Multiplying before dividing keeps precision. With 3 new places per hour, 2 old ones and
        // position 5, the result is 15 / 2 = 7; dividing first would give 5.
        demiPension.FPlaceDemiJournee = grille.PlacesParHeure() * mot(AEntete, 14) / anciennesPlacesParHeure;
    } else {
        grille.FPlacesParJour = placesParJour;
        grille.FHeuresParJour = heuresParJour;
        demiPension.FPlaceDemiJournee = mot(AEntete, 14);
        grille.JoursOuvres().SetValeur(TJourOV::CardinalEnEnsembleJoursOV(joursOuvres));
    }
    // A half-day position beyond the end of the day falls back to the middle: with 20 places, 25
    // becomes 10. A position equal to the number of places is kept.
    if (grille.FPlacesParJour < demiPension.FPlaceDemiJournee)
        demiPension.FPlaceDemiJournee = grille.FPlacesParJour >> 1;
    // Comes before the assignments below, so that the values of the file have the last word.
    demiPension.Initialiser();
    demiPension.FEspacementMinimumClasse = mot(AEntete, 18);
    demiPension.FEspacementMinimumProfesseur = mot(AEntete, 20);
    configuration.FGestionParEleves = mot(tampon, 24) != 0;
    configuration.FGestionEffectifSaisi = mot(tampon, 26) != 0;
    statut.FAncienApportEnAnnuel = mot(tampon, 4) == 1;
    statut.FNbMoisParDefaut = int32_t(mot(tampon, 8));
    demiPension.FActivation = mot(tampon, 10) != 0;
    demiPension.FDebut = mot(tampon, 12);
    demiPension.FFin = mot(tampon, 14);
    demiPension.FDuree = mot(tampon, 16);
    // The stored flag has the opposite meaning, zero standing for true, and here only one byte is
    // looked at, not a word.
    configuration.FOldEffectifDesCoursCalcule = (tampon[18] == 0);
    demiPension.FRegroupementAutourDP = mot(tampon, 20) != 0;
    if (enConversion) {
        const uint32_t nouvelles = grille.PlacesParHeure();
        // Start, end and duration follow the same rule as the half-day position, each rounded down
        // separately: with 3 new places for 2 old ones, 7 becomes 21 / 2 = 10.
        demiPension.FDebut = demiPension.FDebut * nouvelles / anciennesPlacesParHeure;
        demiPension.FFin = demiPension.FFin * nouvelles / anciennesPlacesParHeure;
        demiPension.FDuree = demiPension.FDuree * nouvelles / anciennesPlacesParHeure;
    }
    demiPension.InitialiserAvecCorrection(true);

    statut.FAncienApportParDefautProfesseur = f.Entier();
    // The order of this list is the order in the file.
    for (int32_t* champ : {&statut.FSeuilHSS, &statut.FMaxHSS, &statut.FSeuilHSA, &statut.FMaxHSA, &statut.FCycleT1,
                           &statut.FT3Min})
        *champ = f.Entier();
    double premiereDate = 0;
    f.Tampon(&premiereDate, int32_t(sizeof premiereDate));
    grille.FPremiereDate = TDateTime(premiereDate);
    uint8_t verrouillage[8] = {};
    // The domain takes 7 bytes, low byte first, so the loop starts from the last one: 01 02
    // followed by zeros gives 0x0201, that is 513.
    f.Tampon(verrouillage, 7);
    uint64_t domaine = 0;
    for (int i = 6; i >= 0; --i)
        domaine = domaine << 8 | verrouillage[i];
    grille.FDomaineVerrouillage = TypeDomaine(domaine);
    // Receives the bytes that are skipped; its size is that of the largest skip, the 168 bytes
    // below.
    uint8_t ignore[168];
    for (int32_t taille : {8, 8, 2, 2})
        f.Tampon(ignore, taille);
    b.LibelleHeure->Lire(formatter);
    if (Inferieure(AVersion, 6, 0, 99))
        f.Tampon(ignore, 168);
    const uint8_t genres = f.Octet();
    TypeGenresRessourcesEx genresDP;
    // Bit g stands for the resource kind of value g: a byte of 5 selects kinds 0 and 2. Bits above
    // Salle are ignored, and so are kinds without an extended equivalent.
    for (uint8_t g = 0; g <= uint8_t(TypeGenreRessource::Salle); ++g)
        if (genres & (1u << g)) {
            const TypeGenreRessourceEx ex = GenreRessourceEnGenreRessourceEx(TypeGenreRessource(g));
            if (ex != TypeGenreRessourceEx::InvalideEx)
                genresDP.Inclure(ex);
        }
    demiPension.FGenresRessources = genresDP;
    QString html = f.Chaine();
    // A path that is empty or only spaces is replaced by the default one built from the base's
    // name. Any other is kept as read, surrounding spaces included.
    if (html.trimmed().isEmpty())
        html = TNomFichierCompletHTML::FichierCompletParDefaut(ANetBase->GetNomBase());
    if (!configuration.FNomFichierCompletHTML)
        configuration.FNomFichierCompletHTML = FairePossede<TNomFichierCompletHTML>();
    configuration.FNomFichierCompletHTML->FNomComplet = html;
    configuration.FSuiviModificationPageHTML = f.Booleen();
    uint8_t nom[256] = {};
    f.Tampon(nom, 256);
    // The first byte is the length and the text follows: a length of 5 takes bytes 1 to 5. The
    // largest possible length, 255, ends exactly at the end of the buffer.
    configuration.FNomEtablissementZIR = DepuisCp1252(QByteArray(reinterpret_cast<const char*>(nom + 1), nom[0]));
    // This layout scatters the task parameters among other values, hence the separate partial
    // reads instead of one Lire; they must stay in this order.
    b.ParametresTaches->LireSauvegardeServeur(formatter);
    b.ParametresTaches->LireArchivageServeur(formatter);
    grille.FClotureAutomatique = f.Booleen();
    configuration.FConserverTrace = f.Booleen();
    configuration.FJoursConservationJournaux = f.Cardinal();
    b.Site->Lire(formatter);
    b.ParametresTaches->LireSauvegardeAutomatique(formatter);
    configuration.FLienSelonAutresClasses = f.Octet() != 0;
    b.ParametresTaches->LireParametresExportLumerel(formatter);
    // Older files do not hold this value: nothing is read and the field keeps what it had.
    if (!Inferieure(AVersion, 5, 0, 6))
        configuration.FModulesEtCursusActives = f.Booleen();
    // Below 5.0.99 the value is not in the file, so the condition must come before the read; the
    // option is then off.
    configuration.FActivationCFA = Inferieure(AVersion, 5, 0, 99) ? false : f.Booleen();
}

} // namespace

void LireParametresBase(IFormatter* AFormatter, TNetBase* ANetBase)
{
    TFluxParametres f(AFormatter);
    if (f.OctetsRestants() <= 0)
        AbandonnerLecture(TypeCauseAbandonLecture::ErreurInconnue, stockageparametres::MsgSectionParametresVide());
    // Clears what an earlier read may have left; the state is set again below only if this section
    // is older than the current version.
    ANetBase->DesactiverEtatBase(TypeEtatBase::ebEnConversion);
    if (f.OctetsRestants() < TailleEnteteParametres)
        AbandonnerLecture(TypeCauseAbandonLecture::ResterSilencieux, stockageparametres::MsgEnteteParametresIncomplet());
    uint8_t entete[TailleEnteteParametres];
    f.Tampon(entete, TailleEnteteParametres);
    const auto mot = [&entete](int AOffset) { return uint32_t(entete[AOffset]) | uint32_t(entete[AOffset + 1]) << 8; };
    // The fourth number is at offset 6 from version 7 on, but at 22 before, where offset 6 holds
    // the places per day.
    TypeVersion version = TypeVersion::FaireVersion(mot(0), mot(2), mot(4), mot(0) < 7 ? mot(22) : mot(6));

    if (version.NoVersion == 1)
        AbandonnerLecture(TypeCauseAbandonLecture::VersionTropAncienne, stockageparametres::MsgVersionTropAncienne());
    const TypeVersion courante = VersionCouranteParametres();
    if (TypeVersion::ComparerNumeros(version, courante, 3) > 0)
        AbandonnerLecture(TypeCauseAbandonLecture::VersionUlterieure,
                          Format(stockageparametres::MsgVersionUlterieure(), {version.EnChaine(false, 3, QString())}));
    // Stays active on return, so that the code running after this section also knows that the base
    // comes from an older version.
    if (TypeVersion::ComparerNumeros(version, courante, 3) < 0)
        ANetBase->ActiverEtatBase(TypeEtatBase::ebEnConversion);

    // The blocks are looked up only once the version is accepted, and declared before the version
    // holder, which refers to them.
    const TNetBlocsOV b = BlocsStockes(ANetBase);
    const TVersionDesBlocs versionDesBlocs(b, version);
    if (version.NoVersion >= 7)
        LireParametresDepuis7(f, ANetBase, b, version);
    else
        LireParametresAvant7(f, ANetBase, b, version, entete);
}

IPtr<IErreur> TNetFichierParametresOV::LireParametres(IFormatter* AFormatter)
{
    // The blocks' subscribers see a base being loaded while the section is read (a parameters
    // file read on its own, without the base's reading, included); the state goes back as it was.
    TNetBase* base = GetNetBase();
    // If the base was already loading, the state belongs to the caller and must not be lifted
    // here, neither on success nor on failure.
    const bool dejaEnChargement = base->EtatActif(TypeEtatBase::ebEnChargement);
    base->ActiverEtatBase(TypeEtatBase::ebEnChargement);
    try {
        LireParametresBase(AFormatter, base);
    } catch (...) {
        if (!dejaEnChargement)
            base->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
        throw;
    }
    if (!dejaEnChargement)
        base->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
    // Failures leave as exceptions; the returned error is always empty, as in EcrireParametres.
    return {};
}

IPtr<IErreur> TNetFichierParametresOV::EcrireParametres(IFormatter* AFormatter)
{
    EcrireParametresBase(AFormatter, GetNetBase(), GetNetBase()->GetVersionEcriture());
    return {};
}

// Passed as a function pointer when a base is constructed, which then creates its parameter file
// through it; the signature must therefore stay as it is.
Possede<TNetFichierParametres> TNetFichierParametresOV::Fabrique(TNetBase* ANetBase,
                                                                 TypeClasseFormatterFichier AClasse)
{
    return Creer<TNetFichierParametresOV>(ANetBase, AClasse, QString());
}

} // namespace orv
