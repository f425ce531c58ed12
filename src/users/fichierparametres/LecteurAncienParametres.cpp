// The reader of the old raw layout of the user's settings file.

#include "users/fichierparametres/LecteurAncienParametres.h"

#include "core/proprietes/Proprietes.h"
#include "core/proprietes/SauvegardeurTLV.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Encodage.h"
#include "runtime/application/Progression.h"
#include "domain/cursus/Cursus.h"
#include "domain/matieres/Matiere.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/DrapeauxArticles.h"
#include "users/fichierparametres/FichierParametresUtilisateur.h"
#include "users/fichierparametres/FluxSurStream.h"
#include "users/fichierparametres/LibellesAnciensParametres.h"
#include "users/fichierparametres/SectionsExternesParametres.h"
#include "users/fichierparametres/VersionFichierParametres.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/StockageLibellesEtChampsTri.h"
#include "users/visibilite/SectionsVisibilite.h"
#include "users/visibilite/Visibilites.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace orv {

namespace {

using P = TParametresUtilisateur;

// The values of the first record at their offsets.
class TEnregistrement
{
public:
    // Keeps a pointer to the caller's 256 bytes without owning or measuring them, so the buffer
    // must outlive this object. The highest offset C may be given is 252.
    explicit TEnregistrement(const uint8_t* AOctets) : F(AOctets) {}
    uint32_t C(size_t AOffset) const
    {
        uint32_t v = 0;
        std::memcpy(&v, F + AOffset, 4);
        return v;
    }
    // Only the exact value 1 is true here: 2 is false, unlike the single-byte flags of
    // LireSuiteAncienne, where any non-zero byte is true.
    bool Un(size_t AOffset) const { return C(AOffset) == 1; }
    uint8_t Octet(size_t AOffset) const { return F[AOffset]; }

private:
    const uint8_t* F;
};

// Sequential reads over the stream, each answering false or none when the bytes run out instead of
// raising. Callers then leave the setting alone, so a file that stops early still gives the values
// before the cut and keeps the rest as they were.
class TLecteurBrut
{
public:
    TLecteurBrut(TStream* AStream, IProgression* AProgression) : FStream(AStream), FProgression(AProgression) {}
    bool Lire(void* ABuffer, int64_t ATaille)
    {
        return TClasseLireBuffer::LireBufferDansStreamEtIndiquerSiErreur(FStream, ABuffer, FProgression, ATaille);
    }
    std::optional<uint32_t> C()
    {
        uint32_t v = 0;
        return Lire(&v, 4) ? std::optional<uint32_t>(v) : std::nullopt;
    }
    std::optional<uint8_t> O()
    {
        uint8_t v = 0;
        return Lire(&v, 1) ? std::optional<uint8_t>(v) : std::nullopt;
    }
    // A skip that would pass the end is refused and leaves the stream where it stood.
    bool Sauter(int64_t ATaille)
    {
        const int64_t cible = FStream->GetPosition() + ATaille;
        return cible <= FStream->GetSize() && FStream->Seek(cible, TSeekOrigin::soBeginning) == cible;
    }
    // A short string: a length byte, then up to ATaille - 1 one-byte characters.
    std::optional<QString> ChaineCourte(int64_t ATaille)
    {
        QByteArray b(qsizetype(ATaille), '\0');
        if (!Lire(b.data(), ATaille))
            return std::nullopt;
        // The whole field of ATaille bytes has been consumed whatever the text's length, which
        // keeps the next value aligned. The length byte is capped to the field: in a field of 31,
        // a length of 200 gives 30 characters.
        const int n = std::min<int>(uint8_t(b[0]), int(ATaille) - 1);
        return TEncodage::Windows1252().Decoder(b.mid(1, n));
    }
    // A tree that comes short or corrupt keeps what it had, and the stream is left at its end so
    // that every value after it keeps its default too (the old layout has no lengths to skip by).
    // The tree is read once aside first: reading it into its place empties it before reading.
    void Arbre(TProprietes& AArbre)
    {
        // Remembered because the trial read moves the stream, and the real read has to start from
        // the same byte.
        const int64_t debut = FStream->GetPosition();
        try {
            TProprietes essai;
            TFluxSurStream fluxEssai(FStream);
            (void)TSauvegardeurTLV::LireTLV(essai, &fluxEssai);
        } catch (const std::exception&) {
            (void)FStream->Seek(FStream->GetSize(), TSeekOrigin::soBeginning);
            return;
        }
        (void)FStream->Seek(debut, TSeekOrigin::soBeginning);
        // Made after the seek, since the device takes its position 0 from where the stream stands
        // at that moment.
        TFluxSurStream flux(FStream);
        (void)TSauvegardeurTLV::LireTLV(AArbre, &flux);
    }
    TStream* Stream() const { return FStream; }

private:
    TStream* FStream;
    IProgression* FProgression;
};

// Codes 1, 2 and 4 all give the one state Impose; any other code, 0 and 3 included, gives the
// empty set.
TypeEnsembleEtatCours EtatsDeCode(uint32_t ACode)
{
    return ACode == 1 || ACode == 2 || ACode == 4 ? TypeEnsembleEtatCours{TypeEtatCours::Impose}
                                                  : TypeEnsembleEtatCours{};
}

// Applies the settings found at fixed offsets of the first record. Both halves of the record must
// have been read, since the offsets run up to 252.
void LirePremierEnregistrement(P& p, const TEnregistrement& e, const TypeVersionParametres& v)
{
    p.SetEtatsOuLeVerrouillageEstActifEnMono(EtatsDeCode(e.C(16)));
    p.SetArretSur1erEchec(e.Un(20));
    p.SetEtatPourCoursPoseManuellement(TypeEtatCours(e.Octet(24)));
    // Reduces the byte just stored to two possible states: whatever is not Impose, such as a value
    // outside the enumeration, becomes Pose.
    if (p.EtatPourCoursPoseManuellement() != TypeEtatCours::Impose)
        p.SetEtatPourCoursPoseManuellement(TypeEtatCours::Pose);
    p.SetOccupationTotale(e.Un(32));
    p.SetAfficherSemainesCalendaires(e.Un(36));
    // A byte of 3 or more is outside the enumeration and leaves the current choice in place.
    if (e.Octet(48) < 3)
        p.SetGenreAffichageCouleurCours(TypeGenreAffichageCouleurCours(e.Octet(48)));
    p.SetAfficherValeursActualisees(e.Un(52));
    p.SetPlacementSurJourFerie(e.Un(56));
    // Before 7.0.6 this choice was a yes or no in the record. Later files hold it as a byte of its
    // own, read near the end of LireSuiteAncienne.
    if (v.Avant(7, 0, 6))
        p.SetAfficherNumeroOrdreSessionCours(e.Un(60) ? TypeNumeroOrdreSeance::TNOS_FonctionDuService
                                                      : TypeNumeroOrdreSeance::TNOS_Sans);
    p.SetAfficherTousLesFils(e.Un(64));
    p.SetEffectifClasseParDefaut(e.C(68));
    p.SetEffectifSallesParDefaut(int32_t(e.C(72)));
    p.SetPremierJourPlanning(e.Octet(76));
    p.SetDernierJourPlanning(e.Octet(80));
    // Accepts 0 to 3 and replaces anything larger by 3: a stored 9 gives 3.
    p.SetNombreJoursPlanning(e.C(84) < 4 ? int32_t(e.C(84)) : 3);
    p.SetComptabiliserJoursFeries(e.Un(88));
    p.SetAfficherServicesSansRubrique(e.Un(92));
    p.SetFormatParDefautDAffichagePonderations(e.Octet(96));
    p.SetAfficherMatierePourServices(e.Un(100));
    // The value at 252 counts only when the one at 108 is 1; otherwise confirmation is switched on
    // whatever 252 holds.
    p.SetConfirmerMessages(e.Un(108) ? e.Un(252) : true);
    p.SetImprimerDates(e.Un(128));
    p.SetCalculerServicesDesCoursExtraits(e.Un(144));
    using Tri = TParametresUtilisateurAffichageTri;
    // Pairs each offset with the sort column it feeds, so a pair must be changed as a whole. The
    // offsets are not continuous: 224 is followed by 236.
    const std::pair<size_t, uint8_t Tri::*> tris[] = {
        {196, &Tri::ChampsListeCours1},  {200, &Tri::ChampsListeCours2},      {204, &Tri::ChampsListeProf},
        {208, &Tri::ChampsListeClasse},  {212, &Tri::ChampsListeSalle},       {216, &Tri::ChampsListeMatiere},
        {220, &Tri::ChampsListeSallesLibres}, {224, &Tri::ChampsListeGroupe}, {236, &Tri::ChampsListeEleve1},
        {240, &Tri::ChampsListeEleve2},
    };
    for (const auto& [offset, champ] : tris)
        p.TriAffichage.Ecrire(champ, e.Octet(offset));
    // The Cardinal at 244 says whether the rank at 248 is meaningful; when it is 0 the rank
    // becomes -1, whatever 248 holds.
    p.SetRangRessourceEleve(e.C(244) != 0 ? int32_t(e.C(248)) : -1);
    // Nothing in the record is read for the module and cursus lists, so both are set to their
    // label column.
    p.TriAffichage.Ecrire(&Tri::ChampsListeModule, colonnestri::ColModuleLibelle);
    p.TriAffichage.Ecrire(&Tri::ChampsListeCursus, colonnestri::ColCursusLibelle);
}

// The old form of the article flags: up to eight lists of 8-byte entries.
void LireDrapeauxAnciens(TBaseXiOV& ABase, P& p, TLecteurBrut& r, const TypeVersionParametres& v,
                         ISuiteDrapeauxArticles* ASuite)
{
    // Files before 6.0.99 hold six lists, each with one more Cardinal between the count and the
    // entry size. That Cardinal is consumed below and its value is not used.
    const bool avant699 = v.Avant(6, 0, 99);
    const int listes = avant699 ? 6 : 8;
    TDrapeauxLus lus[8];
    for (int l = 0; l < listes; ++l) {
        const std::optional<uint32_t> nombre = r.C();
        if (!nombre)
            break;
        if (avant699 && !r.C())
            break;
        const std::optional<uint32_t> taille = r.C();
        if (!taille)
            break;
        const int64_t debut = r.Stream()->GetPosition();
        // Only entries of 8 bytes can be interpreted. Any other size ends the loop further down,
        // and the lists not yet read stay empty.
        bool complete = *taille == 8;
        if (complete && !avant699)
            lus[l].reserve(std::min<uint32_t>(*nombre, 1u << 20)); // the file's count, bounded
        for (uint32_t i = 0; complete && i < *nombre; ++i) {
            uint8_t entree[8];
            if (!r.Lire(entree, 8)) {
                complete = false;
                break;
            }
            if (avant699)
                continue; // entries of those files are not taken
            uint32_t ident = 0;
            std::memcpy(&ident, entree, 4);
            // Bytes 0 to 3 are the identifier, byte 4 the flag and byte 5 the value kept with it;
            // bytes 6 and 7 are not used. If an identifier occurs twice, the later entry replaces
            // the earlier.
            lus[l][ident] = {entree[4] != 0, entree[5]};
        }
        if (!complete) {
            if (*taille != 8)
                break;
            // The end is worked out from the list's start, not from where the failed read stopped:
            // 10 entries starting at 500 end at 580. If the stream does not reach that far, no
            // further list is tried.
            const int64_t fin = debut + int64_t(*nombre) * 8;
            if (fin > r.Stream()->GetSize() || r.Stream()->Seek(fin, TSeekOrigin::soBeginning) != fin)
                break;
        }
    }
    // Subjects, modules and cursus go to the user's extracted sets; absent ones are added.
    auto extraits = [&](TEnsembleNumeros& AEnsemble, const TXiClientServeur_* ATable, const TDrapeauxLus& ALus) {
        // Rebuilt from the articles present in the base and not from the file's entries, so an
        // article deleted since then cannot enter the set. An article is left out only when the
        // file lists it with its flag off; before 6.0.99 none is left out.
        AEnsemble.Vider();
        for (uint32_t n : ATable->NumerosArticles()) {
            const auto it = ALus.find(ATable->NumeroEnIdent(n));
            if (avant699 || it == ALus.end() || it->second.Drapeau)
                AEnsemble.Ajouter(n);
        }
    };
    // The list numbers are places in the file: 0, 4 and 5 feed the user's own sets, while 1, 2, 3,
    // 6 and 7 are handed on together below. For files before 6.0.99 these maps are all empty.
    extraits(p.MatieresExtraites, ABase.XiMatiere(), lus[0]);
    extraits(p.ModulesExtraits, ABase.XiModule(), lus[4]);
    extraits(p.CursusExtraits, ABase.XiCursus(), lus[5]);
    AppliquerDrapeauxLus(p, {lus[1], lus[2], lus[3], lus[6], lus[7]}, ASuite);
}


// Steps 12 to 67 of the old layout: the values after the list columns.
void LireSuiteAncienne(const TContexteFichierParametres& c, TLecteurBrut& r, const TypeVersionParametres& v,
                       TypeDrapeauxLibellesAnciens ALibelles)
{
    // The values have no tags or lengths, so each read below must happen in this order and under
    // the right version test, even when its value is then refused.
    P& p = c.Parametres;
    // Takes a pointer to a setter and calls it only if a byte was read; any non-zero byte counts
    // as true.
    auto booleen = [&](auto ASetter) {
        if (const auto o = r.O())
            (p.*ASetter)(*o != 0);
    };
    auto cardinal = [&](auto ASetter) {
        if (const auto n = r.C())
            (p.*ASetter)(*n);
    };
    // 12. the sort columns of the list screens, kept by those screens: read past.
    (void)r.Sauter(v.Avant(7, 0, 99) ? 9 : 10);
    // The byte is consumed before its range is tested, so a 3 is ignored without shifting the
    // values after it. The other enumerations below follow the same pattern.
    if (const auto o = r.O(); o && *o < 3)
        p.SetAffichageRealiseSemaineConcernee(TypeAffichageRealiseSemaineConcernee(*o));
    if (const auto o = r.O(); o && *o < 3)
        p.SetGenreAffichageVolumeRestant(TypeGenreAffichageVolumeRestant(*o));
    if (const auto o = r.O(); o && *o < 2)
        p.SetDeploiementCoursDeRessource(TypeDeploiementCoursDeRessource(*o));
    // The file counts ranks from 1 and the lookup from 0: a stored 1 asks for rank 0. A stored 0,
    // or a value that is negative once signed, gives calendar 0.
    if (const auto rang = r.C())
        p.SetNumeroCalendrierCourant(
            int32_t(*rang) >= 1 ? int32_t(c.Visibilites.CalendrierVisibleDeRang(*rang - 1)) : 0);
    booleen(&P::SetFiltrageDonneesActif);
    // 18. the old forms of the visibility of subjects, resources, students, and preferences.
    auto autreVisibilite = [&](TypeSectionExterne ASection) {
        // With no owner the section is stepped over by its count and record size, 10 records of 8
        // bytes being 80 bytes. It is not kept aside as the current layout's reader does. The
        // product is taken in 64 bits because two 32-bit values can exceed 32 bits.
        if (ISectionParametresUtilisateur* s = c.Sections.Section(ASection)) {
            if (!s->LireAncien(r.Stream(), v))
                s->Reinitialiser();
        } else if (const auto nombre = r.C()) {
            if (const auto taille = r.C())
                (void)r.Sauter(int64_t(*nombre) * *taille);
        }
    };
    autreVisibilite(TypeSectionExterne::VisibiliteMatieres);
    (void)LireSectionVisibiliteAncienne(c.Visibilites, TypeSectionVisibilite::Ressources, r.Stream());
    autreVisibilite(TypeSectionExterne::VisibiliteEleves);
    (void)LireSectionVisibiliteAncienne(c.Visibilites, TypeSectionVisibilite::Preferences, r.Stream());
    booleen(&P::SetAfficherMatiereDansListeIntervenant);
    if (const auto o = r.O(); o && *o < 2)
        p.SetGenreAffichageCoursDeRessource(TypeGenreAffichageCoursDeRessource(*o));
    if (const auto o = r.O()) {
        TypeParametresChoixColonneAffCoursDeRessource e;
        e.Octets[0] = *o;
        p.SetChoixColonneAffCoursDeRessource(e);
    }
    cardinal(&P::SetOptionEnvoiOzMParEMail);
    booleen(&P::SetFermerFenetreEnvoiAlerteParEMail);
    if (const auto o = r.O(); o && *o < 3)
        p.SetFamilleServiceProf(TypeFamilleServiceProf(*o));
    booleen(&P::SetAfficherTestMailObjetVide);
    // 26. the places of the rooms' occupancy.
    if (const auto nombre = r.C()) {
        const int64_t debut = r.Stream()->GetPosition();
        TypeOccupation& occupation = p.DisponibiliteTauxOccupationSalle;
        // One byte per place, with 1008 as the upper bound so that a count from the file cannot
        // make the occupancy grow without limit.
        for (uint32_t i = 0; i < std::min<uint32_t>(*nombre, 1008); ++i) {
            const auto o = r.O();
            if (!o) {
                if (*nombre == 1008)
                    (void)r.Stream()->Seek(std::min<int64_t>(debut + 1008, r.Stream()->GetSize()),
                                           TSeekOrigin::soBeginning);
                break;
            }
            // Places are packed 32 to a word, and words are added as they are reached: place 40 is
            // bit 8 of word 1 and needs a size of 2.
            if (occupation.size() <= i / 32)
                occupation.resize(i / 32 + 1);
            if (*o != 0)
                occupation[i / 32].Inclure(i % 32);
            else
                occupation[i / 32].Exclure(i % 32);
        }
    }
    booleen(&P::SetFractionnerCoursFixes);
    booleen(&P::SetComptabiliserCoursNonPlaces);
    // These two bytes exist only in older files and are held in ALibelles until the default labels
    // have been set up, much further down.
    if (v.Avant(6, 0, 99)) {
        // Label flags of diplomas and partitions, applied with the labels below.
        const auto diplomes = r.O();
        const auto partitions = r.O();
        // An optional without a value is not equal to 1, so a file that ends here gives false, as
        // does a byte of 2.
        ALibelles.Diplomes = diplomes == 1;
        ALibelles.Partitions = partitions == 1;
    }
    booleen(&P::SetAfficherOccupAnnuelSelectionProf);
    booleen(&P::SetAfficherVolHoraireAnnuelSelectionDiplome);
    booleen(&P::SetOccupationAffichageEnTaux);
    booleen(&P::SetPlacementAutoAvecResoluteur);
    cardinal(&P::SetChoixAffichageApportsMatiereDiplome);
    booleen(&P::SetOccupationCompterCoursExtrait);
    booleen(&P::SetOccupationCompterJoursFeries);
    booleen(&P::SetOccupationCompterCoursNonPlaces);
    booleen(&P::SetComptabiliserCoursExtrait);
    booleen(&P::SetAfficherPageHtmlModifiees);
    booleen(&P::SetAfficherPageHtmlAJour);
    // The same older files hold two more label flags at this point, with cursus before modules.
    if (v.Avant(6, 0, 99)) {
        const auto cursus = r.O();
        const auto modules = r.O();
        ALibelles.Cursus = cursus == 1;
        ALibelles.Modules = modules == 1;
    }
    booleen(&P::SetAffichageApportsMatiereAfficherModule);
    cardinal(&P::SetNiveauDeploiementApportMatiere);
    booleen(&P::SetUniquementMatieresCompatibles);
    cardinal(&P::SetNiveauDeploiementAffModule);
    cardinal(&P::SetNiveauDeploiementAffCursusAvecModule);
    cardinal(&P::SetNiveauDeploiementAffCursusHorsModule);
    cardinal(&P::SetNiveauDeploiementLstSelectionCursus);
    booleen(&P::SetFermerFenetreApresImportExport);
    booleen(&P::SetSaisieCodeMatiereFacultative);
    booleen(&P::SetAfficherLesJoursVerticalementPlanning);
    booleen(&P::SetAfficherPartieSeuleSurGrille);
    booleen(&P::SetAfficherClasseSeuleSurGrille);
    booleen(&P::SetAfficherGroupeSeuleSurGrille);
    if (const auto n = r.C())
        p.TriSelection.SetRangTri1SelectionMatiere(*n);
    if (const auto n = r.C())
        p.TriSelection.SetRangTri2SelectionMatiere(*n);
    // 40. short strings of 256 bytes.
    if (const auto t = r.ChaineCourte(256))
        p.SetListeCourante(*t);
    if (const auto t = r.ChaineCourte(256))
        p.SetAffichageCourant(*t);
    (void)r.Sauter(256);
    // A colour is stored only under a name the skin choices already have. The string is read when
    // the argument is evaluated, so its 256 bytes are consumed even if the name is unknown.
    auto couleur = [&](const QString& ANom, const std::optional<QString>& AValeur) {
        if (AValeur && p.ChoixCouleurSkin.ProprieteExiste(ANom))
            p.ChoixCouleurSkin.Ajouter(ANom, TypeValeurProp::DepuisChaine(*AValeur));
    };
    couleur(QStringLiteral("Boite"), r.ChaineCourte(256));
    if (const auto o = r.O(); o && *o < 2)
        p.SetChoixSaisieVoeuxIndispo(TypeChoixSaisieVoeuxIndispo(*o));
    couleur(QStringLiteral("FicheCours"), r.ChaineCourte(256));
    for (uint8_t g = 0; g < 7; ++g)
        if (const auto n = r.C())
            p.SetRangFamilleCourante(TypeGenreFamilles(g), *n);
    r.Arbre(p.ListeSplits);
    booleen(&P::SetAffichageHintDatePlanningHebdommadaire);
    if (!v.Avant(6, 0, 1)) {
        booleen(&P::SetOccupationDureeBrute);
        if (const auto n = r.C(); n && p.ChoixCouleurSkin.ProprieteExiste(QStringLiteral("Domaine")))
            p.ChoixCouleurSkin.Ajouter(QStringLiteral("Domaine"), TypeValeurProp::DepuisInteger(int32_t(*n)));
    }
    // Kept as an optional to tell an absent value from a stored 0: absent, because the file is
    // older than 6.0.3 or ends here, gives Impose, while 0 gives the empty set.
    std::optional<uint32_t> verrous;
    if (!v.Avant(6, 0, 3))
        verrous = r.C();
    p.SetEtatsOuLeVerrouillageEstActifEnMutli(verrous ? EtatsDeCode(*verrous)
                                                      : TypeEnsembleEtatCours{TypeEtatCours::Impose});
    if (!v.Avant(6, 0, 6))
        booleen(&P::SetRattacherCoursTDOptionAvecDiplome);
    if (v.Avant(6, 0, 99)) {
        // Files before 6.0.99 kept only flags over the default labels.
        p.InitialiserParametresPourLibelleAffichage();
        // Must follow the initialisation above, which would otherwise overwrite the labels
        // adjusted from the collected flags.
        AjusterLibellesAnciens(p.LibellesAffichage, ALibelles);
    } else {
        booleen(&P::SetUniquementMatieresDesDiplomes);
        uint8_t occupations[4];
        // The four bytes are taken together or not at all, and each is capped at the highest kind:
        // 0, 1, 5, 2 becomes 0, 1, 2, 2.
        if (r.Lire(occupations, 4)) {
            TypeParametreTableGenreAffichageOccup table{};
            for (size_t i = 0; i < 4; ++i)
                table[i] = TypeAffichageOccupation(std::min<uint8_t>(occupations[i], 2));
            p.SetTabGenreAffichageOccup(table);
        }
        booleen(&P::SetOccupationMatiereCompterCoursExtrait);
        booleen(&P::SetOccupationMatiereCompterJoursFeries);
        booleen(&P::SetOccupationMatiereCompterCoursNonPlaces);
        r.Arbre(p.AffichageDetailsDesSeances);
        if (const auto n = r.C())
            p.TriAffichage.Ecrire(&TParametresUtilisateurAffichageTri::ChampsListeDemandeReservation, uint8_t(*n));
        if (const auto o = r.O())
            p.SetAffichageEtatListeDemandeReservation(*o);
        if (const auto o = r.O(); o && *o < 2)
            p.SetAffichageDestinataireDemandeReservation(TypeAffichageDestinataireDemandeReservation(*o));
        (void)r.Sauter(4); // the booking-request list screen's sort column, kept by that screen
        cardinal(&P::SetSplitterAffichageProgramme);
        {
            // The device reads from the stream directly, so when the block ends the stream stands
            // after what the labels consumed and the next flag is read from there.
            TFluxSurStream flux(r.Stream());
            LireLibellesAffichageDuFlux(p.LibellesAffichage, flux);
        }
        booleen(&P::SetRechercheSalleLibreAuMoinsUneSemaine);
        if (v.Avant(7, 0, 99)) {
            // Read into a copy, so a short read that fills part of it leaves the stored dates as
            // they were.
            TypeTableDatesArchivageCourriers dates = p.DatesArchivageCourriers();
            if (r.Lire(dates.data(), int64_t(4 * sizeof(TypeDatesPeriode))))
                p.SetDatesArchivageCourriers(dates);
            TypeTableDeploiementsArchivageCourriers deploiements{};
            if (r.Lire(deploiements.data(), 16))
                p.SetDeploiementsArchivageCourriers(deploiements);
        }
    }
    if (!v.Avant(7, 0, 1))
        booleen(&P::SetCoursDeRessColRessSecondAvantMatiere);
    if (!v.Avant(7, 0, 2) && v.Avant(7, 0, 99)) {
        // Four pairs of 31-byte strings, 248 bytes in all. One missing string brings back the
        // defaults for all four pairs, including those already read.
        TypeTableTrisArchivageCourriers tris = TParametresUtilisateur::TrisArchivageCourriersParDefaut();
        bool complet = true;
        for (size_t k = 0; k < 4 && complet; ++k) {
            const auto premier = r.ChaineCourte(31);
            const auto second = premier ? r.ChaineCourte(31) : std::nullopt;
            complet = premier && second;
            if (complet)
                tris[k] = {*premier, *second};
        }
        p.SetTrisArchivageCourriers(complet ? tris : TParametresUtilisateur::TrisArchivageCourriersParDefaut());
    }
    if (!v.Avant(7, 0, 4)) {
        TypeParametresCreationAutoTDOpt e;
        if (const auto o = r.O()) {
            e.Octets[0] = *o;
            p.SetParametresCreationAutoTDs(e);
        }
        if (const auto o = r.O()) {
            e.Octets[0] = *o;
            p.SetParametresCreationAutoOptions(e);
        }
    }
    if (!v.Avant(7, 0, 6))
        if (const auto o = r.O(); o && *o < 4)
            p.SetAfficherNumeroOrdreSessionCours(TypeNumeroOrdreSeance(*o));
    // Without an owner these bytes stay unread, which shifts nothing because they come last in the
    // layout.
    if (ISectionParametresUtilisateur* impression = c.Sections.Section(TypeSectionExterne::ParametresImpression))
        if (!impression->LireAncien(r.Stream(), v))
            impression->Reinitialiser();
}

} // namespace

