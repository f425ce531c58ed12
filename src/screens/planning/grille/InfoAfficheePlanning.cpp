/*
 * Keeps the rows in one sorted vector, with a cursor that is an index into it. Both readers turn
 * each stored entry into a row through EntreeEnLigne and hand it to Stocker, which replaces or
 * adds the row, sorts again and drops the cursor. Reading merges into the table: rows that a block
 * does not mention keep their values, so a caller who wants only the stored rows starts from an
 * empty table. The drawing list relies on the sorted order and does no sorting of its own.
 */
#include "screens/planning/grille/InfoAfficheePlanning.h"

#include "core/serialisation/Formatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Exception.h"
#include "users/fichierparametres/VersionFichierParametres.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace orv {

namespace {

using G = TypeGenreRessourceEx;
using A = TypeGenreAAfficher;

// InvalideEx is counted, so a row of that kind passes the range tests below.
constexpr uint32_t cNombreGenresRessourceEx = uint32_t(G::InvalideEx) + 1;

// Compares kind, then rank, then line kind. Ranks are not required to be unique: two rows of one
// kind at rank 2 are ordered by the value of their line kind.
bool AvantDansTable(const TypeInfoAfficheePlanning& a, const TypeInfoAfficheePlanning& b)
{
    return std::tuple(uint8_t(a.GenreRessource), a.RangAffiche, uint8_t(a.GenreAffiche))
           < std::tuple(uint8_t(b.GenreRessource), b.RangAffiche, uint8_t(b.GenreAffiche));
}

bool VersionAvantGenresEx(const TypeVersionParametres& AVersion)
{
    return AVersion.Avant(8, 0, 4, 0);
}

// An entry as read; false when it names no kind or line kind of today.
bool EntreeEnLigne(uint32_t AGenre, uint32_t AAffiche, bool AVisible, uint32_t ARang,
                   const TypeVersionParametres& AVersion, TypeInfoAfficheePlanning& ALigne)
{
    // The number is cut to 255 before the cast so that it cannot wrap round to a valid kind; the
    // range test below uses the uncut number. An old ordinal skips that test because the
    // conversion always gives a kind of today.
    const G genre = VersionAvantGenresEx(AVersion) ? ConvertirGenreRessourceAncien(AGenre) : G(std::min(AGenre, 255u));
    if (!VersionAvantGenresEx(AVersion) && AGenre >= cNombreGenresRessourceEx)
        return false;
    if (AAffiche >= NombreGenresAAfficher)
        return false;
    ALigne = {genre, A(AAffiche), AVisible, ARang};
    return true;
}

} // namespace

// Ordinals 3 and 4 both give PartieEx, so old rows (3, 0) and (4, 0) end on the same pair, and the
// one read last replaces the other.
TypeGenreRessourceEx ConvertirGenreRessourceAncien(uint32_t AOrdinal)
{
    switch (AOrdinal) {
    case 0: return G::ProfesseurEx;
    case 1: return G::GroupeEx;
    case 2: return G::ClasseEx;
    case 3:
    case 4: return G::PartieEx;
    case 5: return G::SalleEx;
    default: return G::InvalideEx;
    }
}

void TXiInfoAfficheePlanning::Vider()
{
    FLignes.clear();
    FCourant = -1;
}

// Three kinds get 8 rows and two get 9, for the other public: 24 + 18 = 42.
void TXiInfoAfficheePlanning::RemplirParDefaut()
{
    Vider();
    for (G genre : {G::ProfesseurEx, G::GroupeEx, G::ClasseEx, G::SalleEx, G::EleveEx}) {
        const bool avecAutrePublic = genre == G::ClasseEx || genre == G::EleveEx;
        const uint32_t n = avecAutrePublic ? 9 : 8;
        // The default display order, which differs from the order of the enumeration: the site
        // comes fifth here.
        const std::array<A, 9> ordre{A::AffMatiere, A::AffProf, A::AffClasse, A::AffSalle, A::AffSite,
                                     A::AffPond,    A::AffMemo, A::AffTypo,   A::AffAutrePublic};
        for (uint32_t i = 0; i < n; ++i) {
            const A a = ordre[i];
            // A timetable does not repeat its own subject: the teacher line is hidden for a
            // teacher and the room line for a room. The other public starts hidden everywhere.
            const bool cache = (genre == G::ProfesseurEx && a == A::AffProf) || (genre == G::SalleEx && a == A::AffSalle)
                               || a == A::AffAutrePublic;
            FLignes.push_back({genre, a, !cache, i + 1});
        }
        // The public comes first in the timetables of a public: the lines before it move down.
        if (genre == G::GroupeEx || genre == G::ClasseEx || genre == G::EleveEx) {
            for (TypeInfoAfficheePlanning& l : FLignes) {
                if (l.GenreRessource != genre)
                    continue;
                // The ranks 1 subject, 2 teacher, 3 class become 1 class, 2 subject, 3 teacher;
                // ranks from 4 up stay as they are.
                if (l.GenreAffiche == A::AffClasse)
                    l.RangAffiche = 1;
                else if (l.RangAffiche < 3)
                    ++l.RangAffiche;
            }
        }
    }
    // The rows were added in the order of the list above and some ranks have just changed, so the
    // table is not in order until this call.
    Trier();
}

