/*
 * Writes the promotions list to a target, one row at a time, in two stages. The start of a run
 * fixes the rows and their numbers once, in FLignes; each later call then moves two counters,
 * FCptData for the row and FCptSsLigne for the line within it, and loads the next line into the
 * fields. The field objects are created once and reused, so filling a row has to set or reset each
 * of them. The weeks and the occupation texts must be given before the run, since the fields use
 * them as each row is filled.
 */
#include "exchange/genres/promotions/ExportPromotion.h"

#include "domain/eleves/Eleve.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/champs/ChampExportInteger.h"
#include "exchange/champs/ChampExportListe.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/promotions/Messages.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/ov/champs/ChampExportDiplomeOV.h"
#include "exchange/ov/champs/ChampExportDureeOV.h"
#include "exchange/ov/champs/ChampsExportArticlesOV.h"
#include "exchange/ov/champs/ChampsExportCursusOV.h"
#include "exchange/ov/champs/ChampsFamillesOV.h"
#include "runtime/application/Progression.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesEleves.h"
#include "domain/referentiel/Calendrier.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportPromotion, TExportOV)

TExportPromotion::TExportPromotion() = default;

TExportPromotion::~TExportPromotion() = default;

// Must be called once the fields are declared, because it goes through their pointers, which are
// null before that. The weeks are also kept in FSemaines, from which Remplir takes the period for
// teachers, students and the computed head-count.
void TExportPromotion::SetFormateurOccupation(TFormateurOccupationOV AFormateur, const TypeDomaine& ASemainesAffichage)
{
    FSemaines = ASemainesAffichage;
    // The casts give all six pointers one type, which the braced list needs; the period fields
    // derive from the annual ones and take the same formatter.
    for (TChampExportOccAnnuelleOV* champ : {FAnTaux, FAnDuree, FAnVolume, static_cast<TChampExportOccAnnuelleOV*>(FPerTaux),
                                             static_cast<TChampExportOccAnnuelleOV*>(FPerDuree),
                                             static_cast<TChampExportOccAnnuelleOV*>(FPerVolume)})
        champ->SetFormateur(AFormateur);
    // Only the period fields are given the display weeks; the annual ones get the formatter alone.
    for (TChampExportOccPeriodeOV* champ : {FPerTaux, FPerDuree, FPerVolume})
        champ->SetSemainesAffichage(ASemainesAffichage);
}

