/*
 * Gathers article numbers per filter into a map and counts listed resources by kind into an array,
 * then answers the getters from those two stores. The Remplir overrides go through filters 0 to 2:
 * ListeRessources builds the rows, which are stored as they are or first turned into students or
 * teachers and sorted on their display rank. The e-mail counts work differently: they read
 * addresses from the source at the time of the call, so their answer can change while the stored
 * lists stay the same. A filter with no entry reads as empty or zero.
 */
#include "mail/donnees/DonneesPublipostage.h"

#include "mail/donnees/SourceDonneesPublipostage.h"
#include "printing/communs/ListeImp.h"

#include <algorithm>
#include <set>
#include <unordered_set>
#include <utility>

namespace orv {

namespace {

using GL = TypeGenreListe;
using F = TypeFiltresPublipostage;

// Position i is the integer filter passed to ListeRessources and CompterRepartition, so this order
// must match ChoixDonneesDeFiltre: 0 selection, 1 extraction, 2 all.
constexpr std::array<F, 3> FiltresListe{F::eListeSelection, F::eListeExtraction, F::eListeTout};

TypeChoixDonneesImp ChoixDonneesDeFiltre(int AFiltre)
{
    switch (AFiltre) {
    case 0: return TypeChoixDonneesImp::impSelection;
    case 1: return TypeChoixDonneesImp::impExtraction;
    default: return TypeChoixDonneesImp::impTout;
    }
}

// Tab, line feed, carriage return and space are blank; the no-break space, code 160, is not.
bool EstBlanc(QChar AC) { return AC.unicode() <= 32; }

} // namespace

bool EstAdresseEmailRenseignee(const QString& AAdresse)
{
    // Finding one non-blank character gives the same answer as trimming, without building a copy.
    // The form is not checked: "a" counts as an address.
    return std::any_of(AAdresse.begin(), AAdresse.end(), [](QChar c) { return !EstBlanc(c); });
}

uint32_t TDonneesPublipostage::Repartition(int AFiltre, TypeGenreRessource AGenre) const
{
    // This must come before the array is indexed: -1 converted to size_t would become a huge
    // index.
    if (AFiltre < 0 || AFiltre > 2) {
        return 0;
    }
    const auto& repartition = FRepartitionsRessource[size_t(AFiltre)];
    const auto it = repartition.find(AGenre);
    return it == repartition.end() ? 0 : it->second;
}

uint32_t TDonneesPublipostage::GetRepartitionTotal(int AFiltre) const
{
    // CompterRepartition also counts kinds that are not summed here, so the total can be lower
    // than the number of listed rows.
    return GetRepartitionGroupes(AFiltre) + GetRepartitionClasses(AFiltre) + GetRepartitionTDs(AFiltre) +
           GetRepartitionOptions(AFiltre) + GetRepartitionSalles(AFiltre);
}

uint32_t TDonneesPublipostage::GetNombreDestinataires(TypeFiltresPublipostage AFiltre) const
{
    const auto it = FMapFiltreListeDonnees.find(AFiltre);
    return it == FMapFiltreListeDonnees.end() ? 0 : uint32_t(it->second.size());
}

std::vector<uint32_t> TDonneesPublipostage::GetListeAPubliposter(TypeFiltresPublipostage AFiltre) const
{
    const auto it = FMapFiltreListeDonnees.find(AFiltre);
    return it == FMapFiltreListeDonnees.end() ? std::vector<uint32_t>{} : it->second;
}

bool TDonneesPublipostage::GenreAdresse(TypeFiltresPublipostage AFiltre, TypeAdressePublipostage& AGenre) const
{
    // For the selection shown beside the list, GL_Eleve has no student address, in line with
    // TDonneesPublipostageListe, which stores no such entry for a student list.
    const bool eleves = AFiltre == F::eAffSelection
                            ? (FGenreListe == GL::GL_Classe || FGenreListe == GL::GL_Groupe)
                            : (FGenreListe == GL::GL_Classe || FGenreListe == GL::GL_Eleve || FGenreListe == GL::GL_Groupe);
    // Tested before the students: teacher data made from a class list has GenreListe GL_Classe but
    // holds teacher numbers, which would otherwise be looked up as students.
    if (FGenreListe == GL::GL_Professeur || EstPourIntervenants()) {
        AGenre = TypeAdressePublipostage::Professeur;
    } else if (eleves) {
        AGenre = TypeAdressePublipostage::Eleve;
    } else if (FGenreListe == GL::GL_Salle) {
        AGenre = TypeAdressePublipostage::Salle;
    } else if (FGenreListe == GL::GL_DemandeReservation) {
        AGenre = TypeAdressePublipostage::Demandeur;
    } else if (FGenreListe == GL::GL_Parents) {
        AGenre = TypeAdressePublipostage::Parent;
    } else {
        return false;
    }
    return true;
}

uint32_t TDonneesPublipostage::CompterAdresses(TypeFiltresPublipostage AFiltre, bool AArretPremier) const
{
    TypeAdressePublipostage genre{};
    const auto it = FMapFiltreListeDonnees.find(AFiltre);
    // GenreAdresse comes last and sets genre when it returns true, so the loop below can rely on
    // its value.
    if (EstPourAbsences() || it == FMapFiltreListeDonnees.end() || !GenreAdresse(AFiltre, genre)) {
        return 0;
    }
    uint32_t n = 0;
    for (const uint32_t numero : it->second) {
        if (EstAdresseEmailRenseignee(FSource.Adresse(genre, numero))) {
            ++n;
            // For a yes or no answer one address is enough; the result is then 0 or 1, not the
            // full count.
            if (AArretPremier) {
                break;
            }
        }
    }
    return n;
}

uint32_t TDonneesPublipostage::GetNombreDestinatairesAvecEmail(TypeFiltresPublipostage AFiltre) const
{
    return CompterAdresses(AFiltre, false);
}

bool TDonneesPublipostage::AuMoinsUnDestinatairesAvecEmail(TypeFiltresPublipostage AFiltre) const
{
    return CompterAdresses(AFiltre, true) != 0;
}

std::vector<uint32_t> TDonneesPublipostage::ListeRessources(int AFiltre, TypeGenreListe AGenreListe) const
{
    TListeImp listes(FSource.Listes());
    const TypeChoixDonneesImp choix = ChoixDonneesDeFiltre(AFiltre);
    constexpr TypeTriPourListeImpression defaut = TypeTriPourListeImpression::trimpDefaut;
    switch (AGenreListe) {
    case GL::GL_DemandeReservation: return listes.ConstruireListeTriImpressionDemandesReservation(choix);
    case GL::GL_Parents: return listes.ConstruireListeDeParents(choix, defaut);
    // The bounds come from the source and are read again for each filter; the grid case below uses
    // its own set of bounds and students.
    case GL::GL_AbsenceEleve: {
        const TBornesAbsencesPublipostage b = FSource.BornesAbsences();
        return listes.ConstruireListeDAbsences(choix, defaut, b.Domaine, b.PlaceDebut, b.PlaceFin, false);
    }
    case GL::GL_GrilleAbsence: {
        const TBornesAbsencesPublipostage b = FSource.BornesAbsences();
        return listes.ConstruireListeDAbsencesGrille(choix, b.ElevesGrille, b.SemaineDebutGrille, b.PlaceDebutGrille,
                                                     b.SemaineFinGrille, b.PlaceFinGrille);
    }
    default: return listes.ConstruireListeDeRessource(choix, defaut, AGenreListe);
    }
}

void TDonneesPublipostage::CompterRepartition(int AFiltre, const std::vector<uint32_t>& ARessources)
{
    auto& repartition = FRepartitionsRessource[size_t(AFiltre)];
    for (const uint32_t r : ARessources) {
        // A number without a known kind is skipped. A kind met for the first time starts at 0, and
        // since the counts add up, a filter must be counted once per object.
        if (const std::optional<TypeGenreRessource> genre = FSource.GenreRessource(r)) {
            ++repartition[*genre];
        }
    }
}

std::vector<uint32_t> TDonneesPublipostage::ElevesDesRessources(const std::vector<uint32_t>& ARessources) const
{
    // The resources with the parts of their groups, each once, in ascending number order.
    std::vector<uint32_t> ressources(ARessources.begin(), ARessources.end());
    // The loop reads the parameter and not the growing copy: inserting into the vector being
    // walked would invalidate its iterators. Parts added here are therefore not expanded in turn.
    for (const uint32_t r : ARessources) {
        if (FSource.GenreRessource(r) == TypeGenreRessource::Groupe) {
            const std::vector<uint32_t> parties = FSource.PartiesDuGroupe(r);
            ressources.insert(ressources.end(), parties.begin(), parties.end());
        }
    }
    // std::unique drops adjacent duplicates, so the sort must come first. A part can appear twice,
    // once as a listed row and once through its group.
    std::sort(ressources.begin(), ressources.end());
    ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
    std::vector<uint32_t> eleves;
    std::unordered_set<uint32_t> vus;
    for (const uint32_t r : ressources) {
        for (const uint32_t e : FSource.ElevesDeRessource(r)) {
            // The insertion succeeds the first time a student is met, so a student of several
            // resources keeps the first position found.
            if (vus.insert(e).second) {
                eleves.push_back(e);
            }
        }
    }
    return eleves;
}

namespace {

// Sorts the numbers on their rank; numbers of one rank (not in the table) keep their order.
template <class R>
std::vector<uint32_t> TrierParRang(const std::vector<uint32_t>& ANumeros, R ARang)
{
    // (rank, position): numbers of one rank keep their order.
    std::vector<std::pair<uint32_t, uint32_t>> rangs;
    rangs.reserve(ANumeros.size());
    for (uint32_t i = 0; i < ANumeros.size(); ++i) {
        rangs.emplace_back(ARang(ANumeros[i]), i);
    }
    // With numbers 7, 3, 9 of ranks 2, 1, 2 the pairs are (2,0), (1,1), (2,2), and the result is
    // 3, 7, 9.
    std::sort(rangs.begin(), rangs.end());
    std::vector<uint32_t> tries;
    tries.reserve(rangs.size());
    for (const auto& r : rangs) {
        tries.push_back(ANumeros[r.second]);
    }
    return tries;
}

} // namespace

std::vector<uint32_t> TDonneesPublipostage::TrierElevesParOrdre(const std::vector<uint32_t>& AEleves) const
{
    return TrierParRang(AEleves, [this](uint32_t n) { return FSource.RangEleve(n); });
}

std::vector<uint32_t> TDonneesPublipostage::TrierRessourcesParOrdre(const std::vector<uint32_t>& ARessources) const
{
    return TrierParRang(ARessources, [this](uint32_t n) { return FSource.RangRessource(n); });
}

void TDonneesPublipostage::Stocker(TypeFiltresPublipostage AFiltre, std::vector<uint32_t> ANumeros)
{
    // Replaces an earlier list of the filter. An empty list still creates an entry, so ADonnees
    // then answers true.
    FMapFiltreListeDonnees[AFiltre] = std::move(ANumeros);
}

void TDonneesPublipostageListe::Remplir()
{
    switch (GenreListe()) {
    case GL::GL_Professeur:
    case GL::GL_Eleve:
    case GL::GL_Salle:
    case GL::GL_DemandeReservation:
    case GL::GL_AbsenceEleve:
    case GL::GL_Parents:
        // The rows are the recipients themselves: they keep the order of the list builder and no
        // breakdown is counted.
        for (int f = 0; f < 3; ++f) {
            Stocker(FiltresListe[size_t(f)], ListeRessources(f, GenreListe()));
        }
        break;
    case GL::GL_Classe:
    case GL::GL_Groupe:
        for (int f = 0; f < 3; ++f) {
            const std::vector<uint32_t> ressources = ListeRessources(f, GenreListe());
            // Counted on the listed rows, before ElevesDesRessources adds the parts of the groups.
            CompterRepartition(f, ressources);
            Stocker(FiltresListe[size_t(f)], TrierElevesParOrdre(ElevesDesRessources(ressources)));
        }
        // Without a value no entry is made, which differs from storing an empty list. The
        // selection keeps the order the source gives.
        if (std::optional<std::vector<uint32_t>> selection = FSource.SelectionEtudiantsAffichee()) {
            Stocker(F::eAffSelection, std::move(*selection));
        }
        break;
    default: break;
    }
}

void TDonneesPublipostageIntervenants::Remplir()
{
    const std::optional<TEquipeAffichee> equipe = FSource.EquipeAffichee();
    // With no team displayed, the teachers are asked for with pourAnnee false.
    const bool pourAnnee = equipe && equipe->PourAnnee;
    // Booking requests are no resources: they have no kind to count and no team.
    const bool ressources = GenreListe() != GL::GL_DemandeReservation;
    for (int f = 0; f < 3; ++f) {
        // The set merges teachers shared by several resources and yields ascending numbers, the
        // order kept between teachers of equal rank.
        std::set<uint32_t> intervenants;
        if (ressources) {
            const std::vector<uint32_t> liste = ListeRessources(f, GenreListe());
            CompterRepartition(f, liste);
            for (const uint32_t r : liste) {
                // The source receives the inverse of AvecComposantes() as its second argument.
                for (const uint32_t p : FSource.Intervenants(r, !AvecComposantes(), pourAnnee)) {
                    intervenants.insert(p);
                }
            }
        }
        Stocker(FiltresListe[size_t(f)],
                TrierRessourcesParOrdre(std::vector<uint32_t>(intervenants.begin(), intervenants.end())));
    }
    // Stored even without a displayed team, so teacher data has an eAffSelection entry, possibly
    // empty, for booking requests too.
    Stocker(F::eAffSelection, equipe ? equipe->Selection : std::vector<uint32_t>{});
}

void TDonneesPublipostageAbsences::Remplir()
{
    // For another kind of list the three filters still get an entry, but an empty one, and no list
    // is built.
    const bool absences = GenreListe() == GL::GL_AbsenceEleve || GenreListe() == GL::GL_GrilleAbsence;
    for (int f = 0; f < 3; ++f) {
        Stocker(FiltresListe[size_t(f)], absences ? ListeRessources(f, GenreListe()) : std::vector<uint32_t>{});
    }
}

} // namespace orv