void TXiInfoAfficheePlanning::Trier()
{
    // Sorting moves rows under the cursor's index, so the cursor must be reset whenever this runs.
    std::stable_sort(FLignes.begin(), FLignes.end(), AvantDansTable);
}

TypeArrayOfGenreAAfficher TXiInfoAfficheePlanning::ListeGenreAfficher(TypeGenreRessourceEx AGenre, bool ASitesActifs) const
{
    // Parts have no default rows; the class rows are read in their place, even if rows of the part
    // kind were stored.
    const G genre = AGenre == G::PartieEx ? G::ClasseEx : AGenre;
    TypeArrayOfGenreAAfficher r;
    for (const TypeInfoAfficheePlanning& l : FLignes) {
        if (l.GenreRessource != genre || !l.Visible)
            continue;
        if (l.GenreAffiche == A::AffSite && !ASitesActifs)
            continue;
        r.push_back(l.GenreAffiche);
    }
    return r;
}

// The pointer leads into the vector and is valid only until the table next changes.
const TypeInfoAfficheePlanning* TXiInfoAfficheePlanning::Chercher(TypeGenreRessourceEx AGenre, TypeGenreAAfficher AAffiche) const
{
    const auto it = std::find_if(FLignes.begin(), FLignes.end(), [&](const TypeInfoAfficheePlanning& l) {
        return l.GenreRessource == AGenre && l.GenreAffiche == AAffiche;
    });
    return it == FLignes.end() ? nullptr : &*it;
}

// Refuses a pair out of range without touching the table or the cursor. Otherwise the row is
// replaced whole, visibility and rank included.
bool TXiInfoAfficheePlanning::Stocker(const TypeInfoAfficheePlanning& ALigne)
{
    if (uint32_t(ALigne.GenreRessource) >= cNombreGenresRessourceEx || uint32_t(ALigne.GenreAffiche) >= NombreGenresAAfficher)
        return false;
    if (const TypeInfoAfficheePlanning* l = Chercher(ALigne.GenreRessource, ALigne.GenreAffiche))
        FLignes[size_t(l - FLignes.data())] = ALigne;
    else
        FLignes.push_back(ALigne);
    Trier();
    FCourant = -1;
    return true;
}

void TXiInfoAfficheePlanning::Ecrire(IFormatter* AFormatter) const
{
    AFormatter->WriteCardinal(uint32_t(FLignes.size()));
    AFormatter->WriteCardinal(TailleLigneInfoAfficheePlanning);
    for (const TypeInfoAfficheePlanning& l : FLignes) {
        // The kind is written as the cardinal it is, every kind included (a responsible's, a
        // staff member's): the six-value writer of older versions refused those.
        AFormatter->WriteCardinal(uint32_t(l.GenreRessource));
        AFormatter->WriteCardinal(uint32_t(l.GenreAffiche));
        AFormatter->WriteBool(l.Visible);
        AFormatter->WriteCardinal(l.RangAffiche);
    }
}

bool TXiInfoAfficheePlanning::Lire(IFormatter* AFormatter, const TypeVersionParametres& AVersion)
{
    try {
        uint32_t nombre = 0, taille = 0;
        // The declared row size is read to move past it but is not compared with 8, unlike in the
        // raw layout. A count without its size is a failure.
        if (AFormatter->ReadCardinal(nombre) <= 0 || AFormatter->ReadCardinal(taille) <= 0)
            return false;
        // Each entry takes more than one byte: a count beyond the bytes left is no block.
        if (TStream* s = AFormatter->GetStream(); s != nullptr && int64_t(nombre) > s->TailleRestante())
            return false;
        bool ok = nombre > 0;
        for (uint32_t i = 0; i < nombre; ++i) {
            uint32_t genre = 0, affiche = 0, rang = 0;
            bool visible = false;
            // A short read stops at once, since the next entry could not be located. The rows
            // stored before it remain in the table.
            if (AFormatter->ReadCardinal(genre) <= 0 || AFormatter->ReadCardinal(affiche) <= 0
                || AFormatter->ReadBool(visible) <= 0 || AFormatter->ReadCardinal(rang) <= 0)
                return false;
            TypeInfoAfficheePlanning l;
            // A refused entry only marks the result as false; the loop goes on so that the stream
            // reaches the end of the block.
            if (!EntreeEnLigne(genre, affiche, visible, rang, AVersion, l) || !Stocker(l))
                ok = false;
        }
        return ok;
    } catch (const Exception&) {
        return false;
    }
}

