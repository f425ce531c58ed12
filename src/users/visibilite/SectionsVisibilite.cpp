// The visibility sections of the user's settings file.

#include "users/visibilite/SectionsVisibilite.h"

#include "core/outils/LimitesLecture.h"
#include "core/serialisation/Formatter.h"
#include "core/serialisation/Messages.h"
#include "core/serialisation/Stream.h"
#include "domain/cours/Administre.h"
#include "platform/rtl/Exception.h"
#include "users/visibilite/Visibilites.h"

#include <cstring>

#include <limits>

namespace orv {

namespace {

// Preferences falls in the default too, though it has no table of articles:
// EcrireSectionVisibilite and LireSectionVisibilite deal with it before they call this.
TypeArticleVisible ArticleDeSection(TypeSectionVisibilite ASection)
{
    switch (ASection) {
    case TypeSectionVisibilite::Calendriers:
        return TypeArticleVisible::Calendrier;
    case TypeSectionVisibilite::ModelesCours:
        return TypeArticleVisible::ModeleCours;
    case TypeSectionVisibilite::Familles:
        return TypeArticleVisible::Famille;
    default:
        return TypeArticleVisible::Ressource;
    }
}

// Professeur, Groupe, Classe, TD, Option, Salle.
constexpr uint32_t NombreGenresRessource = 6;

uint32_t TailleAttendue(TypeSectionVisibilite ASection)
{
    return ASection == TypeSectionVisibilite::Preferences ? TailleEnregistrementPreference
                                                          : TailleEnregistrementVisibilite;
}

// An enumeration stored as its 4-byte ordinal; an ordinal outside the type is the formatter's
// range error.
uint8_t LireEnumeration(IFormatter* AFormatter, uint32_t ANombreValeurs)
{
    uint32_t ordinal = 0;
    AFormatter->ReadCardinal(ordinal);
    // Checked before the cast to uint8_t, where 256 would turn into 0. With the six resource
    // genres, ordinals 0 to 5 pass and 6 throws.
    if (ordinal >= ANombreValeurs)
        throw ERangeError(serialisation::MsgErreurLectureFlux());
    return uint8_t(ordinal);
}

// Moves past count × size bytes from the current position; false when the stream is shorter.
// Both values come from the file: they are compared with the bytes left before any product.
bool Sauter(TStream* AStream, uint32_t ANombre, uint32_t ATaille)
{
    if (!EnregistrementsDansLeReste(ANombre, ATaille, AStream->TailleRestante()))
        return false;
    // The product is taken in 64 bits: 70000 records of 70000 bytes make 4,900,000,000, more than
    // a uint32_t holds.
    const int64_t fin = AStream->GetPosition() + int64_t(uint64_t(ANombre) * ATaille);
    return AStream->Seek(fin, TSeekOrigin::soBeginning) == fin;
}

} // namespace

// Writes the count, the record size, then the records, with the fields in the order
// LireSectionVisibilite reads them; a field added on one side must be added on the other.
void EcrireSectionVisibilite(const TVisibilites& AVisibilites, TypeSectionVisibilite ASection, IFormatter* AFormatter)
{
    if (ASection == TypeSectionVisibilite::Preferences) {
        const auto enregistrements = AVisibilites.Preferences.Enregistrements();
        AFormatter->WriteCardinal(uint32_t(enregistrements.size()));
        AFormatter->WriteCardinal(TailleEnregistrementPreference);
        for (const TypePreferenceVisibilite& p : enregistrements) {
            AFormatter->WriteCardinal(uint8_t(p.GenreAdministre));
            AFormatter->WriteCardinal(p.IdentAdministre);
            AFormatter->WriteBool(p.EstInteressant);
        }
        return;
    }
    const TVisibilites::TTable& table = AVisibilites.Table(ArticleDeSection(ASection));
    AFormatter->WriteCardinal(uint32_t(table.size()));
    AFormatter->WriteCardinal(TailleEnregistrementVisibilite);
    for (const auto& [cle, visible] : table) {
        // The low half of the key is the ident, the high half the resource genre: key
        // 0x0000000200000005 writes 5, then 2. Other sections write the low half alone.
        AFormatter->WriteCardinal(uint32_t(cle & 0xFFFFFFFFu));
        if (ASection == TypeSectionVisibilite::Ressources)
            AFormatter->WriteCardinal(uint32_t(cle >> 32));
        AFormatter->WriteBool(visible);
    }
}

bool LireSectionVisibilite(TVisibilites& AVisibilites, TypeSectionVisibilite ASection, IFormatter* AFormatter)
{
    uint32_t nombre = 0;
    uint32_t taille = 0;
    AFormatter->ReadCardinal(nombre);
    AFormatter->ReadCardinal(taille);
    // Another record size means a layout not decoded here: the stream moves on by nombre × taille
    // bytes and the answer is false. It throws when fewer bytes are left.
    if (taille != TailleAttendue(ASection)) {
        if (!Sauter(AFormatter->GetStream(), nombre, taille))
            throw Exception(serialisation::MsgErreurLectureFlux());
        return false;
    }
    for (uint32_t i = 0; i < nombre; ++i) {
        if (ASection == TypeSectionVisibilite::Preferences) {
            TypePreferenceVisibilite p;
            p.GenreAdministre = TypeGenreAdministre(LireEnumeration(AFormatter, NombreGenresAdministre));
            AFormatter->ReadCardinal(p.IdentAdministre);
            AFormatter->ReadBool(p.EstInteressant);
            (void)AVisibilites.Preferences.AjouterEnregistrementLu(p);
            continue;
        }
        uint32_t ident = 0;
        bool visible = false;
        AFormatter->ReadCardinal(ident);
        uint64_t cle = ident;
        if (ASection == TypeSectionVisibilite::Ressources)
            cle = TVisibilites::CleRessource(TypeGenreRessource(LireEnumeration(AFormatter, NombreGenresRessource)), ident);
        AFormatter->ReadBool(visible);
        (void)AVisibilites.AjouterEnregistrementLu(ArticleDeSection(ASection), cle, visible);
    }
    return true;
}

// Reads a section stored as raw bytes instead of the formatter's encoding. Here true means that
// the stream stands after the section, even when its records were skipped, whereas
// LireSectionVisibilite answers false after skipping.
bool LireSectionVisibiliteAncienne(TVisibilites& AVisibilites, TypeSectionVisibilite ASection, TStream* AStream)
{
    uint32_t entete[2] = {0, 0};
    if (AStream->Read(entete, sizeof entete) != int64_t(sizeof entete))
        return false;
    const uint32_t nombre = entete[0];
    const uint32_t taille = entete[1];
    const int64_t debut = AStream->GetPosition();
    if (taille != TailleAttendue(ASection) ||
        (ASection != TypeSectionVisibilite::Preferences && ASection != TypeSectionVisibilite::Ressources))
        return Sauter(AStream, nombre, taille);
    uint32_t lus = 0;
    // Sized for a preference record and shared with the resource records, which must not be
    // longer.
    uint8_t octets[TailleEnregistrementPreference];
    for (; lus < nombre; ++lus) {
        if (AStream->Read(octets, taille) != int64_t(taille))
            break;
        uint32_t ident = 0;
        if (ASection == TypeSectionVisibilite::Preferences) {
            // In a preference record the genre is at offset 0, the ident at 4 and the flag at 8.
            // memcpy takes the ident from the byte buffer without relying on its alignment. A
            // genre out of range drops this record only.
            std::memcpy(&ident, octets + 4, 4);
            if (octets[0] < NombreGenresAdministre)
                (void)AVisibilites.Preferences.AjouterEnregistrementLu(
                    {TypeGenreAdministre(octets[0]), ident, octets[8] != 0});
        } else {
            // In a resource record the ident is at offset 0, the genre at 4 and the flag at 5.
            std::memcpy(&ident, octets, 4);
            if (octets[4] < NombreGenresRessource)
                (void)AVisibilites.AjouterEnregistrementLu(
                    TypeArticleVisible::Ressource, TVisibilites::CleRessource(TypeGenreRessource(octets[4]), ident),
                    octets[5] != 0);
        }
    }
    if (lus == nombre)
        return true;
    // A short read stopped the loop. Going back to the first record lets Sauter compare the length
    // of the whole section with the bytes left, not just that of the unread part.
    AStream->Seek(debut, TSeekOrigin::soBeginning);
    return Sauter(AStream, nombre, taille);
}

void EcrireSectionVisibiliteVide(IFormatter* AFormatter)
{
    AFormatter->WriteCardinal(0);
    AFormatter->WriteCardinal(TailleEnregistrementVisibilite);
}

// With the common size, 10 records answer 10 × 5 = 50 bytes; with another size, that size itself
// is multiplied by the count.
int64_t OctetsEnregistrementsSectionVisibilite(uint32_t ANombre, uint32_t ATaille)
{
    // A record of the common form is an ident (Cardinal) and a flag (Boolean) in the
    // formatter's encoding, whatever the record size written in front of it says.
    constexpr int64_t OctetsEnregistrementEncode = 4 + 1;
    const int64_t taille = ATaille == TailleEnregistrementVisibilite ? OctetsEnregistrementEncode : int64_t(ATaille);
    // Both counts come from the file: their product may pass what 64 bits hold. Past any file's
    // size it answers a length no stream has, small enough that a position added stays in range.
    constexpr int64_t PlusQueToutFichier = std::numeric_limits<int64_t>::max() / 4;
    // Dividing the limit avoids the overflow the product could cause: at a size of 4294967295, a
    // count above 536870912 answers the limit. A size of 0 is kept out of the division and gives 0
    // bytes.
    if (taille != 0 && int64_t(ANombre) > PlusQueToutFichier / taille)
        return PlusQueToutFichier;
    return int64_t(ANombre) * taille;
}

bool SauterSectionVisibilite(IFormatter* AFormatter)
{
    uint32_t nombre = 0;
    uint32_t taille = 0;
    AFormatter->ReadCardinal(nombre);
    AFormatter->ReadCardinal(taille);
    TStream* flux = AFormatter->GetStream();
    const int64_t fin = flux->GetPosition() + OctetsEnregistrementsSectionVisibilite(nombre, taille);
    // When the end lies past the stream, the answer is false and the stream stays just after the
    // two counts.
    return fin <= flux->GetSize() && flux->Seek(fin, TSeekOrigin::soBeginning) == fin;
}

} // namespace orv