void TExportPromotion::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    // The class of the field created is deduced from the member passed in: FMHJ, declared as
    // TChampExportDureeOV*, gets a duration field. Changing a member's type in the header thus
    // changes what is created here, and the class must accept the same three constructor
    // arguments.
    const auto champ = [this]<class T>(T*& AChamp, const char* ANom, const TResourceString& AColonne) {
        AChamp = AjouterChampType(Creer<T>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    champ(FNumero, "NUMERO", GenresPromotions_RS_ColNUMERO);
    champ(FIdent, "ID_EXT", GenresPromotions_RS_ColIDEXT);
    champ(FCode, "CODE", GenresPromotions_RS_ColCODE);
    champ(FNom, "NOM", GenresPromotions_RS_ColNOM);
    champ(FLibLong, "LIBLONG", GenresPromotions_RS_ColLIBLONG);
    champ(FEffSaisi, "EFF_SAISI", GenresPromotions_RS_ColEFFSAISI);
    // Declared before any base is known: the dialogs offer the students' fields only on a base
    // that manages its students one by one and the cursus with modules and cursus on; a run over
    // another base leaves them empty.
    champ(FEffCalcule, "EFF_CALC", GenresPromotions_RS_ColEFFCALC);
    champ(FNbEnseignants, "NB_ENS", GenresPromotions_RS_ColNBENS);
    champ(FMHJ, "MHJ", GenresPromotions_RS_ColMHJ);
    champ(FMHH, "MHH", GenresPromotions_RS_ColMHH);
    champ(FAnTaux, "AN_TAUX", GenresPromotions_RS_ColANTAUX);
    champ(FAnDuree, "AN_DUREE", GenresPromotions_RS_ColANDUREE);
    champ(FAnVolume, "AN_VOL", GenresPromotions_RS_ColANVOL);
    champ(FPerTaux, "PER_TAUX", GenresPromotions_RS_ColPERTAUX);
    champ(FPerDuree, "PER_DUREE", GenresPromotions_RS_ColPERDUREE);
    champ(FPerVolume, "PER_VOL", GenresPromotions_RS_ColPERVOL);
    champ(FEleves, "ID_ELEVE", GenresPromotions_RS_ColIDELEVE);
    // Built apart because its constructor takes a genre of families where the others take a flag.
    FFamille = AjouterChampType(Creer<TChampExportFamillesOV>(
        QStringLiteral("FAMILLES"), LoadResString(GenresPromotions_RS_ColFAMILLES), TypeGenreFamilles::GF_Classes));
    champ(FCalendrier, "CALENDRIER", GenresPromotions_RS_ColCALENDRIER);
    champ(FCursusCode, "CODECURSUS", GenresPromotions_RS_ColCODECURSUS);
    champ(FCursusNom, "NOMCURSUS", GenresPromotions_RS_ColNOMCURSUS);
    champ(FCursusPeriode, "CALCURSUS", GenresPromotions_RS_ColCALCURSUS);
}

// Brings the exporter back to its starting state, then settles the rows, so one object can run
// several exports. Rows are not looked up again later, only the content of each.
void TExportPromotion::InitialiserExport(TCibleExport& ACible)
{
    // Borrowed from the target, which must outlive the run. Null is accepted: lists are then not
    // spread over lines and durations are not decimal.
    FOptions = ACible.GetOptionsFormat();
    FCptData = 0;
    // Starts at 1, not 0: the first call for a tuple leaves it alone, and 1 is the value that
    // makes that call fill the row.
    FCptSsLigne = 1;
    FLignes.clear();
    TBaseXiOV& b = Base();
    const TParametresConfiguration* configuration = b.ParametresConfiguration();
    // Without a configuration both switches are off, as for a base that manages neither students
    // nor cursus.
    FParEleves = configuration != nullptr && configuration->FGestionParEleves;
    FAvecCursus = configuration != nullptr && configuration->FModulesEtCursusActives;
    FFamille->SetXiBase(&b);

    // The rows of the promotions list in its order: visible and extracted (a scheduled run: every
    // visible one), a promotion's own row, then its TDs and options. A row of another genre is
    // passed over, not taken as the end of the list.
    TXiRelationRessources* relations = b.XiRelationRessources();
    TypeRelationRessources masque;
    masque.EstVisualisable = true;
    masque.EstExtrait = true;
    masque.GenreRessource1 = TypeGenreRessource::Classe;
    std::vector<uint32_t> rangees;
    if (SurExportAutomatique()) {
        for (const bool extrait : {false, true}) {
            masque.EstExtrait = extrait;
            const std::vector<uint32_t> n = relations->FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2->TrouverNumeros(masque, 3);
            rangees.insert(rangees.end(), n.begin(), n.end());
        }
    } else {
        rangees = relations->FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2->TrouverNumeros(masque, 3);
    }
    // The three ranks that make up the numbers. A promotion with two TDs of partition 7 and an
    // option of partition 9, followed by another promotion, gives "1", "1.1.1", "1.1.2", "1.2.1"
    // and "2".
    int32_t promotion = 0, rangPartition = 0, rangPartie = 0;
    uint32_t partition = 0;
    for (const uint32_t n : rangees) {
        TypeRelationRessources rangee;
        TypeRessource r;
        // A row whose relation or resource cannot be read is left out before any rank moves, so
        // the numbers written have no gap.
        if (!relations->TryGet(n, rangee) || !b.XiRessource()->TryGet(rangee.NumeroRessource2, r))
            continue;
        // The second resource of the relation decides: when it is itself a promotion, the row is
        // the promotion's own and the ranks of its parts start over.
        if (r.Genre == TypeGenreRessource::Classe) {
            ++promotion;
            rangPartition = rangPartie = 0;
            partition = 0;
            FLignes.push_back({rangee.NumeroRessource2, QString::number(promotion)});
        } else if ((r.Genre == TypeGenreRessource::TD || r.Genre == TypeGenreRessource::Option) && promotion > 0) {
            // The promotion > 0 condition drops a part met before any promotion, which would
            // otherwise be numbered under 0.
            const uint32_t sienne = b.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(rangee.NumeroRessource2);
            // A new partition rank opens when the partition differs from that of the part just
            // before. The test on 0 opens the first one after a promotion even if the part's
            // partition number is 0, the value partition was reset to.
            if (rangPartition == 0 || sienne != partition) {
                ++rangPartition;
                rangPartie = 0;
                partition = sienne;
            }
            ++rangPartie;
            FLignes.push_back({rangee.NumeroRessource2, QStringLiteral("%1.%2.%3").arg(promotion).arg(rangPartition).arg(rangPartie)});
        }
    }
    // The progress counts rows, not lines: a promotion spread over three families moves it by one.
    if (FProgression) {
        FProgression->SetValeurMax(uint32_t(FLignes.size()));
        FProgression->SetValeur(0);
    }
}

// Moves to the next line, then loads it into the fields; false means the rows are used up. With a
// first row of two families and a second of one, the successive pairs of row and line are 1/1,
// 1/2, 2/1, and the next call returns false.
bool TExportPromotion::ProchainTupleExport(TCibleExport&, TCorrespondanceExport& ACorrespondance)
{
    const bool uneParLigne = FOptions != nullptr && FOptions->OptionListe() == TypeFormatExportListe::tfelUneParLigne;
    // Families take extra lines only if a column is mapped to them; otherwise the lines would
    // repeat the row with nothing new.
    const bool famillesParLigne = uneParLigne && !ACorrespondance.ChampSourceOf(FFamille).isEmpty();
    if (FCptData == 0) {
        // The number of families is that of the current row, filled on its first line. The
        // increment stands after the &&, so the line counter does not move when families are not
        // spread.
        FCptData = 1;
    } else if (famillesParLigne && ++FCptSsLigne <= FFamille->GetNombreLignes()) {
        // Another line of the same row: its next families.
    } else {
        // Undoes the increment that went past the last family; a row without families still keeps
        // its single line.
        FCptSsLigne = 1;
        ++FCptData;
    }
    if (FCptData > int32_t(FLignes.size()))
        return false;
    const TLigne& ligne = FLignes[size_t(FCptData - 1)];
    // The other lines of a row reuse the values already in the fields; only the number and the
    // current family change.
    if (FCptSsLigne == 1)
        Remplir(ligne.Ressource);
    QString numero = ligne.Numero;
    if (uneParLigne)
        numero += QStringLiteral(".%1").arg(FCptSsLigne, 3, 10, QLatin1Char('0'));
    FNumero->SetVal(numero);
    // The line counter starts at 1 and the families at 0.
    if (famillesParLigne)
        FFamille->SetCurrentFamille(FCptSsLigne - 1);
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData));
    return true;
}