bool TXiInfoAfficheePlanning::Lire(TStream* AStream, const TypeVersionParametres& AVersion)
{
    uint32_t entete[2] = {0, 0};
    std::array<uint8_t, 8> octets{};
    if (AStream->Read(octets.data(), 8) != 8)
        return false;
    // The two header numbers are stored low byte first: 08 00 00 00 gives 8.
    for (int i = 0; i < 2; ++i)
        entete[i] = uint32_t(octets[size_t(4 * i)]) | uint32_t(octets[size_t(4 * i + 1)]) << 8
                    | uint32_t(octets[size_t(4 * i + 2)]) << 16 | uint32_t(octets[size_t(4 * i + 3)]) << 24;
    const uint32_t nombre = entete[0];
    if (entete[1] != TailleLigneInfoAfficheePlanning)
        return false;
    // Computed in 64 bits, as a large count times 8 would overflow 32. With the header at position
    // 0 and 3 rows, the end is 8 + 24 = 32.
    const int64_t fin = AStream->GetPosition() + int64_t(nombre) * TailleLigneInfoAfficheePlanning;
    if (nombre == 0) {
        RemplirParDefaut();
        return true;
    }
    // A block that claims to go past the end of the stream has none of its rows read; the seek
    // below then stops at the end of the stream.
    bool ok = fin <= AStream->GetSize();
    for (uint32_t i = 0; ok && i < nombre; ++i) {
        std::array<uint8_t, 8> r{};
        if (AStream->Read(r.data(), 8) != 8) {
            ok = false;
            break;
        }
        // Bytes 0 to 2 hold kind, line kind and visibility, byte 3 is not used, and the rank takes
        // the last four.
        const uint32_t rang = uint32_t(r[4]) | uint32_t(r[5]) << 8 | uint32_t(r[6]) << 16 | uint32_t(r[7]) << 24;
        TypeInfoAfficheePlanning l;
        if (!EntreeEnLigne(r[0], r[1], r[2] != 0, rang, AVersion, l) || !Stocker(l))
            ok = false;
    }
    // Whatever the rows held, the settings that follow start after the block.
    (void)AStream->Seek(std::min(fin, AStream->GetSize()), TSeekOrigin::soBeginning);
    return ok;
}

// With a rank held by several rows of the kind, the first in table order is taken.
bool TXiInfoAfficheePlanning::AccederInfoAffichee(TypeGenreRessourceEx AGenre, uint32_t ARang)
{
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].GenreRessource == AGenre && FLignes[i].RangAffiche == ARang) {
            FCourant = int32_t(i);
            return true;
        }
    return false;
}

bool TXiInfoAfficheePlanning::AccederPremiereInfoAffichee(TypeGenreRessourceEx AGenre, bool ASitesActifs)
{
    if (!AccederInfoAffichee(AGenre, 1))
        return false;
    SauterLigneSiteMasquee(true, ASitesActifs);
    return true;
}

bool TXiInfoAfficheePlanning::EstLigneSiteMasquee(bool ASitesActifs) const
{
    return FCourant >= 0 && FLignes[size_t(FCourant)].GenreAffiche == A::AffSite && !ASitesActifs;
}

// Does nothing on any other row. In the default teacher rows, going forward from the hidden site
// line at rank 5 leads to rank 6. A step past either end of the table leaves the cursor on none.
void TXiInfoAfficheePlanning::SauterLigneSiteMasquee(bool AEnAvant, bool ASitesActifs)
{
    if (!EstLigneSiteMasquee(ASitesActifs))
        return;
    const int32_t suivant = FCourant + (AEnAvant ? 1 : -1);
    FCourant = suivant >= 0 && suivant < int32_t(FLignes.size()) ? suivant : -1;
}

// Gives write access to the row itself; the pointer must not be kept across a call that changes
// the table.
TypeInfoAfficheePlanning* TXiInfoAfficheePlanning::Courant()
{
    return FCourant >= 0 ? &FLignes[size_t(FCourant)] : nullptr;
}

} // namespace orv
