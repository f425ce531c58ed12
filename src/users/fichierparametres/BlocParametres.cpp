// The settings block of the user's settings file, written and read in one order.

#include "users/fichierparametres/BlocParametres.h"

#include "core/proprietes/SauvegardeurTLV.h"
#include "domain/cursus/Cursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/reservations/DemandeReservation.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"
#include "users/fichierparametres/EncodageParametres.h"
#include "users/fichierparametres/FluxSurStream.h"
#include "users/fichierparametres/VersionFichierParametres.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/StockageLibellesEtChampsTri.h"
#include "users/visibilite/Visibilites.h"

namespace orv {

namespace {

using P = TParametresUtilisateur;
using Tri = TParametresUtilisateurAffichageTri;

// The limits handed to r.E when a stored ordinal is read. 256 covers all the values of one byte,
// for settings that have no narrower limit here.
constexpr uint32_t NombreEtatsCours = 5;
constexpr uint32_t NombreOrdinauxLibres = 256;
constexpr uint32_t NombrePlacesDisponibilite = 1008;
// The number of families stored before version 8.0.99. The writer and the reader choose between
// this count and NombreGenresFamilles by the same test, or they would lose step with each other.
constexpr size_t NombreGenresFamillesAvantCours = 7;

// The sort columns in their stored order, with the version from which each is read (none: always).
struct TypeChampTri
{
    // A pointer to member lets one table drive both the writing and the reading of the columns.
    uint8_t Tri::*Champ;
    // The four parts of a version, most significant first, as Avant takes them: {8, 0, 5, 0} is
    // read from 8.0.5.
    uint32_t Depuis[4];
};
// The writer and the reader both walk this table in order, and no column name is stored. A row
// moved, removed or inserted without its version would shift all that follows in existing files.
constexpr TypeChampTri ChampsTri[] = {
    {&Tri::ChampsListeDemandeReservation, {0, 0, 0, 0}}, {&Tri::ChampsListeSuiviDeDemandes, {8, 0, 5, 0}},
    {&Tri::ChampsListeCours1, {0, 0, 0, 0}},             {&Tri::ChampsListeCours2, {0, 0, 0, 0}},
    {&Tri::ChampsListeMatiere, {0, 0, 0, 0}},            {&Tri::ChampsListeGroupe, {0, 0, 0, 0}},
    {&Tri::ChampsListeEleve1, {0, 0, 0, 0}},             {&Tri::ChampsListeEleve2, {0, 0, 0, 0}},
    {&Tri::ChampsListeModule, {0, 0, 0, 0}},             {&Tri::ChampsListeCursus, {0, 0, 0, 0}},
    {&Tri::ChampsListeSalle, {0, 0, 0, 0}},              {&Tri::ChampsListeClasse, {0, 0, 0, 0}},
    {&Tri::ChampsListeProf, {0, 0, 0, 0}},               {&Tri::ChampsListeParents1, {8, 0, 6, 2}},
    {&Tri::ChampsListeParents2, {8, 0, 6, 2}},           {&Tri::ChampsListeSallesLibres, {0, 0, 0, 0}},
    {&Tri::ChampsListeAbsenceEleve, {0, 0, 0, 0}},       {&Tri::ChampsListeCoursNonPlace1, {8, 0, 99, 0}},
    {&Tri::ChampsListeCoursNonPlace2, {8, 0, 99, 0}},
};

// The property trees of display states, in their stored order; from 8.0.4 for three of them.
struct TypeArbre
{
    // The member is reached through the settings object, so the same row serves for a const object
    // when writing and for a modifiable one when reading.
    TProprietesAvecEtats P::*Arbre;
    bool Depuis804;
};
// The row order is the file order here too. The three trees marked true are skipped before 8.0.4,
// and ListeSplits then follows AffichageFeuillleAppel directly.
constexpr TypeArbre Arbres[] = {
    {&P::AffichageDetailsDesSeances, false}, {&P::AffichageCoursManques, false},
    {&P::AffichageAppelsNonFaits, false},    {&P::AffichageReleveAbsences, false},
    {&P::AffichageGrilleAbsence, false},     {&P::AffichageFeuillleAppel, false},
    {&P::AffichageTypesModules, true},       {&P::AffichageTypesCursus, true},
    {&P::AffichageTypesCursusDePromo, true}, {&P::ListeSplits, false},
};

// The tables whose idents the extracted sets are stored by.
const TXiClientServeur_* TableExtraits(const TBaseXiOV& ABase, int32_t ARang)
{
    // The ranks must agree with those of Extraits: rank 2, for example, pairs the modules' table
    // with ModulesExtraits. Rank 4 falls into the default case, so a sixth set would need a case
    // of its own in both functions.
    switch (ARang) {
    case 0:
        return ABase.XiMatiere();
    case 1:
        return ABase.XiCursus();
    case 2:
        return ABase.XiModule();
    case 3:
        return ABase.XiDemandeReservation();
    default:
        return ABase.XiResponsable();
    }
}

// Gives a modifiable reference because the reader empties and refills the set; the writer uses it
// only to read.
TEnsembleNumeros& Extraits(P& AParametres, int32_t ARang)
{
    switch (ARang) {
    case 0:
        return AParametres.MatieresExtraites;
    case 1:
        return AParametres.CursusExtraits;
    case 2:
        return AParametres.ModulesExtraits;
    case 3:
        return AParametres.MesDemandesExtraites;
    default:
        return AParametres.ParentsExtraits;
    }
}

// The tree goes straight into the formatter's own stream, at the place between the fields written
// before and after it. The wrapper lives only for this call.
void EcrireArbre(const TProprietes& AArbre, IFormatter* AFormatter)
{
    TFluxSurStream flux(AFormatter->GetStream());
    TSauvegardeurTLV::EcrireTLV(&AArbre, &flux);
}

// Starts at the current position of the formatter's stream, so it must be called exactly where
// EcrireArbre was called when writing.
void LireArbre(TProprietes& AArbre, IFormatter* AFormatter)
{
    TFluxSurStream flux(AFormatter->GetStream());
    (void)TSauvegardeurTLV::LireTLV(AArbre, &flux);
}

// Tells whether a field introduced in ADepuis is present in a block of this version. For {8, 0, 5,
// 0}, a block of 8.0.4 gives false and one of 8.0.5 gives true.
bool DepuisVersion(const TypeVersionParametres& AVersion, const uint32_t (&ADepuis)[4])
{
    return !AVersion.Avant(ADepuis[0], ADepuis[1], ADepuis[2], ADepuis[3]);
}

// The user's occupancy places, one bit a place of the week.
bool PlaceDisponible(const TypeOccupation& AOccupation, uint32_t APlace)
{
    // Place 40 is bit 8 of word 1. A place beyond the words held counts as not available, so a
    // short or empty occupation can be written without reading past its end.
    return APlace / 32 < AOccupation.size() && AOccupation[APlace / 32].Contient(APlace % 32);
}

} // namespace

// Writes the settings in a fixed order for version v, which may leave out later fields. Neither
// function names the fields it handles, so each write must have its read at the same position in
// LireBlocParametres, with the same kind of value and the same version test. A change made on one
// side only misplaces all that follows.
void EcrireBlocParametres(const TParametresUtilisateur& p, const TVisibilites& AVisibilites, IFormatter* AFormatter,
                          const TypeVersionParametres& v)
{
    TEcrivainParametres w(AFormatter);
    // pm serves below for the extracted sets and the cumulated columns, and is only read through.
    TParametresUtilisateur& pm = const_cast<TParametresUtilisateur&>(p); // a few getters are not const
    const TBaseXiOV& base = p.Base();

    // The set obtained with true is read back into the EnMono setter; the one obtained with false
    // comes much later and goes to the EnMutli setter. The two must not be exchanged.
    w.S(p.EtatsOuLeVerrouillageEstActif(true).Octets[0]);
    w.B(p.ArretSur1erEchec());
    w.E(uint8_t(p.EtatPourCoursPoseManuellement()));
    w.B(p.OccupationTotale());
    w.B(p.AfficherSemainesCalendaires());
    w.E(uint8_t(p.GenreAffichageCouleurCours()));
    w.B(p.AfficherValeursActualisees());
    w.B(p.PlacementSurJourFerie());
    w.E(uint8_t(p.AfficherNumeroOrdreSessionCours()));
    w.B(p.AfficherTousLesFils());
    w.C(p.EffectifClasseParDefaut());
    w.I(p.EffectifSallesParDefaut());
    w.C(p.PremierJourPlanning());
    w.C(p.DernierJourPlanning());
    w.I(p.NombreJoursPlanning());
    // Fields tied to a version sit among the others and not at the end, so the reader needs this
    // same test at this same point.
    if (!v.Avant(8, 0, 5)) {
        w.I(p.NombreSemainePlanning());
        w.I(p.NombreRessourcePlanning());
    }
    w.B(p.ComptabiliserJoursFeries());
    w.B(p.AfficherServicesSansRubrique());
    w.E(p.FormatParDefautDAffichagePonderations());
    w.B(p.AfficherMatierePourServices());
    w.B(p.ImprimerDates());
    w.B(p.ConfirmerMessages());
    w.B(p.CalculerServicesDesCoursExtraits());
    w.I(p.RangRessourceEleve());
    // The 64 bits go out through a signed type and the reader casts them back to unsigned, so a
    // domain with its top bit set survives the trip.
    AFormatter->WriteInt64(int64_t(p.DomaineAffichage().FValeur));
    w.C(p.SuiviHebdomadaireCFA().Bits);
    w.C(p.RecapitulatifAnnuelCFA().Bits);
    // No count is written for this table. Its size is part of the layout, and changing it would
    // need a version test.
    for (const TypeDatesPeriode& d : p.DatesServices()) {
        w.D(d.DateDebut);
        w.D(d.DateFin);
    }
    for (uint8_t g = 0; g < 6; ++g)
        w.B(p.GetAvecComposantes(TypeGenreRessource(g)));
    for (int32_t valeur : p.PonderationsCalculateur().FValeurs)
        w.I(valeur);
    w.E(uint8_t(p.AffichageRealiseSemaineConcernee()));
    w.E(uint8_t(p.GenreAffichageVolumeRestant()));
    w.E(uint8_t(p.DeploiementCoursDeRessource()));
    // The calendar is stored as its rank among the visible ones, counted from 1, and not as its
    // number: rank 0 gives 1, rank 2 gives 3. Number 0 is also written as 1, which is read back as
    // the first visible calendar.
    w.I(p.NumeroCalendrierCourant() == 0
            ? 1
            : int32_t(AVisibilites.RangCalendrierVisible(uint32_t(p.NumeroCalendrierCourant()))) + 1);
    w.B(p.FiltrageDonneesActif());
    w.B(p.AfficherMatiereDansListeIntervenant());
    w.E(uint8_t(p.GenreAffichageCoursDeRessource()));
    w.S(p.ChoixColonneAffCoursDeRessource().Octets[0]);
    w.C(p.OptionEnvoiOzMParEMail());
    w.B(p.FermerFenetreEnvoiAlerteParEMail());
    w.E(uint8_t(p.FamilleServiceProf()));
    w.B(p.AfficherTestMailObjetVide());
    w.B(p.FractionnerCoursFixes());
    w.B(p.ComptabiliserCoursNonPlaces());
    w.B(p.AfficherOccupAnnuelSelectionProf());
    w.B(p.AfficherVolHoraireAnnuelSelectionDiplome());
    w.B(p.OccupationAffichageEnTaux());
    w.B(p.PlacementAutoAvecResoluteur());
    w.C(p.ChoixAffichageApportsMatiereDiplome());
    w.B(p.OccupationCompterCoursExtrait());
    w.B(p.OccupationCompterJoursFeries());
    w.B(p.OccupationCompterCoursNonPlaces());
    w.B(p.ComptabiliserCoursExtrait());
    w.B(p.AfficherPageHtmlModifiees());
    w.B(p.AfficherPageHtmlAJour());
    w.B(p.AffichageApportsMatiereAfficherModule());
    w.C(p.NiveauDeploiementApportMatiere());
    w.B(p.UniquementMatieresCompatibles());
    w.C(p.NiveauDeploiementAffModule());
    w.C(p.NiveauDeploiementAffCursusAvecModule());
    w.C(p.NiveauDeploiementAffCursusHorsModule());
    w.C(p.NiveauDeploiementLstSelectionCursus());
    w.B(p.FermerFenetreApresImportExport());
    w.B(p.SaisieCodeMatiereFacultative());
    w.B(p.AfficherLesJoursVerticalementPlanning());
    w.B(p.AfficherLesJoursVerticalementOZM());
    w.I(p.AfficherPlanningEnJourEnSemaine());
    w.S(p.CoursAAfficherRessourceLiee().Octets[0]);
    w.T(p.GroupeDeTravailCourant());
    w.T(p.ListeCourante());
    w.T(p.AffichageCourant());
    w.E(uint8_t(p.ChoixSaisieVoeuxIndispo()));
    // Before 8.0.99 only the first seven kinds are written, so an older layout keeps its length.
    const size_t genresFamilles = v.Avant(8, 0, 99) ? NombreGenresFamillesAvantCours : NombreGenresFamilles;
    for (size_t g = 0; g < genresFamilles; ++g) {
        w.C(p.GetRangFamilleCourante(TypeGenreFamilles(g)));
        // From 8.0.3 the ident stands between the rank and the flag of each family, not in a block
        // after the loop.
        if (!v.Avant(8, 0, 3))
            w.C(p.GetIdentFamillePourCumul(TypeGenreFamilles(g)));
        w.B(p.GetAffichageParCumulFamilleCourante(TypeGenreFamilles(g)));
    }
    w.B(p.AffichageHintDatePlanningHebdommadaire());
    if (!v.Avant(8, 0, 99))
        w.B(p.AffichageDureePlanningHebdommadaire());
    w.B(p.OccupationDureeBrute());
    w.S(p.EtatsOuLeVerrouillageEstActif(false).Octets[0]);
    w.B(p.RattacherCoursTDOptionAvecDiplome());
    w.B(p.UniquementMatieresDesDiplomes());
    for (TypeAffichageOccupation a : p.TabGenreAffichageOccup())
        w.E(uint8_t(a));
    w.B(p.OccupationMatiereCompterCoursExtrait());
    w.B(p.OccupationMatiereCompterJoursFeries());
    w.B(p.OccupationMatiereCompterCoursNonPlaces());
    w.S(p.AffichageEtatListeDemandeReservation());
    w.E(uint8_t(p.AffichageDestinataireDemandeReservation()));
    w.B(p.AfficherPartitionDansListe());
    w.C(p.SplitterAffichageProgramme());
    w.B(p.RechercheSalleLibreAuMoinsUneSemaine());
    // These three archive tables go out without a count, like the service dates; the reader relies
    // on the sizes of the types.
    for (const TypeDatesPeriode& d : p.DatesArchivageCourriers()) {
        w.D(d.DateDebut);
        w.D(d.DateFin);
    }
    for (uint32_t d : p.DeploiementsArchivageCourriers())
        w.C(d);
    w.B(p.CoursDeRessColRessSecondAvantMatiere());
    for (const TypeTrisArchivageCourriers& t : p.TrisArchivageCourriers()) {
        w.T(t.NomColTri1);
        w.T(t.NomColTri2);
    }
    w.S(p.ParametresCreationAutoTDs().Octets[0]);
    w.S(p.ParametresCreationAutoOptions().Octets[0]);
    p.ParametreAffectationDispo.Ecrire(*AFormatter);
    // A column not yet present in version v leaves no gap or placeholder; the reader skips the
    // same rows.
    for (const TypeChampTri& c : ChampsTri)
        if (DepuisVersion(v, c.Depuis))
            w.E(p.TriAffichage.*c.Champ);
    const uint32_t typologie = p.CreationCours.NumeroTypologie();
    const uint32_t ponderation = p.CreationCours.NumeroPonderation();
    // The typology and the weighting are stored by ident and not by number. A number of 0 is
    // written as ident 0 without consulting the table.
    w.C(typologie != 0 ? base.XiTypologieCours()->NumeroEnIdent(typologie) : 0);
    w.C(ponderation != 0 ? base.XiPonderation()->NumeroEnIdent(ponderation) : 0);
    w.C(p.TriSelection.RangTri1SelectionMatiere());
    w.C(p.TriSelection.RangTri2SelectionMatiere());
    // The count goes into the file, but the reader discards it and goes by the constant. Changing
    // the constant would thus break the reading of existing files.
    w.C(NombrePlacesDisponibilite);
    // Each place is written as its own boolean, so the file does not depend on the packing into
    // 32-bit words.
    for (uint32_t i = 0; i < NombrePlacesDisponibilite; ++i)
        w.B(PlaceDisponible(p.DisponibiliteTauxOccupationSalle, i));
    {
        // The labels must come before the sort fields: the reader passes the labels it has just
        // read to LireChampsTriDuFlux.
        TFluxSurStream flux(AFormatter->GetStream());
        EcrireLibellesAffichageDansFlux(p.LibellesAffichage, flux);
        if (!v.Avant(8, 0, 6))
            EcrireChampsTriDansFlux(p.ParamsChampsTri, flux);
    }
    for (const TypeArbre& a : Arbres)
        if (!a.Depuis804 || !v.Avant(8, 0, 4))
            EcrireArbre(p.*a.Arbre, AFormatter);
    // This tree stays out of the Arbres table because the reader does not load it in place: it
    // reads a separate tree first and then merges it.
    EcrireArbre(p.ChoixCouleurSkin, AFormatter);
    // Each extracted set is stored on its own, the requests (rank 3) from 8.0.5 and the parents
    // (rank 4) from 8.0.6.2. A skipped set leaves nothing in the file, not even a count.
    for (int32_t rang = 0; rang < 5; ++rang) {
        if ((rang == 3 && v.Avant(8, 0, 5)) || (rang == 4 && v.Avant(8, 0, 6, 2)))
            continue;
        const TEnsembleNumeros& ensemble = Extraits(pm, rang);
        const TXiClientServeur_* table = TableExtraits(base, rang);
        // The count is written before the idents and covers every number of the set. A number
        // whose article no longer exists is written as 0 instead of being left out, so that as
        // many idents follow as announced: 3 numbers with one gone still give 3 values.
        w.I(ensemble.Count());
        for (uint32_t numero : ensemble)
            w.C(numero != 0 && table->Existe(numero) ? table->NumeroEnIdent(numero) : 0);
    }
    w.I(p.GetPositionListeModelesCourrier(0));
    w.I(p.GetPositionListeModelesCourrier(1));
    const TArrayColonnesCumulCoursManques& cumuls = pm.CumulsListeCoursManques();
    // This list varies in length, so its count is stored, unlike the fixed tables above.
    w.I(int32_t(cumuls.size()));
    for (uint8_t c : cumuls)
        w.I(c);
    // From here on the fields are grouped by the version that brought them, in rising order. A
    // block of 8.0.2 ends after CalculEcartCursusAvecTotal.
    if (!v.Avant(8, 0, 1))
        w.B(p.AfficherUniquementTypesUtilises());
    if (!v.Avant(8, 0, 2))
        w.B(p.CalculEcartCursusAvecTotal());
    if (!v.Avant(8, 0, 4))
        w.I(p.ApportParDefautProfesseur());
    if (!v.Avant(8, 0, 5)) {
        // Each flag takes two places in the file. Both writes are needed, as the reader consumes
        // two values for each flag.
        for (bool b : p.AffSurPeriodeArchivageCourriers()) {
            w.B(b);
            w.B(b);
        }
        w.C(p.IdentModeleCoursCourant());
    }
    if (!v.Avant(8, 0, 6))
        w.E(uint8_t(p.ChoixLangue()));
    if (!v.Avant(8, 0, 99)) {
        w.T(p.RepertoireExportAutoLumerel());
        w.B(p.ListeSelectionElevesDeployee());
    }
    if (!v.Avant(9, 0, 1))
        w.B(p.ChoixCreationCoursAvecResidus);
}

// Applies each value as soon as it is read, so a failure midway would leave the earlier settings
// changed. The base's tables and the visibilities must be ready, because idents and calendar ranks
// are resolved on the way. A setting that version v does not hold keeps its present value, except
// the sort fields, which are initialised again before 8.0.6.
void LireBlocParametres(TParametresUtilisateur& p, const TVisibilites& AVisibilites, IFormatter* AFormatter,
                        const TypeVersionParametres& v)
{
    TLecteurParametres r(AFormatter);
    const TBaseXiOV& base = p.Base();
    // Only the first octet of the set is stored. The lambda is called twice, at the two places
    // where the writer put a set of course states.
    auto ensembleEtats = [&] {
        TypeEnsembleEtatCours e;
        e.Octets[0] = r.S();
        return e;
    };

    p.SetEtatsOuLeVerrouillageEstActifEnMono(ensembleEtats());
    p.SetArretSur1erEchec(r.B());
    p.SetEtatPourCoursPoseManuellement(TypeEtatCours(r.E(NombreEtatsCours)));
    p.SetOccupationTotale(r.B());
    p.SetAfficherSemainesCalendaires(r.B());
    p.SetGenreAffichageCouleurCours(TypeGenreAffichageCouleurCours(r.E(3)));
    p.SetAfficherValeursActualisees(r.B());
    p.SetPlacementSurJourFerie(r.B());
    p.SetAfficherNumeroOrdreSessionCours(TypeNumeroOrdreSeance(r.E(4)));
    p.SetAfficherTousLesFils(r.B());
    p.SetEffectifClasseParDefaut(r.C());
    p.SetEffectifSallesParDefaut(r.I());
    // The day is stored as a full cardinal; only its low byte is kept before the cast, so 0x105
    // would give 5.
    p.SetPremierJourPlanning(TypeJourOV(r.C() & 0xFF));
    p.SetDernierJourPlanning(TypeJourOV(r.C() & 0xFF));
    p.SetNombreJoursPlanning(r.I());
    if (!v.Avant(8, 0, 5)) {
        p.SetNombreSemainePlanning(r.I());
        p.SetNombreRessourcePlanning(r.I());
    }
    p.SetComptabiliserJoursFeries(r.B());
    p.SetAfficherServicesSansRubrique(r.B());
    p.SetFormatParDefautDAffichagePonderations(r.E(NombreOrdinauxLibres));
    p.SetAfficherMatierePourServices(r.B());
    p.SetImprimerDates(r.B());
    p.SetConfirmerMessages(r.B());
    p.SetCalculerServicesDesCoursExtraits(r.B());
    p.SetRangRessourceEleve(r.I());
    {
        int64_t domaine = 0;
        AFormatter->ReadInt64(domaine);
        p.SetDomaineAffichage(TypeDomaine(uint64_t(domaine)));
    }
    p.SetSuiviHebdomadaireCFA(BitSet{r.C()});
    p.SetRecapitulatifAnnuelCFA(BitSet{r.C()});
    // The whole table is filled first and handed over in one call, so the settings do not see a
    // partly read one. Start and end alternate, as written.
    TypeTableDateService dates{};
    for (TypeDatesPeriode& d : dates) {
        d.DateDebut = r.D();
        d.DateFin = r.D();
    }
    p.SetDatesServices(dates);
    for (uint8_t g = 0; g < 6; ++g)
        p.SetAvecComposantes(TypeGenreRessource(g), r.B());
    TypePonderationsCalculateur ponderations;
    for (int32_t& valeur : ponderations.FValeurs)
        valeur = r.I();
    p.SetPonderationsCalculateur(ponderations);
    p.SetAffichageRealiseSemaineConcernee(TypeAffichageRealiseSemaineConcernee(r.E(3)));
    p.SetGenreAffichageVolumeRestant(TypeGenreAffichageVolumeRestant(r.E(3)));
    p.SetDeploiementCoursDeRessource(TypeDeploiementCoursDeRessource(r.E(2)));
    // A stored 3 asks for the visible calendar of rank 2. Values below 1 select calendar 0 and
    // must not reach the subtraction: 0 - 1 cast to unsigned would give 4294967295.
    const int32_t rangCalendrier = r.I();
    p.SetNumeroCalendrierCourant(
        rangCalendrier >= 1 ? int32_t(AVisibilites.CalendrierVisibleDeRang(uint32_t(rangCalendrier - 1))) : 0);
    p.SetFiltrageDonneesActif(r.B());
    p.SetAfficherMatiereDansListeIntervenant(r.B());
    p.SetGenreAffichageCoursDeRessource(TypeGenreAffichageCoursDeRessource(r.E(2)));
    {
        TypeParametresChoixColonneAffCoursDeRessource e;
        e.Octets[0] = r.S();
        p.SetChoixColonneAffCoursDeRessource(e);
    }
    p.SetOptionEnvoiOzMParEMail(r.C());
    p.SetFermerFenetreEnvoiAlerteParEMail(r.B());
    p.SetFamilleServiceProf(TypeFamilleServiceProf(r.E(3)));
    p.SetAfficherTestMailObjetVide(r.B());
    p.SetFractionnerCoursFixes(r.B());
    p.SetComptabiliserCoursNonPlaces(r.B());
    p.SetAfficherOccupAnnuelSelectionProf(r.B());
    p.SetAfficherVolHoraireAnnuelSelectionDiplome(r.B());
    p.SetOccupationAffichageEnTaux(r.B());
    p.SetPlacementAutoAvecResoluteur(r.B());
    p.SetChoixAffichageApportsMatiereDiplome(r.C());
    p.SetOccupationCompterCoursExtrait(r.B());
    p.SetOccupationCompterJoursFeries(r.B());
    p.SetOccupationCompterCoursNonPlaces(r.B());
    p.SetComptabiliserCoursExtrait(r.B());
    p.SetAfficherPageHtmlModifiees(r.B());
    p.SetAfficherPageHtmlAJour(r.B());
    p.SetAffichageApportsMatiereAfficherModule(r.B());
    p.SetNiveauDeploiementApportMatiere(r.C());
    p.SetUniquementMatieresCompatibles(r.B());
    p.SetNiveauDeploiementAffModule(r.C());
    p.SetNiveauDeploiementAffCursusAvecModule(r.C());
    p.SetNiveauDeploiementAffCursusHorsModule(r.C());
    p.SetNiveauDeploiementLstSelectionCursus(r.C());
    p.SetFermerFenetreApresImportExport(r.B());
    p.SetSaisieCodeMatiereFacultative(r.B());
    p.SetAfficherLesJoursVerticalementPlanning(r.B());
    p.SetAfficherLesJoursVerticalementOZM(r.B());
    p.SetAfficherPlanningEnJourEnSemaine(r.I());
    {
        TypeParametresCoursAAfficherRessourceLiee e;
        e.Octets[0] = r.S();
        p.SetCoursAAfficherRessourceLiee(e);
    }
    p.SetGroupeDeTravailCourant(r.T());
    p.SetListeCourante(r.T());
    p.SetAffichageCourant(r.T());
    p.SetChoixSaisieVoeuxIndispo(TypeChoixSaisieVoeuxIndispo(r.E(2)));
    const size_t genresFamilles = v.Avant(8, 0, 99) ? NombreGenresFamillesAvantCours : NombreGenresFamilles;
    // Here as elsewhere, each call holds a single read. Two reads among the arguments of one call
    // would have no guaranteed order in C++ and could swap their values.
    for (size_t g = 0; g < genresFamilles; ++g) {
        p.SetRangFamilleCourante(TypeGenreFamilles(g), r.C());
        if (!v.Avant(8, 0, 3))
            p.SetIdentFamillePourCumul(TypeGenreFamilles(g), r.C());
        p.SetAffichageParCumulFamilleCourante(TypeGenreFamilles(g), r.B());
    }
    p.SetAffichageHintDatePlanningHebdommadaire(r.B());
    if (!v.Avant(8, 0, 99))
        p.SetAffichageDureePlanningHebdommadaire(r.B());
    p.SetOccupationDureeBrute(r.B());
    p.SetEtatsOuLeVerrouillageEstActifEnMutli(ensembleEtats());
    p.SetRattacherCoursTDOptionAvecDiplome(r.B());
    p.SetUniquementMatieresDesDiplomes(r.B());
    TypeParametreTableGenreAffichageOccup occupations{};
    for (TypeAffichageOccupation& a : occupations)
        a = TypeAffichageOccupation(r.E(3));
    p.SetTabGenreAffichageOccup(occupations);
    p.SetOccupationMatiereCompterCoursExtrait(r.B());
    p.SetOccupationMatiereCompterJoursFeries(r.B());
    p.SetOccupationMatiereCompterCoursNonPlaces(r.B());
    p.SetAffichageEtatListeDemandeReservation(r.S());
    p.SetAffichageDestinataireDemandeReservation(TypeAffichageDestinataireDemandeReservation(r.E(2)));
    p.SetAfficherPartitionDansListe(r.B());
    p.SetSplitterAffichageProgramme(r.C());
    p.SetRechercheSalleLibreAuMoinsUneSemaine(r.B());
    TypeTableDatesArchivageCourriers archives{};
    for (TypeDatesPeriode& d : archives) {
        d.DateDebut = r.D();
        d.DateFin = r.D();
    }
    p.SetDatesArchivageCourriers(archives);
    TypeTableDeploiementsArchivageCourriers deploiements{};
    for (uint32_t& d : deploiements)
        d = r.C();
    p.SetDeploiementsArchivageCourriers(deploiements);
    p.SetCoursDeRessColRessSecondAvantMatiere(r.B());
    TypeTableTrisArchivageCourriers tris;
    for (TypeTrisArchivageCourriers& t : tris) {
        t.NomColTri1 = r.T();
        t.NomColTri2 = r.T();
    }
    p.SetTrisArchivageCourriers(tris);
    {
        // The same variable carries both sets in turn; its octet is read again before the second
        // setter, first for the TDs and then for the options.
        TypeParametresCreationAutoTDOpt e;
        e.Octets[0] = r.S();
        p.SetParametresCreationAutoTDs(e);
        e.Octets[0] = r.S();
        p.SetParametresCreationAutoOptions(e);
    }
    // Reads from the formatter directly and not through r, at the point where its Ecrire wrote; it
    // receives the version as well.
    p.ParametreAffectationDispo.Lire(*AFormatter, v.Version);
    for (const TypeChampTri& c : ChampsTri) {
        if (!DepuisVersion(v, c.Depuis))
            continue;
        // The column is read even when the tests below replace it, so that the stream moves on by
        // the same amount in all cases.
        const uint8_t colonne = r.E(NombreOrdinauxLibres);
        if (v.Avant(8, 0, 0, 2) && c.Champ == &Tri::ChampsListeModule)
            p.TriAffichage.Ecrire(c.Champ, colonnestri::ColModuleLibelle);
        else if (v.Avant(8, 0, 0, 2) && c.Champ == &Tri::ChampsListeCursus)
            p.TriAffichage.Ecrire(c.Champ, colonnestri::ColCursusLibelle);
        else
            p.TriAffichage.Ecrire(c.Champ, colonne);
    }
    // The ident is consumed in any case, but the setting changes only if the base knows the
    // article. When the lookup gives 0, the typology already in the settings stays; the weighting
    // below follows the same rule.
    if (const uint32_t t = base.XiTypologieCours()->IdentEnNumero(r.C()); t != 0)
        p.CreationCours.SetNumeroTypologie(t);
    if (const uint32_t n = base.XiPonderation()->IdentEnNumero(r.C()); n != 0)
        p.CreationCours.SetNumeroPonderation(n);
    p.TriSelection.SetRangTri1SelectionMatiere(r.C());
    p.TriSelection.SetRangTri2SelectionMatiere(r.C());
    (void)r.C(); // the count of places, always 1008
    TypeOccupation& occupation = p.DisponibiliteTauxOccupationSalle;
    // 1008 places need (1008 + 31) / 32 = 32 words, the last one half used: place 1007 is bit 15
    // of word 31. The vector must be enlarged before the loop, which indexes it without a check. A
    // longer one is not cut.
    if (occupation.size() < (NombrePlacesDisponibilite + 31) / 32)
        occupation.resize((NombrePlacesDisponibilite + 31) / 32);
    for (uint32_t i = 0; i < NombrePlacesDisponibilite; ++i) {
        // A false value has to clear its bit, because the occupation may still hold places from
        // before the read.
        if (r.B())
            occupation[i / 32].Inclure(i % 32);
        else
            occupation[i / 32].Exclure(i % 32);
    }
    {
        TFluxSurStream flux(AFormatter->GetStream());
        // Read first because the sort fields are interpreted with these labels. Blocks before
        // 8.0.6 have no sort fields, so the defaults are set and nothing is taken from the stream.
        LireLibellesAffichageDuFlux(p.LibellesAffichage, flux);
        if (v.Avant(8, 0, 6))
            p.InitialiserParamsChampsTri();
        else
            LireChampsTriDuFlux(p.ParamsChampsTri, flux, p.LibellesAffichage, p.SitesActifs());
    }
    // Same walk and same test as in the writer; a tree absent from the version keeps its current
    // state.
    for (const TypeArbre& a : Arbres)
        if (!a.Depuis804 || !v.Avant(8, 0, 4))
            LireArbre(p.*a.Arbre, AFormatter);
    {
        // The colours are read into a temporary tree, so an empty stored tree leaves the current
        // choice as it is, and the stream has moved past it either way.
        TProprietes couleurs;
        LireArbre(couleurs, AFormatter);
        if (couleurs.NbProprietes() > 0)
            p.ChoixCouleurSkin.Update(couleurs, false);
    }
    for (int32_t rang = 0; rang < 5; ++rang) {
        if ((rang == 3 && v.Avant(8, 0, 5)) || (rang == 4 && v.Avant(8, 0, 6, 2)))
            continue;
        TEnsembleNumeros& ensemble = Extraits(p, rang);
        const TXiClientServeur_* table = TableExtraits(base, rang);
        // Emptied before the count is read, so the stored set replaces the current one and is not
        // added to it. A set skipped by the version test above is not emptied.
        ensemble.Vider();
        // Exactly this many idents follow and all of them are consumed, including those written as
        // 0. A count of 0 leaves the set empty.
        const int32_t nombre = r.I();
        for (int32_t i = 0; i < nombre; ++i)
            ensemble.Ajouter(table->IdentEnNumero(r.C()));
    }
    p.SetPositionListeModelesCourrier(0, r.I());
    p.SetPositionListeModelesCourrier(1, r.I());
    // The number of columns comes first. Each one is stored as a 32-bit integer and narrowed to a
    // byte, matching the bytes the writer widened.
    const int32_t nombreCumuls = r.I();
    TArrayColonnesCumulCoursManques cumuls;
    for (int32_t i = 0; i < nombreCumuls; ++i)
        cumuls.push_back(uint8_t(r.I()));
    p.SetCumulsListeCoursManques(cumuls);
    // The closing fields follow the writer's version groups one for one; a block of an older
    // version simply ends earlier, and these settings then keep their values.
    if (!v.Avant(8, 0, 1))
        p.SetAfficherUniquementTypesUtilises(r.B());
    if (!v.Avant(8, 0, 2))
        p.SetCalculEcartCursusAvecTotal(r.B());
    if (!v.Avant(8, 0, 4))
        p.SetApportParDefautProfesseur(r.I());
    if (!v.Avant(8, 0, 5)) {
        TypeTableAffSurPeriodeArchivageCourriers affichages{};
        for (bool& b : affichages) {
            b = r.B();
            b = r.B(); // two copies: the second one is kept
        }
        p.SetAffSurPeriodeArchivageCourriers(affichages);
        p.SetIdentModeleCoursCourant(r.C());
    }
    if (!v.Avant(8, 0, 6))
        p.SetChoixLangue(TypeChoixLangue(r.E(3)));
    if (!v.Avant(8, 0, 99)) {
        p.SetRepertoireExportAutoLumerel(r.T());
        p.SetListeSelectionElevesDeployee(r.B());
    }
    // The last value of the block, assigned straight to the member because it has no setter in use
    // here. A field added later would come after it, under its own version test on both sides.
    if (!v.Avant(9, 0, 1))
        p.ChoixCreationCoursAvecResidus = r.B();
}

} // namespace orv
