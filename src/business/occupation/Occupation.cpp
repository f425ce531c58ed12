/*
 * Packs and unpacks the occupation word of a place, and manages the arrays and yearly grids made
 * of such words. Flags go through one encoder and one decoder, so a merge decodes both sides,
 * combines the flags and encodes them again. The overloads taking a base read its number of places
 * and hand over to those taking a plain count. The current yearly grid is a static handed out by
 * reference, so a caller can fill, replace or empty it.
 */
#include "business/occupation/Occupation.h"

#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

void EncoderOccupationPlace(bool AIndisponible, bool AIndisponibleToutesSemaines, bool AVoeu, bool AVoeuToutesSemaines,
                            uint32_t ANumero, uint32_t& AMot)
{
    // Bits above 25 of the number are cut off, so a large number cannot set a flag. Number 12,
    // unavailable in every week, gives 0x6000000C.
    uint32_t mot = ANumero & MasqueNumeroOccupation;
    if (AIndisponible) {
        mot |= BitIndispo;
        if (AIndisponibleToutesSemaines)
            mot |= BitIndispoToutesSemaines;
    }
    if (AVoeu) {
        mot |= BitVoeu;
        if (AVoeuToutesSemaines)
            mot |= BitVoeuToutesSemaines;
    }
    AMot = mot;
}

bool DecoderOccupationPlace(uint32_t AMot, uint32_t& ANumero, bool& AIndisponible, bool& AIndisponibleToutesSemaines,
                            bool& AVoeu, bool& AVoeuToutesSemaines)
{
    ANumero = AMot & MasqueNumeroOccupation;
    AIndisponible = (AMot & BitIndispo) != 0;
    // 0x20000000 has bit 29 without bit 30 and reads as false here.
    AIndisponibleToutesSemaines = AIndisponible && (AMot & BitIndispoToutesSemaines) != 0;
    AVoeu = (AMot & BitVoeu) != 0;
    AVoeuToutesSemaines = AVoeu && (AMot & BitVoeuToutesSemaines) != 0;
    return AVoeuToutesSemaines;
}

uint32_t EncoderOccupation(const TypeDrapeauxOccupation& ADrapeaux, uint32_t ANumero)
{
    uint32_t mot = 0;
    EncoderOccupationPlace(ADrapeaux.Indisponible, ADrapeaux.IndisponibleToutesSemaines, ADrapeaux.Voeu,
                           ADrapeaux.VoeuToutesSemaines, ANumero, mot);
    return mot;
}

TypeDrapeauxOccupation DrapeauxOccupation(uint32_t AMot)
{
    TypeDrapeauxOccupation d;
    uint32_t numero = 0;
    DecoderOccupationPlace(AMot, numero, d.Indisponible, d.IndisponibleToutesSemaines, d.Voeu, d.VoeuToutesSemaines);
    return d;
}

uint32_t PlacesParSemaineCourantes(TBaseXiOV& ABase)
{
    return ABase.ParametresTemps()->PlacesParSemaine();
}

void EffacerNumerosOccupation(TypeTableauParPlace& ATableau)
{
    for (uint32_t& mot : ATableau)
        mot &= ~MasqueNumeroOccupation;
}

TypePtrTableauParPlace AllouerTableauParPlace(TBaseXiOV& ABase)
{
    return AllouerTableauParPlace(PlacesParSemaineCourantes(ABase));
}

TypePtrTableauParPlace AllouerTableauParPlace(uint32_t ANombrePlaces)
{
    return FairePossede<TypeTableauParPlace>(ANombrePlaces, 0u);
}

void LibererTableauParPlace(TypePtrTableauParPlace& ATableau)
{
    ATableau.reset();
}

void ViderTableauParPlace(TypeTableauParPlace* ATableau)
{
    if (ATableau)
        std::fill(ATableau->begin(), ATableau->end(), 0u);
}

void CopierTableauParPlace(const TypeTableauParPlace& ASource, TypeTableauParPlace& ADestination)
{
    ADestination = ASource;
}

