/*
 * Stores pupils' absences as spans running from a week and place to a week and place, and finds
 * them by pupil, by period, or by the letter and SMS types they use. Period searches rely on
 * indexes ordered by the end of the absence: they start at the first one ending no earlier than
 * the period, then test each for a real overlap. Letter and SMS types are looked up separately for
 * the pupil and for the person responsible, and the two AuMoinsUneAbsence methods join both
 * answers.
 */
#include "domain/eleves/AbsenceEleve.h"

#include "domain/eleves/Eleve.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/SMSType.h"
#include "values/types/DescripteurType.h"

#include <tuple>

namespace orv {

namespace {

// Whether the absence shares at least one place with the period from (ASemaineDebut,
// APlaceDebut) to (ASemaineFin, APlaceFin): neither ends before the other starts. Touching on
// one place counts.
bool AbsenceChevauchePeriode(const TypeAbsenceEleve& AAbsence, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                             uint32_t ASemaineFin, uint32_t APlaceFin)
{
    // Tuples compare the week first and the place only within equal weeks, so week 2 place 50
    // comes before week 3 place 10.
    const auto debutPeriode = std::make_tuple(ASemaineDebut, APlaceDebut);
    const auto finPeriode = std::make_tuple(ASemaineFin, APlaceFin);
    const auto debutAbsence = std::make_tuple(AAbsence.SemaineDebut, AAbsence.PlaceDebut);
    const auto finAbsence = std::make_tuple(AAbsence.SemaineFin, AAbsence.PlaceFin);
    // Both comparisons are strict, which makes a shared end count: an absence from (2, 50) to (3,
    // 10) overlaps a period starting at (3, 10), but not one starting at (3, 11).
    return !(debutPeriode > finAbsence) && !(finPeriode < debutAbsence);
}

} // namespace

const TTypeInfo* TypeAbsenceEleve::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(
        TypeAbsenceEleve, 49, ORV_CHAMP(TypeAbsenceEleve, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeAbsenceEleve, SemaineDebut, TypeInfoCardinal()),
        ORV_CHAMP(TypeAbsenceEleve, PlaceDebut, TypeInfoCardinal()),
        ORV_CHAMP(TypeAbsenceEleve, SemaineFin, TypeInfoCardinal()),
        ORV_CHAMP(TypeAbsenceEleve, PlaceFin, TypeInfoCardinal()),
        ORV_CHAMP(TypeAbsenceEleve, NumeroEleve, TypeInfoCardinal()),
        ORV_CHAMP(TypeAbsenceEleve, Reglee, TypeInfoBoolean()),
        ORV_CHAMP(TypeAbsenceEleve, NumeroLettreTypeEleve, TypeInfoCardinal()),
        ORV_CHAMP(TypeAbsenceEleve, NumeroLettreTypeResponsable, TypeInfoCardinal()),
        ORV_CHAMP(TypeAbsenceEleve, NumeroSMSTypeEleve, TypeInfoCardinal()),
        ORV_CHAMP(TypeAbsenceEleve, NumeroSMSTypeResponsable, TypeInfoCardinal()),
        ORV_CHAMP(TypeAbsenceEleve, CompteurLettresEnvoyees, TypeInfoInteger()),
        ORV_CHAMP(TypeAbsenceEleve, CompteurSMSEnvoyes, TypeInfoInteger()));
    return &ti;
}

void TXiAbsenceEleve_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeAbsenceEleve>::InitialiserReferencement();
    // The pupil is required, whereas the four letter and SMS references below may stay at 0. Pupil
    // and responsible fields point to the same table of types.
    DeclarerReference(QStringLiteral("NumeroEleve"), FTableEleve, false);
    DeclarerReference(QStringLiteral("NumeroLettreTypeEleve"), FTableLettreType, true);
    DeclarerReference(QStringLiteral("NumeroLettreTypeResponsable"), FTableLettreType, true);
    DeclarerReference(QStringLiteral("NumeroSMSTypeEleve"), FTableSMSType, true);
    DeclarerReference(QStringLiteral("NumeroSMSTypeResponsable"), FTableSMSType, true);
}

uint32_t TXiAbsenceEleve_Base::NumeroArticleDEleveSemaineEtPlaceFin(uint32_t ANumeroEleve, uint32_t ASemaineFin,
                                                                    uint32_t APlaceFin)
{
    TypeAbsenceEleve masque;
    masque.NumeroEleve = ANumeroEleve;
    masque.SemaineFin = ASemaineFin;
    masque.PlaceFin = APlaceFin;
    return FIndexParEleveSemaineEtPlaceFin->TrouverNumero(masque);
}

// Compares just the first field of the three-field index, so the end week and place left at 0 in
// the mask play no part; the articles come in order of their end.
std::vector<uint32_t> TXiAbsenceEleve_Base::NumerosArticlesDEleveNumero(uint32_t ANumero)
{
    TypeAbsenceEleve masque;
    masque.NumeroEleve = ANumero;
    return FIndexParEleveSemaineEtPlaceFin->TrouverNumeros(masque, 1);
}

