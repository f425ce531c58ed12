/*
 * Moves student absences and roll calls between their in-memory articles and their fixed-size
 * stored records, and describes the same records as database tables. On reading, stored
 * identifiers become article numbers; on writing, numbers become identifiers again. While the base
 * is converting its time grid, an absence read also has its places moved to the new grid, or is
 * refused if they no longer fit. The record description, the two copying methods and the two
 * structure methods of a table list the same fields, so a change to one must be carried to the
 * others.
 */
#include "storage/cours/NetAbsenceEleve.h"

#include "platform/rtl/Possede.h"
#include "timetable/grille/ConversionGrille.h"
#include "data/base/NetBase.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/Eleve.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/SMSType.h"
#include "domain/temps/ParametresTemps.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "storage/base/StructuresNet.h"
#include "storage/cours/Messages.h"
#include "storage/cours/NetCours.h"
#include "storage/cours/TablesNet.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeNetAbsenceEleve::TypeInfo()
{
    using T = TypeNetAbsenceEleve;
    // 49 bytes: twelve fields of 4 bytes and one boolean of 1 byte, with no padding. The fields
    // are listed in record order.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetAbsenceEleve, 49, ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, SemaineDebut, TypeInfoCardinal()),
        ORV_CHAMP(T, PlaceDebut, TypeInfoCardinal()), ORV_CHAMP(T, SemaineFin, TypeInfoCardinal()),
        ORV_CHAMP(T, PlaceFin, TypeInfoCardinal()), ORV_CHAMP(T, IdentEleve, TypeInfoCardinal()),
        ORV_CHAMP(T, Reglee, TypeInfoBoolean()), ORV_CHAMP(T, IdentLettreTypeEleve, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentLettreTypeResponsable, TypeInfoCardinal()), ORV_CHAMP(T, IdentSMSTypeEleve, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentSMSTypeResponsable, TypeInfoCardinal()),
        ORV_CHAMP(T, CompteurLettresEnvoyees, TypeInfoInteger()), ORV_CHAMP(T, CompteurSMSEnvoyes, TypeInfoInteger()));
    return &ti;
}

const TTypeInfo* TypeNetAppel::TypeInfo()
{
    // Three fields of 4 bytes make the 12 bytes.
    static const TTypeInfo ti = ORV_RECORD(TypeNetAppel, 12, ORV_CHAMP(TypeNetAppel, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeNetAppel, IdentCours, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeNetAppel, Semaine, TypeInfoCardinal()));
    return &ti;
}

void EnregistrerDispositionsAbsencesEtAppels()
{
    // The sizes repeat those given in the TypeInfo descriptions above and must change together
    // with them.
    EnregistrerDispositionNet<TypeNetAbsenceEleve>(TypeEreDisposition::edLesDeux, 49);
    EnregistrerDispositionNet<TypeNetAppel>(TypeEreDisposition::edLesDeux, 12);
}

