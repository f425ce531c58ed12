/*
 * Turns teachers' records into export tuples. DeclarerChamps creates the common fields and
 * DeclarerChampsDeBase the follow-up figures, which exist only when the base has the CFA option;
 * the filling methods write through the member pointers these two store. InitialiserExport then
 * settles the options and the list of teachers and rewinds the counters, and each
 * ProchainTupleExport advances the counters and fills the fields until it answers false. With
 * families one per line, a teacher can take several tuples. Times come from the records in three
 * units: minutes, hundredths of an hour and timetable places.
 */
#include "exchange/genres/enseignants/ExportProfesseur.h"

#include "domain/parametres/ParametresConfiguration.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "exchange/champs/ChampExportDate.h"
#include "exchange/champs/ChampExportDouble.h"
#include "exchange/champs/ChampExportInteger.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/enseignants/Messages.h"
#include "exchange/genres/parents/TextesReferencesPersonne.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/ov/champs/ChampExportDureeOV.h"
#include "exchange/ov/champs/ChampExportMatiereOV.h"
#include "exchange/ov/champs/ChampsExportArticlesOV.h"
#include "exchange/ov/champs/ChampsFamillesOV.h"
#include "rules/ressources/ControleCFA.h"
#include "runtime/application/Progression.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportProfesseur, TExportOV)

namespace {

// For figures held in minutes; a negative count is possible, as for a teacher below his service.
// Figures in hundredths of an hour go through SetEnCentiemeHeure instead, and mixing the two gives
// a plausible but wrong time: 150 hundredths are 90 minutes.
TypeDuree EnMinutes(int32_t AMinutes)
{
    TypeDuree d;
    d.DefinirEnUnites(TypeDuree::MinutesParJour, AMinutes);
    return d;
}

} // namespace

// A missing base or a missing configuration counts as option off, so callers may pass the pointer
// unchecked.
bool AvecOptionCFA(const TBaseXiOV* ABase)
{
    return ABase != nullptr && ABase->ParametresConfiguration() != nullptr && ABase->ParametresConfiguration()->FActivationCFA;
}

TExportProfesseur::TExportProfesseur() = default;

TExportProfesseur::~TExportProfesseur() = default;

void TExportProfesseur::SetFormateurOccupation(const TFormateurOccupationOV& AFormateur)
{
    // Both loops follow the field pointers without a null test, so DeclarerChamps must have run
    // before this call.
    for (TChampExportOccAnnuelleOV* c : FOccAnnuelle)
        c->SetFormateur(AFormateur);
    for (TChampExportOccPeriodeOV* c : FOccPeriode)
        c->SetFormateur(AFormateur);
}

void TExportProfesseur::SetSemainesAffichage(const TypeDomaine& ASemaines)
{
    // Kept as well as passed on: the period occupation fields receive the weeks here, while
    // RemplirFiguresCFA sums T1PERIODE to T3REALPER over this member. Updating only one of them
    // would make the columns of one tuple cover different weeks.
    FSemainesAffichage = ASemaines;
    for (TChampExportOccPeriodeOV* c : FOccPeriode)
        c->SetSemainesAffichage(ASemaines);
}

