/*
 * Converts the rights of a user between a set of bits and a structure with one boolean per right,
 * and supplies the masks and default sets by authorisation kind. One table ties each field to its
 * bit, and both conversions walk it, so they cannot disagree. Bit 54 has a second role besides its
 * field: its absence marks an old set, which is completed before being expanded. Masking by kind
 * is left to the caller, as neither conversion knows the kind.
 */
#include "users/base/DroitsFonctionnels.h"

namespace orv {

namespace {

using D = TypeDroitsFonctionnels;

// The order is that of the fields, not of the bits, and bit 29 has no entry. A new right needs a
// field, an entry and a higher count: with one entry too few this still compiles, but the last
// Champ is a null member pointer that the conversions would go through.
constexpr std::array<TypeChampDroit, NombreDroitsFonctionnels> Champs{{
    {&D::ActivationUsageExclusif, 1},
    {&D::CreationSuppressionDeCours, 2},
    {&D::ReservationDeSalle, 3},
    {&D::RechercheDeSalle, 4},
    {&D::AccesSallesDesCoursProteges, 5},
    {&D::EnseignantsConsult, 100},
    {&D::EnseignantsOccConsult, 102},
    {&D::CoursConsult, 101},
    {&D::ServicesMatiereConsult, 50},
    {&D::ServicesProfsConsult, 51},
    {&D::ServicesClassesConsult, 52},
    {&D::ServicesSallesConsult, 53},
    {&D::CreationDeMatiere, 6},
    {&D::SuppressionDeMatiere, 7},
    {&D::ModificationDeMatiere, 8},
    {&D::CreationDeProf, 9},
    {&D::SuppressionDeProf, 10},
    {&D::ModificationDeProf, 11},
    {&D::CreationDeDiplome, 12},
    {&D::SuppressionDeDiplome, 13},
    {&D::ModificationDeDiplome, 14},
    {&D::CreationDeTD, 15},
    {&D::SuppressionDeTD, 16},
    {&D::ModificationDeTD, 17},
    {&D::CreationDeEleve, 18},
    {&D::SuppressionDeEleve, 19},
    {&D::ModificationDeEleve, 20},
    {&D::CreationDeSalle, 21},
    {&D::SuppressionDeSalle, 22},
    {&D::ModificationDeSalle, 23},
    {&D::CreationDeCours, 24},
    {&D::SuppressionDeCours, 25},
    {&D::ModificationDeCours, 26},
    {&D::LancementPlacementAuto, 27},
    {&D::RepartirSalles, 33},
    {&D::ActivationServiceWeb, 28},
    {&D::VisualisationReservationSalle, 103},
    {&D::ActivationEnvoiMails, 55},
    {&D::CreationDeCursus, 30},
    {&D::SuppressionDeCursus, 31},
    {&D::ModificationDeCursus, 32},
    {&D::ActivationImpressions, 56},
    {&D::ActivationGenerationPDF, 57},
    {&D::ActivationExportOzmEnICal, 58},
    {&D::ActivationLettresEtSMSTypes, 59},
    {&D::ActivationEmissionSMS, 34},
    {&D::ActivationGenerationPagesHTML, 35},
    {&D::AutoriserEditionCalendrier, 60},
    {&D::AutoriserAccesAbsences, 61},
    {&D::NouvelleVersion, 54},
    {&D::AutoriserCreationDemandeReservation, 36},
    {&D::AutoriserCreationDemandeReservationSiSalleOccupe, 37},
}};

constexpr int BitNouvelleVersion = 54;

} // namespace

// Both ends of a range are included, so {54, 54} is the single bit 54, and a range whose end
// precedes its start adds nothing. Bits must stay within 0 to 255, since AjouterDroit indexes the
// 32 bytes unchecked.
TypeEnsembleDroits EnsembleDroits(std::initializer_list<std::pair<int, int>> APlages)
{
    TypeEnsembleDroits e{};
    for (const auto& [premier, dernier] : APlages)
        for (int b = premier; b <= dernier; ++b)
            AjouterDroit(e, b);
    return e;
}

TypeEnsembleDroits Intersection(const TypeEnsembleDroits& A, const TypeEnsembleDroits& B)
{
    TypeEnsembleDroits r{};
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = uint8_t(A[i] & B[i]);
    return r;
}

std::vector<uint8_t> EnsembleDroitsEnTableau(const TypeEnsembleDroits& AEnsemble)
{
    return std::vector<uint8_t>(AEnsemble.begin(), AEnsemble.end());
}

TypeEnsembleDroits TableauEnEnsembleDroits(const std::vector<uint8_t>& ATableau)
{
    TypeEnsembleDroits e{};
    // The smaller size also covers an array longer than 32 bytes: the excess is ignored.
    const size_t n = std::min(ATableau.size(), e.size());
    for (size_t i = 0; i < n; ++i)
        e[i] = ATableau[i];
    return e;
}

const TypeEnsembleDroits& MasqueComplet()
{
    // Built at the first call and kept, so the reference stays valid. Bit 29 is in the range
    // although no field uses it.
    static const TypeEnsembleDroits m = EnsembleDroits({{1, 37}, {50, 61}});
    return m;
}

const TypeEnsembleDroits& MasqueConsultation()
{
    static const TypeEnsembleDroits m = EnsembleDroits({{50, 61}, {100, 103}});
    return m;
}

const TypeEnsembleDroits& TousLesDroits()
{
    static const TypeEnsembleDroits m = EnsembleDroits({{1, 255}});
    return m;
}

const TypeEnsembleDroits& MasqueDuGenre(TypeGenreAutorisation AGenre)
{
    // GA_ModifRestreinte falls on the consultation side, like any kind other than the two named.
    return AGenre == TypeGenreAutorisation::GA_Admin || AGenre == TypeGenreAutorisation::GA_Modif ? MasqueComplet()
                                                                                                    : MasqueConsultation();
}

// Each default set lies within the mask of its kind and contains bit 54, so
// MettreAJourEnsembleDroits leaves it unchanged.
TypeEnsembleDroits DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation AGenre)
{
    switch (AGenre) {
    case TypeGenreAutorisation::GA_Admin:
        return EnsembleDroits({{1, 37}, {50, 61}});
    case TypeGenreAutorisation::GA_Modif:
        return EnsembleDroits({{1, 33}, {50, 61}});
    default:
        return EnsembleDroits({{50, 55}, {100, 103}});
    }
}