// Moves the two ends of an absence from the old time grid to the new one. Returns false when the
// places cannot be carried over. The weeks themselves are not changed.
bool ConvertirPlacesAbsence(TypeAbsenceEleve& AAbsence, const TParametresTemps& ATemps)
{
    // Within one week the two places form a single interval, converted directly in the article.
    if (AAbsence.SemaineDebut == AAbsence.SemaineFin)
        return ConvertirIntervalleGrille(AAbsence.PlaceDebut, AAbsence.PlaceFin, ATemps);
    const TConversionGrilleHoraire& g = ConversionGrilleHoraire();
    // Places in an old week. The count of days is held at 0 or more before the cast, as a negative
    // one would become a huge unsigned number.
    const uint32_t placesAnciennes = g.AnciennesPlacesParJour * uint32_t(std::max(0, g.AnciensJoursOuvres.Count()));
    // Needed before the subtraction below: 0 - 1 would wrap to 4294967295.
    if (placesAnciennes == 0)
        return false;
    // Over several weeks the end place may be lower than the start place, so the two do not form
    // an interval. Each end is converted inside its own week instead: from the start to the end of
    // the first week, and from place 0 to the end in the last. With 5 old days of 10 places, an
    // absence from place 42 to place 7 of a later week gives the intervals 42 to 49 and 0 to 7.
    uint32_t debut = AAbsence.PlaceDebut, finPremiereSemaine = placesAnciennes - 1;
    uint32_t debutDerniereSemaine = 0, fin = AAbsence.PlaceFin;
    if (!ConvertirIntervalleGrille(debut, finPremiereSemaine, ATemps)
        || !ConvertirIntervalleGrille(debutDerniereSemaine, fin, ATemps))
        return false;
    // Only the real ends are kept; the two week limits served to complete the intervals. The
    // article is written after both conversions succeed, so a failure here leaves its places as
    // they were.
    AAbsence.PlaceDebut = debut;
    AAbsence.PlaceFin = fin;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Absences

IPtr<IErreur> TNetAbsenceEleve::DeserialiserArticle(const TypeNetAbsenceEleve& N, TypeAbsenceEleve& X,
                                                    TypeNetCommande)
{
    // Shared by all the lookups below, so one returned error can carry what several of them
    // report.
    IPtr<IErreur> erreur;
    auto* lettres = TableDeBase<TXiLettreType>(BaseXi());
    auto* sms = TableDeBase<TXiSMSType>(BaseXi());
    X.Ident = N.Ident;
    X.SemaineDebut = N.SemaineDebut;
    X.PlaceDebut = N.PlaceDebut;
    X.SemaineFin = N.SemaineFin;
    X.PlaceFin = N.PlaceFin;
    // The student is looked up with true and the letter and SMS types with false: an absence needs
    // its student, while it may have no letter or message type.
    X.NumeroEleve = IdentEnNumero(TableDeBase<TXiEleve>(BaseXi()), N.IdentEleve, true, erreur);
    X.Reglee = N.Reglee != 0;
    X.NumeroLettreTypeEleve = IdentEnNumero(lettres, N.IdentLettreTypeEleve, false, erreur);
    X.NumeroLettreTypeResponsable = IdentEnNumero(lettres, N.IdentLettreTypeResponsable, false, erreur);
    X.NumeroSMSTypeEleve = IdentEnNumero(sms, N.IdentSMSTypeEleve, false, erreur);
    X.NumeroSMSTypeResponsable = IdentEnNumero(sms, N.IdentSMSTypeResponsable, false, erreur);
    X.CompteurLettresEnvoyees = N.CompteurLettresEnvoyees;
    X.CompteurSMSEnvoyes = N.CompteurSMSEnvoyes;
    TNetBase* netBase = NetBaseXi();
    // Outside a grid conversion the stored places already belong to the current grid and are kept
    // as read.
    if (netBase && netBase->EtatActif(TypeEtatBase::ebEnConversionGrilleHoraire)) {
        const TParametresTemps* temps = ParametresTempsDeBase(BaseXi());
        // Missing time settings are treated like places outside the grid. The exception abandons
        // the whole article, along with anything gathered in erreur; it comes after the copying
        // because the conversion works on X.
        if (!temps || !ConvertirPlacesAbsence(X, *temps))
            throw EExceptionDeserialisationArticle(stockagecours::MsgAbsenceHorsGrille);
    }
    return erreur;
}

// The reverse of DeserialiserArticle. The places go out as they stand in X, so an absence
// converted on reading is stored with its new places.
IPtr<IErreur> TNetAbsenceEleve::SerialiserArticle(const TypeAbsenceEleve& X, TypeNetAbsenceEleve& N,
                                                  uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    auto* lettres = TableDeBase<TXiLettreType>(BaseXi());
    auto* sms = TableDeBase<TXiSMSType>(BaseXi());
    N.Ident = X.Ident;
    N.SemaineDebut = X.SemaineDebut;
    N.PlaceDebut = X.PlaceDebut;
    N.SemaineFin = X.SemaineFin;
    N.PlaceFin = X.PlaceFin;
    // A student of 0 (read so from a base that lacked it) is written as it is.
    N.IdentEleve = NumeroEnIdent(TableDeBase<TXiEleve>(BaseXi()), X.NumeroEleve, false, erreur);
    N.Reglee = X.Reglee;
    N.IdentLettreTypeEleve = NumeroEnIdent(lettres, X.NumeroLettreTypeEleve, false, erreur);
    N.IdentLettreTypeResponsable = NumeroEnIdent(lettres, X.NumeroLettreTypeResponsable, false, erreur);
    N.IdentSMSTypeEleve = NumeroEnIdent(sms, X.NumeroSMSTypeEleve, false, erreur);
    N.IdentSMSTypeResponsable = NumeroEnIdent(sms, X.NumeroSMSTypeResponsable, false, erreur);
    N.CompteurLettresEnvoyees = X.CompteurLettresEnvoyees;
    N.CompteurSMSEnvoyes = X.CompteurSMSEnvoyes;
    return erreur;
}

// Declares the table's columns, foreign keys and index. The columns that a key or the index needs
// are kept in local pointers as they are added.
bool TNetAbsenceEleve::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_ABSENCEETUDIANT"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_ABSENCEETUDIANT"));
    // Adds a column and returns it; AInfos takes ownership, and the pointer serves only to refer
    // to the column below.
    const auto cardinal = [&](const char* ANom) {
        return AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QString::fromLatin1(ANom)));
    };
    const auto reference = [&](const char* ANom) {
        return AInfos->AjouterChamp(FairePossede<TStructureChampReference>(QString::fromLatin1(ANom)));
    };
    cardinal("SEMAINEDEBUT");
    cardinal("PLACEDEBUT");
    TStructureChamp* semaineFin = cardinal("SEMAINEFIN");
    TStructureChamp* placeFin = cardinal("PLACEFIN");
    TStructureChamp* etudiant = reference("IDENTETUDIANT");
    AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QStringLiteral("REGLEE")));
    TStructureChamp* lettreEtudiant = reference("IDENTLETTREETUDIANT");
    TStructureChamp* lettreResp = reference("IDENTLETTRERESP");
    TStructureChamp* smsEtudiant = reference("IDENTSMSETUDIANT");
    TStructureChamp* smsResp = reference("IDENTSMSRESP");
    AInfos->AjouterChamp(FairePossede<TStructureChampInteger>(QStringLiteral("NBLETTRESENVOYEES")));
    AInfos->AjouterChamp(FairePossede<TStructureChampInteger>(QStringLiteral("NBSMSENVOYES")));
    const auto cle = [&](const char* ANom, TStructureChamp* AChamp, const char* AClasse) {
        AjouterCleEtrangere(AStructures, AInfos, QString::fromLatin1(ANom), AChamp, QString::fromLatin1(AClasse));
    };
    // The targets are class names given as text, so the compiler does not notice when one of those
    // classes is renamed.
    cle("FK_ABSENCEETUDIANTETUDIANT", etudiant, "TXiEleve");
    cle("FK_ABSENCEETUDIANTLETTREETUD", lettreEtudiant, "TXiLettreTypeOV");
    cle("FK_ABSENCEETUDIANTLETTRERESP", lettreResp, "TXiLettreTypeOV");
    cle("FK_ABSENCEETUDIANTSMSETUD", smsEtudiant, "TXiSMSTypeOV");
    cle("FK_ABSENCEETUDIANTSMSRESP", smsResp, "TXiSMSTypeOV");
    // The index orders absences by student, then by end week and end place, so it can serve
    // searches for one student.
    AInfos->AjouterIndex(FairePossede<TStructureIndex>(QStringLiteral("IX_ORV_ABSENCETUDIANT"), true,
                                                       std::vector<TStructureChamp*>{etudiant, semaineFin, placeFin}));
    return true;
}