// Loads one promotion or part into every field but the number, which the caller sets. What depends
// on the weeks uses FSemaines.
void TExportPromotion::Remplir(uint32_t ARessource)
{
    TBaseXiOV& b = Base();
    TypeRessource r;
    if (!b.XiRessource()->TryGet(ARessource, r))
        return;
    const bool decimal = FOptions != nullptr && FOptions->DureeEnDecimal();
    FIdent->SetVal(r.Identifiant);
    FCode->SetCodeDiplome(b, ARessource);
    FNom->SetNomDiplome(b, ARessource);
    FLibLong->SetValeur(b, ARessource);
    FEffSaisi->SetVal(int32_t(r.EffectifSaisi));
    // The function is called only if the base manages students one by one and one was supplied; in
    // the other cases the value is 0.
    FEffCalcule->SetVal(FParEleves && FEffectifCalcule ? int32_t(FEffectifCalcule(ARessource, FSemaines)) : 0);
    FNbEnseignants->SetVal(int32_t(b.RequetesCours()->NumerosIntervenantsDePublic(ARessource, FSemaines).size()));
    // The two maxima are handed over as places together with the number of places in an hour; 1 is
    // used when the base has no time parameters.
    const uint32_t parHeure = b.ParametresTemps() != nullptr ? b.ParametresTemps()->PlacesParHeure() : 1;
    FMHJ->SetEnNombreDePlaces(int32_t(r.MaxHeuresJour), parHeure);
    FMHH->SetEnNombreDePlaces(int32_t(r.MaxHeuresHebdo), parHeure);
    using A = TypeAffichageOccupation;
    FAnTaux->SetValeur(b, A::AOccup_Taux, ARessource, decimal);
    FAnDuree->SetValeur(b, A::AOccup_Duree, ARessource, decimal);
    FAnVolume->SetValeur(b, A::AOccup_Volume, ARessource, decimal);
    FPerTaux->SetValeur(b, A::AOccup_Taux, ARessource, decimal);
    FPerDuree->SetValeur(b, A::AOccup_Duree, ARessource, decimal);
    FPerVolume->SetValeur(b, A::AOccup_Volume, ARessource, decimal);
    // Emptied before the loop, which only appends: the identifiers of the row before would
    // otherwise stay, also when students are not managed one by one.
    FEleves->InitialiserValeur();
    if (FParEleves) {
        TypeEleve e;
        for (const uint32_t n : b.RequetesEleves()->ListeElevesDeRessourceNumeroDansLaDomaine(ARessource, FSemaines))
            if (b.XiEleve()->TryGet(n, e))
                FEleves->Val().Ajouter(e.Identifiant);
    }
    // The field takes the options by reference, hence the test.
    if (FOptions != nullptr)
        FFamille->SetValeur(*FOptions, ARessource, 0);
    TypeCalendrier calendrier;
    // The label is read only after a successful look-up; no calendar, or one the base does not
    // hold, gives the empty text.
    FCalendrier->SetVal(r.NumeroCalendrier != 0 && b.XiCalendrier()->TryGet(r.NumeroCalendrier, calendrier) ? calendrier.Libelle
                                                                                                           : QString());
    if (FAvecCursus) {
        FCursusCode->SetValeurCode(b, ARessource);
        FCursusNom->SetValeurNom(b, ARessource);
        FCursusPeriode->SetValeurPeriode(b, ARessource);
    } else {
        // Reset rather than left alone, since the same field objects serve every row and every
        // run.
        for (TChampExportCursusOV* c : {FCursusCode, FCursusNom, FCursusPeriode})
            c->InitialiserValeur();
    }
}