void FusionnerTableauParPlace(const TypeTableauParPlace& ASource, TypeTableauParPlace& ADestination, bool AForcer)
{
    // Places past the shorter array keep the words they had in the destination.
    const size_t n = std::min(ASource.size(), ADestination.size());
    for (size_t p = 0; p < n; ++p) {
        const TypeDrapeauxOccupation s = DrapeauxOccupation(ASource[p]);
        const TypeDrapeauxOccupation d = DrapeauxOccupation(ADestination[p]);
        TypeDrapeauxOccupation r;
        r.Indisponible = s.Indisponible || d.Indisponible;
        // Bits 30 and 29 on one side and 0 on the other leave bit 30 alone, since the other side
        // is free in some week. AForcer sets this flag even where neither side is unavailable; the
        // encoder then drops it because r.Indisponible is false.
        r.IndisponibleToutesSemaines = (s.IndisponibleToutesSemaines && d.IndisponibleToutesSemaines) || AForcer;
        r.Voeu = s.Voeu || d.Voeu;
        r.VoeuToutesSemaines = (s.VoeuToutesSemaines && d.VoeuToutesSemaines) || AForcer;
        ADestination[p] = EncoderOccupation(r, 0);
    }
}

TypePtrGrilleOzMSurLAnnee CreerGrilleAnnuelle(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    return CreerGrilleAnnuelle(ADomaine, PlacesParSemaineCourantes(ABase));
}

TypePtrGrilleOzMSurLAnnee CreerGrilleAnnuelle(const TypeDomaine& ADomaine, uint32_t ANombrePlaces)
{
    auto grille = FairePossede<ttTypeGrilleOzMSurLAnnee>();
    grille->DomaineDeRemplissage = ADomaine;
    for (TypeTableauParPlace& t : grille->OzM)
        t.assign(ANombrePlaces, 0u);
    return grille;
}

void DetruireGrilleAnnuelle(TypePtrGrilleOzMSurLAnnee& AGrille)
{
    AGrille.reset();
}

void ViderGrilleAnnuelle(ttTypeGrilleOzMSurLAnnee& AGrille)
{
    for (TypeTableauParPlace& t : AGrille.OzM)
        ViderTableauParPlace(&t);
}

void PreparerGrilleAnnuelle(TBaseXiOV& ABase, TypePtrGrilleOzMSurLAnnee& AGrille)
{
    if (AGrille) {
        // A grid made for another time grid takes the open base's number of places.
        const uint32_t places = PlacesParSemaineCourantes(ABase);
        // assign resizes and zeroes at once, so nothing written for an earlier resource survives.
        for (TypeTableauParPlace& t : AGrille->OzM)
            t.assign(places, 0u);
    } else {
        AGrille = CreerGrilleAnnuelle(ABase, DomainePlein);
    }
}

void CopierGrilleAnnuelle(const ttTypeGrilleOzMSurLAnnee& ASource, ttTypeGrilleOzMSurLAnnee& ADestination)
{
    ADestination.DomaineDeRemplissage = ASource.DomaineDeRemplissage;
    for (size_t i = 0; i < ASource.OzM.size(); ++i)
        CopierTableauParPlace(ASource.OzM[i], ADestination.OzM[i]);
}

void FusionnerGrillesAnnuelles(const ttTypeGrilleOzMSurLAnnee& ASource, ttTypeGrilleOzMSurLAnnee& ADestination,
                               bool AForcer)
{
    // Entry 0 is merged like a week, from the two summaries, and is not derived again from the
    // merged weeks. The destination's DomaineDeRemplissage stays as it was.
    for (size_t i = 0; i < ASource.OzM.size(); ++i)
        FusionnerTableauParPlace(ASource.OzM[i], ADestination.OzM[i], AForcer);
}

TypePtrGrilleOzMSurLAnnee& GrilleAnnuelleCourante()
{
    // Built empty on the first call. Emptying the pointer leaves the static in place, so a
    // reference to it stays valid while the grid behind it does not.
    static TypePtrGrilleOzMSurLAnnee grille;
    return grille;
}

void LibererGrilleAnnuelle()
{
    GrilleAnnuelleCourante().reset();
}

void InitialiserOccupation(TBaseXiOV& ABase, TypeOccupation& AOccupation)
{
    AOccupation.assign(size_t(ABase.ParametresTemps()->BitsetsParSemaine()), BitSet{});
}

void LibererOccupation(TypeOccupation& AOccupation)
{
    AOccupation.clear();
    // clear alone keeps the capacity; this asks for the memory to be given back.
    AOccupation.shrink_to_fit();
}

void ViderOccupation(TypeOccupation& AOccupation)
{
    // Keeps the size, unlike LibererOccupation, so the set can be filled again without another
    // InitialiserOccupation.
    std::fill(AOccupation.begin(), AOccupation.end(), BitSet{});
}

void CopierTableauOccupations(const TypeOccupation& ASource, TypeOccupation& ADestination)
{
    ADestination = ASource;
}

} // namespace orv