// Walks the index by rank from the first absence of the pupil ending in that week or later. With
// absences ending in weeks 10, 12 and 15, a start at 12 gives the last two.
std::vector<uint32_t> TXiAbsenceEleve_Base::NumerosArticlesDEleveDepuisSemaineFin(uint32_t ANumero, uint32_t ASemaineFin)
{
    TypeAbsenceEleve masque;
    masque.NumeroEleve = ANumero;
    masque.SemaineFin = ASemaineFin;
    // 0 is the lowest place, so absences ending anywhere in the starting week are included.
    masque.PlaceFin = 0;
    std::vector<uint32_t> numeros;
    bool trouve = false;
    // No exact match is needed: the rank is used whatever trouve says. The loop has no condition
    // of its own and ends at the break below.
    for (uint32_t rang = FIndexParEleveSemaineEtPlaceFin->ChercherRang(&masque, 3, trouve);; ++rang) {
        const uint32_t n = FIndexParEleveSemaineEtPlaceFin->NumeroDuRang(rang);
        const TArticle<TypeAbsenceEleve>* a = n != 0 ? GetArticle(n) : nullptr;
        // Stops past the last rank, where there is no article, or at the next pupil, since the
        // index groups articles by pupil. The null test must stay first.
        if (!a || a->Contenu.NumeroEleve != ANumero)
            break;
        numeros.push_back(n);
    }
    return numeros;
}

std::vector<uint32_t> TXiAbsenceEleve_Base::NumerosArticlesDeLettreTypeEleveNumero(uint32_t ANumero)
{
    TypeAbsenceEleve masque;
    masque.NumeroLettreTypeEleve = ANumero;
    return FIndexParLettreTypeEleve->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiAbsenceEleve_Base::NumerosArticlesDeLettreTypeResponsableNumero(uint32_t ANumero)
{
    TypeAbsenceEleve masque;
    masque.NumeroLettreTypeResponsable = ANumero;
    return FIndexParLettreTypeResponsable->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiAbsenceEleve_Base::NumerosArticlesDeSMSTypeEleveNumero(uint32_t ANumero)
{
    TypeAbsenceEleve masque;
    masque.NumeroSMSTypeEleve = ANumero;
    return FIndexParSMSTypeEleve->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiAbsenceEleve_Base::NumerosArticlesDeSMSTypeResponsableNumero(uint32_t ANumero)
{
    TypeAbsenceEleve masque;
    masque.NumeroSMSTypeResponsable = ANumero;
    return FIndexParSMSTypeResponsable->TrouverNumeros(masque, 1);
}

// Gives the pupil's absences sharing at least one place with the period, in order of their end.
std::vector<uint32_t> TXiAbsenceEleve::NumerosAbsenceEleveParEleveEtPeriode(uint32_t ANumeroEleve,
                                                                            uint32_t ASemaineDebut,
                                                                            uint32_t APlaceDebut,
                                                                            uint32_t ASemaineFin, uint32_t APlaceFin)
{
    TypeAbsenceEleve masque;
    masque.NumeroEleve = ANumeroEleve;
    // The period's start goes into the end fields of the mask: an absence that ends before the
    // period starts cannot overlap it and is skipped without being read.
    masque.SemaineFin = ASemaineDebut;
    masque.PlaceFin = APlaceDebut;
    std::vector<uint32_t> r;
    TypeAbsenceEleve absence;
    for (TypeIter<TypeAbsenceEleve> it = FIndexParEleveSemaineEtPlaceFin->InitSearch(masque);
         it.LireSuivant(absence);) {
        if (absence.NumeroEleve != ANumeroEleve)
            break;
        // An absence that fails here does not end the search, because order by end says nothing of
        // the start. For a period covering weeks 5 and 6, an absence over weeks 7 to 8 fails, yet
        // a later one over weeks 4 to 9 overlaps.
        if (AbsenceChevauchePeriode(absence, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin))
            r.push_back(it.FSearch.FNumero);
    }
    return r;
}

// The same search for all pupils together, on the index by end alone. With no pupil to stop at, it
// reads on to the end of the index, so a period far in the past costs more than a recent one.
std::vector<uint32_t> TXiAbsenceEleve::NumerosAbsenceEleveSurPeriode(uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                                                     uint32_t ASemaineFin, uint32_t APlaceFin)
{
    TypeAbsenceEleve masque;
    masque.SemaineFin = ASemaineDebut;
    masque.PlaceFin = APlaceDebut;
    std::vector<uint32_t> r;
    TypeAbsenceEleve absence;
    for (TypeIter<TypeAbsenceEleve> it = FIndexParPlaceFin->InitSearch(masque); it.LireSuivant(absence);)
        if (AbsenceChevauchePeriode(absence, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin))
            r.push_back(it.FSearch.FNumero);
    return r;
}

bool TXiAbsenceEleve::AuMoinsUneAbsenceRefereLaLettreTypeNumero(uint32_t ANumeroLettreType)
{
    // A type counts as used in either role; the second index is read only when the first gives
    // nothing.
    return !NumerosArticlesDeLettreTypeEleveNumero(ANumeroLettreType).empty() ||
           !NumerosArticlesDeLettreTypeResponsableNumero(ANumeroLettreType).empty();
}

bool TXiAbsenceEleve::AuMoinsUneAbsenceRefereLeSMSTypeNumero(uint32_t ANumeroSMSType)
{
    return !NumerosArticlesDeSMSTypeEleveNumero(ANumeroSMSType).empty() ||
           !NumerosArticlesDeSMSTypeResponsableNumero(ANumeroSMSType).empty();
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeAbsenceEleve, TXiClientServeur_>;
// Supplies the instance that other sources expect from the header's extern template declaration;
// without it they would not link.
template class TXiClientServeur<TypeAbsenceEleve>;
ORV_TABLE_XI_DEFINIE(TXiAbsenceEleve_Base, TXiClientServeur<TypeAbsenceEleve>)
ORV_TABLE_XI_DEFINIE(TXiAbsenceEleve, TXiAbsenceEleve_Base)

} // namespace orv
