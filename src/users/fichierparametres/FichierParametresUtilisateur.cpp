// The user's settings file, current layout.

#include "users/fichierparametres/FichierParametresUtilisateur.h"

#include "core/serialisation/Formatter.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/BlocParametres.h"
#include "users/fichierparametres/DrapeauxArticles.h"
#include "users/fichierparametres/EncodageParametres.h"
#include "users/fichierparametres/Messages.h"
#include "users/fichierparametres/SectionsExternesParametres.h"
#include "users/fichierparametres/VersionFichierParametres.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/SectionsVisibilite.h"
#include "users/visibilite/Visibilites.h"
#include "core/serialisation/Stream.h"

#include <QByteArray>
#include <QtEndian>

#include <limits>
#include <optional>


namespace orv {

namespace {

using X = TypeSectionExterne;
using V = TypeSectionVisibilite;

// The source is chosen in order: the registered owner, else the bytes GarderSectionBrute kept,
// else the empty form for a visibility section, because the reader looks for a count and a record
// size there. Other sections with neither get no bytes.
void EcrireSectionExterne(const TContexteFichierParametres& c, X ASection, IFormatter* AFormatter)
{
    if (ISectionParametresUtilisateur* s = c.Sections.Section(ASection))
        s->Ecrire(AFormatter);
    else if (const std::optional<QByteArray>& brute = c.Sections.Brute(ASection))
        (void)AFormatter->WriteBuffer(brute->constData(), int32_t(brute->size()));
    else if (EstSectionVisibilite(ASection))
        EcrireSectionVisibiliteVide(AFormatter);
}

// The bytes from the current position to AFin, or none when the stream ends first.
std::optional<QByteArray> LireOctets(IFormatter* AFormatter, int64_t AFin)
{
    TStream* flux = AFormatter->GetStream();
    const int64_t taille = AFin - flux->GetPosition();
    // AFin can come from counts held in the file, so the length is bounded before the buffer is
    // allocated; the upper limit is what the int32_t count of ReadBuffer can carry. A length of 0
    // passes and gives an empty array, which is distinct from none.
    if (taille < 0 || AFin > flux->GetSize() || taille > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    QByteArray octets(qsizetype(taille), Qt::Uninitialized);
    (void)AFormatter->ReadBuffer(octets.data(), int32_t(taille));
    return octets;
}

// A Cardinal as the file holds it.
QByteArray Cardinal(uint32_t AValeur)
{
    // The byte order is fixed here so that the rebuilt header does not depend on the machine: 1
    // becomes 01 00 00 00.
    const uint32_t le = qToLittleEndian(AValeur);
    return QByteArray(reinterpret_cast<const char*>(&le), sizeof le);
}

// A section without its owner, kept whole to be written back: a visibility section by its
// count and record size, the print settings to the end of the file.
void GarderSectionBrute(const TContexteFichierParametres& c, X ASection, IFormatter* AFormatter)
{
    TStream* flux = AFormatter->GetStream();
    std::optional<QByteArray> octets;
    if (EstSectionVisibilite(ASection)) {
        uint32_t nombre = 0;
        uint32_t taille = 0;
        // These two reads consume the section's header, so it is rebuilt in front of the records
        // afterwards; EcrireSectionExterne writes the kept bytes as they are and adds no header
        // itself.
        AFormatter->ReadCardinal(nombre);
        AFormatter->ReadCardinal(taille);
        // The position is taken after the two Cardinals, so the end computed here covers the
        // records alone.
        octets = LireOctets(AFormatter, flux->GetPosition() + OctetsEnregistrementsSectionVisibilite(nombre, taille));
        if (!octets)
            throw Exception(fichierparametres::MsgSectionVisibiliteTronquee());
        *octets = Cardinal(nombre) + Cardinal(taille) + *octets;
    } else if (ASection == X::ParametresImpression) {
        octets = LireOctets(AFormatter, flux->GetSize());
    }
    // A visibility section with no records is still kept, since its header makes it 8 bytes long.
    // Only a print tail of no bytes, or a section of another kind, is dropped here.
    if (octets && !octets->isEmpty())
        c.Sections.GarderBrute(ASection, std::move(*octets));
}

void LireSectionExterne(const TContexteFichierParametres& c, X ASection, IFormatter* AFormatter,
                        const TypeVersionParametres& AVersion)
{
    // An owner that answers false is reset and reading goes on with the next section; an exception
    // is not caught here and ends the whole read.
    if (ISectionParametresUtilisateur* s = c.Sections.Section(ASection)) {
        if (!s->Lire(AFormatter, AVersion))
            s->Reinitialiser();
    } else
        GarderSectionBrute(c, ASection, AFormatter);
}

} // namespace

// No section carries a tag, so the reader finds each one by its place alone. The order of the
// calls and the version tests must stay the same as in LireFichierParametres.
void EcrireFichierParametres(const TContexteFichierParametres& c, IFormatter* AFormatter,
                             const TypeVersionParametres& v)
{
    TEcrivainParametres w(AFormatter);
    w.C(MagiqueFichierParametres);
    w.C(v.Version);
    w.C(v.SousVersion);
    w.C(v.Release);
    w.C(v.SousRelease);
    EcrireBlocParametres(c.Parametres, c.Visibilites, AFormatter, v);
    EcrireSectionExterne(c, X::ChoixPlanning, AFormatter);
    EcrireDrapeauxArticles(c.Parametres.Base(), AFormatter);
    EcrireSectionExterne(c, X::ColonnesListes, AFormatter);
    EcrireSectionExterne(c, X::VisibiliteMatieres, AFormatter);
    EcrireSectionVisibilite(c.Visibilites, V::Ressources, AFormatter);
    EcrireSectionExterne(c, X::VisibiliteEleves, AFormatter);
    // Version 8.0.2 fails this test and the two below, so five sections are left out; 8.0.5 gains
    // modules, cursus and course templates; 9.0.2 has them all.
    if (!v.Avant(8, 0, 4)) {
        EcrireSectionExterne(c, X::VisibiliteModules, AFormatter);
        EcrireSectionExterne(c, X::VisibiliteCursus, AFormatter);
    }
    if (!v.Avant(8, 0, 5))
        EcrireSectionVisibilite(c.Visibilites, V::ModelesCours, AFormatter);
    if (!v.Avant(8, 0, 99)) {
        EcrireSectionVisibilite(c.Visibilites, V::Familles, AFormatter);
        EcrireSectionVisibilite(c.Visibilites, V::Calendriers, AFormatter);
    }
    EcrireSectionVisibilite(c.Visibilites, V::Preferences, AFormatter);
    // The print settings must stay last: without an owner they are read as everything up to the
    // end of the stream, so a section added after them would be swallowed.
    EcrireSectionExterne(c, X::ParametresImpression, AFormatter);
}

TypeVersionParametres LireFichierParametres(const TContexteFichierParametres& c, IFormatter* AFormatter)
{
    // Reset ahead of the read because this section comes last: an error in an earlier one would
    // otherwise leave the print settings of the previous file in place.
    if (ISectionParametresUtilisateur* impression = c.Sections.Section(X::ParametresImpression))
        impression->Reinitialiser();
    // Bytes kept from an earlier read are dropped first, otherwise EcrireSectionExterne could
    // write one file's sections into another.
    c.Sections.OublierBrutes();
    TLecteurParametres r(AFormatter);
    (void)r.C(); // the magic number, checked by whoever chose this reader
    TypeVersionParametres v;
    v.Version = r.C();
    v.SousVersion = r.C();
    v.Release = r.C();
    v.SousRelease = r.C();
    LireBlocParametres(c.Parametres, c.Visibilites, AFormatter, v);
    LireSectionExterne(c, X::ChoixPlanning, AFormatter, v);
    LireDrapeauxArticles(c.Parametres, AFormatter, c.Sections.SuiteDrapeaux());
    LireSectionExterne(c, X::ColonnesListes, AFormatter, v);
    LireSectionExterne(c, X::VisibiliteMatieres, AFormatter, v);
    (void)LireSectionVisibilite(c.Visibilites, V::Ressources, AFormatter);
    LireSectionExterne(c, X::VisibiliteEleves, AFormatter, v);
    // Reading a section that the version does not hold would take the bytes of the next one,
    // visibility preferences for instance, as its count and record size.
    if (!v.Avant(8, 0, 4)) {
        LireSectionExterne(c, X::VisibiliteModules, AFormatter, v);
        LireSectionExterne(c, X::VisibiliteCursus, AFormatter, v);
    }
    if (!v.Avant(8, 0, 5))
        (void)LireSectionVisibilite(c.Visibilites, V::ModelesCours, AFormatter);
    if (!v.Avant(8, 0, 99)) {
        (void)LireSectionVisibilite(c.Visibilites, V::Familles, AFormatter);
        (void)LireSectionVisibilite(c.Visibilites, V::Calendriers, AFormatter);
    }
    (void)LireSectionVisibilite(c.Visibilites, V::Preferences, AFormatter);
    LireSectionExterne(c, X::ParametresImpression, AFormatter, v);
    return v;
}

} // namespace orv
