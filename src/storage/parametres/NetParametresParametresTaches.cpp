/*
 * Stores the settings held by FParametres and reads them back, field by field, with no field tags
 * or entry counts, so the order of the calls is the format itself. Ecrire and Lire walk the same
 * sequence under the same version tests, and both take their range of text slots from SlotsTexte.
 * Lire hands some blocks to the public part readers, which expect the formatter to stand at the
 * start of their block. A field added, moved or tested differently on one side shifts everything
 * read after it.
 */
#include "storage/parametres/NetParametresParametresTaches.h"

#include "storage/parametres/internal/FluxParametres.h"
#include "timetable/parametres/ParametresParametresTaches.h"

namespace orv {

using detail::TFluxParametres;

namespace {

// Keeps a byte outside the known frequencies from becoming an enumeration value. The byte is
// unsigned, so the upper bound is the only test: one above FE_IntervalleRegulier gives
// FE_Fermeture. A frequency declared after FE_IntervalleRegulier would also read back as
// FE_Fermeture until this bound moves.
TypeFrequenceImportExport FrequenceLue(uint8_t AOctet)
{
    return AOctet <= uint8_t(TypeFrequenceImportExport::FE_IntervalleRegulier) ? TypeFrequenceImportExport(AOctet)
                                                                               : TypeFrequenceImportExport::FE_Fermeture;
}

} // namespace

// The base class and FParametres receive the same object; the second pointer keeps the derived
// type, so the fields are reached without a cast. Reading and writing dereference it untested, so
// it must be non-null and outlive this object.
TNetParametresParametresTaches::TNetParametresParametresTaches(TNetBase* ANetBase,
                                                               TParametresParametresTaches* AParametres)
    : TNetParametresBaseOV(ANetBase, AParametres, QStringLiteral("PT")), FParametres(AParametres)
{
}

// Each range is a first index and a count, covering first to first + count - 1. The tests go
// upward and the first that holds decides: 6.x stores no text entry, 7.0.0 to 8.0.3 one of each
// kind, 8.0.4 up to 9.0.0 all but the last slot, and 9.0.0 onward the whole arrays.
void TNetParametresParametresTaches::SlotsTexte(int32_t& APremierExport, int32_t& ANombreExports,
                                                int32_t& APremierImport, int32_t& ANombreImports,
                                                bool& AAvecFormat) const
{
    AAvecFormat = true;
    APremierExport = 0;
    APremierImport = 0;
    if (VersionInferieureA(7, 0, 0)) {
        ANombreExports = 0;
        ANombreImports = 0;
    } else if (VersionInferieureA(8, 0, 4)) {
        // A single entry each, without its format name: the courses' export, the teachers' import.
        APremierExport = int32_t(TypeExportAsciiAutomatique::teaCours);
        ANombreExports = 1;
        APremierImport = int32_t(TypeImportAsciiAutomatique::tiaEnseignant);
        ANombreImports = 1;
        AAvecFormat = false;
    } else if (VersionInferieureA(9, 0, 0)) {
        // The last slot of each array has no place in this layout, so Lire leaves it as it was.
        ANombreExports = NombreExportsAscii - 1;
        ANombreImports = NombreImportsAscii - 1;
    } else {
        ANombreExports = NombreExportsAscii;
        ANombreImports = NombreImportsAscii;
    }
}

void TNetParametresParametresTaches::Ecrire(IFormatter* AFormatter)
{
    TNetParametresBase::Ecrire(AFormatter);
    TFluxParametres f(AFormatter);
    TParametresParametresTaches& t = *FParametres;

    if (!VersionInferieureA(5, 0, 4)) {
        const auto& l = t.FExportationAutoLumerel;
        f.EcrireChaine(l.Repertoire);
        f.EcrireBooleen(l.Actif);
        f.EcrireOctet(uint8_t(l.Frequence));
        f.EcrireReel(l.Heure.Valeur());
        f.EcrireEntier(l.Intervalle);
        // Nested in the 5.0.4 test: a 6.0.4 block ends at the interval, a 6.0.5 block has one more
        // byte.
        if (!VersionInferieureA(6, 0, 5))
            f.EcrireOctet(uint8_t(l.GestionGroupe));
    }
    // Outside the version test on purpose: Lire expects this canary even when the block before it
    // is absent.
    EcrireCanary(AFormatter);

    const auto& s = t.FSauvegardeServeur;
    f.EcrireBooleen(s.SauvegardeActive);
    f.EcrireCardinal(s.FrequenceSauvegarde);
    f.EcrireChaine(s.RepertoireSauvegarde);
    f.EcrireReel(s.DateProchaineSauvegarde.Valeur());
    EcrireCanary(AFormatter);

    const auto& a = t.FArchivageServeur;
    f.EcrireBooleen(a.ArchivageActif);
    f.EcrireReel(a.HeureArchivage.Valeur());
    f.EcrireCardinal(a.NombreArchives);
    f.EcrireChaine(a.RepertoireArchivage);
    f.EcrireReel(a.DateProchainArchivage.Valeur());
    if (!VersionInferieureA(7, 0, 0))
        f.EcrireBooleen(a.AvecFichierExterne);
    EcrireCanary(AFormatter);

    int32_t premierExport = 0, nombreExports = 0, premierImport = 0, nombreImports = 0;
    bool avecFormat = true;
    SlotsTexte(premierExport, nombreExports, premierImport, nombreImports, avecFormat);
    // The index is the position in the array, not a rank in the stream. With the single-entry
    // layout it takes just the value teaCours, so the entry returns to its own slot.
    for (int32_t i = premierExport; i < premierExport + nombreExports; ++i) {
        const auto& e = t.FExportAutoASCII[i];
        if (avecFormat)
            f.EcrireChaine(e.NomFormat);
        f.EcrireChaine(e.Repertoire);
        f.EcrireChaine(e.NomFichier);
        f.EcrireChaine(e.Extension);
        f.EcrireBooleen(e.Actif);
        f.EcrireOctet(uint8_t(e.Frequence));
        f.EcrireReel(e.Heure.Valeur());
        f.EcrireEntier(e.Intervalle);
    }
    // Import entries have neither file name nor extension, unlike the export entries above.
    for (int32_t i = premierImport; i < premierImport + nombreImports; ++i) {
        const auto& e = t.FImportAutoASCII[i];
        if (avecFormat)
            f.EcrireChaine(e.NomFormat);
        f.EcrireChaine(e.Repertoire);
        f.EcrireBooleen(e.Actif);
        f.EcrireOctet(uint8_t(e.Frequence));
        f.EcrireReel(e.Heure.Valeur());
        f.EcrireEntier(e.Intervalle);
    }
    // No count precedes these entries, so the number of elements in FExportAutoICAL is part of the
    // format.
    if (!VersionInferieureA(8, 0, 4))
        for (const auto& e : t.FExportAutoICAL) {
            f.EcrireChaine(e.Repertoire);
            f.EcrireChaine(e.NomFichier);
            f.EcrireChaine(e.Extension);
            f.EcrireBooleen(e.Actif);
            f.EcrireOctet(uint8_t(e.Frequence));
            f.EcrireReel(e.Heure.Valeur());
            f.EcrireEntier(e.Intervalle);
            f.EcrireBooleen(e.NomFichierAvecUID);
            f.EcrireBooleen(e.NomFichierAvecCleUnique);
        }
    // Blocks follow their place in the stream, not the order of versions: a 7.0.7 base has no
    // iCalendar entries and goes straight from the text import to this block.
    if (!VersionInferieureA(7, 0, 7)) {
        const auto& sa = t.FSauvegardeAutomatique;
        f.EcrireBooleen(sa.Active);
        f.EcrireChaine(sa.Repertoire);
        f.EcrireCardinal(sa.Frequence);
        f.EcrireReel(sa.DateProchaine.Valeur());
        const auto& q = t.FExportAutoSQL;
        f.EcrireChaine(q.Repertoire);
        f.EcrireBooleen(q.Actif);
        f.EcrireOctet(uint8_t(q.Frequence));
        f.EcrireReel(q.Heure.Valeur());
        f.EcrireEntier(q.Intervalle);
        f.EcrireOctet(uint8_t(q.Format));
        f.EcrireChaine(q.NomFichier);
    }
}

// Reads no canary, because Lire checks it even for versions without this block. The caller must
// have tested for 5.0.4 first.
void TNetParametresParametresTaches::LireParametresExportLumerel(IFormatter* AFormatter)
{
    TFluxParametres f(AFormatter);
    auto& l = FParametres->FExportationAutoLumerel;
    l.Repertoire = f.Chaine();
    l.Actif = f.Booleen();
    l.Frequence = FrequenceLue(f.Octet());
    l.Heure = f.Reel();
    l.Intervalle = f.Entier();
    // Set before the test so that versions 5.0.4 to 6.0.4, which hold no such byte, do not keep
    // the object's earlier value. From 6.0.5 a zero selects FE-independent suppression of groups
    // and any other byte, 2 for instance, keeps them.
    l.GestionGroupe = TypeGestionGroupeExportVersLumerel::GGEP_ConservationDansListeGroupe;
    if (!VersionInferieureA(6, 0, 5))
        l.GestionGroupe = f.Octet() == 0 ? TypeGestionGroupeExportVersLumerel::GGEP_Suppression
                                         : TypeGestionGroupeExportVersLumerel::GGEP_ConservationDansListeGroupe;
}

// Consumes its own canary, so the caller must not check it again. The local wrapper holds only the
// formatter pointer and therefore continues where the caller stopped.
void TNetParametresParametresTaches::LireSauvegardeServeur(IFormatter* AFormatter)
{
    TFluxParametres f(AFormatter);
    auto& s = FParametres->FSauvegardeServeur;
    s.SauvegardeActive = f.Booleen();
    s.FrequenceSauvegarde = f.Cardinal();
    // A stored zero becomes 1, so a base holding 0 never yields a zero frequency here.
    if (s.FrequenceSauvegarde == 0)
        s.FrequenceSauvegarde = 1;
    s.RepertoireSauvegarde = f.ChaineNettoyee();
    s.DateProchaineSauvegarde = f.Reel();
    LireCanary(AFormatter);
}

void TNetParametresParametresTaches::LireArchivageServeur(IFormatter* AFormatter)
{
    TFluxParametres f(AFormatter);
    auto& a = FParametres->FArchivageServeur;
    a.ArchivageActif = f.Booleen();
    a.HeureArchivage = f.Reel();
    a.NombreArchives = f.Cardinal();
    a.RepertoireArchivage = f.ChaineNettoyee();
    a.DateProchainArchivage = f.Reel();
    // The flag is read only where it was written; reading it from a 6.x base would take a byte
    // belonging to the canary. Older bases get false instead of the object's earlier value.
    a.AvecFichierExterne = VersionInferieureA(7, 0, 0) ? false : f.Booleen();
    LireCanary(AFormatter);
}

// Ends without a canary: in Lire the SQL export follows directly.
void TNetParametresParametresTaches::LireSauvegardeAutomatique(IFormatter* AFormatter)
{
    TFluxParametres f(AFormatter);
    auto& sa = FParametres->FSauvegardeAutomatique;
    sa.Active = f.Booleen();
    sa.Repertoire = f.Chaine();
    sa.Frequence = f.Cardinal();
    sa.DateProchaine = f.Reel();
}

// Values go straight into the settings object, so whatever the version lacks keeps its previous
// value, apart from the fields that the part readers reset.
void TNetParametresParametresTaches::Lire(IFormatter* AFormatter)
{
    TNetParametresBase::Lire(AFormatter);
    TFluxParametres f(AFormatter);
    TParametresParametresTaches& t = *FParametres;

    if (!VersionInferieureA(5, 0, 4))
        LireParametresExportLumerel(AFormatter);
    LireCanary(AFormatter);
    LireSauvegardeServeur(AFormatter);
    LireArchivageServeur(AFormatter);

    int32_t premierExport = 0, nombreExports = 0, premierImport = 0, nombreImports = 0;
    bool avecFormat = true;
    SlotsTexte(premierExport, nombreExports, premierImport, nombreImports, avecFormat);
    for (int32_t i = premierExport; i < premierExport + nombreExports; ++i) {
        auto& e = t.FExportAutoASCII[i];
        if (avecFormat)
            e.NomFormat = f.Chaine();
        e.Repertoire = f.Chaine();
        e.NomFichier = f.Chaine();
        e.Extension = f.Chaine();
        e.Actif = f.Booleen();
        e.Frequence = FrequenceLue(f.Octet());
        e.Heure = f.Reel();
        e.Intervalle = f.Entier();
    }
    for (int32_t i = premierImport; i < premierImport + nombreImports; ++i) {
        auto& e = t.FImportAutoASCII[i];
        if (avecFormat)
            e.NomFormat = f.Chaine();
        e.Repertoire = f.Chaine();
        e.Actif = f.Booleen();
        e.Frequence = FrequenceLue(f.Octet());
        e.Heure = f.Reel();
        e.Intervalle = f.Entier();
    }
    if (!VersionInferieureA(8, 0, 4))
        for (auto& e : t.FExportAutoICAL) {
            e.Repertoire = f.Chaine();
            e.NomFichier = f.Chaine();
            e.Extension = f.Chaine();
            e.Actif = f.Booleen();
            e.Frequence = FrequenceLue(f.Octet());
            e.Heure = f.Reel();
            e.Intervalle = f.Entier();
            e.NomFichierAvecUID = f.Booleen();
            e.NomFichierAvecCleUnique = f.Booleen();
        }
    if (!VersionInferieureA(7, 0, 7)) {
        LireSauvegardeAutomatique(AFormatter);
        auto& q = t.FExportAutoSQL;
        q.Repertoire = f.Chaine();
        q.Actif = f.Booleen();
        q.Frequence = FrequenceLue(f.Octet());
        q.Heure = f.Reel();
        q.Intervalle = f.Entier();
        // Held in a local because the value is used twice, and a second call to Octet would
        // consume the next byte. A value above FSSQL_Oracle becomes FSSQL_Aucun.
        const uint8_t format = f.Octet();
        q.Format = format <= uint8_t(TypeFormatSpecifiqueSQL::FSSQL_Oracle) ? TypeFormatSpecifiqueSQL(format)
                                                                            : TypeFormatSpecifiqueSQL::FSSQL_Aucun;
        q.NomFichier = f.Chaine();
    }
}

} // namespace orv