void TExportProfesseur::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    // The field's class is deduced from the member's type, so changing the member's declaration
    // changes the field created. The column title is loaded as text at this moment. The name is
    // repeated in GetNomRefChampsParNomColonneAffichage for the fields that have a list column,
    // and the two must stay equal.
    const auto champ = [this]<class T>(T*& AChamp, const char* ANom, const TResourceString& AColonne) {
        AChamp = AjouterChampType(Creer<T>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    champ(FNumero, "NUMERO", GenresEnseignants_RS_ColNUMERO);
    champ(FUID, "UID", GenresEnseignants_RS_ColUID);
    champ(FCAS, "CAS", GenresEnseignants_RS_ColCAS);
    champ(FCode, "CODE", GenresEnseignants_RS_ColCODE);
    champ(FCivilite, "CIVILITE", GenresEnseignants_RS_ColCIVILITE);
    champ(FNom, "NOM", GenresEnseignants_RS_ColNOM);
    champ(FNomJF, "NOMJEUNEFILLE", GenresEnseignants_RS_ColNOMJEUNEFILLE);
    champ(FPrenom, "PRENOM", GenresEnseignants_RS_ColPRENOM);
    champ(FEmail, "EMAIL", GenresEnseignants_RS_ColEMAIL);
    champ(FDateNaissance, "DATENAIS", GenresEnseignants_RS_ColDATENAIS);
    champ(FAdresses[0], "ADRESSE1", GenresEnseignants_RS_ColADRESSE1);
    champ(FAdresses[1], "ADRESSE2", GenresEnseignants_RS_ColADRESSE2);
    champ(FAdresses[2], "ADRESSE3", GenresEnseignants_RS_ColADRESSE3);
    champ(FAdresses[3], "ADRESSE4", GenresEnseignants_RS_ColADRESSE4);
    champ(FCodePostal, "CODEPOSTAL", GenresEnseignants_RS_ColCODEPOSTAL);
    champ(FVille, "VILLE", GenresEnseignants_RS_ColVILLE);
    // FProvince is the one common field that may not exist, which is why RemplirProfesseur tests
    // it before writing.
    if (EstVersionItalienne())
        champ(FProvince, "PROVINCE", GenresEnseignants_RS_ColPROVINCE);
    champ(FPays, "PAYS", GenresEnseignants_RS_ColPAYS);
    champ(FFixe, "TEL", GenresEnseignants_RS_ColTEL);
    champ(FPortable, "PORTABLE", GenresEnseignants_RS_ColPORTABLE);
    champ(FPortableIndicatif, "INDICTEL", GenresEnseignants_RS_ColINDICTEL);
    champ(FIdConnexion, "IDCnX", GenresEnseignants_RS_ColIDCnX);
    FFamille = AjouterChampType(Creer<TChampExportFamillesOV>(
        QStringLiteral("FAMILLES"), LoadResString(GenresEnseignants_RS_ColFAMILLES), TypeGenreFamilles::GF_Professeurs));
    champ(FApport, "APPORT", GenresEnseignants_RS_ColAPPORT);
    champ(FMHJ, "MHJ", GenresEnseignants_RS_ColMHJ);
    champ(FMHH, "MHH", GenresEnseignants_RS_ColMHH);
    champ(FMatiereNom, "MAT_NOM", GenresEnseignants_RS_ColMATNOM);
    champ(FMatiereCode, "MAT_CODE", GenresEnseignants_RS_ColMATCODE);
    champ(FMatiereID, "MAT_ID", GenresEnseignants_RS_ColMATID);
    champ(FTotal, "TOTAL", GenresEnseignants_RS_ColTOTAL);
    champ(FPonderation, "POND", GenresEnseignants_RS_ColPOND);
    champ(FEcart, "ECART", GenresEnseignants_RS_ColECART);
    // Positions matter: rate, duration, volume is the order of the genres array that
    // RemplirProfesseur walks with the same index.
    champ(FOccAnnuelle[0], "AN_TAUX", GenresEnseignants_RS_ColANTAUX);
    champ(FOccAnnuelle[1], "AN_DUREE", GenresEnseignants_RS_ColANDUREE);
    champ(FOccAnnuelle[2], "AN_VOL", GenresEnseignants_RS_ColANVOL);
    champ(FOccPeriode[0], "PER_TAUX", GenresEnseignants_RS_ColPERTAUX);
    champ(FOccPeriode[1], "PER_DUREE", GenresEnseignants_RS_ColPERDUREE);
    champ(FOccPeriode[2], "PER_VOL", GenresEnseignants_RS_ColPERVOL);
}

void TExportProfesseur::DeclarerChampsDeBase()
{
    // The figures of a base handed in before are gone: their members are null until declared.
    const auto oublier = [](auto*&... AChamps) { ((AChamps = nullptr), ...); };
    // The clearing comes before the option test, so going from a base with the option to one
    // without leaves FT1 null, and RemplirProfesseur then skips the whole block. A figure added to
    // the class has to join this list too, or its pointer would survive from the previous base.
    oublier(FT1, FT2, FT3, FNbMois, FApportMensuel, FMode, FStatut, FCoefficient, FMaxHebdo, FMaxCycle, FT2Realise,
            FT3Realise, FT1Annuel, FT2Annuel, FT3AnnuelHS, FA1Annuel, FT1Disponible, FT3Disponible, FHSS, FHSA, FA2,
            FHC, FT1Realise, FA1Realise, FTotalRealise, FA2Realise, FTempsDisponible);
    FRestes.fill(nullptr);
    FPeriode.fill(nullptr);
    // As the teachers list's columns, the base's option decides.
    if (!AvecOptionCFA(XiBase()))
        return;
    const auto champ = [this]<class T>(T*& AChamp, const char* ANom, const TResourceString& AColonne) {
        AChamp = AjouterChampType(Creer<T>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    champ(FT1, "T1", GenresEnseignants_RS_ColT1);
    champ(FT2, "T2", GenresEnseignants_RS_ColT2);
    champ(FT2Realise, "T2REALISE", GenresEnseignants_RS_ColT2REALISE);
    champ(FT3Realise, "T3REALISE", GenresEnseignants_RS_ColT3REALISE);
    champ(FNbMois, "NBMOIS", GenresEnseignants_RS_ColNBMOIS);
    champ(FApportMensuel, "APPORTMOIS", GenresEnseignants_RS_ColAPPORTMOIS);
    champ(FMode, "MODE", GenresEnseignants_RS_ColMODE);
    champ(FStatut, "STATUT", GenresEnseignants_RS_ColSTATUT);
    champ(FCoefficient, "COEFF", GenresEnseignants_RS_ColCOEFF);
    champ(FT3, "T3", GenresEnseignants_RS_ColT3);
    champ(FMaxHebdo, "T1HEBDO", GenresEnseignants_RS_ColT1HEBDO);
    champ(FMaxCycle, "T1CYCLE", GenresEnseignants_RS_ColT1CYCLE);
    champ(FT1Annuel, "T1AN", GenresEnseignants_RS_ColT1AN);
    champ(FT2Annuel, "T2AN", GenresEnseignants_RS_ColT2AN);
    champ(FT3AnnuelHS, "T3ANHS", GenresEnseignants_RS_ColT3ANHS);
    champ(FA1Annuel, "A1AN", GenresEnseignants_RS_ColA1AN);
    champ(FT1Disponible, "T1DISPO", GenresEnseignants_RS_ColT1DISPO);
    champ(FT3Disponible, "T3DISPO", GenresEnseignants_RS_ColT3DISPO);
    champ(FHSS, "HSS", GenresEnseignants_RS_ColHSS);
    champ(FHSA, "HSA", GenresEnseignants_RS_ColHSA);
    champ(FA2, "A2", GenresEnseignants_RS_ColA2);
    champ(FHC, "HC", GenresEnseignants_RS_ColHC);
    champ(FT1Realise, "T1REALISE", GenresEnseignants_RS_ColT1REALISE);
    champ(FA1Realise, "A1REALISE", GenresEnseignants_RS_ColA1REALISE);
    champ(FTotalRealise, "TOTALREALISE", GenresEnseignants_RS_ColTOTAL);
    champ(FA2Realise, "A2REALISE", GenresEnseignants_RS_ColA2REALISE);
    champ(FTempsDisponible, "TPSDISPO", GenresEnseignants_RS_ColTPSDISPO);
    champ(FRestes[0], "T1RESTE", GenresEnseignants_RS_ColT1RESTE);
    champ(FRestes[1], "T2RESTE", GenresEnseignants_RS_ColT2RESTE);
    champ(FRestes[2], "T3RESTE", GenresEnseignants_RS_ColT3RESTE);
    champ(FRestes[3], "A1RESTE", GenresEnseignants_RS_ColA1RESTE);
    champ(FRestes[4], "A2RESTE", GenresEnseignants_RS_ColA2RESTE);
    champ(FPeriode[0], "T1PERIODE", GenresEnseignants_RS_ColT1PERIODE);
    champ(FPeriode[1], "T2PERIODE", GenresEnseignants_RS_ColT2PERIODE);
    champ(FPeriode[2], "T2REALPER", GenresEnseignants_RS_ColT2REALPER);
    champ(FPeriode[3], "T3REALPER", GenresEnseignants_RS_ColT3REALPER);
}

void TExportProfesseur::InitialiserExport(TCibleExport& ACible)
{
    // Options of another type, or none at all, make the cast null and the defaults take over, so
    // FOptions is non-null from here on and the filling methods use it unchecked. It points at the
    // target's own object, which must stay alive while tuples are drawn.
    FOptions = dynamic_cast<const TOptionsFormatExportOV*>(ACible.GetOptionsFormat());
    if (FOptions == nullptr)
        FOptions = &FOptionsParDefaut;
    // 0 means before the first teacher, and ProchainTupleExport recognises its first call by it;
    // sub-lines count from 1. This method therefore has to run before each export.
    FCptData = 0;
    FCptSsLigne = 1;
    FFamillesParLigne = false;
    FListeProfs.clear();
    FFamille->SetXiBase(&Base());
    TXiRessource* ressources = Base().XiRessource();
    // Drops numbers that cannot be read, resources of another kind and records without a name, so
    // the progress scale counts only the teachers kept.
    const auto estProfesseur = [&](uint32_t ANumero) {
        TypeRessource r;
        return ressources->TryGet(ANumero, r) && r.Genre == TypeGenreRessource::Professeur && !r.Nom.isEmpty();
    };
    // An automatic export looks through the whole base by the index, with only the kind set in the
    // mask. Otherwise the extracted teachers keep their given order, and a number present twice is
    // exported twice.
    if (SurExportAutomatique()) {
        TypeRessource masque;
        masque.Genre = TypeGenreRessource::Professeur;
        for (const uint32_t n : ressources->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 1))
            if (estProfesseur(n))
                FListeProfs.push_back(n);
    } else {
        for (const uint32_t n : FProfesseursExtraits)
            if (estProfesseur(n))
                FListeProfs.push_back(n);
    }
    if (FProgression) {
        FProgression->SetValeurMax(uint32_t(FListeProfs.size()));
        FProgression->SetValeur(0);
    }
}

void TExportProfesseur::RemplirNumero()
{
    QString numero = QString::number(FCptData);
    // Teacher 3 gives 3, or 3.002 for his second line under the one-per-line option. The option
    // alone decides the suffix: when the families field is not mapped, each teacher still gets
    // .001.
    if (FOptions->OptionListe() == TypeFormatExportListe::tfelUneParLigne)
        numero += QStringLiteral(".%1").arg(FCptSsLigne, 3, 10, QLatin1Char('0'));
    FNumero->SetVal(numero);
}

void TExportProfesseur::RemplirProfesseur(uint32_t AProfesseur)
{
    const TBaseXiOV& b = Base();
    TypeRessource r;
    if (!b.XiRessource()->TryGet(AProfesseur, r))
        return;
    const bool decimal = FOptions->DureeEnDecimal();
    RemplirNumero();
    FUID->SetVal(r.Identifiant);
    FCAS->SetVal(r.IdentifiantCAS);
    FCode->SetVal(r.Code);
    FCivilite->SetVal(TexteCivilite(b, r.NumeroCivilite));
    FNom->SetVal(r.Nom);
    FNomJF->SetVal(r.NomJF);
    FPrenom->SetVal(r.Prenom);
    FEmail->SetVal(r.Email);
    FDateNaissance->SetVal(r.InfoNaissance.Date);
    FAdresses[0]->SetVal(r.Adresse.Adresse1);
    FAdresses[1]->SetVal(r.Adresse.Adresse2);
    FAdresses[2]->SetVal(r.Adresse.Adresse3);
    FAdresses[3]->SetVal(r.Adresse.Adresse4);
    FCodePostal->SetVal(r.Adresse.CodePostal);
    FVille->SetVal(TexteLieu(b, r.Adresse.Ville));
    if (FProvince != nullptr)
        FProvince->SetValeur(b, r.Adresse.NumeroProvince);
    FPays->SetVal(TextePays(b, r.Adresse.NumeroPays));
    FFixe->SetVal(r.Telephone.Fixe);
    FPortable->SetValeur(r.Telephone.Portable, false);
    FPortableIndicatif->SetValeur(r.Telephone.Portable, true);
    FIdConnexion->SetVal(r.IdentifiantConnexion);
    FFamille->SetValeur(*FOptions, AProfesseur, 0);
    // The daily and weekly maxima are handed over as counts of timetable places, with the number
    // of places in an hour. Without time parameters 1 is used, so a place then counts as an hour.
    const uint32_t parHeure = b.ParametresTemps() != nullptr ? b.ParametresTemps()->PlacesParHeure() : 1;
    FMHJ->SetEnNombreDePlaces(int32_t(r.MaxHeuresJour), parHeure);
    FMHH->SetEnNombreDePlaces(int32_t(r.MaxHeuresHebdo), parHeure);
    FApport->SetEnCentiemeHeure(r.QuotiteService);
    FTotal->SetVal(EnMinutes(r.OccupationPondere1));
    FPonderation->SetVal(EnMinutes(r.OccupationPondere1 - r.TauxOccupation1));
    // QuotiteService is in hundredths of an hour, hence the conversion before it is taken from
    // minutes: 1850 becomes 1850 * 60 / 100 = 1110, so a weighted occupation of 1200 leaves 90
    // minutes. Multiplying first keeps the half hour that 1850 / 100 would drop in whole numbers.
    // The result is negative when the occupation is below the service.
    FEcart->SetVal(EnMinutes(r.OccupationPondere1 - r.QuotiteService * 60 / 100));
    FMatiereCode->SetValeurs(b, AProfesseur, TypeInfoRessourceExterne::tireCode);
    FMatiereNom->SetValeurs(b, AProfesseur, TypeInfoRessourceExterne::tireNom);
    FMatiereID->SetValeurs(b, AProfesseur, TypeInfoRessourceExterne::tireId);
    static constexpr std::array genres = {TypeAffichageOccupation::AOccup_Taux, TypeAffichageOccupation::AOccup_Duree,
                                          TypeAffichageOccupation::AOccup_Volume};
    for (size_t i = 0; i < genres.size(); ++i) {
        FOccAnnuelle[i]->SetValeur(b, genres[i], AProfesseur, decimal);
        FOccPeriode[i]->SetValeur(b, genres[i], AProfesseur, decimal);
    }
    // FT1 stands for the whole optional group: null means DeclarerChampsDeBase found the option
    // off and none of the fields below exists; otherwise all 36 were declared together and are
    // used unchecked.
    if (FT1 == nullptr)
        return;
    int32_t t1 = r.QuotiteT1, t2 = r.QuotiteT2, t3 = r.QuotiteT3;
    // The hook may replace the three stored amounts. When it answers false it may already have
    // changed some of them, so all three are put back and the tuple does not mix two sources.
    if (FActualisation && !FActualisation(AProfesseur, t1, t2, t3)) {
        t1 = r.QuotiteT1;
        t2 = r.QuotiteT2;
        t3 = r.QuotiteT3;
    }
    TypeStatutProfesseur statut;
    // Number 0 means no status and skips the look-up. A status that cannot be found is treated the
    // same way: empty name, coefficient 0.0.
    const bool avecStatut = r.NumeroStatut != 0 && b.XiStatutProfesseur()->TryGet(r.NumeroStatut, statut);
    FT1->SetEnCentiemeHeure(t1);
    FT2->SetEnCentiemeHeure(t2);
    FT3->SetEnCentiemeHeure(t3);
    FNbMois->SetVal(r.NombreMoisDeTravail);
    FApportMensuel->SetEnCentiemeHeure(r.QuotiteMensuelle);
    FMode->SetVal(r.ModeCalculHS == TypeModeCalculHS::CalculReel ? QStringLiteral("CalculReel") : QStringLiteral("AvecT3Min"));
    FStatut->SetVal(avecStatut ? statut.Nom.EnChaine() : QString());
    FCoefficient->SetVal(avecStatut ? b.XiStatutProfesseur()->ValeurCoefficient(r.NumeroStatut) : 0.0);
    FMaxHebdo->SetEnCentiemeHeure(r.QuotiteT1MaxHebdo);
    FMaxCycle->SetEnCentiemeHeure(r.QuotiteT1MaxCycle);
    RemplirFiguresCFA(AProfesseur);
}

// The follow-up's figures: annual totals, overtime, realised weeks, remaining volumes by the
// user's kind and the sums over the displayed weeks, as the teachers list's columns show them.
void TExportProfesseur::RemplirFiguresCFA(uint32_t AProfesseur)
{
    TFiguresControleCFA f;
    // Without a provider, or when it refuses, f is rebuilt from its defaults: a half-filled answer
    // does not reach the columns, and the loop below still overwrites the previous teacher's
    // figures.
    if (!FFiguresCFA || !FFiguresCFA(AProfesseur, f))
        f = TFiguresControleCFA();
    const TypeDomaine annee = DomainePlein;
    const TVolumesRestantsCFA restes = VolumesRestantsCFA(f, FGenreVolumeRestant);
    // Each value is in minutes. The size 26 must equal the number of pairs: a larger one would add
    // null pointers for the loop to follow, a smaller one would not compile. HSS and A2 are summed
    // over the whole domain, the FPeriode figures over the displayed weeks only.
    const std::array<std::pair<TChampExportDureeOV*, int32_t>, 26> valeurs{{
        {FT2Realise, f.T2ThRealise()},
        {FT3Realise, f.T3Realise()},
        {FT1Annuel, f.TotalT1},
        {FT2Annuel, f.TotalT2Th},
        {FT3AnnuelHS, f.TotalT3PourHS},
        {FA1Annuel, f.TotalA1},
        {FT1Disponible, f.T1Disponible},
        {FT3Disponible, f.T3Disponible},
        {FHSS, f.HebdoHSS.SommeSurDomaine(annee)},
        {FHSA, f.HSA},
        {FA2, f.HebdoA2.SommeSurDomaine(annee)},
        {FHC, f.HC},
        {FT1Realise, f.T1Realise()},
        {FA1Realise, f.A1Realise()},
        {FTotalRealise, f.Total1Realise()},
        {FA2Realise, f.A2Realise()},
        {FTempsDisponible, f.TempsDisponibleRealise()},
        {FRestes[0], restes.T1},
        {FRestes[1], restes.T2Th},
        {FRestes[2], restes.T3},
        {FRestes[3], restes.A1},
        {FRestes[4], restes.A2},
        {FPeriode[0], f.HebdoT1.SommeSurDomaine(FSemainesAffichage)},
        {FPeriode[1], f.HebdoT2Th.SommeSurDomaine(FSemainesAffichage)},
        {FPeriode[2], f.HebdoDisponible.SommeSurDomaine(FSemainesAffichage)},
        {FPeriode[3], f.HebdoT3.SommeSurDomaine(FSemainesAffichage)},
    }};
    for (const auto& [champ, minutes] : valeurs)
        champ->SetVal(EnMinutes(minutes));
}

// Advances the counters, then fills the tuple; false ends the export and is the immediate answer
// for an empty list. With one family per line, two families for the first teacher and one for the
// second, the successive numbers are 1.001, 1.002 and 2.001.
bool TExportProfesseur::ProchainTupleExport(TCibleExport&, TCorrespondanceExport& ACorrespondance)
{
    bool autreLigneFamille = false;
    if (FCptData == 0) {
        FCptData = 1;
        // Settled on the first call because it needs the correspondence. Splitting takes both the
        // option and a mapped families field; without the mapping, a teacher's lines would differ
        // only by their number.
        FFamillesParLigne = FOptions->OptionListe() == TypeFormatExportListe::tfelUneParLigne &&
                            !ACorrespondance.ChampSourceOf(FFamille).isEmpty();
    } else if (FFamillesParLigne) {
        // The count is that of the teacher still loaded, so this test has to come before the next
        // one is filled. A teacher without families still has his one tuple, since 2 exceeds 0.
        if (++FCptSsLigne > FFamille->GetNombreLignes()) {
            FCptSsLigne = 1;
            ++FCptData;
        } else {
            autreLigneFamille = true;
        }
    } else {
        ++FCptData;
    }
    if (FCptData > int32_t(FListeProfs.size()))
        return false;
    // A further line of the same teacher rewrites only the number; the other fields keep what
    // RemplirProfesseur gave them for his first line.
    if (autreLigneFamille)
        RemplirNumero();
    else
        RemplirProfesseur(FListeProfs[size_t(FCptData - 1)]);
    // Lines count from 1 and families from 0. The choice comes after the filling, once the field
    // has received this teacher.
    if (FFamillesParLigne)
        FFamille->SetCurrentFamille(FCptSsLigne - 1);
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData));
    return true;
}