TypeEnsembleDroits MettreAJourEnsembleDroits(const TypeEnsembleDroits& AEnsemble)
{
    if (ContientDroit(AEnsemble, BitNouvelleVersion))
        return AEnsemble;
    TypeEnsembleDroits e = AEnsemble;
    // Adding bit 54 here makes the upgrade happen once: a second pass returns the set as it is.
    for (int b : {26, 30, 31, 32, BitNouvelleVersion, 103})
        AjouterDroit(e, b);
    for (int b = 6; b <= 23; ++b)
        AjouterDroit(e, b);
    // Neither bit 1 nor bit 2 is added above, so these tests still see what the old set held. From
    // {1}, for example, the result gains 27 and 33 but not 24 or 25.
    if (ContientDroit(e, 1)) {
        AjouterDroit(e, 27);
        AjouterDroit(e, 33);
    }
    if (ContientDroit(e, 2)) {
        AjouterDroit(e, 24);
        AjouterDroit(e, 25);
    }
    return e;
}

const std::array<TypeChampDroit, NombreDroitsFonctionnels>& ChampsDroitsFonctionnels()
{
    return Champs;
}

// Only bits with a field can come out, so a set expanded and converted back loses bit 29. With
// NouvelleVersion false the result counts as an old set and gains rights when next expanded.
TypeEnsembleDroits ConvertirDroitsFonctionnelsEnEnsembleDroits(const TypeDroitsFonctionnels& ADroits)
{
    TypeEnsembleDroits e{};
    for (const TypeChampDroit& c : Champs)
        if (ADroits.*c.Champ)
            AjouterDroit(e, c.Bit);
    return e;
}

TypeDroitsFonctionnels ConvertirEnsembleDroitsEnDroitsFonctionnels(const TypeEnsembleDroits& AEnsemble)
{
    // The upgrade may add rights that the kind does not allow, such as 103 for a GA_Modif group,
    // so a caller that knows the kind has to mask the result as well.
    const TypeEnsembleDroits e = MettreAJourEnsembleDroits(AEnsemble);
    TypeDroitsFonctionnels d;
    for (const TypeChampDroit& c : Champs)
        d.*c.Champ = ContientDroit(e, c.Bit);
    return d;
}

} // namespace orv