// Fills one row from a stored record. Each name must be a column declared by GetInfosStructure,
// IDENT coming from AjouterChampIdent, as the field found is used without a test.
void TNetAbsenceEleve::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetAbsenceEleve& N)
{
    const auto valeur = [&](const char* ANom, auto AValeur) {
        AChamps.GetChamp(QString::fromLatin1(ANom))->SetValeur(AValeur);
    };
    // The casts choose the type each value is set with: uint32_t for weeks, places and
    // identifiers, int32_t for the counters.
    valeur("IDENT", uint32_t(N.Ident));
    valeur("SEMAINEDEBUT", uint32_t(N.SemaineDebut));
    valeur("PLACEDEBUT", uint32_t(N.PlaceDebut));
    valeur("SEMAINEFIN", uint32_t(N.SemaineFin));
    valeur("PLACEFIN", uint32_t(N.PlaceFin));
    valeur("IDENTETUDIANT", uint32_t(N.IdentEleve));
    // The stored byte becomes a real boolean: any value other than 0 counts as true.
    valeur("REGLEE", N.Reglee != 0);
    valeur("IDENTLETTREETUDIANT", uint32_t(N.IdentLettreTypeEleve));
    valeur("IDENTLETTRERESP", uint32_t(N.IdentLettreTypeResponsable));
    valeur("IDENTSMSETUDIANT", uint32_t(N.IdentSMSTypeEleve));
    valeur("IDENTSMSRESP", uint32_t(N.IdentSMSTypeResponsable));
    valeur("NBLETTRESENVOYEES", int32_t(N.CompteurLettresEnvoyees));
    valeur("NBSMSENVOYES", int32_t(N.CompteurSMSEnvoyes));
}