// Finds the exported field that matches a column of the teachers list. It does not look at the
// base, so it can return T1, for instance, even when DeclarerChampsDeBase declared no such field.
QStringList TExportProfesseur::GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const
{
    // Indexed by FGenreAffichageOccupation, volume first, and not in the order of FOccAnnuelle:
    // value 1 gives AN_TAUX, which is FOccAnnuelle[0]. A value outside 0 to 2 falls back to
    // volume.
    static const char* const occupationAnnuelle[] = {"AN_VOL", "AN_TAUX", "AN_DUREE"};
    static const char* const occupationPeriode[] = {"PER_VOL", "PER_TAUX", "PER_DUREE"};
    const size_t genre = FGenreAffichageOccupation >= 0 && FGenreAffichageOccupation <= 2 ? size_t(FGenreAffichageOccupation) : 0;
    if (ANomColonne == QLatin1StringView("ColProfOccAnnuel"))
        return {QString::fromLatin1(occupationAnnuelle[genre])};
    if (ANomColonne == QLatin1StringView("ColProfOccPeriode"))
        return {QString::fromLatin1(occupationPeriode[genre])};
    static const struct
    {
        const char* Colonne;
        const char* Champ;
    } correspondances[] = {
        {"ColProfCivilite", "CIVILITE"},
        {"ColProfCode", "CODE"},
        {"ColProfNom", "NOM"},
        {"ColProfPrenom", "PRENOM"},
        {"ColProfEmail", "EMAIL"},
        {"ColProfNbMois", "NBMOIS"},
        {"ColProfQuotiteMensuelle", "APPORTMOIS"},
        {"ColProfModeCalcul", "MODE"},
        {"ColProfT1", "T1"},
        {"ColProfStatut", "STATUT"},
        {"ColProfCoefficient", "COEFF"},
        {"ColProfT2Th", "T2"},
        {"ColProfT3", "T3"},
        {"ColProfT1MaxHebdo", "T1HEBDO"},
        {"ColProfT1MaxCycle", "T1CYCLE"},
        {"ColProfFamille", "FAMILLES"},
        {"ColProfMHJ", "MHJ"},
        {"ColProfMHH", "MHH"},
        {"ColProfApportAnnuel", "APPORT"},
        {"ColProfPond", "POND"},
        {"ColProfEcartAnnuel", "ECART"},
        {"ColProfTotal1", "TOTAL"},
        {"ColProfT1Annuel", "T1AN"},
        {"ColProfT2ThAnnuel", "T2AN"},
        {"ColProfT3AnnuelPourHS", "T3ANHS"},
        {"ColProfA1", "A1AN"},
        {"ColProfT1Disponible", "T1DISPO"},
        {"ColProfT3Disponible", "T3DISPO"},
        {"ColProfTempDisponible", "TPSDISPO"},
        {"ColProfHSS", "HSS"},
        {"ColProfHSA", "HSA"},
        {"ColProfA2", "A2"},
        {"ColProfHC", "HC"},
        {"ColProfT1Realise", "T1REALISE"},
        {"ColProfT2ThRealise", "T2REALISE"},
        {"ColProfT3Realise", "T3REALISE"},
        {"ColProfA1Realise", "A1REALISE"},
        {"ColProfTotal1Realise", "TOTALREALISE"},
        {"ColProfA2Realise", "A2REALISE"},
        {"ColProfT1Restant", "T1RESTE"},
        {"ColProfT2ThRestant", "T2RESTE"},
        {"ColProfT3Restant", "T3RESTE"},
        {"ColProfA1Restant", "A1RESTE"},
        {"ColProfA2Restant", "A2RESTE"},
        {"ColProfT1Periode", "T1PERIODE"},
        {"ColProfT2ThPeriode", "T2PERIODE"},
        {"ColProfT2ThRealisePeriode", "T2REALPER"},
        {"ColProfT3RealisePeriode", "T3REALPER"},
        {"ColProfMatiere", "MAT_NOM"},
        {"ColProfIdentifiant", "UID"},
        {"ColProfIdentifiantCAS", "CAS"},
        {"ColProfIdentifiantConnexion", "IDCnX"},
    };
    // Exact, case-sensitive comparison; a column found nowhere gives an empty list. The subject
    // column leads to the subject's name only, not to its code or identifier.
    for (const auto& c : correspondances)
        if (ANomColonne == QLatin1StringView(c.Colonne))
            return {QString::fromLatin1(c.Champ)};
    return {};
}

} // namespace orv