bool TClasseLireBuffer::LireBufferDansStreamEtIndiquerSiErreur(TStream* AStream, void* ABuffer,
                                                               IProgression* AProgression, int64_t ATaille)
{
    const int64_t lus = AStream->Read(ABuffer, ATaille);
    // Progress runs from 0 to 10 by position in the stream: 300 bytes into 1200 gives 2. The test
    // on the size avoids a division by zero on an empty stream, and a null AProgression means that
    // nothing is reported.
    if (AProgression != nullptr && AStream->GetSize() > 0) {
        AProgression->SetValeurMax(10);
        AProgression->SetValeur(uint32_t(AStream->GetPosition() * 10 / AStream->GetSize()));
    }
    // Fewer bytes than asked counts as a failure, although the buffer may by then be partly
    // overwritten.
    return lus == ATaille;
}

TypeIssueLectureAncienne LireFichierParametresAncien(const TContexteFichierParametres& c, TStream* AStream,
                                                      IProgression* AProgression)
{
    P& p = c.Parametres;
    TBaseXiOV& base = p.Base();
    TLecteurBrut r(AStream, AProgression);
    uint8_t premier[256];
    // The record is read in two halves because the version, in the first 128 bytes, decides
    // whether the rest is read at all. Both refusals come before any setting is changed.
    if (!r.Lire(premier, 128))
        return TypeIssueLectureAncienne::PremierEnregistrementIncomplet;
    const TEnregistrement e(premier);
    TypeVersionParametres v{e.C(0), e.C(4), e.C(8), 0};
    // The fourth number of the version sits at offset 28, apart from the other three, and is taken
    // from 5.0.0 on.
    if (!v.Avant(5, 0, 0))
        v.SousRelease = e.C(28);
    // Filling the second half of premier is enough for e to see it, since e only points to the
    // buffer; LirePremierEnregistrement therefore has to come after this read.
    if (v.Avant(6, 0, 0) || !r.Lire(premier + 128, 128))
        return TypeIssueLectureAncienne::PremierEnregistrementIncomplet;
    LirePremierEnregistrement(p, e, v);

    // 1. the weeks shown: 7 bytes before 6.0.99 (weeks 0 to 55), else 8.
    uint64_t domaine = 0;
    // The zero start matters for the 7-byte form: the eighth byte is not written and must not add
    // weeks.
    if (r.Lire(&domaine, v.Avant(6, 0, 99) ? 7 : 8))
        p.SetDomaineAffichage(TypeDomaine(domaine));
    (void)r.Sauter(64);
    if (const auto cfa = r.C())
        p.SetSuiviHebdomadaireCFA(BitSet{*cfa});
    if (const auto cfa = r.C())
        p.SetRecapitulatifAnnuelCFA(BitSet{*cfa});
    if (v.Avant(6, 0, 99))
        (void)r.Sauter(256);
    TypeTableDateService dates{};
    if (r.Lire(dates.data(), int64_t(sizeof dates)))
        p.SetDatesServices(dates);
    for (uint8_t g = 0; g < 6; ++g)
        if (const auto o = r.O())
            p.SetAvecComposantes(TypeGenreRessource(g), *o != 0);
    // Starts from the current weightings, and the copy is stored only if all 36 bytes were read.
    TypePonderationsCalculateur ponderations = p.PonderationsCalculateur();
    if (r.Lire(ponderations.FValeurs.data(), 36))
        p.SetPonderationsCalculateur(ponderations);

    // 9. the planning choices, theirs.
    ISectionParametresUtilisateur* planning = c.Sections.Section(TypeSectionExterne::ChoixPlanning);
    // The old layout gives no length for this section, so without its owner the start of the next
    // one cannot be found. Reading stops here, and the settings applied so far remain.
    if (planning == nullptr)
        return TypeIssueLectureAncienne::ArreteeSectionAbsente;
    // An owner that answers false is reset, yet reading continues from wherever it left the
    // stream.
    if (!planning->LireAncien(AStream, v))
        planning->Reinitialiser();
    // 10. the article flags.
    LireDrapeauxAnciens(base, p, r, v, c.Sections.SuiteDrapeaux());
    // 11. the list columns, theirs; what follows them is read with them.
    ISectionParametresUtilisateur* colonnes = c.Sections.Section(TypeSectionExterne::ColonnesListes);
    // The same stop as for the planning choices, except that the article flags have already been
    // applied by now.
    if (colonnes == nullptr)
        return TypeIssueLectureAncienne::ArreteeSectionAbsente;
    if (!colonnes->LireAncien(AStream, v))
        colonnes->Reinitialiser();
    TypeDrapeauxLibellesAnciens libelles;
    // This label flag comes from the first record, at offset 104, and counts only before 6.0.99;
    // LireSuiteAncienne adds the other four to the same structure.
    libelles.Matieres = v.Avant(6, 0, 99) && e.Un(104);
    LireSuiteAncienne(c, r, v, libelles);
    return TypeIssueLectureAncienne::Complete;
}

} // namespace orv