QStringList TExportPromotion::GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const
{
    // The arguments follow the order of the cases: volume, rate, duration. With the display kind
    // at 1, ColClasseOccPeriode gives "PER_TAUX"; a kind outside 0 to 2 gives an empty list.
    const auto occupation = [this](const char* AVolume, const char* ATaux, const char* ADuree) -> QStringList {
        switch (FGenreAffichage) {
        case 0: return {QString::fromLatin1(AVolume)};
        case 1: return {QString::fromLatin1(ATaux)};
        case 2: return {QString::fromLatin1(ADuree)};
        default: return {};
        }
    };
    if (ANomColonne == u"ColClasseOccAnnuel")
        return occupation("AN_VOL", "AN_TAUX", "AN_DUREE");
    if (ANomColonne == u"ColClasseOccPeriode")
        return occupation("PER_VOL", "PER_TAUX", "PER_DUREE");
    // Columns whose field does not depend on the display kind. Names are compared exactly, case
    // included, and a column that is not listed gives an empty list.
    static const struct
    {
        const char* Colonne;
        const char* Champ;
    } correspondances[] = {
        {"ColClasseCode", "CODE"},         {"ColClasseNom", "NOM"},
        {"ColClasseFamille", "FAMILLES"},  {"ColClasseEffSaisi", "EFF_SAISI"},
        {"ColClasseEffCalcule", "EFF_CALC"}, {"ColClasseMHJ", "MHJ"},
        {"ColClasseMHH", "MHH"},           {"ColClasseCalendrier", "CALENDRIER"},
        {"ColClasseLibelleLong", "LIBLONG"}, {"ColClasseIdentifiant", "ID_EXT"},
        {"ColClasseNbProfs", "NB_ENS"},
    };
    for (const auto& c : correspondances)
        if (ANomColonne == QLatin1StringView(c.Colonne))
            return {QString::fromLatin1(c.Champ)};
    return {};
}

} // namespace orv