// ---------------------------------------------------------------------------------------------
// Calls

IPtr<IErreur> TNetAppel::DeserialiserArticle(const TypeNetAppel& N, TypeAppel& X, TypeNetCommande)
{
    // A call holds only its week and its course. Unlike an absence it has no place in the grid, so
    // a grid conversion changes nothing here.
    IPtr<IErreur> erreur;
    X.Ident = N.Ident;
    X.Semaine = N.Semaine;
    // The course is looked up with true, as the student of an absence is.
    X.NumeroCours = IdentEnNumero(TableDeBase<TXiCours>(BaseXi()), N.IdentCours, true, erreur);
    return erreur;
}

IPtr<IErreur> TNetAppel::SerialiserArticle(const TypeAppel& X, TypeNetAppel& N, uint32_t,
                                           TypeNetCommande)
{
    IPtr<IErreur> erreur;
    N.Ident = X.Ident;
    N.Semaine = X.Semaine;
    // Looked up with false, unlike on reading, as for the student of an absence.
    N.IdentCours = NumeroEnIdent(TableDeBase<TXiCours>(BaseXi()), X.NumeroCours, false, erreur);
    return erreur;
}

bool TNetAppel::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_APPEL"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_APPEL"));
    TStructureChamp* semaine = AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("SEMAINE")));
    // Of the columns added here, only the week is explicitly forbidden to be null.
    semaine->SetNullInterdit(true);
    TStructureChamp* cours = AInfos->AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTCOURS")));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_APPELCOURS"), cours, QStringLiteral("TXiCours"));
    // Week first, then course: the order suits a search for the calls of one week.
    AInfos->AjouterIndex(FairePossede<TStructureIndex>(QStringLiteral("IX_ORV_APPEL"), true,
                                                       std::vector<TStructureChamp*>{semaine, cours}));
    return true;
}

void TNetAppel::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetAppel& N)
{
    // The same three names as in GetInfosStructure; a renamed column must be changed in both.
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(N.Ident);
    AChamps.GetChamp(QStringLiteral("SEMAINE"))->SetValeur(N.Semaine);
    AChamps.GetChamp(QStringLiteral("IDENTCOURS"))->SetValeur(N.IdentCours);
}

// ---------------------------------------------------------------------------------------------
// Registration

TypeEnregistrementNetXi EnregistrementAbsenceEleve()
{
    // Ties the in-memory table's meta-class to the function that makes its stored counterpart;
    // only the function's address is given, so no table is built here.
    return {QStringLiteral(".ABE"), QString(), true, MetaClasseDe<TXiAbsenceEleve>(), {8, 0, 0, 0}, {},
            &FabriqueNetXi<TNetAbsenceEleve>, nullptr};
}

TypeEnregistrementNetXi EnregistrementAppel()
{
    // Same form as for absences, with the call table's own meta-class and factory.
    return {QStringLiteral("APPEL"), QString(), true, MetaClasseDe<TXiAppel>(), {0, 0, 0, 0}, {},
            &FabriqueNetXi<TNetAppel>, nullptr};
}

// The meta-classes of the classes of NetAbsenceEleve.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetAbsenceEleve, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetAppel, TNetXiOVType)

} // namespace orv
